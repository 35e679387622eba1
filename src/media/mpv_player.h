#pragma once

#include "media_player.h"
#include "mpv_core.h"
#include "platform/screen_saver_inhibitor.h"

#include <QHash>
#include <QStringList>
#include <QThread>

#include <functional>
#include <memory>

class MpvEventLoop;

// MediaPlayer on libmpv, configured for untrusted streams.
//
// The mpv handle's events are drained on the player's own thread (MpvEventLoop); everything
// the GUI thread sends is asynchronous (mpv_set_property_async, mpv_command_node_async), and
// commands are argument lists, never command strings. Values arrive back as queued signals.
//
// Video is drawn by an MpvVideoItem bound to the player (mpv's render API). Until that item
// has created its render context an open is held back in the core, so mpv never opens a window
// of its own; the item's renderer sends it right after creating the context. Options::headless
// (tests) plays with vo=null instead and never waits.
class MpvPlayer : public MediaPlayer {
    Q_OBJECT
public:
    struct Options {
        // Test-only: no video output (vo=null) and no waiting for a video item.
        bool headless = false;
        // Test-only: mpv's audio output, "null" where there is no sound device.
        QString audioOutput;
    };

    explicit MpvPlayer(QObject* parent = nullptr);
    explicit MpvPlayer(const Options& options, QObject* parent = nullptr);
    ~MpvPlayer() override;

    bool open(const QString& address, const MediaHeaders& headers = {}) override;
    void stop() override;
    void play() override;
    void pause() override;
    void playOrPause() override;
    void seek(double seconds) override;
    void seekBy(double seconds) override;

    QString currentUrl() const override { return m_url; }
    bool isPlaying() const override { return m_playing; }
    bool isPaused() const override { return m_paused; }
    bool isBuffering() const override { return m_buffering; }
    bool isCompleted() const override { return m_completed; }
    double position() const override { return m_position; }
    double duration() const override { return m_duration; }
    int videoWidth() const override { return m_videoWidth; }
    int videoHeight() const override { return m_videoHeight; }
    QString errorString() const override { return m_error; }

    double volume() const override { return m_volume; }
    void setVolume(double volume) override;
    double speed() const override { return m_speed; }
    void setSpeed(double speed) override;
    bool loop() const override { return m_loop; }
    void setLoop(bool loop) override;

    MediaTracks audioTracks() const override { return m_audioTracks; }
    MediaTracks subtitleTracks() const override { return m_subtitleTracks; }
    QString audioTrack() const override { return m_audioTrack; }
    QString subtitleTrack() const override { return m_subtitleTrack; }
    void setAudioTrack(const QString& id) override;
    void setSubtitleTrack(const QString& id) override;

    bool subtitlesEnabled() const override { return m_subtitlesEnabled; }
    void setSubtitlesEnabled(bool enabled) override;
    QColor subtitleColor() const override { return m_subtitleColor; }
    void setSubtitleColor(const QColor& color) override;
    QColor subtitleBackgroundColor() const override { return m_subtitleBackground; }
    void setSubtitleBackgroundColor(const QColor& color) override;
    double subtitleSize() const override { return m_subtitleSize; }
    void setSubtitleSize(double size) override;

    qint64 demuxBufferBytes() const override { return m_demuxBufferBytes; }
    void setDemuxBufferBytes(qint64 bytes) override;
    QString aspectOverride() const override { return m_aspect; }
    void setAspectOverride(const QString& aspect) override;

    // Reads any mpv property without blocking (diagnostics, tests). The callback runs on this
    // object's thread; an unavailable property gives an invalid QVariant.
    void readProperty(const QString& name, std::function<void(const QVariant&)> callback);

    // For MpvVideoItem: the shared handle, and whether a render context exists.
    std::shared_ptr<MpvCore> core() const { return m_core; }
    bool hasVideoOutput() const { return m_videoOutput; }
    bool isHeadless() const { return m_options.headless; }

signals:
    // A render context was created or freed; a video item waiting for the render slot
    // tries again.
    void videoOutputChanged(bool ready);

private:
    struct Request {
        QString url;
        QByteArray userAgent;
        QStringList headerFields;
    };

    void configure();
    MpvCore::Request stringSetting(const char* name, const QByteArray& value);
    MpvCore::Request flagSetting(const char* name, bool value);
    MpvCore::Request stringListSetting(const char* name, const QStringList& values);
    static MpvCore::Request commandRequest(const QList<QByteArray>& arguments, quint64 userdata);
    void send(MpvCore::Request request);
    void setString(const char* name, const QByteArray& value);
    void setFlag(const char* name, bool value);
    void setDouble(const char* name, double value);
    void setInt64(const char* name, qint64 value);
    void command(const QList<QByteArray>& arguments, quint64 userdata);
    quint64 settingSerial(const char* name);

    bool refuse(const QString& reason);
    void load();
    void stopItem();
    void fail(const QString& reason);
    bool hasItem() const; // a loadfile sent (or held back) and its item not ended
    bool isCurrentEntry(qint64 entry) const;
    void endItem();
    void updatePlaying();
    void setBuffering(bool buffering);
    void setCompleted(bool completed);
    void setPositionValue(double seconds);
    void setDurationValue(double seconds);
    void setUrl(const QString& url);

    void onStarted(const QString& error);
    void onLoadReplied(quint64 serial, int error, qint64 entry);
    void onFileLoaded(qint64 entry);
    void onFileEnded(qint64 entry, int reason, int error);
    void onVideoOutput(bool ready);

    Options m_options;
    std::shared_ptr<MpvCore> m_core;
    QThread m_thread;
    MpvEventLoop* m_events = nullptr; // lives on m_thread
    QList<QByteArray> m_settingNames;
    QHash<quint64, std::function<void(const QVariant&)>> m_reads;
    quint64 m_readSerial = 0;

    Request m_request;
    quint64 m_loadSerial = 0;
    bool m_awaitingEntry = false; // a loadfile was sent, its reply not yet seen
    qint64 m_entry = -1;          // mpv's playlist entry of the current open
    bool m_loaded = false;
    bool m_videoOutput = false;
    QString m_videoTrack;
    QString m_firstVideoTrack;

    QString m_url;
    bool m_playing = false;
    bool m_paused = false;
    bool m_buffering = false;
    bool m_completed = false;
    double m_position = 0;
    double m_duration = 0;
    int m_videoWidth = 0;
    int m_videoHeight = 0;
    QString m_error;
    double m_volume = 100;
    double m_speed = 1;
    bool m_loop = false;
    MediaTracks m_audioTracks{MediaTrack::automatic(), MediaTrack::none()};
    MediaTracks m_subtitleTracks{MediaTrack::automatic(), MediaTrack::none()};
    QString m_audioTrack = MediaTrack::AUTO;
    QString m_subtitleTrack = MediaTrack::AUTO;
    bool m_subtitlesEnabled = true;
    QColor m_subtitleColor = QColor(255, 255, 255);
    QColor m_subtitleBackground = QColor(0, 0, 0, 0xDD);
    double m_subtitleSize = 40;
    qint64 m_demuxBufferBytes = DEFAULT_DEMUX_BUFFER_BYTES;
    QString m_aspect = QStringLiteral("-1");

    ScreenSaverInhibitor m_screenSaver;
};
