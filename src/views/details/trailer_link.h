#pragma once

#include <QString>
#include <QUrl>

// Trailers play on the video site's watch page, in the system's browser.
namespace trailer_link {

// The site's base address (a setting), "watch?v=" and the video id; the id is percent-encoded
// so that it stays one query value.
QUrl watchAddress(const QString& videoId);
// Opens the watch page; a failure to open is ignored.
void open(const QString& videoId);

} // namespace trailer_link
