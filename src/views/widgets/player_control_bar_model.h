#pragma once

#include "blocs/player/playback_watchdog.h"
#include "blocs/player/player_status.h"
#include "channel_guide.h"
#include "player_settings_model.h"
#include "shared/screen_context.h"
#include "views/navigation/player_content.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

#include "media/media_player.h"
class GuideFlow;
class PlayerMediaSession;
class PlayerRepository;
class SystemMediaControls;
class WindowController;
class StorageRepository;
class TimerSource;
class UtilRepository;

// The layer over the video of both players: the bars and their buttons, the keys, what is
// shown over the picture (from its playback watchdog), picture-in-picture mode, and the
// settings panel (its own model). The owner decides what happens to the item through the
// callbacks.
class PlayerControlBarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its player")
    Q_PROPERTY(MediaPlayer* player READ player CONSTANT)
    Q_PROPERTY(PlayerSettingsModel* settings READ settings CONSTANT)
    Q_PROPERTY(bool isPreview READ isPreview CONSTANT)
    Q_PROPERTY(bool isChannel READ isChannel CONSTANT)
    Q_PROPERTY(bool isEpisod READ isEpisod CONSTANT)
    Q_PROPERTY(bool hasSeekBar READ hasSeekBar CONSTANT)
    Q_PROPERTY(bool showsChannelInfo READ showsChannelInfo CONSTANT)
    Q_PROPERTY(PlayerStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(bool loadingShown READ loadingShown NOTIFY statusChanged)
    Q_PROPERTY(bool noSignalShown READ noSignalShown NOTIFY statusChanged)
    Q_PROPERTY(bool pausedMark READ pausedMark NOTIFY changed)
    Q_PROPERTY(bool repeat READ repeat NOTIFY changed)
    Q_PROPERTY(bool barsShown READ barsShown NOTIFY barsChanged)
    Q_PROPERTY(bool barsVisible READ barsVisible NOTIFY barsChanged)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString videoSize READ videoSize NOTIFY changed)
    Q_PROPERTY(QString positionText READ positionText NOTIFY positionChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY durationChanged)
    Q_PROPERTY(ChannelGuide channelGuide READ channelGuide NOTIFY guideChanged)
    Q_PROPERTY(double volume READ volume NOTIFY changed)
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY changed)
    Q_PROPERTY(bool episodesOpen READ episodesOpen NOTIFY changed)
    Q_PROPERTY(bool pictureInPicture READ pictureInPicture NOTIFY changed)
public:
    static constexpr int HIDE_DELAY_MS = 7000;
    static constexpr double VOLUME_STEP_LIMIT = 200;

    struct Callbacks {
        std::function<void()> onBack;
        std::function<void(bool next, std::optional<int> index)> onSkip;
        std::function<void()> onRetry;
        std::function<void(bool on)> onPictureMode;
        std::function<void(double size)> onSubtitleSize;
        std::function<void(bool fourByThree)> onAspectChange;
    };

    struct Services {
        PlayerRepository& player;
        UtilRepository& util;
        StorageRepository& storage;
        TimerSource& timers;
        WindowController& window;
        // The desktop's media controls, which a full player (not a preview) answers.
        SystemMediaControls* mediaControls = nullptr;
        // The selected playlist's guide: a channel it has shows its programmes from there.
        GuideFlow* guide = nullptr;
    };

    // Marks the item watched, reads the stored settings and starts the watchdog.
    PlayerControlBarModel(MediaPlayer* player, ContentsType type, PlayerContent content,
                          bool isPreview, Callbacks callbacks, ScreenContext context,
                          Services services, QObject* parent = nullptr);
    ~PlayerControlBarModel() override;

    // The owner's new item (after a skip); recomputes what the bars show.
    void setContent(PlayerContent content);
    PlayerContent content() const { return m_content; }
    ContentsType contentType() const { return m_type; }

    PlaybackWatchdog& watchdog() { return *m_watchdog; }
    PlayerSettingsModel* settings() const { return m_settings; }

    // Recomputes the title and the channel information.
    Q_INVOKABLE void redraw();

    // Pointer input over the player.
    Q_INVOKABLE void onPointerMoved();
    Q_INVOKABLE void onPointerLeft();
    // The pointer rests on the bars or the settings panel, or a control in them has the
    // keyboard: they stay shown until it lets go.
    Q_INVOKABLE void setControlsHeld(bool held);
    // Share of the player's height the bottom bar covers (0 while hidden): subtitles stand
    // above it.
    Q_INVOKABLE void setBottomCover(double share);
    // A key press; true when the key was used.
    Q_INVOKABLE bool onKeyPressed(int key);

    // Buttons.
    Q_INVOKABLE void leave();
    Q_INVOKABLE void volumeUp();
    Q_INVOKABLE void volumeDown();
    // The slider's value, 0..1 of the full range.
    Q_INVOKABLE void setVolumeFraction(double fraction);
    Q_INVOKABLE void chooseAudioTrack();
    Q_INVOKABLE void chooseSubtitleTrack();
    Q_INVOKABLE void skip(bool next, int index = -1);
    Q_INVOKABLE void seekBack();
    Q_INVOKABLE void seekAhead();
    Q_INVOKABLE void seekTo(double seconds);
    Q_INVOKABLE void playPause();
    // The program went to the background: pause as the button does (it does not resume).
    void pauseForBackground();
    Q_INVOKABLE void toggleRepeat();
    Q_INVOKABLE void toggleFullScreen();
    Q_INVOKABLE void openEpisodes();
    // The episode strip's report: an index, or -1 when closed without a choice.
    Q_INVOKABLE void onEpisodChosen(int index);
    Q_INVOKABLE void setPictureInPicture(bool on);

    MediaPlayer* player() const { return m_player; }
    bool isPreview() const { return m_isPreview; }
    bool isChannel() const { return m_type == ContentsType::channel; }
    bool isEpisod() const { return m_type == ContentsType::episod; }
    bool hasSeekBar() const { return !isChannel(); }
    bool showsChannelInfo() const {
        return m_type == ContentsType::channel || m_type == ContentsType::program;
    }
    PlayerStatus status() const { return m_watchdog->status(); }
    QString statusText() const { return playerStatusText(status()); }
    bool loadingShown() const { return status() == PlayerStatus::buffering; }
    // Only live streams (no duration) get the no-signal picture.
    bool noSignalShown() const;
    bool pausedMark() const { return m_pausedMark; }
    bool repeat() const { return m_repeat; }
    bool barsShown() const { return m_barsShown; }
    bool barsVisible() const { return m_barsShown && !m_isPreview && !m_pictureInPicture; }
    QString title() const { return m_title; }
    QString videoSize() const { return m_videoSize; }
    QString positionText() const { return m_positionText; }
    QString durationText() const { return m_durationText; }
    ChannelGuide channelGuide() const { return m_guide; }
    double volume() const;
    bool fullScreen() const;
    bool episodesOpen() const { return m_episodesOpen; }
    bool pictureInPicture() const { return m_pictureInPicture; }

    // Clock for the guide rows; tests fix it.
    void setNow(std::function<qint64()> nowSeconds) {
        m_now = std::move(nowSeconds);
        m_stored.read = false;
    }

signals:
    void statusChanged();
    void changed();
    void barsChanged();
    void positionChanged();
    void durationChanged();
    void guideChanged();

private:
    void onTicked();
    void finishLeaving();
    void setBarsShown(bool shown);
    void startHideTimer();
    void setPausedMark(bool mark);
    void onCompleted();
    void updatePositionText();
    void updateDurationText();
    void computeChannelGuide();
    // The programme on air and the next one from the guide store; false when the store has
    // nothing for the channel.
    bool storedNowNext(const ChannelModel& channel, qint64 now, ChannelGuide::Programme& current,
                       ChannelGuide::Programme& next);

    QPointer<MediaPlayer> m_player;
    ContentsType m_type;
    PlayerContent m_content;
    bool m_isPreview;
    Callbacks m_callbacks;
    ScreenContext m_context;
    Services m_services;
    std::function<qint64()> m_now;
    PlaybackWatchdog* m_watchdog = nullptr;
    PlayerSettingsModel* m_settings = nullptr;
    PlayerMediaSession* m_mediaSession = nullptr;

    bool m_pausedMark = false;
    bool m_repeat = false;
    bool m_barsShown = false;
    QString m_title;
    QString m_videoSize;
    QString m_positionText;
    QString m_durationText;
    ChannelGuide m_guide;
    std::shared_ptr<ChannelModel> m_trackedChannel;
    QList<std::shared_ptr<ProgramModel>> m_trackedPrograms;
    // The store's answer for one channel, until its programme ends or the guide changes.
    struct StoredGuide {
        QString key;
        bool read = false;
        bool found = false;
        qint64 validUntil = 0;
        ChannelGuide::Programme now, next;
    } m_stored;
    bool m_episodesOpen = false;
    bool m_pictureInPicture = false;
    int m_hideTimer = 0;
    bool m_controlsHeld = false;
};
