/*
 * Turns what the media player reports into one status, once per timer tick. tick calls judge
 * unless held; judge resets the counts when playback runs, counts a stall, or asks the owner to
 * reopen the stream. Between ticks the player's buffering signal can set the status too, but its
 * end is left for the next tick to judge.
 */
#include "playback_watchdog.h"

#include "media/media_player.h"
#include "shared/timer_source.h"

#include <QLoggingCategory>

#include <cmath>
#include <exception>

Q_LOGGING_CATEGORY(lcWatchdog, "velmora.player")

PlaybackWatchdog::PlaybackWatchdog(MediaPlayer* player, TimerSource& timers,
                                   std::function<void()> onRetry, QObject* parent)
    : QObject(parent)
    , m_player(player)
    , m_timers(timers)
    , m_onRetry(std::move(onRetry)) {
    if (m_player)
        connect(m_player, &MediaPlayer::bufferingChanged, this, [this](bool buffering) {
            if (buffering)
                setStatus(PlayerStatus::buffering);
        });
}

PlaybackWatchdog::~PlaybackWatchdog() {
    stop();
}

void PlaybackWatchdog::start() {
    // An id of 0 means no timer, so a second start does not add another one.
    if (m_timer == 0)
        m_timer = m_timers.every(TICK_MS, this, [this] { tick(); });
}

void PlaybackWatchdog::stop() {
    m_timers.cancel(m_timer);
    m_timer = 0;
}

void PlaybackWatchdog::setStatus(PlayerStatus status) {
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged(status);
}

void PlaybackWatchdog::resetCounters() {
    m_retries = 0;
    m_stalls = 0;
}

void PlaybackWatchdog::expectNewItem() {
    setStatus(PlayerStatus::buffering);
    resetCounters();
}

void PlaybackWatchdog::stallTick() {
    // Starting at 0, 21 ticks show buffering and raise the count to 21; the next tick finds it
    // above 20 and sets error.
    if (m_stalls <= MAX_STALL_TICKS) {
        m_stalls += 1;
        setStatus(PlayerStatus::buffering);
    } else {
        setStatus(PlayerStatus::error);
    }
}

void PlaybackWatchdog::judge() {
    const double position = m_player->position();
    // The initial -1 keeps the first reading from counting as movement.
    const bool moved = m_lastPosition >= 0 && position > m_lastPosition;
    m_lastPosition = position;
    if (m_player->isPlaying()) {
        // A live stream has no duration: it plays while its position moves.
        if (std::floor(m_player->duration() * 1000) > 100 || moved) {
            setStatus(PlayerStatus::playing);
            resetCounters();
        } else {
            stallTick();
        }
    } else if (m_player->isBuffering()) {
        stallTick();
    } else if (m_status != PlayerStatus::error) {
        if (m_retries >= MAX_RETRIES) {
            setStatus(PlayerStatus::error);
        } else {
            // A reopened stream gets its full waiting time again. The retry is counted before the
            // callback runs, so a reset made inside it stands.
            m_stalls = 0;
            m_retries += 1;
            if (m_onRetry)
                m_onRetry();
        }
    }
}

void PlaybackWatchdog::tick() {
    // A failing tick is tried again a second later.
    try {
        if (!m_player)
            return;
        if (!m_held)
            judge();
        // The pointer is checked again because the retry callback or a status listener may have
        // destroyed the player.
        if (m_player)
            emit ticked();
    } catch (const std::exception& e) {
        qCWarning(lcWatchdog) << "watchdog tick failed:" << e.what();
    }
}
