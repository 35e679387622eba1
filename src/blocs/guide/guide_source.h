#pragma once

#include <QString>

// One place a playlist's programme guide comes from.
struct GuideSource {
    enum class Kind { Playlist /* x-tvg-url or the panel's xmltv.php */, UserAddress, UserFile };
    Kind kind = Kind::Playlist;
    QString
        address; // URL or local path; the panel's address holds the password: never shown or logged
    QString label; // what the screen shows: host + path, no query, no password
    bool enabled = true;

    bool operator==(const GuideSource&) const = default;
};
