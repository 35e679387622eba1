#include "subtitle_style.h"

#include "media/media_player.h"
#include "repositories/player_repository.h"

SubtitleStyle SubtitleStyle::read(const PlayerRepository& repository) {
    return SubtitleStyle{repository.getSubtitleEnabled(), repository.getSubtitleSize(),
                         repository.getSubtitleColor(false), repository.getSubtitleColor(true)};
}

void SubtitleStyle::applyTo(MediaPlayer& player) const {
    player.setSubtitlesEnabled(shown);
    player.setSubtitleSize(size);
    player.setSubtitleColor(color);
    player.setSubtitleBackgroundColor(background);
}
