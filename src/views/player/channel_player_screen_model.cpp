#include "channel_player_screen_model.h"

#include "blocs/content/content_bloc.h"
#include "shared/navigator.h"

ChannelPlayerScreenModel::ChannelPlayerScreenModel(ChannelPlayRequest request,
                                                   ScreenContext context, PlayerServices services,
                                                   QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_index(request.channelIndex) {
    QPointer<ChannelPlayerScreenModel> self(this);
    ChannelPlayerModel::Params params;
    if (request.programmeOf) {
        // A past programme: a player of the default settings, gone when the user leaves.
        params.contentType = ContentsType::program;
        params.channel = std::move(request.programmeOf);
        params.disposePlayerOnBack = true;
        params.onBack = request.onBack ? std::move(request.onBack) : [self] {
            if (self && self->m_context.navigator)
                self->m_context.navigator->pop();
        };
        m_channelPlayer =
            new ChannelPlayerModel(std::move(params), m_context, std::move(services), this);
        return;
    }
    // The channels page's player: live streams get the larger read-ahead.
    if (services.makePlayer) {
        params.player = services.makePlayer(this);
        params.player->setDemuxBufferBytes(CHANNELS_DEMUX_BUFFER_BYTES);
    }
    params.contentType = ContentsType::channel;
    params.channel = channelAt(m_index);
    params.disposePlayerOnBack = true;
    params.onBack = [self] {
        if (self && self->m_context.navigator)
            self->m_context.navigator->pop();
    };
    params.onSkip = [self](bool next) {
        if (self)
            self->onSkip(next);
    };
    params.onRetry = [self] {
        if (self && self->m_channelPlayer)
            self->m_channelPlayer->build();
    };
    m_channelPlayer =
        new ChannelPlayerModel(std::move(params), m_context, std::move(services), this);
}

// Null without a content state or outside the list; onSkip() relies on this to stop at both ends.
std::shared_ptr<ChannelModel> ChannelPlayerScreenModel::channelAt(int index) const {
    if (!m_context.contentBloc)
        return {};
    const ChannelList& channels = m_context.contentBloc->state().channels;
    return index >= 0 && index < channels.size() ? channels[index] : nullptr;
}

void ChannelPlayerScreenModel::start() {
    m_channelPlayer->build();
}

void ChannelPlayerScreenModel::onSkip(bool next) {
    const int to = next ? m_index + 1 : m_index - 1;
    std::shared_ptr<ChannelModel> channel = channelAt(to);
    // There is no wrap-around: a step back from index 0 asks for -1, finds nothing and leaves the
    // current channel playing.
    if (!channel)
        return;
    m_index = to;
    // Another channel starts with fresh retry and stall counts.
    if (PlayerControlBarModel* bar = m_channelPlayer->controlBar())
        bar->watchdog().resetCounters();
    m_channelPlayer->setChannel(channel);
    m_channelPlayer->build();
    emit channelIndexChanged();
}
