#pragma once

#include <QByteArrayView>

#include <optional>

// An XMLTV time ("20240131203000 +0100", "202401312030", "20240131203000 -0530",
// "20240131203000+0100", "200007281733 BST") as UTC unix seconds. No offset means UTC; the later
// parts may be left out ("202401" is the first of the month). Anything else (an unknown zone, a
// month 13, an odd number of digits) gives nothing.
std::optional<qint64> parseXmltvTime(QByteArrayView text);
