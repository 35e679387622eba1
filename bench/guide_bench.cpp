// Reads GUIDE into a fresh guide store for the channels of the M3U PLAYLIST on a worker thread,
// as the program does, while the main thread ticks every 5 ms and asks now and next for a
// page of channels. Prints one "name: value" a line:
//   guide_channels, programmes_read, programmes_kept, mapped_id, mapped_name, mapped_loose,
//   unmapped            what the read found and how the playlist's channels were mapped
//   ms                  the whole read: file, unpacking, parsing, mapping, storing
//   cpu_ms              the processor time of the thread that read it (ms less this: waiting
//                       for the disk)
//   peak_extra_kib      the read's extra peak memory (VmHWM reset before it, minus VmRSS then)
//   ui_worst_gap_ms     the main thread's longest gap between two ticks during the read
//   ui_idle_gap_ms      the same for half a second without a read (the reference)
//   refresh_ms          the same guide read again into the same store, replacing the first
//                       (the old programmes are removed after the new ones show)
//   wal_bytes           the store's write-ahead log after that
//   open_ms             opening that store again (its quick_check reads every page)
//   ref_reader_ms       the XMLTV reader alone on the same file, every programme built and
//                       dropped: what mapping and storing add is ms minus this
//   ref_inflate_ms      zlib inflating the same file into a 64 KiB buffer (0 for a plain file)
//   ref_expat_ms        expat with no handlers parsing the unpacked bytes (only the parse
//                       calls are timed; the unpacking that feeds it is not)
#include "guide_bench.h"

#include "process_memory.h"
#include "repositories/guide_import.h"
#include "repositories/guide_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <expat.h>
#include <sys/resource.h>
#include <thread>
#include <zlib.h>

namespace {

constexpr qint64 kReadSize = 256 * 1024;

void print(const char* name, qint64 value) {
    std::printf("%s: %lld\n", name, static_cast<long long>(value));
}

// The playlist's channels as the guide sees them: tvg-id, tvg-name, the title after the comma.
QList<GuidePlaylistChannel> playlistChannels(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "velmora-bench: cannot read %s\n", qPrintable(path));
        std::exit(2);
    }
    static const QRegularExpression attribute(QStringLiteral(R"(([a-zA-Z-]+)="([^"]*)\")"));
    QList<GuidePlaylistChannel> channels;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.startsWith(QLatin1String("#EXTINF:")))
            continue;
        GuidePlaylistChannel channel;
        channel.key = QString::number(channels.size() + 1);
        qsizetype end = 0;
        for (auto it = attribute.globalMatch(line); it.hasNext();) {
            const auto m = it.next();
            end = m.capturedEnd();
            if (m.captured(1) == QLatin1String("tvg-id"))
                channel.epgId = m.captured(2);
            else if (m.captured(1) == QLatin1String("tvg-name"))
                channel.tvgName = m.captured(2);
            else if (m.captured(1) == QLatin1String("tvg-shift"))
                channel.shiftSeconds = qint64(m.captured(2).toDouble() * 3600);
        }
        const qsizetype comma = line.indexOf(QLatin1Char(','), end);
        channel.title = comma < 0 ? QString() : line.mid(comma + 1).trimmed();
        channels.append(channel);
    }
    return channels;
}

// Inflates a gzip file (every member) into a small buffer, handing each piece to `sink`.
bool inflateFile(const QString& path, const std::function<void(const char*, qsizetype)>& sink) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    z_stream z{};
    if (inflateInit2(&z, 15 + 16) != Z_OK)
        return false;
    QByteArray in;
    QByteArray out(64 * 1024, Qt::Uninitialized);
    bool ok = true;
    while (ok) {
        if (z.avail_in == 0) {
            in = file.read(kReadSize);
            if (in.isEmpty())
                break;
            z.next_in = reinterpret_cast<Bytef*>(in.data());
            z.avail_in = uInt(in.size());
        }
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        const int rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
            ok = false;
            break;
        }
        if (sink)
            sink(out.constData(), out.size() - z.avail_out);
        if (rc == Z_STREAM_END)
            ok = inflateReset(&z) == Z_OK; // a further member may follow
    }
    inflateEnd(&z);
    return ok;
}

bool isGzip(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(2) == QByteArray("\x1f\x8b", 2);
}

double expatMs(const QString& path, bool gzip) {
    XML_Parser parser = XML_ParserCreate(nullptr);
    qint64 ns = 0;
    QElapsedTimer timer;
    auto parse = [&](const char* data, qsizetype size) {
        timer.start();
        XML_Parse(parser, data, int(size), 0);
        ns += timer.nsecsElapsed();
    };
    if (gzip) {
        inflateFile(path, parse);
    } else {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            for (QByteArray piece; !(piece = file.read(kReadSize)).isEmpty();)
                parse(piece.constData(), piece.size());
        }
    }
    timer.start();
    XML_Parse(parser, nullptr, 0, 1);
    ns += timer.nsecsElapsed();
    XML_ParserFree(parser);
    return double(ns) / 1e6;
}

double readerMs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    qint64 programmes = 0;
    QElapsedTimer timer;
    timer.start();
    XmltvReader reader(
        {}, [](XmltvChannel&&) {}, [](const QString&) { return true; },
        [&](XmltvProgramme&&) { ++programmes; });
    for (QByteArray piece; !(piece = file.read(kReadSize)).isEmpty();)
        reader.feed(piece);
    reader.finish();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Restarts the kernel's count of the process's peak memory (VmHWM).
void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

qint64 worstGap(const std::function<bool()>& running, const std::function<void()>& tick) {
    QElapsedTimer since;
    qint64 worst = 0;
    QTimer ticker;
    ticker.setInterval(5);
    ticker.setTimerType(Qt::PreciseTimer);
    QEventLoop loop;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        worst = std::max(worst, since.restart());
        tick();
        if (!running())
            loop.quit();
    });
    since.start();
    ticker.start();
    loop.exec();
    return worst;
}

} // namespace

int runGuideBench(const QString& playlistPath, const QString& guidePath) {
    const QList<GuidePlaylistChannel> channels = playlistChannels(playlistPath);
    QTemporaryDir dir;
    QString error;
    auto store = GuideStore::open(dir.path(), QStringLiteral("bench"), &error);
    if (!store) {
        std::fprintf(stderr, "velmora-bench: %s\n", qPrintable(error));
        return 2;
    }
    QFile guide(guidePath);
    if (!guide.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "velmora-bench: cannot read %s\n", qPrintable(guidePath));
        return 2;
    }
    QStringList page; // the rows a Live TV list shows at once
    for (int i = 0; i < 30 && i < channels.size(); ++i)
        page.append(channels[i].key);

    const qint64 idleGap = [&] {
        QElapsedTimer idle;
        idle.start();
        return worstGap([&] { return idle.elapsed() < 500; }, [] {});
    }();

    resetPeak();
    const long before = bench::residentKiB();
    std::atomic<bool> running = true;
    bool finished = false;
    double ms = 0;
    double cpuMs = 0;
    auto reading = std::make_unique<GuideImport>(*store, QStringLiteral("bench"), channels,
                                                 XmltvReader::Limits{});
    GuideImport& import = *reading;
    std::thread worker([&] {
        QElapsedTimer timer;
        timer.start();
        for (QByteArray piece; !(piece = guide.read(kReadSize)).isEmpty();) {
            if (!import.feed(piece))
                break;
        }
        finished = import.finish();
        ms = double(timer.nsecsElapsed()) / 1e6;
        struct rusage usage {};
        getrusage(RUSAGE_THREAD, &usage);
        cpuMs = usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 +
                usage.ru_stime.tv_sec * 1e3 + usage.ru_stime.tv_usec / 1e3;
        running = false;
    });
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 uiGap =
        worstGap([&] { return running.load(); }, [&] { store->nowAndNext(page, now); });
    worker.join();
    const long peak = bench::peakKiB();
    if (!finished) {
        std::fprintf(stderr, "velmora-bench: the guide was not stored (%d %s)\n",
                     int(import.error()), qPrintable(import.storeError()));
        return 1;
    }

    const double refreshMs = [&] {
        guide.seek(0);
        QElapsedTimer timer;
        timer.start();
        GuideImport again(*store, QStringLiteral("bench"), channels, {});
        for (QByteArray piece; !(piece = guide.read(kReadSize)).isEmpty();)
            again.feed(piece);
        return again.finish() ? double(timer.nsecsElapsed()) / 1e6 : -1.0;
    }();

    const bool gzip = isGzip(guidePath);
    double inflateMs = 0;
    if (gzip) {
        QElapsedTimer timer;
        timer.start();
        inflateFile(guidePath, {});
        inflateMs = double(timer.nsecsElapsed()) / 1e6;
    }
    const double referenceExpatMs = expatMs(guidePath, gzip);
    const double referenceReaderMs = readerMs(guidePath);

    const GuideCoverage coverage = import.coverage();
    print("guide_channels", import.guideChannels());
    print("programmes_read", import.programmesRead());
    print("programmes_kept", import.programmesKept());
    print("mapped_id", coverage.byId);
    print("mapped_name", coverage.byName);
    print("mapped_loose", coverage.byLoose);
    print("unmapped", coverage.without);
    std::printf("ms: %.1f\n", ms);
    std::printf("cpu_ms: %.1f\n", cpuMs);
    print("peak_extra_kib", peak - before);
    print("ui_worst_gap_ms", uiGap);
    print("ui_idle_gap_ms", idleGap);
    std::printf("ref_reader_ms: %.1f\n", referenceReaderMs);
    std::printf("ref_inflate_ms: %.1f\n", inflateMs);
    std::printf("ref_expat_ms: %.1f\n", referenceExpatMs);
    std::printf("refresh_ms: %.1f\n", refreshMs);
    print("wal_bytes", QFileInfo(store->filePath() + QStringLiteral("-wal")).size());
    print("unpacked_bytes", import.bytesUnpacked());
    print("store_bytes", QFileInfo(store->filePath()).size());
    reading.reset();
    store.reset();
    QElapsedTimer timer;
    timer.start();
    const bool reopened = bool(GuideStore::open(dir.path(), QStringLiteral("bench"), &error));
    std::printf("open_ms: %.1f\n", reopened ? double(timer.nsecsElapsed()) / 1e6 : -1.0);
    return 0;
}
