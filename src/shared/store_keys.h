#pragma once

#include "models/contents_type.h"

#include <QLatin1String>

// Every key the program stores, with its type and default, stated once. The key texts and
// value formats are those existing stores hold: never change them.
namespace store_keys {

// Core store (one per installation): settings, device identity and the playlist list.

// Text; absent or empty reads as `fallback`.
struct CoreText {
    QLatin1String name;
    QLatin1String fallback;
};
// "1" or "0"; any other value reads as no. Absent and empty differ where an empty value was
// written on purpose.
struct CoreFlag {
    QLatin1String name;
    bool whenAbsent;
    bool whenEmpty;
};
// Decimal whole number; anything unreadable reads as `fallback`.
struct CoreNumber {
    QLatin1String name;
    int fallback;
};
// Decimal real, written with a fraction ("40.0"); anything unreadable reads as `fallback`.
struct CoreReal {
    QLatin1String name;
    double fallback;
};
// 32-bit ARGB as a decimal integer; anything unreadable reads as `fallback`.
struct CoreColor {
    QLatin1String name;
    quint32 fallback;
};

// Playlist store (one per playlist, "tam-" + id). An empty name: the kind has no such key.

// Text (or UTF-8 bytes); absent reads as empty.
struct PlaylistText {
    QLatin1String name;
};
// Comma list, no escaping.
struct PlaylistList {
    QLatin1String name;
};

inline constexpr CoreText LANGUAGE_CODE{QLatin1String("language-code"), {}};
inline constexpr CoreText DEVICE_ID{QLatin1String("device-id"), {}};
inline constexpr CoreText MAC_ADDRESS{QLatin1String("mac-address"), {}};
inline constexpr CoreText DEVICE_KEY{QLatin1String("device-key"), {}};
// JSON array of the device service's playlists.
inline constexpr CoreText PLAYLISTS{QLatin1String("playlists"), {}};
inline constexpr CoreText RECENT_PLAYLIST_ID{QLatin1String("recent-playlist-id"), {}};
// Empty: the shipped default PIN applies (a program setting, not a stored one).
inline constexpr CoreText LOCK_CODE{QLatin1String("lock-code"), {}};
inline constexpr CoreFlag VISIBLE_ARCHIVE_ICON{QLatin1String("visible-archive-icon"), true, false};
inline constexpr CoreFlag CHANNEL_AUTO_PLAY{QLatin1String("channel-auto-play"), true, true};
// "default", "a-z" or "z-a".
inline constexpr CoreText SORT_CHANNEL_TYPE{QLatin1String("sort-channel-type"),
                                            QLatin1String("default")};
// "12-hour" or "24-hour".
inline constexpr CoreText TIME_FORMAT{QLatin1String("time-format"), QLatin1String("12-hour")};
// Whole days between content refreshes, "0" to "2"; kept as text so that an unreadable value
// stays visible to the refresh rule.
inline constexpr CoreText CONTENT_UPDATE_PERIOD{QLatin1String("content-update-period"),
                                                QLatin1String("1")};
// "yyyy-MM-dd HH" of the last content refresh, for every playlist.
inline constexpr CoreText SAVED_CONTENT_UPDATE_DATE{QLatin1String("saved-content-update-date"), {}};
inline constexpr CoreFlag SUBTITLE_ENABLED{QLatin1String("subtitle-enabled"), true, true};
inline constexpr CoreReal SUBTITLE_SIZE{QLatin1String("subtitle-size"), 40.0};
inline constexpr CoreColor SUBTITLE_COLOR{QLatin1String("subtitle-color"), 0xFFFFFFFFu};
inline constexpr CoreColor SUBTITLE_BACKGROUND_COLOR{QLatin1String("subtitle-background-color"),
                                                     0xDD000000u};
// Picture-in-picture corner, 0 to 3.
inline constexpr CoreNumber PIP_POSITION{QLatin1String("pip-position"), 0};
// The built-in device service's playlists (JSON array) and the last id it gave out.
inline constexpr CoreText DEVICE_PLAYLISTS{QLatin1String("device-playlists"), {}};
inline constexpr CoreText DEVICE_PLAYLIST_LAST_ID{QLatin1String("device-playlist-last-id"), {}};
// Minutes before a programme that its reminder shows: 0, 1, 5 or 10.
inline constexpr CoreNumber REMINDER_LEAD_MINUTES{QLatin1String("reminder-lead-minutes"), 1};
// Switch to a reminded programme's channel by itself when the programme starts.
inline constexpr CoreFlag REMINDER_AUTO_SWITCH{QLatin1String("reminder-auto-switch"), false, false};
// The programme guide's window around now, in whole days back and ahead, and the most a guide
// may unpack to, in MB; a guide beyond it is refused.
inline constexpr CoreNumber GUIDE_DAYS_BACK{QLatin1String("guide-days-back"), 2};
inline constexpr CoreNumber GUIDE_DAYS_AHEAD{QLatin1String("guide-days-ahead"), 8};
inline constexpr CoreNumber GUIDE_UNPACKED_LIMIT_MB{QLatin1String("guide-unpacked-limit-mb"), 4096};

inline constexpr PlaylistText SAVED_M3U_DATA{QLatin1String("saved-m3u-data")};
inline constexpr PlaylistText USER_AGENT{QLatin1String("user-agent")};
// JSON array of the playlist's reminders: {playlist, channel, name, title, start, stop (UTC s)}.
inline constexpr PlaylistText REMINDERS{QLatin1String("reminders")};
// The user's guide sources: a JSON array of {"kind": "address" or "file", "address", "enabled"}.
inline constexpr PlaylistText GUIDE_USER_SOURCES{QLatin1String("guide-user-sources")};
// The playlist's own guide addresses the user switched off: a JSON array of addresses.
inline constexpr PlaylistText GUIDE_DISABLED_SOURCES{QLatin1String("guide-disabled-sources")};
// The user's offset of the guide's times, whole minutes in 15-minute steps ("-90"); absent is 0.
inline constexpr PlaylistText GUIDE_OFFSET_MINUTES{QLatin1String("guide-offset-minutes")};

// Per kind: favourites and history (ids, for episodes "series-episode"), locked category ids,
// resume entries (episodes have their own list, every other kind shares the movies' one),
// the user's category order, and the panel's cached answers (JSON).
PlaylistList favorites(ContentsType type);
PlaylistList watched(ContentsType type);
PlaylistList locked(ContentsType type);
PlaylistList continueWatch(ContentsType type);
PlaylistList categoryOrder(ContentsType type);
PlaylistText savedList(ContentsType type);
PlaylistText savedCategories(ContentsType type);

// A real as stored: whole numbers with ".0", others in full.
QString realText(double value);

} // namespace store_keys
