#include "channel_player_model.h"

#include "blocs/content/content_bloc.h"
#include "media/media_player.h"
#include "media/media_track.h"
#include "repositories/player_repository.h"
#include "repositories/util_repository.h"
#include "shared/app_globals.h"

ChannelPlayerModel::Params ChannelPlayerModel::hosted(MediaPlayer* player,
                                                      std::shared_ptr<ChannelModel> channel,
                                                      bool canPlay, bool fullScreen,
                                                      std::function<void()> rebuild,
                                                      std::function<void()> leave) {
    Params params;
    params.player = player;
    params.contentType = ContentsType::channel;
    params.channel = std::move(channel);
    params.canPlay = canPlay;
    params.isPreview = !fullScreen;
    params.autoPlay = appGlobals().channelAutoPlay;
    params.onRetry = rebuild;
    if (fullScreen) {
        params.onBack = std::move(leave);
        params.onPictureMode = [rebuild](bool) { rebuild(); };
    }
    return params;
}

ChannelPlayerModel::ChannelPlayerModel(Params params, ScreenContext context,
                                       PlayerServices services, QObject* parent)
    : QObject(parent)
    , m_params(std::move(params))
    , m_context(context)
    , m_services(std::move(services))
    , m_channel(m_params.channel) {
    m_player = m_params.player;
    if (!m_player && m_services.makePlayer) {
        m_player = m_services.makePlayer(this);
        m_ownsPlayer = true;
    }
    m_programMode = m_params.contentType == ContentsType::program;
    m_subtitles = SubtitleStyle::read(m_services.bar.player);

    QPointer<ChannelPlayerModel> self(this);
    PlayerControlBarModel::Callbacks callbacks{
        .onBack =
            [self] {
                if (self)
                    self->onBack();
            },
        .onSkip =
            [self](bool next, std::optional<int>) {
                if (!self)
                    return;
                if (self->m_programMode)
                    self->onProgramSkip(next);
                else if (self->m_params.onSkip)
                    self->m_params.onSkip(next);
            },
        .onRetry =
            [self] {
                if (self && self->m_params.onRetry)
                    self->m_params.onRetry();
            },
        .onPictureMode =
            [self](bool on) {
                if (self && self->m_params.onPictureMode)
                    self->m_params.onPictureMode(on);
            },
        .onSubtitleSize =
            [self](double size) {
                if (!self)
                    return;
                self->m_subtitles.size = size;
                self->build();
            },
        .onAspectChange =
            [self](bool fourByThree) {
                if (!self)
                    return;
                self->m_fourByThree = fourByThree;
                // The picture takes the chosen shape; the video area stays as it is.
                if (self->m_player)
                    self->m_player->setAspectOverride(fourByThree ? MediaPlayer::FOUR_BY_THREE
                                                                  : QString());
                self->build();
            },
    };
    // With autoPlay off the area stays black: no control bar, so no watchdog either.
    if (!m_params.autoPlay)
        return;
    PlayerContent content;
    content.channel = m_channel;
    m_controlBar =
        new PlayerControlBarModel(m_player, m_params.contentType, content, m_params.isPreview,
                                  std::move(callbacks), m_context, m_services.bar, this);
}

ChannelPlayerModel::~ChannelPlayerModel() {
    // The control bar's timers go first; the host disposes a shared player itself.
    delete m_controlBar;
    m_controlBar = nullptr;
}

void ChannelPlayerModel::setChannel(std::shared_ptr<ChannelModel> channel) {
    m_params.channel = std::move(channel);
}

void ChannelPlayerModel::setCanPlay(bool canPlay) {
    m_params.canPlay = canPlay;
}

QString ChannelPlayerModel::streamAddress() const {
    if (!m_channel)
        return {};
    if (appGlobals().session().isM3uPlaylist)
        return m_channel->m3uUrl;
    if (m_programMode) {
        if (!m_context.contentBloc)
            return {};
        const ContentState& state = m_context.contentBloc->state();
        const int i = state.selectedProgramIndex;
        if (i < 0 || i >= state.programs.size())
            return {};
        return PlayerRepository::getProgramPlayUrl(m_channel->id, *state.programs[i]);
    }
    return PlayerRepository::getPlayUrl(QStringLiteral("live"), m_channel->id,
                                        m_channel->extension);
}

void ChannelPlayerModel::init() {
    if (!m_player)
        return;
    const QString address = streamAddress();
    // A stream still opening or waiting for data is on its way: opening it again would only
    // send the panel another request.
    if ((m_player->isPlaying() || m_player->isBuffering()) && m_player->currentUrl() == address)
        return;
    // A refused or failing stream is the control bar's to notice.
    m_player->open(address, {{MediaPlayer::USER_AGENT_HEADER, appGlobals().session().USER_AGENT}});
    m_player->setSubtitleTrack(MediaTrack::AUTO);
}

void ChannelPlayerModel::build() {
    m_channel = m_params.channel;
    PlayerContent content;
    content.channel = m_channel;
    if (m_controlBar)
        m_controlBar->setContent(content);
    if (m_player)
        m_subtitles.applyTo(*m_player);
    // Nothing is opened while the area is black.
    if (m_params.autoPlay)
        init();
    if (m_player) {
        if (m_params.canPlay && m_params.autoPlay)
            m_player->play();
        else
            m_player->pause();
    }
    emit changed();
}

void ChannelPlayerModel::onProgramSkip(bool next) {
    if (!m_context.contentBloc)
        return;
    const ContentState& state = m_context.contentBloc->state();
    const ProgramList& programs = state.programs;
    int i = state.selectedProgramIndex;
    if (next) {
        if (i >= programs.size() - 1)
            return;
        ++i;
    } else {
        if (i < 1)
            return;
        --i;
    }
    if (i < 0 || i >= programs.size())
        return;
    if (!programs[i]->hasArchive) {
        m_services.bar.util.showToast(m_context, PROGRAM_UNAVAILABLE);
        return;
    }
    m_context.contentBloc->selectProgram(i);
    build();
}

void ChannelPlayerModel::onBack() {
    m_fourByThree = false;
    if (m_player)
        m_player->setAspectOverride({});
    emit changed();
    if (m_params.disposePlayerOnBack && m_player) {
        m_player->stop();
        if (m_ownsPlayer)
            m_player->deleteLater();
        m_player = nullptr;
    }
    if (m_backOnce) {
        m_backOnce = false;
        if (m_params.onBack)
            m_params.onBack();
    }
}
