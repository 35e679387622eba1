#include "player_media_session.h"

#include "player_control_bar_model.h"

#include "media/media_player.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double MICROSECONDS = 1e6;
// Position reports come every 100 ms while playing; a larger step is a jump.
constexpr double JUMP_SECONDS = 1.0;

// Oldest first; the last one is what the desktop controls.
std::vector<PlayerMediaSession*>& sessions() {
    static std::vector<PlayerMediaSession*> list;
    return list;
}

QString artOf(const PlayerContent& item) {
    if (item.movie)
        return item.movie->icon;
    if (item.episod)
        return item.episod->icon;
    return item.channel ? QString(item.channel->icon) : QString();
}

} // namespace

PlayerMediaSession::PlayerMediaSession(PlayerControlBarModel& bar, SystemMediaControls& controls,
                                       bool canSkip)
    : QObject(&bar)
    , m_bar(bar)
    , m_controls(&controls)
    , m_canSkip(canSkip) {
    sessions().push_back(this);
    connect(&controls, &SystemMediaControls::playRequested, this, [this] {
        if (isCurrent())
            play();
    });
    connect(&controls, &SystemMediaControls::pauseRequested, this, [this] {
        if (isCurrent())
            pause();
    });
    connect(&controls, &SystemMediaControls::playPauseRequested, this, [this] {
        if (!isCurrent())
            return;
        if (status() == SystemMediaControls::Status::Playing)
            pause();
        else
            play();
    });
    connect(&controls, &SystemMediaControls::stopRequested, this, [this] {
        if (isCurrent())
            stop();
    });
    connect(&controls, &SystemMediaControls::nextRequested, this, [this] {
        if (isCurrent() && m_canSkip)
            m_bar.skip(true);
    });
    connect(&controls, &SystemMediaControls::previousRequested, this, [this] {
        if (isCurrent() && m_canSkip)
            m_bar.skip(false);
    });
    connect(&controls, &SystemMediaControls::seekRequested, this, [this](qint64 offset) {
        if (isCurrent())
            seekBy(offset);
    });
    connect(&controls, &SystemMediaControls::positionRequested, this, [this](qint64 position) {
        if (isCurrent())
            seekTo(position);
    });
    connect(&controls, &SystemMediaControls::volumeRequested, this, [this](double volume) {
        if (isCurrent() && m_bar.player() && std::isfinite(volume))
            m_bar.player()->setVolume(volume * 100);
    });

    if (MediaPlayer* player = m_bar.player()) {
        for (auto change : {&MediaPlayer::playingChanged, &MediaPlayer::pausedChanged,
                            &MediaPlayer::bufferingChanged, &MediaPlayer::completedChanged})
            connect(player, change, this, &PlayerMediaSession::update);
        connect(player, &MediaPlayer::currentUrlChanged, this, &PlayerMediaSession::update);
        connect(player, &MediaPlayer::durationChanged, this, &PlayerMediaSession::update);
        connect(player, &MediaPlayer::volumeChanged, this, &PlayerMediaSession::update);
        connect(player, &MediaPlayer::positionChanged, this, &PlayerMediaSession::onPosition);
    }
    // The bar redraws when its item changes (a skip).
    connect(&m_bar, &PlayerControlBarModel::changed, this, &PlayerMediaSession::update);
    m_lastPosition = m_bar.player() ? m_bar.player()->position() : 0;
    update();
    controls.setPublished(true);
}

PlayerMediaSession::~PlayerMediaSession() {
    auto& list = sessions();
    const bool wasCurrent = isCurrent();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (!m_controls)
        return;
    if (!wasCurrent)
        return;
    // The player below takes the controls back, or there is none left to control.
    const auto below = std::find_if(list.rbegin(), list.rend(), [this](PlayerMediaSession* s) {
        return s->m_controls == m_controls;
    });
    if (below != list.rend())
        (*below)->update();
    else
        m_controls->setPublished(false);
}

bool PlayerMediaSession::isCurrent() const {
    const auto& list = sessions();
    const auto top = std::find_if(list.rbegin(), list.rend(), [this](PlayerMediaSession* s) {
        return s->m_controls == m_controls;
    });
    return top != list.rend() && *top == this;
}

SystemMediaControls::Status PlayerMediaSession::status() const {
    const MediaPlayer* player = m_bar.player();
    if (!player || m_stopped || player->currentUrl().isEmpty() || player->isCompleted())
        return SystemMediaControls::Status::Stopped;
    if (player->isPaused())
        return SystemMediaControls::Status::Paused;
    // Opening and waiting for data count as playing: that is what the user asked for.
    return SystemMediaControls::Status::Playing;
}

bool PlayerMediaSession::canSeek() const {
    return m_bar.hasSeekBar() && m_bar.player() && m_bar.player()->duration() > 0;
}

void PlayerMediaSession::update() {
    if (!m_controls || !isCurrent())
        return;
    const MediaPlayer* player = m_bar.player();
    const PlayerContent item = m_bar.content();
    SystemMediaControls::Track track;
    if (!item.isEmpty()) {
        track.key = contents_type::name(m_bar.contentType()) + QLatin1Char(':') + item.id() +
                    QLatin1Char(':') + (player ? player->currentUrl() : QString());
        track.title = item.title();
        track.artUrl = artOf(item);
        if (canSeek())
            track.lengthUs = qint64(std::llround(player->duration() * MICROSECONDS));
    }
    m_controls->setTrack(track);
    m_controls->setAbilities(
        {.next = m_canSkip, .previous = m_canSkip, .seek = canSeek(), .pause = player != nullptr});
    m_controls->setStatus(status());
    if (player) {
        m_controls->setVolume(player->volume() / 100);
        m_controls->setPositionUs(qint64(std::llround(player->position() * MICROSECONDS)));
    }
}

void PlayerMediaSession::onPosition(double seconds) {
    const bool jumped = std::abs(seconds - m_lastPosition) > JUMP_SECONDS;
    m_lastPosition = seconds;
    if (!m_controls || !isCurrent())
        return;
    const qint64 position = qint64(std::llround(seconds * MICROSECONDS));
    if (jumped)
        m_controls->reportSeeked(position);
    else
        m_controls->setPositionUs(position);
}

void PlayerMediaSession::play() {
    MediaPlayer* player = m_bar.player();
    if (!player)
        return;
    if (std::exchange(m_stopped, false)) {
        if (player->isPaused())
            m_bar.playPause();
        update();
        return;
    }
    if (player->isPaused())
        m_bar.playPause();
}

void PlayerMediaSession::pause() {
    MediaPlayer* player = m_bar.player();
    if (player && !player->isPaused())
        m_bar.playPause();
}

void PlayerMediaSession::stop() {
    pause();
    if (canSeek())
        m_bar.seekTo(0);
    m_stopped = true;
    update();
}

void PlayerMediaSession::seekBy(qint64 offsetUs) {
    const MediaPlayer* player = m_bar.player();
    if (!canSeek())
        return;
    const double to = player->position() + double(offsetUs) / MICROSECONDS;
    // Past the end is the next item, as the desktop expects.
    if (to >= player->duration() && m_canSkip)
        m_bar.skip(true);
    else
        m_bar.seekTo(std::clamp(to, 0.0, player->duration()));
}

void PlayerMediaSession::seekTo(qint64 positionUs) {
    if (canSeek())
        m_bar.seekTo(double(positionUs) / MICROSECONDS);
}
