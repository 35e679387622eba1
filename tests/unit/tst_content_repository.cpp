#include "repositories/content_repository.h"
#include "repositories/storage_repository.h"
#include "shared/app_globals.h"
#include "shared/app_settings.h"
#include "support/app_fixture.h"
#include "support/fake_peers.h"
#include "support/test_support.h"

#include <QtTest>

using test_support::await;
using test_support::Fault;
using test_support::XtreamPanel;

namespace {

// Every log line written while a test runs, to check that no account leaks into them.
QStringList g_log;
void recordLog(QtMsgType, const QMessageLogContext&, const QString& message) {
    g_log << message;
}

const QStringList kListActions = {"get_vod_categories",  "get_series_categories",
                                  "get_live_categories", "get_vod_streams",
                                  "get_series",          "get_live_streams"};
const QStringList kListKeys = {
    "saved-movie-categories", "saved-series-categories", "saved-channel-categories", "saved-movies",
    "saved-series",           "saved-channels"};

struct Load {
    CategoryList movieCategories, seriesCategories, channelCategories;
    ContentList movies, series;
    ChannelList channels;
};

} // namespace

Q_DECLARE_METATYPE(Fault)

class TestContentRepository : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_app;
    std::unique_ptr<XtreamPanel> m_panel;
    PlaylistSession m_session;
    QDateTime m_now;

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
    int fetches() const {
        int n = 0;
        for (const QString& a : kListActions)
            n += m_panel->count(a);
        return n;
    }

private slots:
    void initTestCase() { qInstallMessageHandler(recordLog); }
    void cleanupTestCase() { qInstallMessageHandler(nullptr); }

    void cleanup() { m_app.reset(); }
    void init() {
        m_app = std::make_unique<test_support::AppFixture>();
        m_app->storage->saveCoreData("saved-content-update-date", "");
        m_app->storage->saveCoreData("content-update-period", "");
        m_panel = std::make_unique<XtreamPanel>();
        m_session = PlaylistSession();
        m_session.xtreamLoginUrl =
            m_panel->baseUrl() + "/player_api.php?username=alice&password=" +
            QString::fromLatin1(QUrl::toPercentEncoding(XtreamPanel::kPassword));
        m_app->contentRepository->startLoad(m_session);
        m_app->contentRepository->setRequestLimits(std::chrono::milliseconds(800),
                                                   std::chrono::seconds(3), 8 * 1024 * 1024);
        m_now = QDateTime(QDate(2024, 5, 1), QTime(14, 20));
        m_app->contentRepository->setClock([this] { return m_now; });
        g_log.clear();
    }

    void firstStartFetchesEverythingAndKeepsIt() {
        const Load l = load();
        QCOMPARE(fetches(), 6);
        QCOMPARE(m_app->storage->getCoreData("saved-content-update-date"),
                 QString("2024-05-01 14"));
        QCOMPARE(l.movieCategories.first()->id, QString("continue-watching"));
        QCOMPARE(l.movieCategories.size(), 4 + 3);
        QCOMPARE(l.movies.size(), 10);
        QCOMPARE(l.series.size(), 9);
        QCOMPARE(l.channels.size(), 10);
        for (const QString& key : kListKeys)
            QVERIFY2(m_app->storage->getStringData(key).startsWith('['), qPrintable(key));
        const auto agents = m_panel->server().requests();
        QVERIFY(std::all_of(agents.begin(), agents.end(), [](const auto& r) {
            return r.headers.value("user-agent") == "Velmora";
        }));
    }

    void refreshPeriods_data() {
        QTest::addColumn<QString>("period");
        QTest::addColumn<int>("ageHours"); // of the saved date at the second load
        QTest::addColumn<int>("fetchesOfSecondLoad");
        QTest::newRow("period 1, 25 hours old: all six") << "1" << 25 << 6;
        QTest::newRow("period 1, an hour old: none") << "1" << 1 << 0;
        QTest::newRow("period 2, 30 hours old: none") << "2" << 30 << 0;
        QTest::newRow("period 0: always") << "0" << 0 << 6;
        QTest::newRow("a date in the future: never, even with period 0") << "0" << -5 << 0;
    }
    void refreshPeriods() {
        QFETCH(QString, period);
        QFETCH(int, ageHours);
        QFETCH(int, fetchesOfSecondLoad);
        load();
        m_app->storage->saveCoreData("content-update-period", period);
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
            m_now = m_now.addSecs(3600);
            const int again = fetches();
            load();
            QCOMPARE(fetches() - again, period == "0" ? 6 : 0);
        }
    }

    void anEmptyAnswerKeepsTheStoredList() {
        load();
        const QString stored = m_app->storage->getStringData("saved-series");
        m_app->storage->saveCoreData("content-update-period", "0");
        m_panel->setList("get_series", "[]");
        const Load l = load();
        QVERIFY(l.series.isEmpty());
        QCOMPARE(m_app->storage->getStringData("saved-series"), stored);
        QCOMPARE(l.seriesCategories.size(), 3 + 3);
    }

    void answerShapes() {
        m_panel->server().setFault("get_vod_categories", Fault::TextPlain);
        m_panel->server().setFault("get_live_streams", Fault::TextPlain);
        m_panel->server().setFault("get_series", Fault::ObjectInsteadOfArray);
        const Load l = load();
        QCOMPARE(l.movieCategories.size(), 7); // JSON sent as text is read for these
        QVERIFY(l.channels.isEmpty());         // but not for the channel list
        QVERIFY(l.series.isEmpty());
        QVERIFY(m_app->storage->getStringData("saved-series").isEmpty());
    }

    void faultsGiveEmptyResults_data() {
        QTest::addColumn<Fault>("fault");
        QTest::newRow("status 500") << Fault::Status500;
        QTest::newRow("never answering") << Fault::NeverAnswer;
        QTest::newRow("slow drip") << Fault::SlowDrip;
        QTest::newRow("truncated") << Fault::Truncated;
        QTest::newRow("over the size cap") << Fault::Oversize;
        QTest::newRow("object for an array") << Fault::ObjectInsteadOfArray;
    }
    void faultsGiveEmptyResults() {
        QFETCH(Fault, fault);
        m_panel->server().setFault("get_vod_streams", fault);
        QElapsedTimer timer;
        timer.start();
        m_app->contentRepository->startLoad(m_session);
        QVERIFY(await(m_app->contentRepository->getContents(ContentsType::movie)).isEmpty());
        QVERIFY(timer.elapsed() < 10000);
        QVERIFY(m_app->storage->getStringData("saved-movies").isEmpty());
        // The peer recovers: the next request works.
        m_panel->server().clearFaults();
        m_app->contentRepository->startLoad(m_session);
        QCOMPARE(await(m_app->contentRepository->getContents(ContentsType::movie)).size(), 10);
        for (const QString& line : g_log)
            QVERIFY2(!line.contains("s3cr3t") && !line.contains("alice"), qPrintable(line));
    }

    void programmeGuideAndDetails() {
        const QDateTime now = QDateTime::currentDateTime();
        m_app->contentRepository->setClock([] { return QDateTime::currentDateTime(); });
        m_panel->setPrograms("7",
                             QJsonArray{XtreamPanel::listing("ch7", "Early", now.addSecs(-7200),
                                                             now.addSecs(-3600), "d", true),
                                        XtreamPanel::listing("ch7", "News", now.addSecs(-1800),
                                                             now.addSecs(1800), "d", false)});
        const auto guide = await(m_app->contentRepository->getPrograms("7"));
        QVERIFY(guide);
        QCOMPARE(guide->programs.size(), 2);
        QCOMPARE(guide->currentProgram, guide->programs[1]);
        const auto reply = await(m_app->contentRepository->getPrograms("7", true));
        QCOMPARE(reply->programs.size(), 1);
        QVERIFY(reply->currentProgram);

        const JsonDocument details =
            await(m_app->contentRepository->getDetails(ContentsType::series, "201"));
        QVERIFY(details.isObject());
        QVERIFY(details.root()["episodes"].is_object() || details.root()["episodes"].is_array());
        m_panel->server().setFault("get_vod_info", Fault::Status500);
        QVERIFY(!await(m_app->contentRepository->getDetails(ContentsType::movie, "101")).isValid());
    }

    void clearingEmptiesTheCache() {
        load();
        m_app->storage->saveStringData("saved-m3u-data", "#EXTM3U");
        await(m_app->contentRepository->clearLocalContentsData());
        for (const QString& key : kListKeys + QStringList{"saved-m3u-data"})
            QCOMPARE(m_app->storage->getStringData(key), QString());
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
        QCOMPARE(host.count("/playlist.m3u"), 1);
        QCOMPARE(second->channels.size(), first->channels.size());

        m_app->storage->saveStringData("saved-m3u-data", "");
        QVERIFY(!await(m_app->contentRepository->parseM3U(host.baseUrl() + "/missing.m3u")));
        QVERIFY(m_app->storage->getStringData("saved-m3u-data").isEmpty());
        QVERIFY(!await(m_app->contentRepository->parseM3U("file:///etc/hostname")));
    }

    void castLists() {
        test_support::TmdbStub tmdb("tmdb-key");
        appSettings().tmdbApiUrl = tmdb.baseUrl();
        appSettings().tmdbImageUrl = "https://img.example";
        appGlobals().device.tmdbKey = "tmdb-key";
        const auto cast = await(m_app->contentRepository->getCasts("550"));
        QVERIFY(!cast.isEmpty());
        QVERIFY(cast.first()->icon.startsWith("https://img.example/t/p/w220_and_h330_face"));
        QVERIFY(!await(m_app->contentRepository->getMoviesOfCast("819")).isEmpty());
        QVERIFY(await(m_app->contentRepository->getCasts("")).isEmpty());
        tmdb.setMovieCredits(551, R"({"id":551})");
        QVERIFY(await(m_app->contentRepository->getCasts("551")).isEmpty());
        tmdb.setMovieCredits(552, R"({"id":552,"cast":[]})");
        QVERIFY(await(m_app->contentRepository->getCasts("552")).isEmpty());
        appGlobals().device.tmdbKey = "wrong";
        QVERIFY(await(m_app->contentRepository->getCasts("550")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestContentRepository)
#include "tst_content_repository.moc"
