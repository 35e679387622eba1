#include "repositories/content_repository.h"
#include "repositories/key_value_store.h"
#include "repositories/storage_repository.h"
#include "shared/app_globals.h"
#include "shared/app_settings.h"
#include "support/app_fixture.h"
#include "support/fake_peers.h"
#include "support/test_support.h"

#include <QtTest>

#include <sqlite3.h>

using namespace std::chrono_literals;
using test_support::await;
using test_support::Fault;
using test_support::XtreamPanel;

namespace {

// Every log line written while a test runs, to check that no account leaks into them.
QStringList g_log;
// Keeps only the text, as the checks search the messages and need neither type nor context. While
// this handler is installed the messages are not printed, so tests that need them for diagnosis
// join g_log into their failure text.
void recordLog(QtMsgType, const QMessageLogContext&, const QString& message) {
    g_log << message;
}

// The six requests that make up a full load. Requests for details or the programme guide are not
// among them and so do not change fetches().
const QStringList kListActions = {"get_vod_categories",  "get_series_categories",
                                  "get_live_categories", "get_vod_streams",
                                  "get_series",          "get_live_streams"};
// Storage keys under which the raw JSON text of the six lists is kept. Several tests go through
// them all to show that a rule holds for categories and contents alike.
const QStringList kListKeys = {
    "saved-movie-categories", "saved-series-categories", "saved-channel-categories", "saved-movies",
    "saved-series",           "saved-channels"};

// The six results of one load, kept together so that a test can check that one failed list left
// the others intact.
struct Load {
    CategoryList movieCategories, seriesCategories, channelCategories;
    ContentList movies, series;
    ChannelList channels;
};

// A panel list of about `bytes` bytes: movies, or series with "series" ids.
QByteArray bigList(qint64 bytes, const char* idKey = "stream_id") {
    QByteArray out = "[";
    // The size is tested before an element is added, so the result passes `bytes` by at most one
    // element and the closing bracket. With 1 or less the loop does not run, since the opening
    // bracket already counts as one byte, and the list is "[]".
    for (int i = 0; out.size() < bytes; ++i) {
        if (i > 0)
            out += ',';
        // The first arg() fills all three %1 places with the index, which leaves %2 for the id
        // key. For i = 0 this gives "num":0, "Film number 0 of a long list" and "stream_id":0, so
        // ids are unique within a list.
        out += QStringLiteral(R"({"num":%1,"name":"Film number %1 of a long list","%2":%1,)"
                              R"("category_id":"1","stream_icon":"","rating":"7.1"})")
                   .arg(i)
                   .arg(QLatin1String(idKey))
                   .toUtf8();
    }
    return out + ']';
}

// A second connection to a store file. The program reads a store once and keeps its values
// in memory, so a value changed here stays changed on disk unless the program writes the key.
class StoreFile {
public:
    explicit StoreFile(const QString& file) {
        if (sqlite3_open(file.toUtf8().constData(), &m_db) != SQLITE_OK)
            qFatal("cannot open %s", qPrintable(file));
        sqlite3_busy_timeout(m_db, 2000);
    }
    ~StoreFile() { sqlite3_close(m_db); }
    void set(const char* key, const QByteArray& value) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_db, "UPDATE entries SET value = ?2 WHERE key = ?1", -1, &statement,
                           nullptr);
        sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, value.constData(), int(value.size()), SQLITE_STATIC);
        if (sqlite3_step(statement) != SQLITE_DONE)
            qFatal("cannot write %s", key);
        sqlite3_finalize(statement);
    }
    // The value as another program might have written it: "blob", "integer" or "text".
    void setTyped(const char* key, const QString& type, const QByteArray& value) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_db, "UPDATE entries SET value = ?2 WHERE key = ?1", -1, &statement,
                           nullptr);
        sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
        if (type == "blob")
            sqlite3_bind_blob(statement, 2, value.constData(), int(value.size()), SQLITE_STATIC);
        else if (type == "integer")
            sqlite3_bind_int64(statement, 2, value.toLongLong());
        else
            sqlite3_bind_text(statement, 2, value.constData(), int(value.size()), SQLITE_STATIC);
        if (sqlite3_step(statement) != SQLITE_DONE || sqlite3_changes(m_db) != 1)
            qFatal("cannot write %s", key);
        sqlite3_finalize(statement);
    }
    QByteArray get(const char* key) const {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_db, "SELECT value FROM entries WHERE key = ?1", -1, &statement,
                           nullptr);
        sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
        QByteArray value;
        if (sqlite3_step(statement) == SQLITE_ROW)
            value = QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                               sqlite3_column_bytes(statement, 0));
        sqlite3_finalize(statement);
        return value;
    }

private:
    sqlite3* m_db = nullptr;
};

} // namespace

// Lets these enums be used as columns of test data with addColumn and QFETCH. The macro
// specializes a template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(LoadProblem)

class TestContentRepository : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_app;
    std::unique_ptr<XtreamPanel> m_panel;
    PlaylistSession m_session;
    // Kept after init() because aCacheHitWritesNothing() derives the name of the store file from
    // it.
    QString m_playlistId;
    // What the repository takes for the current time. The clock set in init() reads this member at
    // each call, so assigning to it moves the time in the middle of a test.
    QDateTime m_now;

    // Awaits the lists one after another, with the live channels last. aLoadHoldsAtMostItsBudget()
    // relies on that order: both big lists must be in before the endless answer begins.
    Load load() {
        m_app->contentRepository->startLoad(m_session);
        Load l;
        l.movieCategories = await(m_app->contentRepository->getCategories(ContentsType::movie));
        l.seriesCategories = await(m_app->contentRepository->getCategories(ContentsType::series));
        l.channelCategories = await(m_app->contentRepository->getCategories(ContentsType::channel));
        l.movies = await(m_app->contentRepository->getContents(ContentsType::movie));
        l.series = await(m_app->contentRepository->getContents(ContentsType::series));
        l.channels = await(m_app->contentRepository->getChannels());
        return l;
    }
    // Gives a running total, so tests that load more than once compare the difference between two
    // calls.
    int fetches() const {
        int n = 0;
        for (const QString& a : kListActions)
            n += m_panel->count(a);
        return n;
    }

    // Small enough that stalled, dripping and oversized answers fail within a few seconds, and
    // loose enough that a busy CI machine still gets a healthy answer through.
    static ContentRepository::RequestLimits testLimits() {
        // Fields not set here keep their defaults. The list cap of 8 MiB is far above the panel's
        // usual lists but is soon reached by an endless answer.
        ContentRepository::RequestLimits limits;
        limits.inactivity = 2s;
        limits.maxListBytes = 8 * 1024 * 1024;
        limits.maxSmallBytes = 8 * 1024 * 1024;
        limits.minBytesPerSecond = 4 * 1024;
        limits.grace = 2s;
        return limits;
    }

private slots:
    // Installed once for the whole run; init() empties the log, so each test sees its own messages
    // only. Passing nullptr at the end brings back Qt's default handler.
    void initTestCase() { qInstallMessageHandler(recordLog); }
    void cleanupTestCase() { qInstallMessageHandler(nullptr); }

    // The repository goes first, while the panel it may still be talking to is alive. The panel
    // itself is replaced in the next init().
    void cleanup() { m_app.reset(); }
    void init() {
        // A fresh random id gives the test a store of its own, so lists saved by an earlier test
        // are not found.
        m_playlistId = QString::number(QRandomGenerator::global()->generate());
        m_app = std::make_unique<test_support::AppFixture>(m_playlistId);
        // With no saved date and no period set, the first load of a test has to fetch.
        m_app->storage->saveCoreData("saved-content-update-date", "");
        m_app->storage->saveCoreData("content-update-period", "");
        m_panel = std::make_unique<XtreamPanel>();
        m_session = PlaylistSession();
        // The password is percent-encoded so that characters with a meaning in a query string
        // reach the panel as part of the password.
        m_session.xtreamLoginUrl =
            m_panel->baseUrl() + "/player_api.php?username=alice&password=" +
            QString::fromLatin1(QUrl::toPercentEncoding(XtreamPanel::kPassword));
        // Gives the repository its session, for tests that ask for details or a guide without
        // calling load().
        m_app->contentRepository->startLoad(m_session);
        m_app->contentRepository->setRequestLimits(testLimits());
        m_now = QDateTime(QDate(2024, 5, 1), QTime(14, 20));
        m_app->contentRepository->setClock([this] { return m_now; });
        g_log.clear();
    }

    void firstStartFetchesEverythingAndKeepsIt() {
        const Load l = load();
        // One request for each action in kListActions: three category lists and three content
        // lists.
        QCOMPARE(fetches(), 6);
        // The date is taken from the test's clock and kept to the hour, so 14:20 is stored as
        // "14".
        QCOMPARE(m_app->storage->getCoreData("saved-content-update-date"),
                 QString("2024-05-01 14"));
        QCOMPARE(l.movieCategories.first()->id, QString("continue-watching"));
        // The panel's 4 categories and 3 entries of the program's own, of which continue-watching
        // comes first.
        QCOMPARE(l.movieCategories.size(), 4 + 3);
        QCOMPARE(l.movies.size(), 10);
        QCOMPARE(l.series.size(), 9);
        QCOMPARE(l.channels.size(), 10);
        for (const QString& key : kListKeys)
            QVERIFY2(m_app->storage->getStringData(key).startsWith('['), qPrintable(key));
        const auto agents = m_panel->server().requests();
        // all_of is also true for an empty list; the count of six above is what makes this check
        // mean something.
        QVERIFY(std::all_of(agents.begin(), agents.end(), [](const auto& r) {
            return r.headers.value("user-agent") == "Velmora";
        }));
    }

    void refreshPeriods_data() {
        QTest::addColumn<QString>("period");
        QTest::addColumn<int>("ageHours"); // of the saved date at the second load
        QTest::addColumn<int>("fetchesOfSecondLoad");
        // Traced from the clock at 2024-05-01 14:20: 25 hours back is stored as "2024-04-30 13",
        // more than one day old, so period 1 fetches. The 30 hours of a later row also pass one
        // day but not two, so period 2 reads the store.
        QTest::newRow("period 1, 25 hours old: all six") << "1" << 25 << 6;
        QTest::newRow("period 1, an hour old: none") << "1" << 1 << 0;
        QTest::newRow("period 2, 30 hours old: none") << "2" << 30 << 0;
        QTest::newRow("period 0: always") << "0" << 0 << 6;
        // A negative age moves the date forward: -5 stores "2024-05-01 19", five hours ahead of
        // the clock.
        QTest::newRow("a date in the future: never, even with period 0") << "0" << -5 << 0;
    }
    void refreshPeriods() {
        QFETCH(QString, period);
        QFETCH(int, ageHours);
        QFETCH(int, fetchesOfSecondLoad);
        load();
        m_app->storage->saveCoreData("content-update-period", period);
        // Overwrites the date that the first load has just saved, so the second load sees a list
        // of the chosen age.
        m_app->storage->saveCoreData("saved-content-update-date",
                                     m_now.addSecs(-3600LL * ageHours).toString("yyyy-MM-dd HH"));
        m_panel->server().clearRequests();
        const int before = fetches();
        const Load second = load();
        QCOMPARE(fetches() - before, fetchesOfSecondLoad);
        QCOMPARE(second.movies.size(), 10);
        QCOMPARE(second.channels.size(), 10);
        if (fetchesOfSecondLoad) {
            // The first request rewrote the date; the rest of the load fetched all the same.
            QCOMPARE(m_app->storage->getCoreData("saved-content-update-date"),
                     m_now.toString("yyyy-MM-dd HH"));
            // One hour on, the clock says 15:20 and the saved date is hour 14. Period 1 then reads
            // the store, which shows that the rewritten date counts for later loads, while period
            // 0 fetches all six again.
            m_now = m_now.addSecs(3600);
            const int again = fetches();
            load();
            QCOMPARE(fetches() - again, period == "0" ? 6 : 0);
        }
    }

    void anEmptyAnswerKeepsTheStoredList() {
        load();
        const QString stored = m_app->storage->getStringData("saved-series");
        // Without this the second load would read the stored series and never see the empty
        // answer.
        m_app->storage->saveCoreData("content-update-period", "0");
        m_panel->setList("get_series", "[]");
        const Load l = load();
        // The caller gets what the panel said, an empty list, while the store keeps the earlier
        // one. The two are meant to differ here.
        QVERIFY(l.series.isEmpty());
        QCOMPARE(m_app->storage->getStringData("saved-series"), stored);
        QCOMPARE(l.seriesCategories.size(), 3 + 3);
    }

    void answerShapes() {
        // Two answers are valid JSON with the wrong label and one is JSON of the wrong shape. Only
        // the last may count as a problem, and the channels, fetched after it, must still arrive.
        m_panel->server().setFault("get_vod_categories", Fault::TextPlain);
        m_panel->server().setFault("get_live_streams", Fault::TextPlain);
        m_panel->server().setFault("get_series", Fault::ObjectInsteadOfArray);
        const Load l = load();
        // JSON labelled as text (many panels label every answer text/html) is read as JSON,
        // the live channels included.
        QCOMPARE(l.movieCategories.size(), 7);
        QCOMPARE(l.channels.size(), 10);
        QVERIFY(m_app->storage->getStringData("saved-channels").startsWith('['));
        QVERIFY(l.series.isEmpty());
        QVERIFY(m_app->storage->getStringData("saved-series").isEmpty());
        QCOMPARE(m_app->contentRepository->loadProblem(), LoadProblem::unreadable);
    }

    void faultsGiveEmptyResults_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<LoadProblem>("problem");
        // The problem tells at which stage the answer failed: unreachable when the transfer did
        // not complete, tooLarge when a size limit cut it, unreadable when it arrived whole but
        // was not a list.
        QTest::newRow("status 500") << Fault::Status500 << LoadProblem::unreachable;
        QTest::newRow("never answering") << Fault::NeverAnswer << LoadProblem::unreachable;
        QTest::newRow("slow drip") << Fault::SlowDrip << LoadProblem::unreachable;
        QTest::newRow("truncated") << Fault::Truncated << LoadProblem::unreachable;
        QTest::newRow("over the size cap") << Fault::Oversize << LoadProblem::tooLarge;
        QTest::newRow("no length, no end") << Fault::Endless << LoadProblem::tooLarge;
        QTest::newRow("object for an array")
            << Fault::ObjectInsteadOfArray << LoadProblem::unreadable;
    }
    void faultsGiveEmptyResults() {
        QFETCH(Fault, fault);
        m_panel->server().setFault("get_vod_streams", fault);
        QElapsedTimer timer;
        timer.start();
        // Asks for the movies alone rather than calling load(), so the run time depends on the one
        // faulty request.
        m_app->contentRepository->startLoad(m_session);
        QVERIFY(await(m_app->contentRepository->getContents(ContentsType::movie)).isEmpty());
        // The limits are 2 s each, so ten seconds leave room for a busy machine and still catch a
        // request that hangs.
        QVERIFY(timer.elapsed() < 10000);
        QVERIFY(m_app->storage->getStringData("saved-movies").isEmpty());
        // The load says what went wrong, for the screens to tell the user.
        QFETCH(LoadProblem, problem);
        QVERIFY2(m_app->contentRepository->loadProblem() == problem, qPrintable(g_log.join(" | ")));
        // The peer recovers: the next request works.
        m_panel->server().clearFaults();
        // Starting a new load also clears the problem of the last one. Nothing was stored for the
        // movies, so the ten that follow can only come from the panel.
        m_app->contentRepository->startLoad(m_session);
        QVERIFY2(await(m_app->contentRepository->getContents(ContentsType::movie)).size() == 10,
                 qPrintable(g_log.join(" | ")));
        QCOMPARE(m_app->contentRepository->loadProblem(), LoadProblem::none);
        // The log was last emptied in init(), so this covers both the failed request and the one
        // that worked.
        for (const QString& line : g_log)
            QVERIFY2(!line.contains("s3cr3t") && !line.contains("alice"), qPrintable(line));
    }

    void otherFailuresOfALoad_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<LoadProblem>("problem");
        QTest::newRow("refused connection") << "refused" << LoadProblem::unreachable;
        QTest::newRow("an HTML page") << "html" << LoadProblem::unreadable;
        QTest::newRow("an element that is no object") << "element" << LoadProblem::unreadable;
        QTest::newRow("an empty list is no failure") << "empty" << LoadProblem::none;
    }
    void otherFailuresOfALoad() {
        QFETCH(QString, what);
        if (what == "refused") {
            // The server is destroyed at the end of this block, before load() runs. Its address is
            // then one where nothing listens, and the connection is refused.
            test_support::TestHttpServer gone;
            m_session.xtreamLoginUrl = gone.baseUrl() + "/player_api.php?username=a&password=b";
        } else if (what == "html") {
            m_panel->setList("get_live_streams", "<html><body>Suspended</body></html>");
        } else if (what == "element") {
            // A valid array whose elements are numbers. It passes as JSON and as a list, and is
            // turned down only when the elements are looked at.
            m_panel->setList("get_live_streams", "[1,2]");
        } else {
            m_panel->setList("get_live_streams", "[]");
        }
        const Load l = load();
        // Holds in each row, the empty list included; only the problem tells a failure from a
        // panel that has no channels.
        QVERIFY(l.channels.isEmpty());
        QTEST(m_app->contentRepository->loadProblem(), "problem");
    }

    // A refresh that fails (a stale date or Reload) keeps every stored list in the store and in
    // the load's result, says why, and leaves the refresh date alone so that the next start
    // tries again.
    void aFailedRefreshKeepsTheStoredLists_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("reload");
        QTest::addColumn<LoadProblem>("problem");
        QTest::newRow("stale, server down") << "down" << false << LoadProblem::unreachable;
        QTest::newRow("reload, server down") << "down" << true << LoadProblem::unreachable;
        QTest::newRow("reload, status 500") << "500" << true << LoadProblem::unreachable;
        QTest::newRow("stale, login refused") << "403" << false << LoadProblem::refused;
        QTest::newRow("reload, frozen") << "frozen" << true << LoadProblem::unreachable;
        QTest::newRow("reload, an HTML page") << "html" << true << LoadProblem::unreadable;
    }
    void aFailedRefreshKeepsTheStoredLists() {
        QFETCH(QString, panel);
        QFETCH(bool, reload);
        const Load first = load();
        QHash<QString, QByteArray> stored;
        for (const QString& key : kListKeys)
            stored[key] = m_app->storage->getBytesData(key);
        const QString before = m_now.addSecs(-3600LL * (reload ? 2 : 30)).toString("yyyy-MM-dd HH");
        m_app->storage->saveCoreData("saved-content-update-date", before);

        std::unique_ptr<test_support::TestHttpServer> broken;
        if (panel == "down") {
            m_session.xtreamLoginUrl = test_support::TestHttpServer().baseUrl() +
                                       "/player_api.php?username=alice&password=b";
        } else if (panel == "500" || panel == "403") {
            const int status = panel.toInt();
            broken = std::make_unique<test_support::TestHttpServer>([status](const auto&) {
                return test_support::HttpResponse{status, "text/html", "<html>no</html>"};
            });
            m_session.xtreamLoginUrl = broken->baseUrl() + "/player_api.php?username=a&password=b";
        }
        for (const QString& action : kListActions) {
            if (panel == "frozen")
                m_panel->server().setFault(action, Fault::NeverAnswer);
            else if (panel == "html")
                m_panel->setList(action, "<html><body>Service suspended</body></html>");
        }
        if (reload)
            m_app->contentRepository->refreshNextLoad();
        const int fetched = fetches();
        const Load l = load();
        if (panel == "frozen" || panel == "html")
            QCOMPARE(fetches() - fetched, 6);
        QTEST(m_app->contentRepository->loadProblem(), "problem");
        QVERIFY(m_app->contentRepository->keptStoredLists());
        QCOMPARE(l.movieCategories.size(), 7);
        QCOMPARE(l.seriesCategories.size(), 6);
        QCOMPARE(l.channelCategories.size(), first.channelCategories.size());
        QCOMPARE(l.movies.size(), 10);
        QCOMPARE(l.series.size(), 9);
        QCOMPARE(l.channels.size(), 10);
        for (const QString& key : kListKeys)
            QCOMPARE(m_app->storage->getBytesData(key), stored.value(key));
        QCOMPARE(m_app->storage->getCoreData("saved-content-update-date"), before);

        // The panel answers again: the next load refreshes at once and stores what it got.
        m_panel->server().clearFaults();
        m_panel->setList("get_live_streams",
                         R"([{"stream_id":1,"name":"Only","category_id":"1"}])");
        for (const QString& action : kListActions)
            if (action != "get_live_streams")
                m_panel->setList(action, stored.value(kListKeys.at(kListActions.indexOf(action))));
        m_session.xtreamLoginUrl =
            m_panel->baseUrl() + "/player_api.php?username=alice&password=" +
            QString::fromLatin1(QUrl::toPercentEncoding(XtreamPanel::kPassword));
        const int again = fetches();
        const Load fresh = load();
        if (!reload)
            QCOMPARE(fetches() - again, 6);
        else
            QCOMPARE(fetches() - again, 0); // two hours old: no refresh is due
        if (!reload) {
            QCOMPARE(fresh.channels.size(), 1);
            QCOMPARE(m_app->contentRepository->loadProblem(), LoadProblem::none);
            QVERIFY(!m_app->contentRepository->keptStoredLists());
            QCOMPARE(m_app->storage->getCoreData("saved-content-update-date"),
                     m_now.toString("yyyy-MM-dd HH"));
        }
    }

    // Reload fetches every list however fresh the stored ones are, and only that once.
    void aReloadFetchesEveryListAnew() {
        load();
        const int fetched = fetches();
        m_app->contentRepository->refreshNextLoad();
        m_panel->setList("get_vod_streams", R"([{"stream_id":7,"name":"New","category_id":"1"}])");
        const Load reloaded = load();
        QCOMPARE(fetches() - fetched, 6);
        QCOMPARE(reloaded.movies.size(), 1);
        QVERIFY(m_app->storage->getStringData("saved-movies").contains("\"New\""));
        QVERIFY(!m_app->contentRepository->keptStoredLists());
        load();
        QCOMPARE(fetches() - fetched, 6);
    }

    // A stored list that cannot be read (stored by something else as a blob, a number, or
    // text that is no list) is reported like an unreadable answer, while the other five lists
    // load; Reload fetches it anew and stores text in its place.
    void unreadableStoredLists_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("value");
        for (int i = 0; i < kListKeys.size(); ++i) {
            const QByteArray key = kListKeys.at(i).toUtf8();
            QTest::addRow("%s as a blob", key.constData()) << i << "blob" << QByteArray("[{}]");
            QTest::addRow("%s as an integer", key.constData())
                << i << "integer" << QByteArray("42");
            QTest::addRow("%s as garbage", key.constData()) << i << "text" << QByteArray("\x01[{");
        }
    }
    void unreadableStoredLists() {
        QFETCH(int, list);
        QFETCH(QString, type);
        QFETCH(QByteArray, value);
        const Load first = load();
        m_app->storage->flush();
        m_app->storage->closeDataStorage(m_playlistId);
        {
            StoreFile file(StorageRepository::storeFolder() + '/' +
                           KeyValueStore::fileName(StorageRepository::setBoxName(m_playlistId)));
            file.setTyped(kListKeys.at(list).toUtf8().constData(), type, value);
        }
        QVERIFY(await(m_app->storage->initDataStroage(m_playlistId)));
        const int fetched = fetches();
        const Load l = load();
        QCOMPARE(fetches(), fetched);
        QCOMPARE(m_app->contentRepository->loadProblem(), LoadProblem::unreadable);
        const QList<qsizetype> sizes = {
            l.movieCategories.size(), l.seriesCategories.size(), l.channelCategories.size(),
            l.movies.size(),          l.series.size(),           l.channels.size()};
        const QList<qsizetype> full = {first.movieCategories.size(),
                                       first.seriesCategories.size(),
                                       first.channelCategories.size(),
                                       10,
                                       9,
                                       10};
        for (int i = 0; i < sizes.size(); ++i) {
            if (i == list)
                QVERIFY2(sizes.at(i) == 0, qPrintable(kListKeys.at(i)));
            else
                QVERIFY2(sizes.at(i) == full.at(i), qPrintable(kListKeys.at(i)));
        }

        m_app->contentRepository->refreshNextLoad();
        const Load reloaded = load();
        QCOMPARE(fetches() - fetched, 6);
        QCOMPARE(m_app->contentRepository->loadProblem(), LoadProblem::none);
        QCOMPARE(reloaded.movies.size(), 10);
        QCOMPARE(reloaded.channels.size(), 10);
        QVERIFY(m_app->storage->getStringData(kListKeys.at(list)).startsWith('['));
    }

    // A playlist file's download says what went wrong; a refresh that fails keeps the stored
    // playlist, and an error page is never stored as one.
    void playlistDownloadsSayWhy_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<LoadProblem>("problem");
        QTest::newRow("refused") << 403 << QByteArray("no") << LoadProblem::refused;
        QTest::newRow("unauthorised") << 401 << QByteArray("no") << LoadProblem::refused;
        QTest::newRow("not found") << 404 << QByteArray("gone") << LoadProblem::notFound;
        QTest::newRow("server error") << 503 << QByteArray("busy") << LoadProblem::unreachable;
        QTest::newRow("an HTML page")
            << 200 << QByteArray("<html>Welcome</html>") << LoadProblem::notPlaylist;
        QTest::newRow("down") << 0 << QByteArray() << LoadProblem::unreachable;
    }
    void playlistDownloadsSayWhy() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        test_support::TestHttpServer host([status, body](const auto&) {
            return test_support::HttpResponse{status, "text/html", body};
        });
        const QString address = status == 0 ? test_support::TestHttpServer().baseUrl() + "/list.m3u"
                                            : host.baseUrl() + "/list.m3u";
        m_app->contentRepository->startLoad(m_session);
        const auto first = await(m_app->contentRepository->parseM3U(address));
        QTEST(m_app->contentRepository->loadProblem(), "problem");
        QVERIFY(!first || first->channels.isEmpty());
        QVERIFY(m_app->storage->getStringData("saved-m3u-data").isEmpty());

        const QByteArray playlist =
            test_support::peerFixture("m3u/channels.m3u").replace("{{base}}", "http://127.0.0.1:9");
        m_app->storage->saveBytesData("saved-m3u-data", playlist);
        m_app->contentRepository->startLoad(m_session);
        const auto storedLists = await(m_app->contentRepository->parseM3U(address));
        QVERIFY(storedLists && !storedLists->channels.isEmpty());
        m_app->contentRepository->refreshNextLoad();
        m_app->contentRepository->startLoad(m_session);
        const auto kept = await(m_app->contentRepository->parseM3U(address));
        QVERIFY(kept);
        QCOMPARE(kept->channels.size(), storedLists->channels.size());
        QTEST(m_app->contentRepository->loadProblem(), "problem");
        QVERIFY(m_app->contentRepository->keptStoredLists());
        QCOMPARE(m_app->storage->getBytesData("saved-m3u-data"), playlist);
    }

    // The answers of one load together stay under its budget: once the lists fetched so far
    // hold most of it, an answer without end is cut at what is left, not at its own cap.
    void aLoadHoldsAtMostItsBudget() {
        constexpr qint64 MiB = 1024 * 1024;
        ContentRepository::RequestLimits limits = testLimits();
        // Raised from 8 MiB, which would already reject the lists of 12 MiB below. With 96 MiB for
        // one list, only the load's 32 MiB can stop the endless answer: 32 - 12 - 12 leaves 8.
        limits.maxListBytes = 96 * MiB;
        limits.maxLoadBytes = 32 * MiB;
        limits.inactivity = 5s;
        m_app->contentRepository->setRequestLimits(limits);
        m_panel->setList("get_vod_streams", bigList(12 * MiB));
        m_panel->setList("get_series", bigList(12 * MiB, "series_id"));
        m_panel->server().setFault("get_live_streams", Fault::Endless);
        const Load l = load();
        QVERIFY(l.movies.size() > 1000);
        QVERIFY(l.series.size() > 1000);
        QVERIFY(l.channels.isEmpty());
        QCOMPARE(m_app->contentRepository->loadProblem(), LoadProblem::tooLarge);
        // About 8 MiB were left for the endless answer; its own cap is 96 MiB. (What the server
        // counts as sent includes what the sockets held when the client stopped reading.)
        const qint64 sent = m_panel->server().endlessBytesSent();
        // 48 MiB lies between the 8 that were left and the 96 of the list's own cap, so staying
        // below it shows that the budget made the cut.
        QVERIFY2(sent < 48 * MiB, qPrintable(QString("%1 MiB sent").arg(sent / MiB)));
        // A new load has its whole budget again.
        m_panel->server().clearFaults();
        // Period 0 makes the load fetch again instead of reading the stored lists. A budget
        // carried over from the first load would have no room for these answers.
        m_app->storage->saveCoreData("content-update-period", "0");
        QCOMPARE(load().channels.size(), 10);
    }

    // No overall deadline for big answers on slow links: a steady download completes however
    // long it takes, while a drip ends once the grace period has passed.
    void slowAnswersAreJudgedByTheirPace_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("completes");
        // 100 KiB at 20 KiB/s take 5 s, longer than both the inactivity limit and the grace period
        // of 2 s, but well above the minimum of 4 KiB/s.
        QTest::newRow("steady at 20 KiB/s for 5 s") << Fault::SteadyDrip << true;
        QTest::newRow("a drip of 10 bytes a second") << Fault::SlowDrip << false;
    }
    void slowAnswersAreJudgedByTheirPace() {
        QFETCH(Fault, fault);
        QFETCH(bool, completes);
        m_panel->setList("get_vod_streams", bigList(100 * 1024));
        m_panel->server().setFault("get_vod_streams", fault);
        m_app->contentRepository->startLoad(m_session);
        QElapsedTimer timer;
        timer.start();
        const ContentList movies =
            await(m_app->contentRepository->getContents(ContentsType::movie));
        QCOMPARE(!movies.isEmpty(), completes);
        QCOMPARE(m_app->contentRepository->loadProblem(),
                 completes ? LoadProblem::none : LoadProblem::unreachable);
        // Only the drip has to end early; the steady download gets no upper bound, as its length
        // is not what is judged.
        if (!completes)
            QVERIFY(timer.elapsed() < 10000);
    }

    // A list read from the store is not written back (a big panel's lists are tens of MB):
    // only a fetched non-empty array is stored.
    void aCacheHitWritesNothing() {
        load();
        // The rows must be on disk before StoreFile changes them, since its UPDATE does not create
        // any.
        m_app->storage->flush();
        StoreFile file(StorageRepository::storeFolder() + '/' +
                       KeyValueStore::fileName(StorageRepository::setBoxName(m_playlistId)));
        const QByteArray marker = "[{\"written\":\"behind the back of the program\"}]";
        for (const QString& key : kListKeys)
            file.set(key.toUtf8().constData(), marker);
        const int fetched = fetches();
        const Load cached = load();
        QCOMPARE(fetches(), fetched);
        // The marker holds a single element, so ten movies show that the list came from memory and
        // not from the changed file.
        QCOMPARE(cached.movies.size(), 10);
        QCOMPARE(cached.channels.size(), 10);
        // Pushes out any write still waiting. Without it a wrongly queued write could miss the
        // comparison below.
        m_app->storage->flush();
        for (const QString& key : kListKeys)
            QCOMPARE(file.get(key.toUtf8().constData()), marker);
        // A refresh stores what it fetched.
        m_app->storage->saveCoreData("content-update-period", "0");
        load();
        m_app->storage->flush();
        for (const QString& key : kListKeys)
            QCOMPARE(file.get(key.toUtf8().constData()), m_app->storage->getBytesData(key));
    }

    void programmeGuideAndDetails() {
        const QDateTime now = QDateTime::currentDateTime();
        // The listings below are placed around the real time, so the fixed clock of 2024 would
        // find no programme running.
        m_app->contentRepository->setClock([] { return QDateTime::currentDateTime(); });
        m_panel->setPrograms("7",
                             QJsonArray{XtreamPanel::listing("ch7", "Early", now.addSecs(-7200),
                                                             now.addSecs(-3600), "d", true),
                                        XtreamPanel::listing("ch7", "News", now.addSecs(-1800),
                                                             now.addSecs(1800), "d", false)});
        const auto guide = await(m_app->contentRepository->getPrograms("7"));
        QVERIFY(guide);
        QCOMPARE(guide->programs.size(), 2);
        // Early ended an hour ago and News runs from 30 minutes ago to 30 minutes ahead, so the
        // second entry is the current one.
        QCOMPARE(guide->currentProgram, guide->programs[1]);
        // With the second argument set one of the two programmes is left, and Early is the only
        // one listed with true as its last value. A current programme is reported all the same.
        const auto reply = await(m_app->contentRepository->getPrograms("7", true));
        QCOMPARE(reply->programs.size(), 1);
        QVERIFY(reply->currentProgram);

        const JsonDocument details =
            await(m_app->contentRepository->getDetails(ContentsType::series, "201"));
        QVERIFY(details.isObject());
        QVERIFY(details.root()["episodes"].is_object() || details.root()["episodes"].is_array());
        m_panel->server().setFault("get_vod_info", Fault::Status500);
        // A failed request gives an invalid document, which callers can test for before reading
        // it.
        QVERIFY(!await(m_app->contentRepository->getDetails(ContentsType::movie, "101")).isValid());
    }

    void clearingEmptiesTheCache() {
        load();
        // load() does not write this key, so it is filled by hand to show that clearing covers the
        // playlist text as well.
        m_app->storage->saveStringData("saved-m3u-data", "#EXTM3U");
        await(m_app->contentRepository->clearLocalContentsData());
        for (const QString& key : kListKeys + QStringList{"saved-m3u-data"})
            QCOMPARE(m_app->storage->getStringData(key), QString());
        // Clearing leaves the update date as the load saved it.
        QCOMPARE(m_app->storage->getCoreData("saved-content-update-date"),
                 QString("2024-05-01 14"));
    }

    void m3uIsDownloadedOnce() {
        test_support::M3uHost host;
        const QString address = host.baseUrl() + "/playlist.m3u";
        const auto first = await(m_app->contentRepository->parseM3U(address));
        QVERIFY(first);
        QVERIFY(!first->channels.isEmpty());
        QVERIFY(!m_app->storage->getStringData("saved-m3u-data").isEmpty());
        const auto second = await(m_app->contentRepository->parseM3U(address));
        // Still one request after two calls: the second result was built from the stored text.
        QCOMPARE(host.count("/playlist.m3u"), 1);
        QCOMPARE(second->channels.size(), first->channels.size());

        // Emptied so that the stored playlist cannot answer for the addresses that follow.
        m_app->storage->saveStringData("saved-m3u-data", "");
        QVERIFY(!await(m_app->contentRepository->parseM3U(host.baseUrl() + "/missing.m3u")));
        QVERIFY(m_app->storage->getStringData("saved-m3u-data").isEmpty());
        // An address that names a local file gives no result, just as a missing playlist does.
        QVERIFY(!await(m_app->contentRepository->parseM3U("file:///etc/hostname")));
    }

    void castLists() {
        test_support::TmdbStub tmdb("tmdb-key");
        // Has to be set before the first request, so that it goes to the stub.
        appSettings().tmdbApiUrl = tmdb.baseUrl();
        appSettings().tmdbImageUrl = "https://img.example";
        appGlobals().device.tmdbKey = "tmdb-key";
        const auto cast = await(m_app->contentRepository->getCasts("550"));
        QVERIFY(!cast.isEmpty());
        QVERIFY(cast.first()->icon.startsWith("https://img.example/t/p/w220_and_h330_face"));
        QVERIFY(!await(m_app->contentRepository->getMoviesOfCast("819")).isEmpty());
        QVERIFY(await(m_app->contentRepository->getCasts("")).isEmpty());
        // An answer without a "cast" field and one with an empty list both give an empty result,
        // so callers need no separate error case.
        tmdb.setMovieCredits(551, R"({"id":551})");
        QVERIFY(await(m_app->contentRepository->getCasts("551")).isEmpty());
        tmdb.setMovieCredits(552, R"({"id":552,"cast":[]})");
        QVERIFY(await(m_app->contentRepository->getCasts("552")).isEmpty());
        appGlobals().device.tmdbKey = "wrong";
        // The same id gave a cast above, so the empty result is due to the changed key and shows
        // that the earlier answer is not reused.
        QVERIFY(await(m_app->contentRepository->getCasts("550")).isEmpty());
    }
};

// Runs the tests with a QCoreApplication, which supplies the event loop for network replies
// without needing a display. The moc file is included below because the Q_OBJECT class is defined
// in this source file.
QTEST_GUILESS_MAIN(TestContentRepository)
#include "tst_content_repository.moc"
