#include "platform/private_files.h"
#include "repositories/storage_repository.h"
#include "shared/app_constants.h"
#include "shared/app_globals.h"
#include "shared/store_keys.h"
#include "support/test_support.h"

#include <QtTest>

#include <sqlite3.h>

using test_support::await;
using test_support::TempDataDir;

// Makes ContentsType known to Qt's meta-type system, which addColumn and QFETCH use to store and
// check table cells.
Q_DECLARE_METATYPE(ContentsType)

namespace {

// Maps the op column of lists_data to the getter under test. The typed getters are given only the
// type and must find the key themselves. Any other op, such as "list", falls through to
// getListData, which uses key and ignores type, so a misspelt op would quietly test the untyped
// read.
QStringList readList(StorageRepository& storage, const QString& op, ContentsType type,
                     const QString& key) {
    if (op == QLatin1String("locked"))
        return storage.getLockedCategories(type);
    if (op == QLatin1String("watched"))
        return storage.getWatchedContents(type);
    if (op == QLatin1String("favorite"))
        return storage.getFavoriteContents(type);
    return storage.getListData(key);
}

// Takes the name from KeyValueStore::fileName and the shared constant, so tests that plant or
// alter the core file follow a change of naming.
QString coreFile(const TempDataDir& dir) {
    return dir.filePath(KeyValueStore::fileName(AppConstants::CORE_STORE_NAME));
}

// Runs SQL over a connection of its own, past the repository. sqlite3_open creates a missing file,
// which foreignFilesAreNeverReplaced relies on to build a database from nothing. A failed QCOMPARE
// marks the test as failed but returns only from this helper.
void execSql(const QString& file, const char* sql) {
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// A typed read of a core key from the table, by its stored text.
QVariant typedCoreRead(const StorageRepository& storage, const QString& key) {
    namespace k = store_keys;
    for (const k::CoreFlag& flag :
         {k::VISIBLE_ARCHIVE_ICON, k::CHANNEL_AUTO_PLAY, k::SUBTITLE_ENABLED})
        if (key == flag.name)
            return storage.get(flag);
    for (const k::CoreText& text : {k::SORT_CHANNEL_TYPE, k::TIME_FORMAT, k::CONTENT_UPDATE_PERIOD,
                                    k::LANGUAGE_CODE, k::LOCK_CODE})
        if (key == text.name)
            return storage.get(text);
    for (const k::CoreColor& color : {k::SUBTITLE_COLOR, k::SUBTITLE_BACKGROUND_COLOR})
        if (key == color.name)
            return storage.get(color);
    if (key == k::SUBTITLE_SIZE.name)
        return storage.get(k::SUBTITLE_SIZE);
    if (key == k::PIP_POSITION.name)
        return storage.get(k::PIP_POSITION);
    return {};
}

} // namespace

class TestStorageRepository : public QObject {
    Q_OBJECT

private slots:
    // In stored and defaultVal a null QString means that the step is left out, while "" is a real
    // value that gets saved.
    void coreDefaults_data() {
        QTest::addColumn<QString>("stored"); // null: never written
        QTest::addColumn<QString>("defaultVal");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absent, default given") << QString() << "1"
                                               << "1";
        // QString's == treats null and empty as equal, so this row accepts either as the result
        // for an absent key.
        QTest::newRow("absent, no default") << QString() << QString() << "";
        // A stored empty string counts as present, so the default "1" must not replace it.
        QTest::newRow("present but empty keeps empty") << ""
                                                       << "1"
                                                       << "";
        QTest::newRow("present value") << "0"
                                       << "1"
                                       << "0";
    }
    void coreDefaults() {
        QFETCH(QString, stored);
        QFETCH(QString, defaultVal);
        QFETCH(QString, expected);
        TempDataDir dir;
        auto storage = dir.openStorage();
        if (!stored.isNull())
            storage->saveCoreData("visible-archive-icon", stored);
        // Leaves the second argument out when defaultVal is null, so the function's own default is
        // tested and not a null string passed in.
        const QString got = defaultVal.isNull()
                                ? storage->getCoreData("visible-archive-icon")
                                : storage->getCoreData("visible-archive-icon", defaultVal);
        QCOMPARE(got, expected);
    }

    // Each row pairs a stored comma-separated text with the list read back. Empty parts survive
    // the split, so "7,5," gives "7", "5" and "". For an absent value getListData gives one empty
    // item, whereas the typed getters give an empty list; callers can't swap one for the other
    // without handling that.
    void lists_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored"); // null: never written
        QTest::addColumn<QString>("op");
        QTest::addColumn<ContentsType>("type");
        QTest::addColumn<QStringList>("expected");
        const auto m = ContentsType::movie;
        QTest::newRow("getListData, absent: one empty item")
            << "watched-movies" << QString() << "list" << m << QStringList{""};
        QTest::newRow("getListData, front insert keeps trailing empty")
            << "watched-movies"
            << "7,5,"
            << "list" << m << QStringList{"7", "5", ""};
        QTest::newRow("typed, absent: empty list")
            << "watched-movies" << QString() << "watched" << m << QStringList{};
        QTest::newRow("typed, empty value: empty list") << "favorite-movies"
                                                        << ""
                                                        << "favorite" << m << QStringList{};
        QTest::newRow("typed, appended list keeps leading empty")
            << "favorite-channels"
            << ",5,9"
            << "favorite" << ContentsType::channel << QStringList{"", "5", "9"};
        QTest::newRow("episodes have a watched key")
            << "watched-episods"
            << "12-3"
            << "watched" << ContentsType::episod << QStringList{"12-3"};
        QTest::newRow("episodes have a favourites key")
            << "favorite-episods"
            << "12-3,12-4"
            << "favorite" << ContentsType::episod << QStringList{"12-3", "12-4"};
        // A value is saved under the name that the other keys' pattern would suggest, so an empty
        // result shows that the getter has no such key, not merely that nothing was stored. The
        // rows for programmes and for none work the same way.
        QTest::newRow("episodes have no locked key")
            << "locked-episods"
            << "1"
            << "locked" << ContentsType::episod << QStringList{};
        QTest::newRow("series locks") << "locked-series"
                                      << "4,8"
                                      << "locked" << ContentsType::series << QStringList{"4", "8"};
        QTest::newRow("programmes have no watched key")
            << "watched-program"
            << "1"
            << "watched" << ContentsType::program << QStringList{};
        QTest::newRow("no kind has no favourites")
            << "favorite-none"
            << "1"
            << "favorite" << ContentsType::none << QStringList{};
    }
    void lists() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, op);
        QFETCH(ContentsType, type);
        QFETCH(QStringList, expected);
        TempDataDir dir;
        auto storage = dir.openStorage();
        // String and list values belong to the playlist store, so one has to be open before the
        // save and the read.
        QVERIFY(await(storage->initDataStroage("1")));
        if (!stored.isNull())
            storage->saveStringData(key, stored);
        QCOMPARE(readList(*storage, op, type, key), expected);
    }

    // Each typed key reads its default when absent, and its stored value as it always was
    // read: an empty archive-mark flag means no, an empty auto-play flag means yes.
    void typedCoreReads_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored"); // null: never written
        QTest::addColumn<QVariant>("expected");
        auto row = [](const char* name, const char* key, const char* stored, QVariant expected) {
            QTest::newRow(name) << QString(key) << (stored ? QString(stored) : QString())
                                << expected;
        };
        row("archive marks, absent: shown", "visible-archive-icon", nullptr, true);
        row("archive marks, empty: hidden", "visible-archive-icon", "", false);
        row("archive marks, 1", "visible-archive-icon", "1", true);
        row("archive marks, 0", "visible-archive-icon", "0", false);
        row("auto-play, absent: yes", "channel-auto-play", nullptr, true);
        row("auto-play, empty: yes", "channel-auto-play", "", true);
        row("auto-play, other text: no", "channel-auto-play", "yes", false);
        row("subtitles, empty: on", "subtitle-enabled", "", true);
        row("subtitles, 0: off", "subtitle-enabled", "0", false);
        row("sort, absent", "sort-channel-type", nullptr, QString("default"));
        row("sort, empty", "sort-channel-type", "", QString("default"));
        row("sort, stored", "sort-channel-type", "z-a", QString("z-a"));
        row("time format, absent", "time-format", nullptr, QString("12-hour"));
        row("update period, empty", "content-update-period", "", QString("1"));
        row("update period, stored 0", "content-update-period", "0", QString("0"));
        row("language, absent: choose at start", "language-code", nullptr, QString());
        row("PIN, absent: the shipped one applies", "lock-code", nullptr, QString());
        row("subtitle size, absent", "subtitle-size", nullptr, 40.0);
        row("subtitle size, stored", "subtitle-size", "55.5", 55.5);
        row("subtitle size, unreadable", "subtitle-size", "big", 40.0);
        row("corner, absent", "pip-position", nullptr, 0);
        row("corner, stored", "pip-position", "3", 3);
        row("corner, unreadable", "pip-position", "x", 0);
        row("text colour, absent: opaque white", "subtitle-color", nullptr, 0xFFFFFFFFu);
        row("text colour, stored", "subtitle-color", "4278190335", 0xFF0000FFu);
        row("text colour, unreadable", "subtitle-color", "red", 0xFFFFFFFFu);
        row("background, empty: black at 87 %", "subtitle-background-color", "", 0xDD000000u);
    }
    void typedCoreReads() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QVariant, expected);
        TempDataDir dir;
        auto storage = dir.openStorage();
        if (!stored.isNull())
            storage->saveCoreData(key, stored);
        const QVariant got = typedCoreRead(*storage, key);
        QVERIFY2(got.isValid(), qPrintable(key + " is not a typed key of the table"));
        QCOMPARE(got, expected);
    }

    // Typed writes reach the disk under the key texts and in the formats existing stores hold.
    void typedWritesKeepTheStoredForm() {
        namespace k = store_keys;
        TempDataDir dir;
        {
            auto storage = dir.openStorage();
            QVERIFY(await(storage->initDataStroage("4")));
            storage->set(k::VISIBLE_ARCHIVE_ICON, false);
            storage->set(k::SUBTITLE_ENABLED, true);
            storage->set(k::SUBTITLE_SIZE, 50.0);
            storage->set(k::SUBTITLE_COLOR, 0xFF0000FFu);
            storage->set(k::SUBTITLE_BACKGROUND_COLOR, 0xDD000000u);
            storage->set(k::PIP_POSITION, 2);
            storage->set(k::SORT_CHANNEL_TYPE, "a-z");
            storage->set(k::RECENT_PLAYLIST_ID, "4");
            storage->set(k::watched(ContentsType::movie), {"7", "5", ""});
            storage->set(k::favorites(ContentsType::episod), {"12-3"});
            storage->set(k::locked(ContentsType::series), {});
            storage->set(k::categoryOrder(ContentsType::channel), {"3", "1"});
            storage->set(k::continueWatch(ContentsType::series), {"9-0.5000"});
            storage->setBytes(k::savedCategories(ContentsType::movie), "[1]");
            storage->setBytes(k::SAVED_M3U_DATA, "#EXTM3U");
        } // destruction flushes
        auto storage = dir.openStorage();
        const QList<std::pair<const char*, const char*>> core = {
            {"visible-archive-icon", "0"},
            {"subtitle-enabled", "1"},
            {"subtitle-size", "50.0"},
            {"subtitle-color", "4278190335"},
            {"subtitle-background-color", "3707764736"},
            {"pip-position", "2"},
            {"sort-channel-type", "a-z"},
            {"recent-playlist-id", "4"}};
        for (const auto& [key, value] : core)
            QCOMPARE(storage->getCoreData(key, "absent"), QString(value));
        QVERIFY(await(storage->initDataStroage("4")));
        const QList<std::pair<const char*, const char*>> data = {
            {"watched-movies", "7,5,"},
            {"favorite-episods", "12-3"},
            {"locked-series", ""},
            {"category-order-channel", "3,1"},
            {"continue-watch-movies", "9-0.5000"},
            {"saved-movie-categories", "[1]"},
            {"saved-m3u-data", "#EXTM3U"}};
        for (const auto& [key, value] : data)
            QCOMPARE(storage->getStringData(key), QString(value));
    }

    // Reals keep the form the player's slider always wrote: a fraction even when whole, and
    // the full value otherwise.
    void realText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 40.0 << "40.0";
        QTest::newRow("fraction") << 41.5 << "41.5";
        QTest::newRow("two decimals") << 41.25 << "41.25";
        QTest::newRow("long fraction") << 0.1 + 0.2 << "0.3";
        QTest::newRow("negative whole") << -3.0 << "-3.0";
    }
    void realText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        TempDataDir dir;
        auto storage = dir.openStorage();
        storage->set(store_keys::SUBTITLE_SIZE, value);
        QCOMPARE(storage->getCoreData("subtitle-size"), text);
        QCOMPARE(storage->get(store_keys::SUBTITLE_SIZE), text.toDouble());
    }

    // Empty items keep their place in the joined text: {"3", "", "1"} becomes "3,,1" and not
    // "3,1".
    void saveListDataJoinsWithCommas() {
        TempDataDir dir;
        auto storage = dir.openStorage();
        QVERIFY(await(storage->initDataStroage("1")));
        storage->saveListData("category-order-channel", {"3", "", "1"});
        QCOMPARE(storage->getStringData("category-order-channel"), QString("3,,1"));
    }

    // The inner scope ends the first repository, so the second one has to get the values from the
    // files.
    void valuesSurviveARestart() {
        TempDataDir dir;
        {
            auto storage = dir.openStorage();
            QVERIFY(await(storage->initDataStroage("12")));
            storage->saveCoreData("language-code", "pt_br");
            storage->saveStringData("watched-movies", "7,5,");
            // 200,000 characters of three UTF-8 bytes each, about 600,000 bytes, check a large
            // value and its encoding together.
            storage->saveStringData("saved-m3u-data", QString(200000, QChar(0x4E2D)));
        } // destruction flushes
        auto storage = dir.openStorage();
        QCOMPARE(storage->getCoreData("language-code"), QString("pt_br"));
        // The choice of playlist is not carried over a restart: the core store is readable again,
        // but initDataStroage has to be called before playlist values are.
        QVERIFY(!storage->hasDataStore());
        QVERIFY(await(storage->initDataStroage("12")));
        QCOMPARE(storage->getStringData("watched-movies"), QString("7,5,"));
        QCOMPARE(storage->getStringData("saved-m3u-data"), QString(200000, QChar(0x4E2D)));
        QVERIFY(QFile::exists(dir.filePath(KeyValueStore::fileName("tam-12"))));
    }

    // Ids 3 and 30 share a prefix, so loose name matching would mix up their favourites. Going
    // back to 3 must find "5" and not the "9" saved under 30, with no explicit flush between the
    // switches.
    void playlistsKeepSeparateStores() {
        TempDataDir dir;
        auto storage = dir.openStorage();
        QVERIFY(await(storage->initDataStroage("3")));
        storage->saveStringData("favorite-movies", "5");
        QVERIFY(await(storage->initDataStroage("30")));
        QCOMPARE(storage->getFavoriteContents(ContentsType::movie), QStringList{});
        storage->saveStringData("favorite-movies", "9");
        QVERIFY(await(storage->initDataStroage("3")));
        QCOMPARE(storage->getFavoriteContents(ContentsType::movie), QStringList{"5"});
        QCOMPARE(StorageRepository::setBoxName("3"), QString("tam-3"));
        QCOMPARE(StorageRepository::setBoxName("30"), QString("tam-30"));
    }

    // The id becomes part of a file name, so ids with separators, the id ".." and the empty id
    // have to be refused.
    void refusedStoreNames_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("parent folder") << "../../evil";
        QTest::newRow("slash") << "a/b";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("dots") << "..";
        QTest::newRow("empty") << "";
    }
    void refusedStoreNames() {
        QFETCH(QString, id);
        TempDataDir dir;
        auto storage = dir.openStorage();
        // A good store is opened and written first, so the test can tell a refusal that keeps it
        // selected from one that drops it.
        QVERIFY(await(storage->initDataStroage("1")));
        storage->saveStringData("watched-movies", "1");
        QVERIFY(!await(storage->initDataStroage(id)));
        QVERIFY(!storage->lastError().isEmpty());
        // The earlier store stays current and nothing was created.
        QCOMPARE(storage->getStringData("watched-movies"), QString("1"));
        // The count below covers the data folder; this looks one level up for the file named in
        // the "parent folder" row.
        QDir parent(dir.path());
        parent.cdUp();
        QVERIFY(!QFile::exists(parent.filePath("evil.db")));
        // The two files are the core store and tam-1. A third would mean that the refused id still
        // made a store; -wal and -shm files don't match the filter.
        QCOMPARE(QDir(dir.path()).entryList({"*.db"}, QDir::Files).size(), 2);
    }

    // Damage stays confined to its entry: the store opens, the other key reads normally, and
    // reading the bad key throws StoreError instead of returning a default.
    void nonTextValueFailsTheRead() {
        TempDataDir dir;
        {
            auto storage = dir.openStorage();
            QVERIFY(await(storage->initDataStroage("4")));
            storage->saveStringData("favorite-movies", "12");
        }
        // A blob keeps its type in a text column (a number would be converted to text).
        execSql(dir.filePath(KeyValueStore::fileName("tam-4")),
                "INSERT INTO entries (key, value) VALUES ('watched-movies', X'3234')");
        auto storage = dir.openStorage();
        QVERIFY(await(storage->initDataStroage("4")));
        QCOMPARE(storage->getStringData("favorite-movies"), QString("12"));
        QVERIFY_THROWS_EXCEPTION(StoreError, storage->getStringData("watched-movies"));
        // Writing the key again makes it text.
        storage->saveStringData("watched-movies", "5,");
        QCOMPARE(storage->getStringData("watched-movies"), QString("5,"));
    }

    // In the core store a value that is not text stops the start with a reason, unless a
    // default serves as well: then it reads as absent.
    void nonTextCoreValueAtStart_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("opens");
        QTest::newRow("language") << "language-code" << true;
        QTest::newRow("last playlist") << "recent-playlist-id" << true;
        // Read as absent, a damaged PIN would bring back the default PIN and damaged playlists
        // would look like none at all, so these two keys stop the start.
        QTest::newRow("PIN") << "lock-code" << false;
        QTest::newRow("playlists") << "playlists" << false;
    }
    void nonTextCoreValueAtStart() {
        QFETCH(QString, key);
        QFETCH(bool, opens);
        TempDataDir dir;
        {
            auto storage = dir.openStorage();
            // Leaves a core file with the entries table that the INSERT below needs, and a healthy
            // value that must still read as "123" beside the damaged one.
            storage->saveCoreData("device-key", "123");
        }
        execSql(coreFile(dir), qPrintable(QString("INSERT INTO entries (key, value) VALUES "
                                                  "('%1', X'3234')")
                                              .arg(key)));
        // Built directly, so the result of initCoreStorage can be checked. It is given no path and
        // uses the current store folder, which has to be that of dir.
        StorageRepository storage;
        QCOMPARE(await(storage.initCoreStorage()), opens);
        if (opens) {
            QCOMPARE(storage.getCoreData(key, "fallback"), QString("fallback"));
            QCOMPARE(storage.getCoreData("device-key"), QString("123"));
        } else {
            // The message has to name both the file and the key, so the bad entry can be found
            // from it alone.
            QVERIFY2(storage.lastError().contains(coreFile(dir)), qPrintable(storage.lastError()));
            QVERIFY2(storage.lastError().contains('"' + key + "\" is not text"),
                     qPrintable(storage.lastError()));
            QVERIFY(!storage.isCoreOpen());
        }
    }

    // A playlist store whose file cannot be used is replaced by one in memory for the run;
    // the file is left as it was.
    void playlistStoreInMemoryLeavesTheFileAlone() {
        TempDataDir dir;
        const QString file = dir.filePath(KeyValueStore::fileName("tam-8"));
        {
            QFile bad(file);
            QVERIFY(bad.open(QIODevice::WriteOnly));
            // These bytes lack the header of a SQLite database, so the file cannot be opened as a
            // store.
            bad.write(QByteArray(5000, 'x'));
        }
        auto storage = dir.openStorage();
        QVERIFY(!await(storage->initDataStroage("8")));
        QVERIFY(storage->lastError().contains(file));
        // A failed initDataStroage does not switch to memory by itself; the caller has to ask for
        // it with the same id.
        storage->useDataStorageInMemory("8");
        QVERIFY(storage->hasDataStore());
        QVERIFY(storage->isDataStoreInMemory());
        storage->saveStringData("favorite-movies", "3");
        QVERIFY(await(storage->initDataStroage("9")));
        // The flag describes the store now selected, not the whole run: false for 9, true again
        // once 8 is chosen.
        QVERIFY(!storage->isDataStoreInMemory());
        // Choosing the playlist again during the run finds the same store in memory.
        QVERIFY(await(storage->initDataStroage("8")));
        QVERIFY(storage->isDataStoreInMemory());
        QCOMPARE(storage->getStringData("favorite-movies"), QString("3"));
        // Flushing while the in-memory store is current must not reach the file, so its bytes are
        // compared after this call.
        storage->flush();
        QFile after(file);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), QByteArray(5000, 'x'));
        QVERIFY(!QFileInfo::exists(file + "-wal"));
    }

    // The reason column is a part of the expected error text, so the three kinds must be told
    // apart and not just refused.
    void foreignFilesAreNeverReplaced_data() {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a database") << QByteArray("text") << "not a valid store";
        QTest::newRow("another program's database") << QByteArray("sqlite") << "another program";
        QTest::newRow("a folder") << QByteArray("folder") << "not a regular file";
    }
    void foreignFilesAreNeverReplaced() {
        QFETCH(QByteArray, kind);
        QFETCH(QString, reason);
        TempDataDir dir;
        const QString path = coreFile(dir);
        if (kind == "text") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(5000, 'x'));
        } else if (kind == "sqlite") {
            // A valid SQLite database with a table of its own, so it has to be refused for its
            // content and not for its format.
            execSql(path, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('mine')");
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        // Stays empty for the folder, which skips the comparison at the end; both kinds of file
        // have content.
        QByteArray before;
        if (QFileInfo(path).isFile()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            before = f.readAll();
        }
        StorageRepository storage;
        QVERIFY(!await(storage.initCoreStorage()));
        QVERIFY2(storage.lastError().contains(path), qPrintable(storage.lastError()));
        QVERIFY2(storage.lastError().contains(reason), qPrintable(storage.lastError()));
        if (!before.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), before);
        }
    }

    void filesAreOwnerOnly() {
        TempDataDir dir;
        // Two levels below the temporary folder, so makePrivateDir has to create the parent as
        // well.
        const QString folder = dir.filePath("nested/localData");
        QString error;
        QVERIFY(private_files::makePrivateDir(folder, &error));
        QCOMPARE(test_support::modeOf(folder), 0700);
        // The store folder is process-wide state. It must point to the new folder before
        // initCoreStorage runs, and it is put back at the end for the tests that follow.
        const QString previous = StorageRepository::storeFolder();
        appGlobals().device.localDataPath = folder;
        StorageRepository storage;
        QVERIFY(await(storage.initCoreStorage()));
        QVERIFY(await(storage.initDataStroage("7")));
        storage.saveCoreData("lock-code", "9999");
        storage.saveStringData("user-agent", "x");
        // Both stores have a write behind them, so their side files should exist. They are checked
        // while the repository is alive, because closing the last connection normally removes -wal
        // and -shm.
        storage.flush();
        for (const QString& name : {QString("velmora-core.db"), QString("tam-7.db")}) {
            // In WAL mode recent writes sit in the -wal file until a checkpoint, so the side files
            // need the same 0600 as the database.
            for (const char* suffix : {"", "-wal", "-shm"}) {
                const QString file = folder + "/" + name + suffix;
                QVERIFY2(QFile::exists(file), qPrintable(file));
                QCOMPARE(test_support::modeOf(file), 0600);
            }
        }
        appGlobals().device.localDataPath = previous;
    }
};

QTEST_GUILESS_MAIN(TestStorageRepository)
#include "tst_storage_repository.moc"
