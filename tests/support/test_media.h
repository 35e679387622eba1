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

    TestMedia();

    bool isValid() const { return m_error.isEmpty(); }
    QString errorString() const { return m_error; }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_error;
};

} // namespace test_support
