#include "blocs/content/content_bloc.h"
#include "blocs/guide/guide_flow.h"
#include "repositories/content_repository.h"
#include "repositories/guide_store.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/store_keys.h"
#include "support/app_fixture.h"
#include "support/fake_peers.h"
#include "support/test_http_server.h"
#include "support/test_support.h"
#include "views/lists/now_next_cache.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QtTest>

#include <ctime>

namespace {

// 2027-03-28 01:00 UTC and 2027-10-31 01:00 UTC: Berlin's clocks go forward (02:00 CET ->
// 03:00 CEST) and back (03:00 CEST -> 02:00 CET).
constexpr qint64 kSpring = 1'806'195'600;
constexpr qint64 kAutumn = 1'824'944'400;

// Written as a German guide writes them, each time in the offset of its own moment.
const QByteArray kGuide = R"(<?xml version="1.0" encoding="UTF-8"?>
<tv>
<channel id="de.tv"><display-name>Erstes</display-name></channel>
<programme start="20270328013000 +0100" stop="20270328033000 +0200" channel="de.tv"><title>Spring one</title></programme>
<programme start="20270328033000 +0200" stop="20270328043000 +0200" channel="de.tv"><title>Spring two</title></programme>
<programme start="20270328043000 +0200" stop="20270328053000 +0200" channel="de.tv"><title>Spring three</title></programme>
<programme start="20271031023000 +0200" stop="20271031023000 +0100" channel="de.tv"><title>Autumn one</title></programme>
<programme start="20271031023000 +0100" stop="20271031033000 +0100" channel="de.tv"><title>Autumn two</title></programme>
<programme start="20271031033000 +0100" stop="20271031043000 +0100" channel="de.tv"><title>Autumn three</title></programme>
</tv>
)";

} // namespace

// Programme times of a guide that spans both of Berlin's daylight-saving changes, read through
// the program's services from 127.0.0.1, as the channel rows and the channel page's excerpt
// show them in the 24-hour format: local time on either side of the change, with the M3U's
// tvg-shift (the entry's over the header's) and the user's offset each applied once.
class TestGuideLocalTimes : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_fx;
    test_support::M3uHost m_host;
    int m_lists = 0;

private slots:
    void initTestCase() {
        QCOMPARE(QDateTime::fromSecsSinceEpoch(kSpring).toString("HH:mm"), QString("03:00"));
        QCOMPARE(QDateTime::fromSecsSinceEpoch(kAutumn).toString("HH:mm"), QString("02:00"));
        test_support::installEnglishCatalogue();
        m_host.setPlaylist("/guide.xml", kGuide);
        m_fx = std::make_unique<test_support::AppFixture>();
        m_fx->storage->set(store_keys::TIME_FORMAT, QString("24-hour"));
        // The guide's window is taken from the clock: these days lie ahead, within a year.
        m_fx->storage->set(store_keys::GUIDE_DAYS_BACK, 400);
        m_fx->storage->set(store_keys::GUIDE_DAYS_AHEAD, 400);
    }
    void cleanupTestCase() { m_fx.reset(); }

    void localTimes_data() {
        QTest::addColumn<QByteArray>("headerShift"); // the #EXTM3U line's tvg-shift, "" for none
        QTest::addColumn<QByteArray>("entryShift");  // the entry's
        QTest::addColumn<int>("offsetMinutes");      // the user's
        QTest::addColumn<qint64>("at");
        QTest::addColumn<QString>("nowTitle");
        QTest::addColumn<QString>("nowStart"); // the row's and the excerpt's local times
        QTest::addColumn<QString>("nextStart");
        QTest::addColumn<QString>("afterStart"); // the excerpt's third programme

        QTest::newRow("spring, as written")
            << QByteArray() << QByteArray() << 0 << kSpring << "Spring one"
            << "01:30"
            << "03:30"
            << "04:30";
        QTest::newRow("spring, header shift")
            << QByteArray("1") << QByteArray() << 0 << kSpring + 3600 << "Spring one"
            << "03:30"
            << "04:30"
            << "05:30";
        QTest::newRow("spring, the entry's shift over the header's")
            << QByteArray("2") << QByteArray("1") << 0 << kSpring + 3600 << "Spring one"
            << "03:30"
            << "04:30"
            << "05:30";
        QTest::newRow("spring, negative half hour")
            << QByteArray() << QByteArray("-0.5") << 0 << kSpring - 1800 << "Spring one"
            << "01:00"
            << "03:00"
            << "04:00";
        QTest::newRow("spring, the user's offset")
            << QByteArray() << QByteArray() << 60 << kSpring + 3600 << "Spring one"
            << "03:30"
            << "04:30"
            << "05:30";
        QTest::newRow("spring, header shift undone by the user's offset")
            << QByteArray("1") << QByteArray() << -60 << kSpring << "Spring one"
            << "01:30"
            << "03:30"
            << "04:30";
        QTest::newRow("spring, fractional entry shift and the user's offset")
            << QByteArray("-3") << QByteArray("1.5") << 30 << kSpring + 7200 << "Spring one"
            << "04:30"
            << "05:30"
            << "06:30";
        // The hour from 02:00 to 03:00 comes twice: both programmes begin at "02:30".
        QTest::newRow("autumn, as written")
            << QByteArray() << QByteArray() << 0 << kAutumn << "Autumn one"
            << "02:30"
            << "02:30"
            << "03:30";
        QTest::newRow("autumn, negative shift")
            << QByteArray() << QByteArray("-1") << 0 << kAutumn - 3600 << "Autumn one"
            << "01:30"
            << "02:30"
            << "02:30";
        QTest::newRow("autumn, the user's offset back")
            << QByteArray() << QByteArray() << -60 << kAutumn - 3600 << "Autumn one"
            << "01:30"
            << "02:30"
            << "02:30";
    }
    void localTimes() {
        QFETCH(QByteArray, headerShift);
        QFETCH(QByteArray, entryShift);
        QFETCH(int, offsetMinutes);
        QFETCH(qint64, at);
        QFETCH(QString, nowTitle);
        QFETCH(QString, nowStart);
        QFETCH(QString, nextStart);
        QFETCH(QString, afterStart);

        QByteArray playlist = "#EXTM3U x-tvg-url=\"" + m_host.url("/guide.xml").toUtf8() + "\"";
        if (!headerShift.isEmpty())
            playlist += " tvg-shift=\"" + headerShift + "\"";
        playlist += "\n#EXTINF:-1 tvg-id=\"de.tv\"";
        if (!entryShift.isEmpty())
            playlist += " tvg-shift=\"" + entryShift + "\"";
        playlist += ",Das Erste\nhttp://127.0.0.1:1/1.ts\n";
        const QString path = QStringLiteral("/list%1.m3u").arg(++m_lists);
        m_host.setPlaylist(path, playlist);

        // A playlist of its own per row: the content and the user's offset are kept per
        // playlist.
        m_fx->storage->set(store_keys::RECENT_PLAYLIST_ID, QStringLiteral("times%1").arg(m_lists));
        GuideFlow* flow = m_fx->graph->guideFlow();
        test_support::updateSession([](PlaylistSession& s) { s.isM3uPlaylist = true; });
        // The last row's playlist stays loaded until this one is: wait for this one's reads.
        QSignalSpy ended(flow, &GuideFlow::idleChanged);
        m_fx->contentRepository->refreshNextLoad(); // not the playlist the last row stored
        m_fx->content->loadContents(m_host.url(path));
        QVERIFY(QTest::qWaitFor(
            [&] {
                return !ended.isEmpty() &&
                       m_fx->content->state().status == ContentProcessStatus::LOADED &&
                       flow->store() && !flow->busy();
            },
            15000));
        QVERIFY(flow->store()->hasGuide(m_fx->content->state().channels.first()->id.toString()));
        flow->setOffsetMinutes(offsetMinutes);
        QCOMPARE(flow->offsetMinutes(), offsetMinutes);
        const QString key = m_fx->content->state().channels.first()->id.toString();

        // The channel row: what is on and when the next begins.
        NowNextCache rows([flow] { return flow->store(); }, m_fx->util.get(),
                          TimerSource::system());
        rows.setClock([at] { return at; });
        auto entry = [&] {
            rows.invalidate();
            return rows.entry(key, [&] { return QStringList{key}; });
        };
        // The mapping follows the new channels and offset on a worker: wait for it to land.
        QTRY_COMPARE(entry().nowTitle + " " + rows.timeText(entry().nowStart),
                     nowTitle + " " + nowStart);
        QCOMPARE(rows.timeText(entry().nextStart), nextStart);

        // The channel page's excerpt: the programme on air and the ones after it.
        const auto excerpt = flow->store()->programmes(key, at, at + 6 * 3600, 3);
        QCOMPARE(excerpt.size(), 3);
        QCOMPARE(excerpt.at(0)->title, nowTitle);
        QStringList starts;
        for (const auto& p : excerpt)
            starts << UtilRepository::formatDateTime(QDateTime::fromSecsSinceEpoch(p->startTime),
                                                     m_fx->util->getTimeFormat());
        QCOMPARE(starts, (QStringList{nowStart, nextStart, afterStart}));
    }

    // The user moves the offset while the guide is still being downloaded: the read, which
    // began with the old offset, must not put it back when it ends.
    void offsetChangedDuringARead() {
        int guideRequests = 0;
        test_support::TestHttpServer host([&](const test_support::HttpRequest& request) {
            if (request.path == "/slow.xml") {
                ++guideRequests;
                return test_support::HttpResponse{
                    200, "application/xml", kGuide, test_support::Fault::None, {}, false, 1500};
            }
            return test_support::HttpResponse{
                200,
                "audio/x-mpegurl",
                "#EXTM3U x-tvg-url=\"" + host.baseUrl().toUtf8() +
                    "/slow.xml\"\n#EXTINF:-1 tvg-id=\"de.tv\",Das Erste\nhttp://127.0.0.1:1/1.ts\n",
                test_support::Fault::None,
                {}};
        });
        m_fx->storage->set(store_keys::RECENT_PLAYLIST_ID, QStringLiteral("slow"));
        GuideFlow* flow = m_fx->graph->guideFlow();
        m_fx->contentRepository->refreshNextLoad();
        test_support::updateSession([](PlaylistSession& s) { s.isM3uPlaylist = true; });
        m_fx->content->loadContents(host.baseUrl() + "/slow.m3u");
        QVERIFY(QTest::qWaitFor([&] { return guideRequests == 1 && flow->busy(); }, 15000));
        flow->setOffsetMinutes(60);
        QVERIFY(QTest::qWaitFor([&] { return !flow->busy(); }, 15000));
        const QString key = m_fx->content->state().channels.first()->id.toString();
        NowNextCache rows([flow] { return flow->store(); }, m_fx->util.get(),
                          TimerSource::system());
        rows.setClock([] { return kSpring + 3600; });
        auto entry = [&] {
            rows.invalidate();
            return rows.entry(key, [&] { return QStringList{key}; });
        };
        QTRY_COMPARE(entry().nowTitle + " " + rows.timeText(entry().nowStart),
                     QString("Spring one 03:30"));
        // And it stays so: no mapping of the old offset lands later.
        QTest::qWait(300);
        QCOMPARE(entry().nowTitle + " " + rows.timeText(entry().nowStart),
                 QString("Spring one 03:30"));
    }
};

int main(int argc, char* argv[]) {
    // A fixed zone with daylight saving, before anything reads the local time.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QCoreApplication app(argc, argv);
    TestGuideLocalTimes test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guide_local_times.moc"
