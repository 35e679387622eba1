#include "screen_table.h"

namespace screen_table {

namespace {
// The file is named after the QML type: folder "player" and name "PlayerScreen" give
// "qrc:/Velmora/src/views/player/PlayerScreen.qml". Main does not use this helper because it lies
// outside the views folder.
Entry entry(const char* folder, const char* name) {
    const QString type = QString::fromLatin1(name);
    return {type, QUrl(QStringLiteral("qrc:/Velmora/src/views/%1/%2.qml")
                           .arg(QString::fromLatin1(folder), type))};
}
} // namespace

const QList<Entry>& entries() {
    static const QList<Entry> table = {
        // The main window.
        {QStringLiteral("Main"), QUrl(QStringLiteral("qrc:/Velmora/src/Main.qml"))},
        // Screens of the page stack.
        entry("splash_screen", "SplashScreen"),
        entry("home_screen", "HomeScreen"),
        entry("player", "PlayerScreen"),
        entry("player", "ChannelPlayerScreen"),
        entry("details", "ContentDetailScreen"),
        entry("details", "SeriesDetailScreen"),
        entry("details", "CastMoviesScreen"),
        // The home screen's content pages; the search screen is also a page of its own.
        entry("search", "SearchScreen"),
        entry("content_screen", "ContentsScreen"),
        entry("channels", "ChannelsScreen"),
        entry("reply", "ReplyScreen"),
        entry("guide", "GuideScreen"),
        entry("settings", "SettingScreen"),
        entry("playlist_screen", "PlaylistScreen"),
        entry("settings", "GuideSettingsScreen"),
        // Dialogs and whole-window views.
        entry("splash_screen", "NoConnectView"),
        entry("widgets", "PinCodeWidget"),
        entry("widgets", "MessageWidget"),
        entry("widgets", "SetSubtitleWidget"),
        entry("settings", "CheckListWidget"),
        entry("settings", "RemindersWidget"),
        entry("settings", "LockCategoryListWidget"),
        entry("settings", "SettingLockWidget"),
        entry("settings", "SubtitleSettingsWidget"),
        entry("settings", "GuideChannelPickWidget"),
        entry("playlist_screen", "PlaylistActionMenu"),
        entry("widgets", "EditPlaylistWidget"),
    };
    return table;
}

// The match is exact, including case, and the first hit wins, so a repeated name would hide the
// later row.
QUrl urlOf(const QString& name) {
    for (const Entry& e : entries())
        if (e.name == name)
            return e.url;
    return {};
}

} // namespace screen_table
