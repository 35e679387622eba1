#pragma once

#include "channel_player_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A channel of the current playlist in the whole window, with its own media player: the
// --play-channel option's screen, and the catch-up player of a past programme.
class Navigator;
class ChannelPlayerScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ChannelPlayerModel* channelPlayer READ channelPlayer CONSTANT)
    Q_PROPERTY(int channelIndex READ channelIndex NOTIFY channelIndexChanged)
public:
    static constexpr qint64 CHANNELS_DEMUX_BUFFER_BYTES = 64LL * 1024 * 1024;

    // The screen QML makes takes the index queued by prepare().
    explicit ChannelPlayerScreenModel(QObject* parent = nullptr);
    ChannelPlayerScreenModel(int channelIndex, ScreenContext context, PlayerServices services,
                             QObject* parent = nullptr);

    // Queues the channel (an index into the content state's channels) and shows the screen.
    static void play(Navigator& navigator, int channelIndex);
    static void prepare(int channelIndex);
    // Queues the content state's selected programme of `channel` and shows the screen; the
    // player's back calls `onBack`.
    static void playProgram(Navigator& navigator, std::shared_ptr<ChannelModel> channel,
                            std::function<void()> onBack);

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
