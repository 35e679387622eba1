// Opening a large store, and many small writes, beside plain file I/O of the same bytes.
#include "process_memory.h"
#include "repositories/key_value_store.h"
#include "repositories/storage_repository.h"
#include "shared/app_globals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

using bench::residentKiB;

// Fractional milliseconds from the nanosecond counter, so 1,500,000 ns reads as 1.5 and short
// steps do not round to zero.
double ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void dropCaches(const QString& path) {
    // Without root the kernel may keep the pages; both sides then read from cache alike.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    // A file that cannot be opened is skipped without a message. Offset 0 with length 0 covers the
    // file from its start to its end.
    if (fd >= 0) {
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString big(50 * 1024 * 1024, QLatin1Char('x'));
    QString error;

    {
        auto store = KeyValueStore::open(dir.path(), QStringLiteral("bench"), &error);
        if (!store) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        store->setValue(QStringLiteral("saved-m3u-data"), big);
        for (int i = 0; i < 1000; ++i)
            store->setValue(QStringLiteral("key-%1").arg(i), QStringLiteral("value-%1").arg(i));
        store->flush();
    }
    // The reference: the same bytes in a plain file, read and decoded to text.
    const QString plainPath = dir.filePath(QStringLiteral("plain.txt"));
    {
        QFile plain(plainPath);
        plain.open(QIODevice::WriteOnly);
        plain.write(big.toUtf8());
    }

    const QString storePath = dir.filePath(KeyValueStore::fileName(QStringLiteral("bench")));
    dropCaches(storePath);
    dropCaches(plainPath);

    const long rssBefore = residentKiB();
    QElapsedTimer t;
    t.start();
    auto store = KeyValueStore::open(dir.path(), QStringLiteral("bench"), &error);
    const double openMs = ms(t);
    const long rssAfter = residentKiB();

    t.restart();
    QFile plain(plainPath);
    plain.open(QIODevice::ReadOnly);
    const QString plainText = QString::fromUtf8(plain.readAll());
    const double plainMs = ms(t);

    std::printf("store_bench: open store (50 MB value + 1,000 keys): %8.1f ms\n", openMs);
    std::printf("store_bench: reference, read + decode 50 MB file:   %8.1f ms  (ratio %.2f)\n",
                plainMs, openMs / plainMs);
    std::printf("store_bench: resident memory added by open:        %8.1f MiB (the value's UTF-8 "
                "bytes: %.1f MiB)\n",
                double(rssAfter - rssBefore) / 1024.0, double(big.size()) / 1024 / 1024);

    // 10,000 small writes: the caller's cost, then until all are on disk.
    t.restart();
    for (int i = 0; i < 10000; ++i)
        store->setValue(QStringLiteral("small-%1").arg(i % 500), QString::number(i));
    const double queueMs = ms(t);
    store->flush();
    const double flushedMs = ms(t);

    const QString logPath = dir.filePath(QStringLiteral("plain.log"));
    t.restart();
    {
        QFile log(logPath);
        log.open(QIODevice::WriteOnly);
        for (int i = 0; i < 10000; ++i)
            log.write(QStringLiteral("small-%1=%2\n").arg(i % 500).arg(i).toUtf8());
        log.flush();
        ::fsync(log.handle());
    }
    const double logMs = ms(t);
    std::printf("store_bench: 10,000 small writes, caller's time:    %8.1f ms\n", queueMs);
    std::printf("store_bench: 10,000 small writes, until on disk:    %8.1f ms\n", flushedMs);
    std::printf("store_bench: reference, append 10,000 lines + fsync:%8.1f ms\n", logMs);

    // A favourite's confirmation waits for its write: one write and the wait for it, as the
    // UI thread awaits it (a waiting thread, then the event loop), beside the same write and a
    // blocking flush on the caller's thread.
    QTemporaryDir dataDir;
    appGlobals().device.localDataPath = dataDir.path();
    StorageRepository storage;
    if (!QCoro::waitFor(storage.initCoreStorage()) ||
        !QCoro::waitFor(storage.initDataStroage(QStringLiteral("1")))) {
        std::fprintf(stderr, "%s\n", qPrintable(storage.lastError()));
        return 1;
    }
    std::vector<double> awaited, blocking;
    bool allSaved = true;
    for (int i = 0; i < 201; ++i) {
        const QString list = QStringLiteral("5,%1").arg(i);
        t.restart();
        storage.saveStringData(QStringLiteral("favorite-movies"), list);
        allSaved = QCoro::waitFor(storage.dataSaved(QStringLiteral("favorite-movies"))) && allSaved;
        awaited.push_back(ms(t));
        t.restart();
        store->setValue(QStringLiteral("favorite-movies"), list);
        store->flush();
        blocking.push_back(ms(t));
    }
    std::printf("store_bench: favourite write, awaited until saved:  %8.3f ms (median of 201)\n",
                median(awaited));
    std::printf("store_bench: reference, write + blocking flush:     %8.3f ms (ratio %.2f)\n",
                median(blocking), median(awaited) / median(blocking));
    return plainText.size() == big.size() && allSaved ? 0 : 1;
}
