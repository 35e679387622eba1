#pragma once

#include <QByteArrayView>

#include <optional>

// An XMLTV time ("20240131203000 +0100", "202401312030", "20240131203000 -0530",
// "20240131203000+0100") as UTC unix seconds. No offset means UTC; the seconds may be left out.
// Anything else (letters, a month 13, a cut date) gives nothing.
std::optional<qint64> parseXmltvTime(QByteArrayView text);
