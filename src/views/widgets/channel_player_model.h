#pragma once

#include "player_control_bar_model.h"
#include "player_services.h"
#include "subtitle_style.h"
#include "views/navigation/channel_play_request.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

#include "media/media_player.h"

// The player of live channels and of a channel's past programmes: the channels screen's
// preview and full-screen player, and the catch-up player. It opens the channel's stream
// unless its media player already plays it, so a host may rebuild it at any time without
// interrupting the picture. With autoPlay off it opens nothing and shows a black area.
class ChannelPlayerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its host")
    Q_PROPERTY(MediaPlayer* player READ player CONSTANT)
    Q_PROPERTY(PlayerControlBarModel* controlBar READ controlBar CONSTANT)
    Q_PROPERTY(bool autoPlay READ autoPlay CONSTANT)
    Q_PROPERTY(bool isPreview READ isPreview CONSTANT)
    Q_PROPERTY(bool fourByThree READ fourByThree NOTIFY changed)
    Q_PROPERTY(bool subtitlesShown READ subtitlesShown NOTIFY changed)
    Q_PROPERTY(double subtitleSize READ subtitleSize NOTIFY changed)
public:
    static inline const QString PROGRAM_UNAVAILABLE = ChannelPlayRequest::PROGRAM_UNAVAILABLE;

    struct Params {
        MediaPlayer* player = nullptr; // none: the channel player makes its own
        ContentsType contentType = ContentsType::channel;
        std::shared_ptr<ChannelModel> channel;
        bool canPlay = true;
        bool disposePlayerOnBack = false;
        bool isPreview = false;
        bool autoPlay = true;
        std::function<void()> onBack;
        std::function<void(bool next)> onSkip;
        std::function<void()> onRetry;
        std::function<void(bool on)> onPictureMode;
    };

    // What a page that shows the channel as its preview passes: `rebuild` on retry and on a
    // picture-mode change, `leave` for Back in full screen.
    static Params hosted(MediaPlayer* player, std::shared_ptr<ChannelModel> channel, bool canPlay,
                         bool fullScreen, std::function<void()> rebuild,
                         std::function<void()> leave);

    ChannelPlayerModel(Params params, ScreenContext context, PlayerServices services,
                       QObject* parent = nullptr);
    ~ChannelPlayerModel() override;

    // The host's new parameters (another channel, the cover lifted or put on).
    void setChannel(std::shared_ptr<ChannelModel> channel);
    void setCanPlay(bool canPlay);

    // A build: takes the channel again, opens its stream unless it already plays, then plays
    // or pauses.
    Q_INVOKABLE void build();
    // The address the build opens for the current channel and programme.
    QString streamAddress() const;
    // Next or previous programme of the catch-up day.
    void onProgramSkip(bool next);

    MediaPlayer* player() const { return m_player; }
    // None with autoPlay off.
    PlayerControlBarModel* controlBar() const { return m_controlBar; }
    bool autoPlay() const { return m_params.autoPlay; }
    bool isPreview() const { return m_params.isPreview; }
    bool fourByThree() const { return m_fourByThree; }
    bool subtitlesShown() const { return m_subtitles.shown; }
    double subtitleSize() const { return m_subtitles.size; }
    std::shared_ptr<ChannelModel> channel() const { return m_channel; }

    // Width of the video area: 1.33 x the window height for 4:3, the whole width otherwise.

signals:
    void changed();

private:
    void init();
    void onBack();

    Params m_params;
    ScreenContext m_context;
    PlayerServices m_services;
    QPointer<MediaPlayer> m_player;
    bool m_ownsPlayer = false;
    PlayerControlBarModel* m_controlBar = nullptr;
    std::shared_ptr<ChannelModel> m_channel;
    bool m_programMode = false;
    SubtitleStyle m_subtitles;
    bool m_backOnce = true;
    bool m_fourByThree = false;
};
