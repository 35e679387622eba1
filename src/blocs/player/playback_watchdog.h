#pragma once

#include "player_status.h"

#include <QObject>
#include <QPointer>

#include <functional>

class MediaPlayer;
class TimerSource;

// The once-a-second check behind what a player shows over its picture: whether the item
// plays, waits for data or has failed. A stream that neither plays nor waits is handed back
// to the owner to reopen, three times, before it counts as failed; one that keeps waiting (or
// is still opening: the player counts that as buffering) fails after 21 ticks. The retry and stall
// counts are this player's own.
class PlaybackWatchdog : public QObject {
    Q_OBJECT
public:
    static constexpr int TICK_MS = 1000;
    static constexpr int MAX_RETRIES = 3;
    static constexpr int MAX_STALL_TICKS = 20;

    PlaybackWatchdog(MediaPlayer* player, TimerSource& timers, std::function<void()> onRetry,
                     QObject* parent = nullptr);
    ~PlaybackWatchdog() override;

    // The periodic tick; a stopped watchdog leaves the status as it is.
    void start();
    void stop();
    bool isRunning() const { return m_timer != 0; }

    // One tick; the timer calls it every second.
    void tick();

    // While held (the user paused, or the item ended) ticks leave the status unchanged.
    void setHeld(bool held) { m_held = held; }
    bool isHeld() const { return m_held; }

    // Another item is on its way (a skip): waiting for it, with fresh counts.
    void expectNewItem();
    // Both counts back to 0: playback runs, or the user left or chose another item.
    void resetCounters();

    PlayerStatus status() const { return m_status; }
    // Reopenings asked for while the stream neither played nor waited.
    int retryCount() const { return m_retries; }
    // Consecutive ticks spent waiting (or playing without moving) since the last reset.
    int stallCount() const { return m_stalls; }

signals:
    void statusChanged(PlayerStatus status);
    // After each tick's judgement: the owner refreshes what it shows once a second.
    void ticked();

private:
    void judge();
    void stallTick();
    void setStatus(PlayerStatus status);

    QPointer<MediaPlayer> m_player;
    TimerSource& m_timers;
    std::function<void()> m_onRetry;
    PlayerStatus m_status = PlayerStatus::none;
    bool m_held = false;
    int m_retries = 0;
    int m_stalls = 0;
    double m_lastPosition = -1;
    int m_timer = 0;
};
