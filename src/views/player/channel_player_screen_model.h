#pragma once

#include "views/navigation/channel_play_request.h"
#include "views/widgets/channel_player_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A channel of the current playlist in the whole window, with its own media player: the
// --play-channel option's screen, and the catch-up player of a past programme.
class ChannelPlayerScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built with the request its screen is pushed with")
    Q_PROPERTY(ChannelPlayerModel* channelPlayer READ channelPlayer CONSTANT)
    Q_PROPERTY(int channelIndex READ channelIndex NOTIFY channelIndexChanged)
public:
    static constexpr qint64 CHANNELS_DEMUX_BUFFER_BYTES = 64LL * 1024 * 1024;

    ChannelPlayerScreenModel(ChannelPlayRequest request, ScreenContext context,
                             PlayerServices services, QObject* parent = nullptr);

    Q_INVOKABLE void start();
    ChannelPlayerModel* channelPlayer() const { return m_channelPlayer; }
    int channelIndex() const { return m_index; }

signals:
    void channelIndexChanged();

private:
    std::shared_ptr<ChannelModel> channelAt(int index) const;
    void onSkip(bool next);

    ScreenContext m_context;
    int m_index = 0;
    ChannelPlayerModel* m_channelPlayer = nullptr;
};
