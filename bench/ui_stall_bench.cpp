// How long the UI thread is blocked while the content client loads a big playlist: a 5 ms
// timer on the UI thread records the longest gap between its ticks during the load.
//   ui_stall_bench [M3U_FILE]   (default: build/bench-corpus/m3u_500k.m3u)
#include "repositories/content_repository.h"
#include "repositories/storage_repository.h"
#include "shared/app_globals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // The argument arrives in the system's 8-bit encoding, hence the conversion. A relative path,
    // the default included, is resolved against the working directory.
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QStringLiteral("build/bench-corpus/m3u_500k.m3u");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "ui_stall_bench: cannot read %s (run bench/corpus/generate.py)\n",
                     qPrintable(path));
        return 2;
    }
    QTemporaryDir dir;
    // The data folder is set before the storage object is created and opened, in the order
    // start-up uses.
    appGlobals().device.localDataPath = dir.path();
    StorageRepository storage;
    // waitFor() runs an event loop until the task ends. If the core store fails, the second store
    // is not attempted and the program ends with 1.
    if (!QCoro::waitFor(storage.initCoreStorage()) || !QCoro::waitFor(storage.initDataStroage("1")))
        return 1;
    storage.saveStringData(QStringLiteral("saved-m3u-data"), QString::fromUtf8(file.readAll()));
    // Pending writes are finished here, before any timer starts, so that saving the playlist is
    // not measured as part of the load.
    storage.flush();
    ContentRepository content(storage);

    QElapsedTimer sinceTick;
    qint64 worst = 0;
    QTimer ticker;
    ticker.setInterval(5);
    // restart() returns the milliseconds since the previous tick and begins the next gap. Ticks at
    // 5, 10 and 70 ms give gaps of 5, 5 and 60, and worst becomes 60.
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { worst = std::max(worst, sinceTick.restart()); });
    QElapsedTimer load;
    load.start();
    sinceTick.start();
    ticker.start();
    // The ticker can fire during the load because waitFor() keeps processing events. Work that
    // holds this thread delays the tick, and that delay is the stall.
    const auto lists =
        QCoro::waitFor(content.parseM3U(QStringLiteral("http://127.0.0.1:9/unused.m3u")));
    const qint64 loadMs = load.elapsed();
    ticker.stop();
    // A load without a result counts as 0 entries. Series are not part of the sum.
    std::printf("ui_stall_bench: entries loaded: %lld\n",
                static_cast<long long>(lists ? lists->channels.size() + lists->movies.size() : 0));
    std::printf("ui_stall_bench: whole load: %lld ms\n", static_cast<long long>(loadMs));
    std::printf(
        "ui_stall_bench: longest UI-thread stall: %lld ms (budget 50 ms, one frame 16 ms)\n",
        static_cast<long long>(worst));
    return 0;
}
