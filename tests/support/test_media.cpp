/*
 * Makes small media files by running ffmpeg in a temporary folder that lives as long as the
 * object. The constructor writes the subtitle files and the basic clip; the other clips are made
 * on request. Each run blocks until ffmpeg ends, and failures end up in m_error, which isValid()
 * and errorString() report. An ffmpeg program must be on the search path.
 */
#include "test_media.h"

#include <QFile>
#include <QProcess>

namespace test_support {

namespace {

// The single cue runs from 0 to 4 s, the clip's length; a change of CLIP_SECONDS does not carry
// over to it. A failed write returns -1 and so counts as false.
bool writeSubtitles(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write("1\n00:00:00,000 --> 00:00:04,000\n" + text + "\n") > 0;
}

} // namespace

// Failure does not throw: the constructor stops early and leaves m_error set, so check isValid()
// before using the clip. The file en.srt is kept because makeMixedTracksClip() reads it again.
TestMedia::TestMedia() {
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    const QString english = m_dir.filePath(QStringLiteral("en.srt"));
    const QString german = m_dir.filePath(QStringLiteral("de.srt"));
    if (!writeSubtitles(english, "Hello") || !writeSubtitles(german, "Hallo")) {
        m_error = QStringLiteral("subtitle files not written");
        return;
    }
    // The inputs below count from 0: the picture, two tones, then two subtitle files. The order of
    // the -map options fixes the output tracks, so s:a:1 is the second tone, and labels must move
    // along with it.
    const QString seconds = QString::number(CLIP_SECONDS);
    const QString size = QStringLiteral("%1x%2").arg(CLIP_WIDTH).arg(CLIP_HEIGHT);
    // clang-format off
    const QStringList arguments{
        "-v", "error", "-y", "-nostdin",
        "-f", "lavfi", "-i", "testsrc=size=" + size + ":rate=25:duration=" + seconds,
        "-f", "lavfi", "-i", "sine=frequency=440:duration=" + seconds,
        "-f", "lavfi", "-i", "sine=frequency=880:duration=" + seconds,
        "-i", english, "-i", german,
        "-map", "0:v", "-map", "1:a", "-map", "2:a", "-map", "3:s", "-map", "4:s",
        "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-g", "25",
        "-c:a", "aac", "-b:a", "32k", "-c:s", "srt",
        "-metadata:s:a:0", "language=eng", "-metadata:s:a:0", "title=English",
        "-metadata:s:a:1", "language=deu", "-metadata:s:a:1", "title=Deutsch",
        "-metadata:s:s:0", "language=eng", "-metadata:s:s:0", "title=English subtitles",
        "-metadata:s:s:1", "language=deu", "-metadata:s:s:1", "title=Deutsche Untertitel",
        m_dir.filePath(CLIP)};
    // clang-format on
    runFfmpeg(arguments);
}

bool TestMedia::runFfmpeg(const QStringList& arguments) {
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
    // waitForFinished() also returns false when ffmpeg could not be started or is still running
    // after two minutes.
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitStatus() != QProcess::NormalExit ||
        ffmpeg.exitCode() != 0) {
        // Once set, the error is not cleared by a later success, so one failed extra clip makes
        // the whole object invalid.
        m_error = QStringLiteral("ffmpeg failed: ") +
                  QString::fromLocal8Bit(ffmpeg.readAllStandardError()) + ffmpeg.errorString();
        return false;
    }
    return true;
}

// One subtitle file is opened three times to get three tracks. The second tone and the third
// subtitle track get no metadata options at all.
bool TestMedia::makeMixedTracksClip() {
    const QString subtitles = m_dir.filePath(QStringLiteral("en.srt"));
    const QString seconds = QString::number(CLIP_SECONDS);
    const QString size = QStringLiteral("%1x%2").arg(CLIP_WIDTH).arg(CLIP_HEIGHT);
    // Matroska stores no language unless one is given, so the untagged tracks stay bare.
    // clang-format off
    return runFfmpeg({
        "-v", "error", "-y", "-nostdin",
        "-f", "lavfi", "-i", "testsrc=size=" + size + ":rate=25:duration=" + seconds,
        "-f", "lavfi", "-i", "sine=frequency=440:duration=" + seconds,
        "-f", "lavfi", "-i", "sine=frequency=660:duration=" + seconds,
        "-i", subtitles, "-i", subtitles, "-i", subtitles,
        "-map", "0:v", "-map", "1:a", "-map", "2:a", "-map", "3:s", "-map", "4:s", "-map", "5:s",
        "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-g", "25",
        "-c:a", "aac", "-b:a", "32k", "-c:s", "srt",
        "-metadata:s:a:0", "language=eng", "-metadata:s:a:0", "title=English",
        "-metadata:s:s:0", "title=Forced",
        "-metadata:s:s:1", "language=fra",
        m_dir.filePath(MIXED_TRACKS_CLIP)});
    // clang-format on
}

bool TestMedia::makeFullHdStream(Picture picture) {
    const bool red = picture == Picture::Red;
    // At 25 frames a second, a key frame exactly every 25 frames (-g and -keyint_min equal, no
    // scene cuts) lets ffmpeg cut segments at 1 s.
    const QString seconds = QString::number(FULL_HD_SECONDS);
    // Each prefix ends where "size=" can follow: "color=c=red:size=..." or "testsrc2=size=...".
    const QString source = red ? QStringLiteral("color=c=red:") : QStringLiteral("testsrc2=");
    const QString playlist = red ? FULL_HD_RED_STREAM : FULL_HD_STREAM;
    // The stem "full-hd" gives "full-hd-000.ts", so both pictures can share the folder.
    const QString stem = playlist.chopped(5); // without ".m3u8"
    // clang-format off
    return runFfmpeg({
        "-v", "error", "-y", "-nostdin",
        "-f", "lavfi", "-i", source + "size=1920x1080:rate=25:duration=" + seconds,
        "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=" + seconds,
        "-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p",
        "-g", "25", "-keyint_min", "25", "-sc_threshold", "0",
        "-c:a", "aac", "-b:a", "128k",
        "-f", "hls", "-hls_time", "1", "-hls_playlist_type", "vod",
        "-hls_segment_filename", m_dir.filePath(stem + "-%03d.ts"),
        m_dir.filePath(playlist)});
    // clang-format on
}

} // namespace test_support
