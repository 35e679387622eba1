#pragma once

#include <QColor>

class MediaPlayer;
class PlayerRepository;

// How a player draws subtitles: read from the stored settings, handed to the media player.
struct SubtitleStyle {
    bool shown = true;
    double size = 40;
    QColor color;
    QColor background;

    static SubtitleStyle read(const PlayerRepository& repository);
    void applyTo(MediaPlayer& player) const;
};
