#pragma once

#include "media_track.h"

#include <QColor>
#include <QMap>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Request headers for a stream, by name. "http-user-agent" (or "User-Agent") sets the user
// agent; other names are sent as they are.
using MediaHeaders = QMap<QString, QString>;

// What the screens need from a media player. Times are in seconds, the volume runs from 0 to
// 200 (100 is the stream's own level). Every property has a change signal, emitted on the
// object's thread, so view models and QML can bind to it.
//
// State: `playing` is true while an item is loaded and not paused; it stays true while the
// player waits for data (`buffering`). Opening is not playing yet, and a paused player does
// not count as playing. `completed` turns true when the item played to its end and false at
// the next open. A stream that fails ends with `errorOccurred` carrying the player's reason.
class MediaPlayer : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentUrl READ currentUrl NOTIFY currentUrlChanged)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY playingChanged)
    Q_PROPERTY(bool paused READ isPaused NOTIFY pausedChanged)
    Q_PROPERTY(bool buffering READ isBuffering NOTIFY bufferingChanged)
    Q_PROPERTY(bool completed READ isCompleted NOTIFY completedChanged)
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY volumeChanged)
    Q_PROPERTY(double speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(bool loop READ loop WRITE setLoop NOTIFY loopChanged)
    Q_PROPERTY(int videoWidth READ videoWidth NOTIFY videoSizeChanged)
    Q_PROPERTY(int videoHeight READ videoHeight NOTIFY videoSizeChanged)
    Q_PROPERTY(MediaTracks audioTracks READ audioTracks NOTIFY tracksChanged)
    Q_PROPERTY(MediaTracks subtitleTracks READ subtitleTracks NOTIFY tracksChanged)
    Q_PROPERTY(QString audioTrack READ audioTrack WRITE setAudioTrack NOTIFY audioTrackChanged)
    Q_PROPERTY(
        QString subtitleTrack READ subtitleTrack WRITE setSubtitleTrack NOTIFY subtitleTrackChanged)
    Q_PROPERTY(bool subtitlesEnabled READ subtitlesEnabled WRITE setSubtitlesEnabled NOTIFY
                   subtitleStyleChanged)
    Q_PROPERTY(
        QColor subtitleColor READ subtitleColor WRITE setSubtitleColor NOTIFY subtitleStyleChanged)
    Q_PROPERTY(QColor subtitleBackgroundColor READ subtitleBackgroundColor WRITE
                   setSubtitleBackgroundColor NOTIFY subtitleStyleChanged)
    Q_PROPERTY(
        double subtitleSize READ subtitleSize WRITE setSubtitleSize NOTIFY subtitleStyleChanged)
    Q_PROPERTY(qint64 demuxBufferBytes READ demuxBufferBytes WRITE setDemuxBufferBytes NOTIFY
                   demuxBufferBytesChanged)
    Q_PROPERTY(QString aspectOverride READ aspectOverride WRITE setAspectOverride NOTIFY
                   aspectOverrideChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorOccurred)

public:
    static constexpr double MAX_VOLUME = 200;
    static constexpr double MIN_SPEED = 0.01;
    static constexpr double MAX_SPEED = 100;
    static constexpr qint64 DEFAULT_DEMUX_BUFFER_BYTES = 32LL * 1024 * 1024;
    static constexpr qint64 MIN_DEMUX_BUFFER_BYTES = 1024 * 1024;
    static constexpr qint64 MAX_DEMUX_BUFFER_BYTES = 1024LL * 1024 * 1024;
    static inline const QString USER_AGENT_HEADER = QStringLiteral("http-user-agent");
    // The reason given when an address is refused before anything is opened.
    static inline const QString REFUSED_ADDRESS =
        QStringLiteral("loading failed (address refused)");
    static inline const QString REFUSED_HEADER =
        QStringLiteral("loading failed (bad request header)");

    using QObject::QObject;
    ~MediaPlayer() override = default;

    // Opens an address and starts playing it. Only http and https addresses are opened; any
    // other address, or a header with control characters, is refused: the player opens
    // nothing, reports errorOccurred and returns false.
    virtual bool open(const QString& address, const MediaHeaders& headers = {}) = 0;
    // Ends playback and forgets the address.
    virtual void stop() = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void playOrPause() = 0;
    virtual void seek(double seconds) = 0;   // absolute
    virtual void seekBy(double seconds) = 0; // relative to the position

    virtual QString currentUrl() const = 0;
    virtual bool isPlaying() const = 0;
    virtual bool isPaused() const = 0;
    virtual bool isBuffering() const = 0;
    virtual bool isCompleted() const = 0;
    virtual double position() const = 0;
    virtual double duration() const = 0;
    virtual int videoWidth() const = 0;
    virtual int videoHeight() const = 0;
    virtual QString errorString() const = 0;

    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0; // clamped to 0..200
    virtual double speed() const = 0;
    virtual void setSpeed(double speed) = 0; // clamped to MIN_SPEED..MAX_SPEED
    virtual bool loop() const = 0;
    virtual void setLoop(bool loop) = 0; // repeat the current item

    // Offered tracks: "auto" and "no" first, then the stream's tracks in its order.
    virtual MediaTracks audioTracks() const = 0;
    virtual MediaTracks subtitleTracks() const = 0;
    // The track in use: a track id, or "no"; "auto" until the item has loaded.
    virtual QString audioTrack() const = 0;
    virtual QString subtitleTrack() const = 0;
    virtual void setAudioTrack(const QString& id) = 0;
    virtual void setSubtitleTrack(const QString& id) = 0;

    virtual bool subtitlesEnabled() const = 0;
    virtual void setSubtitlesEnabled(bool enabled) = 0;
    virtual QColor subtitleColor() const = 0;
    virtual void setSubtitleColor(const QColor& color) = 0;
    virtual QColor subtitleBackgroundColor() const = 0;
    virtual void setSubtitleBackgroundColor(const QColor& color) = 0;
    virtual double subtitleSize() const = 0;
    virtual void setSubtitleSize(double size) = 0;

    // Bytes the demuxer reads ahead; applies from the next open.
    virtual qint64 demuxBufferBytes() const = 0;
    virtual void setDemuxBufferBytes(qint64 bytes) = 0;
    // "-1" keeps the stream's aspect; otherwise a ratio such as "4:3" or "1.78".
    virtual QString aspectOverride() const = 0;
    virtual void setAspectOverride(const QString& aspect) = 0;

    // Checks shared by every implementation.
    static bool isPlayableAddress(const QString& address);
    static bool isSafeHeaderValue(const QString& value);
    static bool isSafeHeaderName(const QString& name);
    static bool isTrackId(const QString& id);
    static bool isAspect(const QString& aspect);
    static double clampVolume(double volume);
    static double clampSpeed(double speed);
    static qint64 clampDemuxBufferBytes(qint64 bytes);

signals:
    void currentUrlChanged(const QString& url);
    void playingChanged(bool playing);
    void pausedChanged(bool paused);
    void bufferingChanged(bool buffering);
    void completedChanged(bool completed);
    void positionChanged(double seconds);
    void durationChanged(double seconds);
    void volumeChanged(double volume);
    void speedChanged(double speed);
    void loopChanged(bool loop);
    void videoSizeChanged(int width, int height);
    void tracksChanged();
    void audioTrackChanged(const QString& id);
    void subtitleTrackChanged(const QString& id);
    void subtitleStyleChanged();
    void demuxBufferBytesChanged(qint64 bytes);
    void aspectOverrideChanged(const QString& aspect);
    // The item could not be played: the player's own reason ("loading failed",
    // "unrecognized file format", ...), or one of the REFUSED_* texts.
    void errorOccurred(const QString& reason);
};
