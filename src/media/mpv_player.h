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
    void seek(double seconds) override;
    void seekBy(double seconds) override;

    // Reads any mpv property without blocking (diagnostics, tests). The callback runs on this
    // object's thread; an unavailable property gives an invalid QVariant.
    void readProperty(const QString& name, std::function<void(const QVariant&)> callback);

    // For MpvVideoItem: the shared handle, and whether a render context exists.
    std::shared_ptr<MpvCore> core() const { return m_core; }
    bool hasVideoOutput() const { return m_videoOutput; }
    bool isHeadless() const { return m_options.headless; }

protected:
    void applyVolume(double volume) override;
    void applySpeed(double speed) override;
    void applyLoop(bool loop) override;
    void applyAudioTrack(const QString& id) override;
    void applySubtitleTrack(const QString& id) override;
    void applySubtitlesEnabled(bool enabled) override;
    void applySubtitleColor(const QColor& color) override;
    void applySubtitleBackgroundColor(const QColor& color) override;
    void applySubtitleSize(double size) override;
    void applyDemuxBufferBytes(qint64 bytes) override;
    void applyAspectOverride(const QString& aspect) override;
    void applySubtitleLift(double share) override;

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
    bool hasItem() const; // a loadfile sent (or held back) and its item not ended
    bool isCurrentEntry(qint64 entry) const;
    void endItem();
    void updateScreenSaver();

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
    double m_itemDuration = 0;    // the current item's length, kept past its end
    bool m_itemShowedPicture = false;
    bool m_videoOutput = false;
    QString m_videoTrack;
    QString m_firstVideoTrack;

    QString m_startError; // why mpv could not be created

    ScreenSaverInhibitor m_screenSaver;
};
