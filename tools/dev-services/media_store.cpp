#include "media_store.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#endif

// One clip being made, kept in m_jobs under its final path, so two requests for the same clip do
// not run two processes on one output.
struct MediaStore::Job {
    std::unique_ptr<QProcess> process;
    QList<HttpResponder> waiting;
};

// One running stream. Its waiting list holds playlist requests until a poll can answer them;
// startedAt limits that wait, and lastUsed decides when the stream counts as idle.
struct MediaStore::Live {
    std::unique_ptr<QProcess> process;
    QList<HttpResponder> waiting;
    qint64 startedAt = 0;
    qint64 lastUsed = 0;
};

namespace {

// This is wall-clock time, so a change of the system clock shifts the start and idle limits.
qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

// For example, 3723004 gives 01:02:03,004.
QString srtTime(int ms) {
    return QStringLiteral("%1:%2:%3,%4")
        .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
        .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

// Keeps at most the last three lines, joined by " / "; the clamp to 0 keeps shorter output whole.
QString lastLines(QByteArray errorOutput) {
    const QList<QByteArray> lines = errorOutput.trimmed().split('\n');
    return QString::fromUtf8(lines.mid(std::max<qsizetype>(0, lines.size() - 3)).join(" / "));
}

} // namespace

MediaStore::MediaStore(const QString& mediaDir, QObject* parent)
    : QObject(parent)
    , m_dir(mediaDir)
    , m_ffmpeg(QStandardPaths::findExecutable(QStringLiteral("ffmpeg"))) {
    m_dir.mkpath(QStringLiteral("."));
    m_poll.setInterval(200);
    connect(&m_poll, &QTimer::timeout, this, &MediaStore::pollLive);
    m_idle.setInterval(5000);
    connect(&m_idle, &QTimer::timeout, this, &MediaStore::stopIdleLive);
}

MediaStore::~MediaStore() {
    stopAll();
}

QByteArray MediaStore::contentType(const QString& extension) {
    if (extension == QLatin1String("mkv"))
        return "video/x-matroska";
    if (extension == QLatin1String("mp4"))
        return "video/mp4";
    if (extension == QLatin1String("ts"))
        return "video/mp2t";
    if (extension == QLatin1String("m3u8"))
        return "application/vnd.apple.mpegurl";
    return "application/octet-stream";
}

// True means the request has already been answered, so the caller must return without answering
// again.
bool MediaStore::refuseWithoutFfmpeg(const HttpResponder& responder) const {
    if (hasFfmpeg())
        return false;
    responder.send(HttpResponse::text(
        503, QStringLiteral("ffmpeg was not found on PATH, so the dev services cannot make "
                            "media; install the ffmpeg package and ask again")));
    return true;
}

std::unique_ptr<QProcess> MediaStore::newProcess() const {
    auto process = std::make_unique<QProcess>();
    process->setProgram(m_ffmpeg);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->setStandardOutputFile(QProcess::nullDevice());
#ifdef Q_OS_LINUX
    // ffmpeg goes when the services go, even when they are killed outright.
    process->setChildProcessModifier([parent = ::getpid()] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Gone between fork and prctl: the signal would never come.
        if (::getppid() != parent)
            ::_exit(1);
    });
#endif
    return process;
}

void MediaStore::ensureSubtitles() {
    const QList<std::pair<QString, QString>> languages = {
        {QStringLiteral("eng"), QStringLiteral("English subtitle, line %1")},
        {QStringLiteral("deu"), QStringLiteral("Deutscher Untertitel, Zeile %1")}};
    for (const auto& [language, text] : languages) {
        QFile file(m_dir.filePath(QStringLiteral("subtitles-%1.srt").arg(language)));
        // Existing files are kept, so a change to the texts or to CLIP_SECONDS shows only after
        // the old files are removed.
        if (file.exists())
            continue;
        if (!file.open(QIODevice::WriteOnly))
            continue;
        QString srt;
        // One cue per three-second slot, with a gap of 0.3 s at either end: cue 2 runs from
        // 00:00:03,300 to 00:00:05,700.
        for (int i = 0; i < CLIP_SECONDS / 3; ++i)
            srt += QStringLiteral("%1\n%2 --> %3\n%4\n\n")
                       .arg(i + 1)
                       .arg(srtTime(i * 3000 + 300), srtTime(i * 3000 + 2700), text.arg(i + 1));
        file.write(srt.toUtf8());
    }
}

QStringList MediaStore::clipArguments(const Clip& clip, const QString& output) const {
    const bool subtitles = clip.extension != QLatin1String("ts");
    // The order of inputs fixes the numbers used by -map below: 0 is the picture, 1 and 2 the
    // tones, 3 and 4 the subtitles. The second tone is half as high again, so 440 Hz is paired
    // with 660 Hz and the two audio tracks sound different.
    QStringList args{
        "-hide_banner",
        "-loglevel",
        "error",
        "-nostdin",
        "-y",
        "-f",
        "lavfi",
        "-i",
        clip.source + QStringLiteral("=size=640x360:rate=25"),
        "-f",
        "lavfi",
        "-i",
        QStringLiteral("sine=frequency=%1:sample_rate=48000:beep_factor=4").arg(clip.tone),
        "-f",
        "lavfi",
        "-i",
        QStringLiteral("sine=frequency=%1:sample_rate=48000").arg(clip.tone * 3 / 2)};
    if (subtitles)
        args << "-i" << m_dir.filePath("subtitles-eng.srt") << "-i"
             << m_dir.filePath("subtitles-deu.srt");
    // Without explicit maps ffmpeg would pick a single audio stream and drop the other.
    args << "-map"
         << "0:v"
         << "-map"
         << "1:a"
         << "-map"
         << "2:a";
    if (subtitles)
        args << "-map"
             << "3:s"
             << "-map"
             << "4:s";
    args << "-c:v"
         << "libx264"
         << "-preset"
         << "ultrafast"
         << "-crf"
         << "28"
         << "-pix_fmt"
         << "yuv420p"
         << "-g"
         << "50"
         << "-c:a"
         << "aac"
         << "-b:a"
         << "64k";
    args << "-metadata" << QStringLiteral("title=%1").arg(clip.title);
    args << "-metadata:s:a:0"
         << "language=eng"
         << "-metadata:s:a:0"
         << "title=English";
    args << "-metadata:s:a:1"
         << "language=deu"
         << "-metadata:s:a:1"
         << "title=Deutsch";
    if (subtitles) {
        // MP4 cannot carry SubRip text as it is, so it is converted to mov_text; Matroska takes it
        // directly.
        args << "-c:s" << (clip.extension == QLatin1String("mp4") ? "mov_text" : "srt");
        args << "-metadata:s:s:0"
             << "language=eng"
             << "-metadata:s:s:0"
             << "title=English";
        args << "-metadata:s:s:1"
             << "language=deu"
             << "-metadata:s:s:1"
             << "title=Deutsch";
    }
    // The generated sources have no end of their own; this limit is what lets ffmpeg finish.
    args << "-t" << QString::number(CLIP_SECONDS);
    // The output name ends in .part, so ffmpeg cannot tell the container from it and needs -f. For
    // MP4, +faststart moves the index to the front, so playback can begin before the whole file is
    // read.
    if (clip.extension == QLatin1String("mp4"))
        args << "-movflags"
             << "+faststart"
             << "-f"
             << "mp4";
    else if (clip.extension == QLatin1String("ts"))
        args << "-f"
             << "mpegts";
    else
        args << "-f"
             << "matroska";
    args << output;
    return args;
}

void MediaStore::serveClip(const Clip& clip, const HttpResponder& responder) {
    const QString path = m_dir.filePath(clip.name + QLatin1Char('.') + clip.extension);
    // finishJob gives a clip this name only after ffmpeg has succeeded, so half-made output is not
    // served. Looking here before checking for ffmpeg keeps finished clips available without it.
    if (QFile::exists(path)) {
        responder.sendFile(path, contentType(clip.extension));
        return;
    }
    if (refuseWithoutFfmpeg(responder))
        return;
    if (const auto it = m_jobs.constFind(path); it != m_jobs.cend()) {
        (*it)->waiting.append(responder);
        return;
    }
    ensureSubtitles();
    auto job = std::make_shared<Job>();
    job->waiting.append(responder);
    job->process = newProcess();
    job->process->setArguments(clipArguments(clip, path + QStringLiteral(".part")));
    // A process that fails to start does not emit finished, so the second connection covers that
    // case. A crash emits both signals and is left to this one.
    connect(job->process.get(), &QProcess::finished, this, [this, path] { finishJob(path); });
    connect(job->process.get(), &QProcess::errorOccurred, this,
            [this, path](QProcess::ProcessError e) {
                if (e == QProcess::FailedToStart)
                    finishJob(path);
            });
    // The job is stored before the start because a failure may be signalled from within start(),
    // and finishJob must find the job to answer its waiters.
    m_jobs.insert(path, job);
    job->process->start();
}

void MediaStore::finishJob(const QString& path) {
    // Taking the job out first makes a repeated call harmless and keeps new requests from joining
    // a job that has ended.
    const std::shared_ptr<Job> job = m_jobs.take(path);
    if (!job)
        return;
    // The rename is tried only after a normal exit with code 0, and its own failure counts as a
    // failed job.
    const bool made = job->process->exitStatus() == QProcess::NormalExit &&
                      job->process->exitCode() == 0 &&
                      QFile::rename(path + QStringLiteral(".part"), path);
    const QString error = lastLines(job->process->readAllStandardError());
    QFile::remove(path + QStringLiteral(".part"));
    // Only the path is kept with the job, so the extension is read back from it: "demo.mp4" gives
    // "mp4".
    const QString extension = path.section(QLatin1Char('.'), -1);
    for (const HttpResponder& responder : std::as_const(job->waiting)) {
        if (made)
            responder.sendFile(path, contentType(extension));
        else
            responder.send(HttpResponse::text(
                500, QStringLiteral("ffmpeg could not make the file: %1")
                         .arg(error.isEmpty() ? job->process->errorString() : error)));
    }
    // The process object may still be inside its own signal.
    job->process.release()->deleteLater();
}

void MediaStore::startLive(int channelId, const QString& source, int tone) {
    QDir dir(m_dir.filePath(QStringLiteral("live/%1").arg(channelId)));
    dir.removeRecursively(); // a playlist left by an earlier run would be served as current
    dir.mkpath(QStringLiteral("."));
    auto live = std::make_shared<Live>();
    live->process = newProcess();
    // -re paces the sources in real time. At 25 frames a second, a keyframe every 50 frames falls
    // every 2 seconds, matching -hls_time, and -sc_threshold 0 prevents extra ones, so segments
    // are cut evenly. temp_file shows a segment under its name only once it is complete. The base
    // URL puts the channel in front, so channel 7 lists "7/seg00000.ts".
    live->process->setArguments({
        "-hide_banner",
        "-loglevel",
        "error",
        "-nostdin",
        "-re",
        "-f",
        "lavfi",
        "-i",
        source + QStringLiteral("=size=640x360:rate=25"),
        "-re",
        "-f",
        "lavfi",
        "-i",
        QStringLiteral("sine=frequency=%1:sample_rate=48000").arg(tone),
        "-map",
        "0:v",
        "-map",
        "1:a",
        "-c:v",
        "libx264",
        "-preset",
        "ultrafast",
        "-tune",
        "zerolatency",
        "-pix_fmt",
        "yuv420p",
        "-g",
        "50",
        "-keyint_min",
        "50",
        "-sc_threshold",
        "0",
        "-c:a",
        "aac",
        "-b:a",
        "64k",
        "-metadata:s:a:0",
        "language=eng",
        "-f",
        "hls",
        "-hls_time",
        "2",
        "-hls_list_size",
        "6",
        "-hls_flags",
        "delete_segments+temp_file",
        "-hls_segment_filename",
        dir.filePath(QStringLiteral("seg%05d.ts")),
        "-hls_base_url",
        QStringLiteral("%1/").arg(channelId),
        dir.filePath(QStringLiteral("index.m3u8")),
    });
    live->startedAt = nowMs();
    live->lastUsed = live->startedAt;
    QProcess* process = live->process.get();
    connect(process, &QProcess::finished, this, [this, channelId, process] {
        const auto it = m_live.find(channelId);
        // The channel may have been stopped or restarted since; comparing the process keeps a late
        // signal from removing a newer stream.
        if (it == m_live.end() || (*it)->process.get() != process)
            return;
        // This copy keeps the waiters and the process alive after the entry is erased.
        const std::shared_ptr<Live> ended = *it;
        m_live.erase(it);
        const QString error = lastLines(process->readAllStandardError());
        for (const HttpResponder& responder : std::as_const(ended->waiting))
            responder.send(
                HttpResponse::text(500, QStringLiteral("the live stream stopped: %1").arg(error)));
        // This runs inside the process's own signal, so deletion is left to the event loop.
        ended->process.release()->deleteLater();
    });
    m_live.insert(channelId, live);
    process->start();
    m_idle.start();
}

void MediaStore::serveLivePlaylist(int channelId, const QString& source, int tone,
                                   const HttpResponder& responder) {
    if (refuseWithoutFfmpeg(responder))
        return;
    if (!m_live.contains(channelId))
        startLive(channelId, source, tone);
    const std::shared_ptr<Live> live = m_live.value(channelId);
    if (!live) { // failed to start
        responder.send(HttpResponse::text(500, QStringLiteral("ffmpeg did not start")));
        return;
    }
    live->lastUsed = nowMs();
    live->waiting.append(responder);
    // Polling at once answers immediately when the playlist is already there; the timer runs only
    // if this request still has to wait.
    pollLive();
    if (!live->waiting.isEmpty())
        m_poll.start();
}

void MediaStore::pollLive() {
    bool anyWaiting = false;
    for (auto it = m_live.begin(); it != m_live.end(); ++it) {
        Live& live = **it;
        if (live.waiting.isEmpty())
            continue;
        QFile playlist(m_dir.filePath(QStringLiteral("live/%1/index.m3u8").arg(it.key())));
        // Being able to open the playlist is the sign that the stream is ready. It is read once
        // per channel, and its waiters share the text.
        if (playlist.open(QIODevice::ReadOnly)) {
            const QByteArray text = playlist.readAll();
            // The list is emptied before anything is sent, so the loop walks a list that no new
            // request can change.
            const QList<HttpResponder> waiting = std::exchange(live.waiting, {});
            for (const HttpResponder& responder : waiting)
                responder.send({200,
                                contentType(QStringLiteral("m3u8")),
                                text,
                                {{"Cache-Control", "no-cache"}}});
        } else if (nowMs() - live.startedAt > LIVE_START_MS) {
            // The stream itself is left running and startedAt is not reset, so a later request
            // gets the playlist if it has appeared by then, or this answer at once.
            const QList<HttpResponder> waiting = std::exchange(live.waiting, {});
            for (const HttpResponder& responder : waiting)
                responder.send(HttpResponse::text(
                    503, QStringLiteral("the live stream did not start in time")));
        } else {
            anyWaiting = true;
        }
    }
    if (!anyWaiting)
        m_poll.stop();
}

void MediaStore::serveLiveSegment(int channelId, const QString& segment,
                                  const HttpResponder& responder) {
    // Only names such as seg00012.ts pass, so a name containing a slash never becomes part of the
    // path below.
    static const QRegularExpression name(QStringLiteral("^seg[0-9]{5}\\.ts$"));
    const auto it = m_live.find(channelId);
    if (!name.match(segment).hasMatch() || it == m_live.end()) {
        responder.send(HttpResponse::notFound());
        return;
    }
    (*it)->lastUsed = nowMs();
    const QString path = m_dir.filePath(QStringLiteral("live/%1/%2").arg(channelId).arg(segment));
    // ffmpeg deletes segments that have dropped out of the playlist, so a player that lags behind
    // gets a 404 here.
    if (!QFile::exists(path)) {
        responder.send(HttpResponse::notFound());
        return;
    }
    responder.sendFile(path, contentType(QStringLiteral("ts")));
}

void MediaStore::stopIdleLive() {
    const qint64 now = nowMs();
    for (auto it = m_live.begin(); it != m_live.end();) {
        // A stream with requests still waiting is kept, however old its last use.
        if ((*it)->waiting.isEmpty() && now - (*it)->lastUsed > LIVE_IDLE_MS) {
            // Erasing drops the map's reference, so this copy keeps the process alive while it is
            // being stopped.
            const std::shared_ptr<Live> live = *it;
            it = m_live.erase(it);
            stopProcess(live->process.get());
        } else {
            ++it;
        }
    }
    if (m_live.isEmpty())
        m_idle.stop();
}

void MediaStore::stopProcess(QProcess* process) {
    if (!process || process->state() == QProcess::NotRunning)
        return;
    // finished can be emitted inside waitForFinished; disconnecting first keeps this store's
    // handlers from running halfway through the stop.
    process->disconnect(this);
    process->terminate();
    // The wait blocks the calling thread, for up to 3 seconds here and 1 more after a kill.
    if (!process->waitForFinished(3000)) {
        process->kill();
        process->waitForFinished(1000);
    }
}

void MediaStore::stopAll() {
    // The maps are emptied before any process is stopped, and requests still waiting are dropped
    // without an answer.
    const auto live = std::exchange(m_live, {});
    for (const auto& l : live)
        stopProcess(l->process.get());
    const auto jobs = std::exchange(m_jobs, {});
    for (auto it = jobs.begin(); it != jobs.end(); ++it) {
        stopProcess(it.value()->process.get());
        // Unfinished output is removed after its process has been stopped, so ffmpeg is no longer
        // writing to it.
        QFile::remove(it.key() + QStringLiteral(".part"));
    }
    m_poll.stop();
    m_idle.stop();
}
