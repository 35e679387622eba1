#include "fake_media_player.h"

#include <algorithm>

namespace test_support {

namespace {

QString flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

int FakeMediaPlayer::callCount(const QString& name) const {
    int count = 0;
    // The space keeps names apart that share a beginning: "seek 5" counts for "seek", while
    // "seekBy 5" does not.
    for (const QString& call : m_calls)
        if (call == name || call.startsWith(name + QLatin1Char(' ')))
            ++count;
    return count;
}

void FakeMediaPlayer::record(const QString& name, const QString& argument) {
    // A null argument logs the bare name; an empty one that is not null still adds the space.
    m_calls << (argument.isNull() ? name : name + QLatin1Char(' ') + argument);
}

// --- scripting ------------------------------------------------------------------------------

void FakeMediaPlayer::simulateLoaded(bool loaded) {
    reportLoaded(loaded);
}

void FakeMediaPlayer::simulatePaused(bool paused) {
    reportPaused(paused);
}

void FakeMediaPlayer::simulateBuffering(bool buffering) {
    reportWaiting(buffering);
}

void FakeMediaPlayer::simulatePosition(double seconds) {
    reportPosition(seconds);
}

void FakeMediaPlayer::simulateDuration(double seconds) {
    reportDuration(seconds);
}

void FakeMediaPlayer::simulateVideoSize(int width, int height) {
    reportVideoSize(width, height);
}

void FakeMediaPlayer::simulateTracks(const MediaTracks& audio, const MediaTracks& subtitles) {
    // Puts the automatic and none entries ahead of the given tracks, so one audio track is
    // reported as a list of three.
    const MediaTracks pseudo{MediaTrack::automatic(), MediaTrack::none()};
    reportTracks(pseudo + audio, pseudo + subtitles);
}

void FakeMediaPlayer::simulateTrackLists(const MediaTracks& audio, const MediaTracks& subtitles) {
    // Reports the lists exactly as given, for tests that need them without the two added entries.
    reportTracks(audio, subtitles);
}

void FakeMediaPlayer::simulateCompleted() {
    // Loaded is withdrawn before the end is reported, so listeners to the end no longer see a
    // loaded item.
    reportLoaded(false);
    reportCompleted(true);
}

void FakeMediaPlayer::simulateError(const QString& reason) {
    reportLoaded(false);
    reportError(reason);
}

// --- MediaPlayer ----------------------------------------------------------------------------

bool FakeMediaPlayer::open(const QString& address, const MediaHeaders& headers) {
    // Logged before the refusal check, so refused addresses count as open calls as well.
    record(QStringLiteral("open"), address);
    // A refusal clears the address and reports the error before returning false; `m_lastHeaders`
    // keeps the value from the last accepted open.
    if (const QString refusal = refusalOf(address, headers); !refusal.isEmpty()) {
        reportUrl({});
        simulateError(refusal);
        return false;
    }
    m_lastHeaders = headers;
    // Clears the end and the pause left by an earlier item before the new address is announced.
    reportCompleted(false);
    reportPaused(false);
    reportUrl(address);
    reportOpening(); // until the test says it has loaded, failed or ended
    return true;
}

void FakeMediaPlayer::stop() {
    record(QStringLiteral("stop"));
    reportLoaded(false);
    reportCompleted(false);
    // With the address cleared, a later play does not start the item again.
    reportUrl({});
}

void FakeMediaPlayer::play() {
    record(QStringLiteral("play"));
    // After the end the item starts again; it plays once the test says it has loaded.
    if (isCompleted() && !currentUrl().isEmpty()) {
        reportCompleted(false);
        reportOpening();
    }
    reportPaused(false);
}

void FakeMediaPlayer::pause() {
    record(QStringLiteral("pause"));
    reportPaused(true);
}

void FakeMediaPlayer::seek(double seconds) {
    // The log keeps the requested value and the position is clamped: seek(-5) logs "seek -5" and
    // reports 0. Numbers are written with six significant digits, so 1234.5678 is logged as
    // "1234.57".
    record(QStringLiteral("seek"), QString::number(seconds));
    reportPosition(std::max(0.0, seconds));
}

void FakeMediaPlayer::seekBy(double seconds) {
    record(QStringLiteral("seekBy"), QString::number(seconds));
    // From position 3, seekBy(-10) gives -7 and reports 0. There is no upper limit, so a seek may
    // pass the duration.
    reportPosition(std::max(0.0, position() + seconds));
}

void FakeMediaPlayer::applyVolume(double volume) {
    // Settings such as this one are only logged; no state is reported back from here.
    record(QStringLiteral("volume"), QString::number(volume));
}

void FakeMediaPlayer::applySpeed(double speed) {
    record(QStringLiteral("speed"), QString::number(speed));
}

void FakeMediaPlayer::applyLoop(bool loop) {
    record(QStringLiteral("loop"), flag(loop));
}

void FakeMediaPlayer::applyAudioTrack(const QString& id) {
    record(QStringLiteral("audioTrack"), id);
    // Unlike the plain settings, a track choice is confirmed at once, as if the player had
    // switched.
    reportAudioTrack(id);
}

void FakeMediaPlayer::applySubtitleTrack(const QString& id) {
    record(QStringLiteral("subtitleTrack"), id);
    reportSubtitleTrack(id);
}

void FakeMediaPlayer::applySubtitlesEnabled(bool enabled) {
    record(QStringLiteral("subtitlesEnabled"), flag(enabled));
}

void FakeMediaPlayer::applySubtitleColor(const QColor& color) {
    // The alpha comes first in this form, so half-transparent red is logged as "#80ff0000" and
    // differs from opaque red.
    record(QStringLiteral("subtitleColor"), color.name(QColor::HexArgb));
}

void FakeMediaPlayer::applySubtitleBackgroundColor(const QColor& color) {
    record(QStringLiteral("subtitleBackgroundColor"), color.name(QColor::HexArgb));
}

void FakeMediaPlayer::applySubtitleSize(double size) {
    record(QStringLiteral("subtitleSize"), QString::number(size));
}

void FakeMediaPlayer::applyDemuxBufferBytes(qint64 bytes) {
    // An integer is written in full, without the rounding that applies to the double values.
    record(QStringLiteral("demuxBufferBytes"), QString::number(bytes));
}

void FakeMediaPlayer::applySubtitleLift(double share) {
    record(QStringLiteral("subtitleLift"), QString::number(share));
}

void FakeMediaPlayer::applyAspectOverride(const QString& aspect) {
    record(QStringLiteral("aspectOverride"), aspect);
}

} // namespace test_support
