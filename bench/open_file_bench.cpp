// How long the UI thread is blocked while a playlist file given on the command line is opened:
// the longest gap between ticks of a 5 ms timer on the UI thread, for the program's way
// (StartupOpen: regular files only, read and scanned on a worker) beside the reference of a
// plain read and scan on the UI thread, both in this run.
//   open_file_bench
#include "app/startup_open.h"
#include "support/app_fixture.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// The worst gap while `action` runs from the event loop and until `done` holds.
qint64 worstGap(const std::function<void()>& action, const std::function<bool()>& done) {
    QElapsedTimer since;
    qint64 worst = 0;
    QTimer ticker;
    ticker.setInterval(5);
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] { worst = std::max(worst, since.restart()); });
    since.start();
    ticker.start();
    QTimer::singleShot(20, action);
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if ((waited.elapsed() > 100 && done()) || waited.elapsed() > 30000)
            loop.quit();
    });
    poll.start(5);
    loop.exec();
    ticker.stop();
    return std::max(worst, since.elapsed());
}

// The way a file was opened before: on the UI thread, whatever the file is.
void readOnUiThread(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        StartupOpen::firstStream(file.read(StartupOpen::MAX_FILE_BYTES));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // 16 MiB of entries the program does not play, the one stream at the very end.
    const QString big = dir.filePath("big.m3u");
    {
        QFile out(big);
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        const QByteArray entry("#EXTINF:-1,Disk\n/home/me/video.mp4\n");
        const QByteArray tail("#EXTINF:-1,News\nhttp://127.0.0.1:9/news.ts\n");
        out.write(entry.repeated(int((StartupOpen::MAX_FILE_BYTES - tail.size()) / entry.size())));
        out.write(tail);
    }
    test_support::installEnglishCatalogue();
    test_support::AppFixture fx;
    std::printf("open_file_bench: longest UI-thread gap while a file is opened (ms)\n");
    std::printf("%-28s %12s %12s\n", "file", "program", "reference");
    for (const QString& path : {big, QStringLiteral("/dev/urandom")}) {
        std::unique_ptr<StartupOpen> open;
        const qint64 program = worstGap(
            [&] {
                open = std::make_unique<StartupOpen>(StartupOpen::classify(path), *fx.playlistFlow,
                                                     fx.context(),
                                                     [](const QString&, const QString&) {});
            },
            [&] { return open && open->isDone(); });
        const qint64 reference = worstGap([&] { readOnUiThread(path); }, [] { return true; });
        std::printf("%-28s %12lld %12lld   (%s)\n",
                    qPrintable(path == big ? QStringLiteral("16 MiB M3U") : path),
                    static_cast<long long>(program), static_cast<long long>(reference),
                    open ? qPrintable(open->outcome()) : "?");
    }
    fx.waitForLoads();
    return 0;
}
