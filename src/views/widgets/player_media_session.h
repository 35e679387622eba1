#pragma once

#include "platform/system_media_controls.h"

#include <QObject>
#include <QPointer>

class PlayerControlBarModel;

// Ties a player's control bar to the desktop's media controls: its item, state and position
// go out, the desktop's requests come in as if the bar's buttons were pressed. Players on
// top of one another (the catch-up player over the channels page) each make one; the newest
// is the one the desktop controls, and the one below takes over when it closes. The controls
// are published while any session lives.
class PlayerMediaSession : public QObject {
    Q_OBJECT
public:
    // `canSkip`: the bar's owner moves to a next and previous item.
    PlayerMediaSession(PlayerControlBarModel& bar, SystemMediaControls& controls, bool canSkip);
    ~PlayerMediaSession() override;

    bool isCurrent() const;
    // Hands the bar's state to the controls when this session is the current one.
    void update();

private:
    SystemMediaControls::Status status() const;
    bool canSeek() const;
    void onPosition(double seconds);
    void play();
    void pause();
    void stop();
    void seekBy(qint64 offsetUs);
    void seekTo(qint64 positionUs);

    PlayerControlBarModel& m_bar;
    QPointer<SystemMediaControls> m_controls;
    bool m_canSkip;
    // Stop pauses and rewinds; the desktop sees "Stopped" until the next play.
    bool m_stopped = false;
    double m_lastPosition = 0;
};
