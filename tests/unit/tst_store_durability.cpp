#include "repositories/key_value_store.h"
#include "support/small_disk.h"
#include "support/test_support.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <csignal>
#include <mutex>
#include <sqlite3.h>

namespace {

// Gives "ok" for a sound database, otherwise the first problem SQLite reports, or an empty string
// if no row comes back. Read-only, so the check cannot create a missing file.
QString integrityCheck(const QString& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return QStringLiteral("cannot open");
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
    QString result;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

// True when the value is exactly one the writer produced ("<index>:<padding>:<sha1>").
bool isWrittenValue(const QString& value) {
    // The body contains a colon too, so the cut is at the last one: "12:xx:<sha1>" is hashed over
    // "12:xx". A torn or mixed value fails the comparison.
    const qsizetype cut = value.lastIndexOf(QLatin1Char(':'));
    if (cut < 0)
        return false;
    const QString body = value.left(cut);
    const QByteArray hash =
        QCryptographicHash::hash(body.toUtf8(), QCryptographicHash::Sha1).toHex();
    return value.mid(cut + 1) == QString::fromLatin1(hash);
}

// What a store's writer reported, collected from its thread.
struct WriteReports {
    std::mutex mutex;
    QStringList errors; // an empty text: kept values reached the disk
    void watch(KeyValueStore& store) {
        store.setWriteObserver([this](const QString& error) {
            std::lock_guard lock(mutex);
            errors << error;
        });
    }
    QStringList taken() {
        std::lock_guard lock(mutex);
        return std::exchange(errors, {});
    }
};

} // namespace

class TestStoreDurability : public QObject {
    Q_OBJECT

private slots:
    void killedWriterLeavesAConsistentStore() {
        QTemporaryDir dir;
        auto* rng = QRandomGenerator::global();
        long lastFlushedEver = -1;
        // The rounds share one folder, so each later round starts from what the previous kill
        // left.
        for (int round = 0; round < 25; ++round) {
            QProcess child;
            child.start(STORE_WRITER_BINARY, {"loop", dir.path()});
            QVERIFY(child.waitForStarted());
            // Let it reach at least one flush, then kill it at a random moment.
            QVERIFY(child.waitForReadyRead(10000));
            QTest::qWait(int(rng->bounded(5, 120)));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(10000));
            long flushed = -1;
            for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
                if (line.startsWith("flushed "))
                    flushed = line.mid(8).toLong();
            QVERIFY(flushed >= 0);

            const QString file = dir.filePath(KeyValueStore::fileName("tam-1"));
            QString error;
            auto store = KeyValueStore::open(dir.path(), "tam-1", &error);
            QVERIFY2(store, qPrintable(error));
            // Every write of this run continued the previous run's values, so the counter
            // restarts at 0; what was flushed in this run must be there.
            const long counter = store->value("counter").value_or("-1").toLong();
            // A higher counter is fine, since a write can reach the disk before it is announced:
            // with flushed 40, 43 passes and 39 means a lost write. A missing counter reads as -1
            // and fails.
            QVERIFY2(counter >= flushed,
                     qPrintable(QString("counter %1 < flushed %2").arg(counter).arg(flushed)));
            for (const QString& key : store->keys()) {
                if (key.startsWith('k'))
                    QVERIFY2(isWrittenValue(*store->value(key)), qPrintable(key));
            }
            store.reset();
            QCOMPARE(integrityCheck(file), QString("ok"));
            lastFlushedEver = std::max(lastFlushedEver, flushed);
        }
        // Guards the test itself: at least one kill must have come after a flush beyond number 0.
        QVERIFY(lastFlushedEver > 0);
    }

    void fullDiskKeepsEarlierDataAndIsReported() {
        QTemporaryDir dir;
        QProcess child;
        child.start(STORE_WRITER_BINARY, {"fill", dir.path()});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray out = child.readAllStandardOutput();
        QCOMPARE(child.exitCode(), 0);
        // "error " has six characters, so a longer trimmed output means that a reason follows.
        QVERIFY2(out.startsWith("error ") && out.trimmed().size() > 6, out.constData());

        QString error;
        auto store = KeyValueStore::open(dir.path(), "tam-1", &error);
        QVERIFY2(store, qPrintable(error));
        QCOMPARE(store->value("keep"), std::optional<QString>("before"));
        store.reset();
        QCOMPARE(integrityCheck(dir.filePath(KeyValueStore::fileName("tam-1"))), QString("ok"));
    }

    // On a full disk a change stays in memory and is reported; the next write, once there is
    // room, takes it to the disk with its own.
    void fullDiskKeepsTheChangeForTheNextWrite() {
        test_support::SmallDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.whyNot()));
        QTemporaryDir copy;
        auto onDisk = [&](const QString& key) {
            return test_support::storedValue(disk.path(), copy.path(), "tam-1", key);
        };
        QString error;
        auto store = KeyValueStore::open(disk.path(), "tam-1", &error);
        QVERIFY2(store, qPrintable(error));
        WriteReports reports;
        reports.watch(*store);
        store->setValue("keep", "before");
        store->flush();
        QVERIFY(disk.fill());

        store->setValue("favorite-movies", "508");
        store->flush();
        QCOMPARE(reports.taken(), QStringList{"database or disk is full"});
        QCOMPARE(store->lastWriteError(), QString("database or disk is full"));
        QVERIFY(store->isUnsaved("favorite-movies"));
        QVERIFY(!store->isUnsaved("keep"));
        QCOMPARE(store->value("favorite-movies"), std::optional<QString>("508"));
        QCOMPARE(onDisk("favorite-movies"), QString());
        QCOMPARE(onDisk("keep"), QString("before"));

        // Still full: the retry fails as well, and nothing is lost from memory.
        store->setValue("watched-movies", "508");
        store->flush();
        QCOMPARE(reports.taken(), QStringList{"database or disk is full"});
        QVERIFY(store->isUnsaved("favorite-movies") && store->isUnsaved("watched-movies"));

        disk.free();
        store->setValue("favorite-movies", "508,509");
        store->flush();
        QCOMPARE(reports.taken(), QStringList{QString()});
        QVERIFY(!store->hasUnsavedWrites());
        QCOMPARE(store->lastWriteError(), QString());
        QCOMPARE(onDisk("favorite-movies"), QString("508,509"));
        QCOMPARE(onDisk("watched-movies"), QString("508"));
        QCOMPARE(onDisk("keep"), QString("before"));
        store.reset();
        QCOMPARE(integrityCheck(disk.path() + "/" + KeyValueStore::fileName("tam-1")),
                 QString("ok"));
    }

    // A value too big for the space left does not hold back the small ones written with it,
    // and is tried again with each later write.
    void valueTooBigForTheDiskHoldsBackNoOther() {
        test_support::SmallDisk disk(2 * 1024 * 1024);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.whyNot()));
        QTemporaryDir copy;
        auto onDisk = [&](const QString& key) {
            return test_support::storedValue(disk.path(), copy.path(), "tam-1", key);
        };
        QString error;
        auto store = KeyValueStore::open(disk.path(), "tam-1", &error);
        QVERIFY2(store, qPrintable(error));
        const QByteArray big(3 * 1024 * 1024, 'z');
        store->setBytes("saved-list-movie", big);
        store->setValue("favorite-movies", "508");
        store->flush();
        QVERIFY(store->isUnsaved("saved-list-movie"));
        QVERIFY(!store->isUnsaved("favorite-movies"));
        QCOMPARE(onDisk("favorite-movies"), QString("508"));

        store->setValue("watched-movies", "509");
        store->flush();
        QVERIFY(store->isUnsaved("saved-list-movie"));
        QCOMPARE(onDisk("watched-movies"), QString("509"));
        QCOMPARE(store->bytes("saved-list-movie"), std::optional<QByteArray>(big));
    }

    // Closing the store tries once more what could not be written.
    void closingTriesTheKeptChangesOnceMore() {
        test_support::SmallDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.whyNot()));
        QString error;
        auto store = KeyValueStore::open(disk.path(), "tam-1", &error);
        QVERIFY2(store, qPrintable(error));
        store->setValue("keep", "before");
        store->flush();
        QVERIFY(disk.fill());
        store->setValue("lock-code", "4321");
        store->flush();
        QVERIFY(store->isUnsaved("lock-code"));
        disk.free();
        store.reset();
        store = KeyValueStore::open(disk.path(), "tam-1", &error);
        QVERIFY2(store, qPrintable(error));
        QCOMPARE(store->value("lock-code"), std::optional<QString>("4321"));
    }

    // Killed after the new file got its first page and before the journal was removed: the
    // next open rolls the journal back and takes the file as the new store it still is.
    void crashWhileCreatingLeavesANewStore() {
        QTemporaryDir dir;
        const QString file = dir.filePath(KeyValueStore::fileName("tam-1"));
        QProcess child;
        child.start(STORE_WRITER_BINARY, {"die-creating", dir.path()});
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // This and the next check prove that the child died at the intended moment; otherwise the
        // open below would only test an ordinary start.
        QVERIFY(QFileInfo(file).size() > 0);
        QVERIFY(QFileInfo::exists(file + "-journal"));

        QString error;
        auto store = KeyValueStore::open(dir.path(), "tam-1", &error);
        QVERIFY2(store, qPrintable(error));
        QVERIFY(store->keys().isEmpty());
        store->setValue("favorite-movies", "7");
        // Closing and reopening makes the value come from disk, so the recovered file is shown to
        // be writable too.
        store.reset();
        store = KeyValueStore::open(dir.path(), "tam-1", &error);
        QVERIFY2(store, qPrintable(error));
        QCOMPARE(store->value("favorite-movies"), std::optional<QString>("7"));
    }
};

QTEST_GUILESS_MAIN(TestStoreDurability)
#include "tst_store_durability.moc"
