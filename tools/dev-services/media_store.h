#pragma once

#include "http_responder.h"

#include <QDir>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>

#include <memory>

class QProcess;

// Media made with ffmpeg when first asked for and kept in DATA/media: short clips with two
// audio and two subtitle tracks for movies and episodes, recordings for catch-up, and an
// endless HLS stream per live channel, which runs while someone watches and stops after a
// minute without requests. Without ffmpeg every media request gets 503.
class MediaStore : public QObject {
public:
    // Long enough for a resume point: one is kept after 10 s with more than 30 s left.
    static constexpr int CLIP_SECONDS = 48;
    static constexpr int LIVE_IDLE_MS = 60 * 1000;
    static constexpr int LIVE_START_MS = 20 * 1000;

    struct Clip {
        QString name;      // file name without extension, e.g. "movie-201"
        QString extension; // "mkv", "mp4" or "ts"
        QString title;
        QString source; // lavfi video source
        int tone = 440;
    };

    explicit MediaStore(const QString& mediaDir, QObject* parent = nullptr);
    ~MediaStore() override;

    bool hasFfmpeg() const { return !m_ffmpeg.isEmpty(); }

    void serveClip(const Clip& clip, const HttpResponder& responder);
    // The live channel's HLS playlist (starting the stream when needed) or one of its segments.
    void serveLivePlaylist(int channelId, const QString& source, int tone,
                           const HttpResponder& responder);
    void serveLiveSegment(int channelId, const QString& segment, const HttpResponder& responder);
    void stopAll();

    static QByteArray contentType(const QString& extension);

private:
    struct Job;
    struct Live;

    bool refuseWithoutFfmpeg(const HttpResponder& responder) const;
    QStringList clipArguments(const Clip& clip, const QString& output) const;
    void finishJob(const QString& path);
    void startLive(int channelId, const QString& source, int tone);
    void pollLive();
    void stopIdleLive();
    void stopProcess(QProcess* process);
    std::unique_ptr<QProcess> newProcess() const;
    void ensureSubtitles();

    QDir m_dir;
    QString m_ffmpeg;
    QHash<QString, std::shared_ptr<Job>> m_jobs; // output path -> job
    QHash<int, std::shared_ptr<Live>> m_live;
    QTimer m_poll;
    QTimer m_idle;
};
