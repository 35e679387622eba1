#pragma once

#include "media/media_player.h"

#include <QStringList>

namespace test_support {

// A MediaPlayer driven entirely by the test: nothing plays by itself. The `simulate...`
// methods set what a real player would report (and emit its signals); every call the code
// under test makes is recorded in `calls()` as "name argument", e.g. "open http://a/b.ts",
// "seek 12.5", "volume 200", "audioTrack 2". Refusals follow MpvPlayer: addresses other
// than http/https and headers with control characters fail with errorOccurred.
class FakeMediaPlayer : public MediaPlayer {
    Q_OBJECT
public:
    using MediaPlayer::MediaPlayer;

    QStringList calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    int callCount(const QString& name) const;
    MediaHeaders lastHeaders() const { return m_lastHeaders; }

    // What the player reports.
    void simulateLoaded(bool loaded); // an item is loaded (playing unless paused)
    void simulatePaused(bool paused);
    void simulatePlaying() {
        simulatePaused(false);
        simulateLoaded(true);
    }
    void simulateBuffering(bool buffering);
    void simulatePosition(double seconds);
    void simulateDuration(double seconds);
    void simulateVideoSize(int width, int height);
    void simulateTracks(const MediaTracks& audio, const MediaTracks& subtitles);
    // The lists exactly as given, without the "auto" and "no" entries added.
    void simulateTrackLists(const MediaTracks& audio, const MediaTracks& subtitles);
    void simulateCompleted(); // the item played to its end
    void simulateError(const QString& reason);

    bool open(const QString& address, const MediaHeaders& headers = {}) override;
    void stop() override;
    void play() override;
    void pause() override;
    void playOrPause() override;
    void seek(double seconds) override;
    void seekBy(double seconds) override;

    QString currentUrl() const override { return m_url; }
    bool isPlaying() const override { return m_loaded && !m_paused; }
    bool isPaused() const override { return m_paused; }
    bool isBuffering() const override { return m_buffering; }
    bool isCompleted() const override { return m_completed; }
    double position() const override { return m_position; }
    double duration() const override { return m_duration; }
    int videoWidth() const override { return m_width; }
    int videoHeight() const override { return m_height; }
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

private:
    void record(const QString& name, const QString& argument = {});
    void setPlayingFrom(bool wasPlaying);
    void setTrack(QString& current, const QString& id, bool audio);

    QStringList m_calls;
    MediaHeaders m_lastHeaders;
    QString m_url;
    bool m_loaded = false;
    bool m_paused = false;
    bool m_buffering = false;
    bool m_completed = false;
    double m_position = 0;
    double m_duration = 0;
    int m_width = 0;
    int m_height = 0;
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
};

} // namespace test_support
