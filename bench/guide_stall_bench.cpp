// How long the UI thread is blocked while the guide flow downloads and reads a big gzipped
// guide from 127.0.0.1 into a playlist's guide store: a 5 ms timer on the UI thread records
// the longest gap between its ticks from the playlist's load to the end of the guide's read.
// Beside it, zlib inflating the same bytes alone, as the reference of the read's speed.
// Then the next start: the same playlist selected again with its big guide stored (no
// download), the longest stall from its load until the guide shows, beside opening the
// guide store alone.
//   guide_stall_bench [CHANNELS] [DAYS]   (default: 900 channels, 14 days, one programme
//                                          every 40 minutes)
#include "blocs/content/content_bloc.h"
#include "blocs/guide/guide_flow.h"
#include "repositories/content_repository.h"
#include "repositories/guide_store.h"
#include "repositories/player_repository.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "server_thread.h"
#include "shared/app_globals.h"
#include "shared/store_keys.h"
#include "shared/timer_source.h"
#include "stall_meter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zlib.h>

#include <cstdio>

namespace {

QByteArray stamp(qint64 utc) {
    return QDateTime::fromSecsSinceEpoch(utc, Qt::UTC).toString("yyyyMMddHHmmss").toLatin1() +
           " +0000";
}

QByteArray gzip(const QByteArray& data) {
    z_stream z{};
    deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&z, uLong(data.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

qint64 inflateMs(const QByteArray& gz) {
    QElapsedTimer t;
    t.start();
    z_stream z{};
    inflateInit2(&z, 15 + 32);
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.constData()));
    z.avail_in = uInt(gz.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer.data());
        z.avail_out = uInt(buffer.size());
        rc = inflate(&z, Z_NO_FLUSH);
    }
    inflateEnd(&z);
    return t.elapsed();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int channels = argc > 1 ? QByteArray(argv[1]).toInt() : 900;
    const int days = argc > 2 ? QByteArray(argv[2]).toInt() : 14;
    const qint64 now = QDateTime::currentSecsSinceEpoch() / 3600 * 3600;

    QByteArray playlist = "#EXTM3U x-tvg-url=\"{{base}}/guide.xml.gz\"\n";
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    for (int c = 0; c < channels; ++c) {
        const QByteArray id = "ch" + QByteArray::number(c) + ".bench";
        xml += "<channel id=\"" + id + "\"><display-name>Channel " + QByteArray::number(c) +
               "</display-name></channel>\n";
        playlist += "#EXTINF:-1 tvg-id=\"" + id + "\" group-title=\"Bench\",Channel " +
                    QByteArray::number(c) + "\nhttp://127.0.0.1:9/live/" + QByteArray::number(c) +
                    ".ts\n";
    }
    qint64 programmes = 0;
    for (int c = 0; c < channels; ++c) {
        const QByteArray id = "ch" + QByteArray::number(c) + ".bench";
        for (qint64 t = now - qint64(days / 2) * 86400; t < now + qint64(days - days / 2) * 86400;
             t += 2400, ++programmes)
            xml += "<programme start=\"" + stamp(t) + "\" stop=\"" + stamp(t + 2400) +
                   "\" channel=\"" + id + "\"><title lang=\"en\">Programme " +
                   QByteArray::number(programmes) +
                   "</title><desc lang=\"en\">A programme of forty minutes, described in a "
                   "sentence or two as real guides do.</desc><category>Bench</category>"
                   "</programme>\n";
    }
    xml += "</tv>\n";
    const QByteArray gz = gzip(xml);
    std::printf("guide_stall_bench: guide: %d channels, %lld programmes, %.1f MB unpacked, "
                "%.1f MB gzipped\n",
                channels, static_cast<long long>(programmes), double(xml.size()) / 1048576.0,
                double(gz.size()) / 1048576.0);
    const qint64 unpackedBytes = xml.size();
    xml.clear();
    xml.squeeze();

    bench::ServerThread server([&](const test_support::HttpRequest& request) {
        test_support::HttpResponse response;
        response.contentType = "application/octet-stream";
        if (request.path == "/list.m3u")
            response.body = playlist;
        else if (request.path == "/guide.xml.gz")
            response.body = gz;
        else
            response.status = 404;
        return response;
    });
    playlist.replace("{{base}}", server.baseUrl().toUtf8());

    QTemporaryDir dir;
    appGlobals().device.localDataPath = dir.path();
    StorageRepository storage;
    if (!QCoro::waitFor(storage.initCoreStorage()) || !QCoro::waitFor(storage.initDataStroage("1")))
        return 1;
    storage.set(store_keys::RECENT_PLAYLIST_ID, QStringLiteral("1"));
    PlaylistSession session;
    session.isM3uPlaylist = true;
    appGlobals().replaceSession(session);
    UtilRepository util(storage);
    PlayerRepository player(storage);
    ContentRepository repository(storage);
    ContentBloc content(player, storage, repository, TimerSource::system());
    GuideFlow flow(storage, util, repository, content, TimerSource::system());

    bool started = false;
    QObject::connect(&flow, &GuideFlow::progressChanged, [&] { started = started || flow.busy(); });
    QElapsedTimer read;
    bench::StallMeter meter;
    const qint64 worst = meter.measure(
        [&] {
            read.start();
            content.loadContents(server.baseUrl() + "/list.m3u", session);
        },
        400, [&] { return started && !flow.busy(); });
    const qint64 readMs = read.elapsed();
    const auto states =
        flow.store() ? flow.store()->sourceStates() : QList<GuideStore::SourceState>{};
    if (states.isEmpty() || !states.first().error.isEmpty()) {
        std::fprintf(stderr, "guide_stall_bench: the guide was not read\n");
        return 1;
    }
    std::printf("guide_stall_bench: guide_channels: %d, programmes_kept: %lld\n",
                states.first().channels, static_cast<long long>(states.first().programmes));
    std::printf("guide_stall_bench: load and read: %lld ms (with 400 ms settling)\n",
                static_cast<long long>(readMs));
    std::printf("guide_stall_bench: ref_inflate_ms: %lld (%.0f MB)\n",
                static_cast<long long>(inflateMs(gz)), double(unpackedBytes) / 1048576.0);
    std::printf("guide_stall_bench: longest UI-thread stall: %lld ms (one frame 16 ms)\n",
                static_cast<long long>(worst));

    // The next start: a fresh flow selects the playlist whose big guide is stored; the guide is
    // fresh, so nothing is downloaded and only the store's opening and the mapping remain.
    storage.set(store_keys::CONTENT_UPDATE_PERIOD, QStringLiteral("7"));
    const QString storePath = flow.store()->filePath();
    QElapsedTimer opening;
    opening.start();
    {
        QString error;
        const auto reopened =
            GuideStore::open(StorageRepository::storeFolder(), QStringLiteral("1"), &error);
        if (!reopened) {
            std::fprintf(stderr, "guide_stall_bench: %s\n", qPrintable(error));
            return 1;
        }
    }
    const qint64 openMs = opening.elapsed();
    ContentBloc nextContent(player, storage, repository, TimerSource::system());
    GuideFlow nextFlow(storage, util, repository, nextContent, TimerSource::system());
    bool shown = false;
    QObject::connect(&nextFlow, &GuideFlow::guideChanged, [&] {
        shown = shown || (nextFlow.store() && nextFlow.store()->hasGuide(QStringLiteral("0")));
    });
    const qint64 nextWorst =
        meter.measure([&] { nextContent.loadContents(server.baseUrl() + "/list.m3u", session); },
                      400, [&] { return shown && !nextFlow.busy(); });
    if (!shown) {
        std::fprintf(stderr, "guide_stall_bench: the stored guide did not show\n");
        return 1;
    }
    std::printf("guide_stall_bench: ref_store_open_ms: %lld (%.0f MB, quick_check included)\n",
                static_cast<long long>(openMs),
                double(QFileInfo(storePath).size() + QFileInfo(storePath + "-wal").size()) /
                    1048576.0);
    std::printf("guide_stall_bench: next start, longest UI-thread stall: %lld ms\n",
                static_cast<long long>(nextWorst));
    return 0;
}
