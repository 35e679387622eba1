#pragma once

#include "player_content.h"
#include "player_status.h"
#include "shared/screen_context.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

#include "media/media_player.h"
class PlayerRepository;
class WindowController;
class StorageRepository;
class TimerSource;
class UtilRepository;

// The layer over the video of both players: the bars and their buttons, the keys, the
// once-a-second watchdog that decides what is shown over the picture and asks the owner to
// reopen a stream, the settings panel and picture-in-picture mode. The owner decides what
// happens to the item through the callbacks.
class PlayerControlBarModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(MediaPlayer* player READ player CONSTANT)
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
    Q_PROPERTY(QString positionText READ positionText NOTIFY changed)
    Q_PROPERTY(QString durationText READ durationText NOTIFY changed)
    Q_PROPERTY(QVariantMap channelInfo READ channelInfo NOTIFY changed)
    Q_PROPERTY(double volume READ volume NOTIFY changed)
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY changed)
    Q_PROPERTY(bool settingsOpen READ settingsOpen WRITE setSettingsOpen NOTIFY changed)
    Q_PROPERTY(bool episodesOpen READ episodesOpen NOTIFY changed)
    Q_PROPERTY(double speed READ speed NOTIFY changed)
    Q_PROPERTY(int pictureCorner READ pictureCorner NOTIFY changed)
    Q_PROPERTY(double subtitleSize READ subtitleSize NOTIFY changed)
    Q_PROPERTY(int aspect READ aspect NOTIFY changed)
    Q_PROPERTY(bool pictureInPicture READ pictureInPicture NOTIFY changed)
public:
    static constexpr int TICK_MS = 1000;
    static constexpr int HIDE_DELAY_MS = 7000;
    static constexpr int MAX_RETRIES = 3;
    static constexpr int MAX_STALL_TICKS = 20;
    static constexpr double VOLUME_STEP_LIMIT = 200;
    static constexpr double MIN_SUBTITLE_SLIDER = 20;
    static constexpr double MAX_SUBTITLE_SLIDER = 100;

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

    // One watchdog tick; the timer calls it every second.
    void tick();
    // Recomputes the title, the times and the channel information.
    Q_INVOKABLE void redraw();

    // Pointer input over the player.
    Q_INVOKABLE void onPointerMoved();
    Q_INVOKABLE void onPointerLeft();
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

    // Settings panel and picture-in-picture mode.
    Q_INVOKABLE void chooseSpeed(double speed);
    Q_INVOKABLE void choosePictureCorner(int corner);
    Q_INVOKABLE void setSubtitleSizeFromSlider(double size);
    Q_INVOKABLE void chooseAspect(int aspect);
    Q_INVOKABLE void setPictureInPicture(bool on);

    MediaPlayer* player() const { return m_player; }
    bool isPreview() const { return m_isPreview; }
    bool isChannel() const { return m_type == ContentsType::channel; }
    bool isEpisod() const { return m_type == ContentsType::episod; }
    bool hasSeekBar() const { return !isChannel(); }
    bool showsChannelInfo() const {
        return m_type == ContentsType::channel || m_type == ContentsType::program;
    }
    PlayerStatus status() const { return m_status; }
    QString statusText() const { return playerStatusText(m_status); }
    bool loadingShown() const { return m_status == PlayerStatus::buffering; }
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
    QVariantMap channelInfo() const { return m_channelInfo; }
    double volume() const;
    bool fullScreen() const;
    bool settingsOpen() const { return m_settingsOpen; }
    void setSettingsOpen(bool open);
    bool episodesOpen() const { return m_episodesOpen; }
    double speed() const { return m_speed; }
    int pictureCorner() const { return m_pictureCorner; }
    double subtitleSize() const { return m_subtitleSize; }
    int aspect() const { return m_aspect; }
    bool pictureInPicture() const { return m_pictureInPicture; }

    // Both process-wide watchdog counters back to 0 (a skip, leaving, another channel).
    static void resetCounters();
    // "44.0", "100.0", "27.5": the stored form of a subtitle size.
    static QString subtitleSizeText(double size);
    // Clock for the guide rows; tests fix it.
    void setNow(std::function<qint64()> nowSeconds) { m_now = std::move(nowSeconds); }

signals:
    void statusChanged();
    void changed();
    void barsChanged();

private:
    void setStatus(PlayerStatus status);
    void stallTick();
    void finishLeaving();
    void setBarsShown(bool shown);
    void onCompleted();
    void computeChannelInfo();
    ScreenContext& context() { return m_context; }

    QPointer<MediaPlayer> m_player;
    ContentsType m_type;
    PlayerContent m_content;
    bool m_isPreview;
    Callbacks m_callbacks;
    ScreenContext m_context;
    Services m_services;
    std::function<qint64()> m_now;

    PlayerStatus m_status = PlayerStatus::none;
    bool m_pausedMark = false;
    bool m_repeat = false;
    bool m_barsShown = false;
    QString m_title;
    QString m_videoSize;
    QString m_positionText;
    QString m_durationText;
    QVariantMap m_channelInfo;
    std::shared_ptr<ChannelModel> m_trackedChannel;
    QList<std::shared_ptr<ProgramModel>> m_trackedPrograms;
    bool m_settingsOpen = false;
    bool m_episodesOpen = false;
    double m_speed = 1.0;
    int m_pictureCorner = 0;
    double m_subtitleSize = 40;
    int m_aspect = 0;
    bool m_pictureInPicture = false;
    double m_lastPosition = -1;
    int m_watchdog = 0;
    int m_hideTimer = 0;
};
