#pragma once

#include <QString>
#include <QTemporaryDir>

namespace test_support {

// Short clips made by ffmpeg in a temporary folder, for tests that play real media.
class TestMedia {
public:
    // 4 s of the colourful testsrc pattern (320x240, 25 fps, H.264) with two audio tracks
    // (sine tones; "eng" "English" and "deu" "Deutsch") and two subtitle tracks (SubRip;
    // "eng" "English subtitles" and "deu" "Deutsche Untertitel"), in Matroska.
    static inline const QString CLIP = QStringLiteral("clip.mkv");
    static constexpr double CLIP_SECONDS = 4;
    static constexpr int CLIP_WIDTH = 320;
    static constexpr int CLIP_HEIGHT = 240;

    // Made on request. The clip's picture and tones with tracks named in every way a stream
    // may name them: audio "eng" "English" and one without title or language; subtitles
    // titled "Forced" only, "fra" only, and one with neither.
    static inline const QString MIXED_TRACKS_CLIP = QStringLiteral("mixed-tracks.mkv");
    bool makeMixedTracksClip();
    // 5 s of 1920x1080 at 25 fps, H.264 with AAC sound, as a live channel is served: an HLS
    // playlist of 1 s MPEG-TS segments, each starting on a key frame ("<name>-000.ts", ...
    // beside the playlist). The testsrc2 pattern, or plain red under its own name.
    static inline const QString FULL_HD_STREAM = QStringLiteral("full-hd.m3u8");
    static inline const QString FULL_HD_RED_STREAM = QStringLiteral("full-hd-red.m3u8");
    static constexpr double FULL_HD_SECONDS = 5;
    enum class Picture { Pattern, Red };
    bool makeFullHdStream(Picture picture = Picture::Pattern);

    TestMedia();

    bool isValid() const { return m_error.isEmpty(); }
    QString errorString() const { return m_error; }
    QString folder() const { return m_dir.path(); }

private:
    bool runFfmpeg(const QStringList& arguments);

    QTemporaryDir m_dir;
    QString m_error;
};

} // namespace test_support
