#pragma once

#include <QString>

namespace AppConstants {

// The user agent every request and stream carries unless a playlist names its own.
inline const QString USER_AGENT_DEFAULT = QStringLiteral("Velmora");
inline const QString APP_TITLE = QStringLiteral("Velmora");
// The menu entry's name without ".desktop", also the icon's and the AppStream id.
inline const QString DESKTOP_ENTRY = QStringLiteral("app.velmora.Velmora");
// The last part of the media controls' bus name (org.mpris.MediaPlayer2.velmora).
inline const QString MEDIA_CONTROLS_NAME = QStringLiteral("velmora");

// Core-store name: fixed so every run finds the same file.
inline const QString CORE_STORE_NAME = QStringLiteral("velmora-core");

} // namespace AppConstants
