#pragma once

#include "media/media_player.h"

#include <QStringList>

namespace test_support {

// A MediaPlayer driven entirely by the test: nothing plays by itself. The `simulate...`
// methods report what a real player would (through the state MediaPlayer keeps for every
// implementation); every call the code under test makes that reaches the player is recorded
// in `calls()` as "name argument", e.g. "open http://a/b.ts", "seek 12.5", "volume 200",
// "audioTrack 2". Refusals follow MpvPlayer: addresses other than http/https and bad headers
// fail with errorOccurred.
class FakeMediaPlayer : public MediaPlayer {
    Q_OBJECT
public:
    using MediaPlayer::MediaPlayer;

    QStringList calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    int callCount(const QString& name) const;
    MediaHeaders lastHeaders() const { return m_lastHeaders; }

    // What the player reports.
    // The opened item has loaded (playing unless paused); false: it has gone without an error.
    void simulateLoaded(bool loaded);
    void simulatePaused(bool paused);
    void simulatePlaying() {
        simulatePaused(false);
        simulateLoaded(true);
    }
    // The loaded item waits for data (or has it again).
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
    void seek(double seconds) override;
    void seekBy(double seconds) override;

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

private:
    void record(const QString& name, const QString& argument = {});

    QStringList m_calls;
    MediaHeaders m_lastHeaders;
};

} // namespace test_support
