#pragma once

#include "media_track.h"

#include <QColor>
#include <QMap>
#include <QObject>
#include <QString>

// Request headers for a stream, by name. "http-user-agent" (or "User-Agent") sets the user
// agent; other names are sent as they are.
using MediaHeaders = QMap<QString, QString>;

// What the screens need from a media player. Times are in seconds, the volume runs from 0 to
// 200 (100 is the stream's own level). Every property has a change signal, emitted on the
// object's thread, so view models and QML can bind to it.
//
// The state is kept here, once for every implementation: an implementation reports what its
// engine says (`report...`) and applies the settings it is given (`apply...`); what follows
// from them (`playing`, `buffering`, clamping, change signals) is decided here.
//
// State: `playing` is true while an item is loaded, not paused and not waiting for data;
// `buffering` while an opened item has not loaded yet (panels often take seconds to answer) or
// the loaded item waits for data. A player plays, buffers or does neither (paused, ended,
// failed, stopped). `completed` turns true when the item played to its end and
// false at the next open. A stream that fails ends with `errorOccurred` carrying the player's
// reason.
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
    static constexpr double MIN_SUBTITLE_SIZE = 1;
    static constexpr double MAX_SUBTITLE_SIZE = 500;
    static constexpr qint64 DEFAULT_DEMUX_BUFFER_BYTES = 32LL * 1024 * 1024;
    static constexpr qint64 MIN_DEMUX_BUFFER_BYTES = 1024 * 1024;
    static constexpr qint64 MAX_DEMUX_BUFFER_BYTES = 1024LL * 1024 * 1024;
    static inline const QString USER_AGENT_HEADER = QStringLiteral("http-user-agent");
    // The reason given when an address is refused before anything is opened.
    // The picture's shape for the player's 4 : 3 choice.
    static inline const QString FOUR_BY_THREE = QStringLiteral("4:3");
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
    virtual void seek(double seconds) = 0;   // absolute
    virtual void seekBy(double seconds) = 0; // relative to the position
    void playOrPause();

    QString currentUrl() const { return m_url; }
    bool isPlaying() const { return m_playing; }
    bool isPaused() const { return m_paused; }
    bool isBuffering() const { return m_buffering; }
    bool isCompleted() const { return m_completed; }
    double position() const { return m_position; }
    double duration() const { return m_duration; }
    int videoWidth() const { return m_videoWidth; }
    int videoHeight() const { return m_videoHeight; }
    QString errorString() const { return m_error; }

    double volume() const { return m_volume; }
    void setVolume(double volume); // clamped to 0..200
    double speed() const { return m_speed; }
    void setSpeed(double speed); // clamped to MIN_SPEED..MAX_SPEED
    bool loop() const { return m_loop; }
    void setLoop(bool loop); // repeat the current item

    // Offered tracks: "auto" and "no" first, then the stream's tracks in its order.
    MediaTracks audioTracks() const { return m_audioTracks; }
    MediaTracks subtitleTracks() const { return m_subtitleTracks; }
    // The track in use: a track id, or "no"; "auto" until the item has loaded.
    QString audioTrack() const { return m_audioTrack; }
    QString subtitleTrack() const { return m_subtitleTrack; }
    // Asks for a track; anything but a track id is ignored. The player reports the change.
    void setAudioTrack(const QString& id);
    void setSubtitleTrack(const QString& id);

    bool subtitlesEnabled() const { return m_subtitlesEnabled; }
    void setSubtitlesEnabled(bool enabled);
    QColor subtitleColor() const { return m_subtitleColor; }
    void setSubtitleColor(const QColor& color);
    QColor subtitleBackgroundColor() const { return m_subtitleBackground; }
    void setSubtitleBackgroundColor(const QColor& color);
    double subtitleSize() const { return m_subtitleSize; }
    void setSubtitleSize(double size); // clamped to 1..500

    // Bytes the demuxer reads ahead; applies from the next open.
    qint64 demuxBufferBytes() const { return m_demuxBufferBytes; }
    void setDemuxBufferBytes(qint64 bytes);
    // "-1" keeps the stream's aspect; otherwise a ratio such as "4:3" or "1.78".
    QString aspectOverride() const { return m_aspect; }
    // Share of the picture's height kept clear below the subtitles (controls drawn over it).
    double subtitleLift() const { return m_subtitleLift; }
    void setSubtitleLift(double share); // clamped to 0..0.5
    void setAspectOverride(const QString& aspect);

    // Checks shared by every implementation.
    static bool isPlayableAddress(const QString& address);
    static bool isSafeHeaderValue(const QString& value);
    static bool isSafeHeaderName(const QString& name);
    // Why `open` refuses an address with these headers (a REFUSED_* text), or empty.
    static QString refusalOf(const QString& address, const MediaHeaders& headers);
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
    // No sound device could be opened: the item plays without sound. Once per player.
    void soundUnavailable();

protected:
    // What the engine reports. Each updates the state and emits what changed.
    void reportUrl(const QString& url);
    // An item was handed to the engine and has not loaded yet.
    void reportOpening();
    // An item is loaded (it plays unless paused); false when it ends, fails or is stopped.
    // Either way it is no longer opening.
    void reportLoaded(bool loaded);
    void reportPaused(bool paused);
    // The loaded item waits for data.
    void reportWaiting(bool waiting);
    void reportCompleted(bool completed);
    void reportPosition(double seconds);
    void reportDuration(double seconds);
    void reportVideoSize(int width, int height);
    void reportTracks(const MediaTracks& audio, const MediaTracks& subtitles);
    void reportAudioTrack(const QString& id);
    void reportSubtitleTrack(const QString& id);
    void reportError(const QString& reason);
    void reportSoundUnavailable();
    bool isLoaded() const { return m_loaded; }

    // Settings handed to the engine; called only with checked values that differ from the
    // current ones, after the state holds them.
    virtual void applyVolume(double volume) = 0;
    virtual void applySpeed(double speed) = 0;
    virtual void applyLoop(bool loop) = 0;
    virtual void applyAudioTrack(const QString& id) = 0;
    virtual void applySubtitleTrack(const QString& id) = 0;
    virtual void applySubtitlesEnabled(bool enabled) = 0;
    virtual void applySubtitleColor(const QColor& color) = 0;
    virtual void applySubtitleBackgroundColor(const QColor& color) = 0;
    virtual void applySubtitleSize(double size) = 0;
    virtual void applyDemuxBufferBytes(qint64 bytes) = 0;
    virtual void applyAspectOverride(const QString& aspect) = 0;
    virtual void applySubtitleLift(double share) = 0;

private:
    void updateDerived();

    QString m_url;
    bool m_opening = false;
    bool m_loaded = false;
    bool m_paused = false;
    bool m_waiting = false;
    bool m_playing = false;
    bool m_buffering = false;
    bool m_completed = false;
    bool m_soundUnavailable = false;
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
    double m_subtitleLift = 0;
};
