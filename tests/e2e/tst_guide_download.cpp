#include "app/service_graph.h"
#include "blocs/content/content_bloc.h"
#include "blocs/guide/guide_flow.h"
#include "models/xmltv_records.h"
#include "repositories/guide_store.h"
#include "repositories/storage_repository.h"
#include "shared/store_keys.h"
#include "support/app_fixture.h"
#include "support/dev_services_process.h"
#include "support/fake_peers.h"
#include "support/test_http_server.h"
#include "support/test_support.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

using test_support::Fault;
using test_support::HttpRequest;
using test_support::HttpResponse;
using test_support::TestHttpServer;

namespace {

const QString kPlaylistId = QStringLiteral("guide-e2e");

QByteArray gzip(const QByteArray& data) {
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&z, uLong(data.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

// "20270103120000 +0100": the time in a zone an hour east of UTC, as guides write them.
QByteArray stamp(qint64 utc) {
    return QDateTime::fromSecsSinceEpoch(utc + 3600, Qt::UTC)
               .toString("yyyyMMddHHmmss")
               .toLatin1() +
           " +0100";
}

qint64 thisHour() {
    return QDateTime::currentSecsSinceEpoch() / 3600 * 3600;
}

// Three guide channels, eight hours of programmes each around now, titled "<version> <id> <n>".
QByteArray guide(const QByteArray& version,
                 const QList<std::pair<QByteArray, QByteArray>>& channels) {
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    for (const auto& [id, name] : channels)
        text += "<channel id=\"" + id + "\"><display-name>" + name + "</display-name></channel>\n";
    for (const auto& [id, name] : channels)
        for (int n = 0; n < 8; ++n) {
            const qint64 start = thisHour() + (n - 2) * 3600;
            text += "<programme start=\"" + stamp(start) + "\" stop=\"" + stamp(start + 3600) +
                    "\" channel=\"" + id + "\"><title>" + version + " " + id + " " +
                    QByteArray::number(n) + "</title><desc>About " + name + "</desc></programme>\n";
        }
    return text + "</tv>\n";
}

const QList<std::pair<QByteArray, QByteArray>> kChannels{
    {"alpha.tv", "Alpha"}, {"beta.tv", "Beta One"}, {"gamma.tv", "Gamma"}};

} // namespace

// The guide a playlist names, downloaded by the program's services over real stores against
// servers on 127.0.0.1: an M3U whose x-tvg-url names a gzipped guide, read into the playlist's
// guide store; the next start asks conditionally and keeps the guide on 304; a refresh that
// breaks off, fails, is no guide or is cancelled leaves the guide read before, and the result
// line says why; a panel's xmltv.php arrives the same way without its password showing.
class TestGuideDownload : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_fx;
    std::unique_ptr<TestHttpServer> m_host;
    QByteArray m_playlist;
    QByteArray m_guide;
    QByteArray m_etag;
    std::optional<HttpResponse> m_guideAnswer; // instead of the guide
    QList<HttpRequest> m_guideRequests;

    GuideFlow* flow() { return m_fx->graph->guideFlow(); }

    void serve() {
        m_host = std::make_unique<TestHttpServer>([this](const HttpRequest& request) {
            if (request.path == "/list.m3u")
                return HttpResponse{200, "audio/x-mpegurl", m_playlist, Fault::None, {}};
            if (request.path == "/guide.xml.gz") {
                m_guideRequests.append(request);
                if (m_guideAnswer)
                    return *m_guideAnswer;
                QList<std::pair<QByteArray, QByteArray>> headers{{"ETag", m_etag}};
                if (request.headers.value("if-none-match") == m_etag)
                    return HttpResponse{304, "application/octet-stream", {}, Fault::None, headers};
                // Labelled as a download, as guide hosts do: the bytes tell what it is.
                return HttpResponse{200, "application/octet-stream", gzip(m_guide), Fault::None,
                                    headers};
            }
            return HttpResponse{404, "text/plain", "Not Found", Fault::None, {}};
        });
    }

    void startServices() {
        m_fx = std::make_unique<test_support::AppFixture>(kPlaylistId);
        m_fx->storage->set(store_keys::RECENT_PLAYLIST_ID, kPlaylistId);
        // Every start refreshes the guide, as "every time" in the settings.
        m_fx->storage->set(store_keys::CONTENT_UPDATE_PERIOD, QStringLiteral("0"));
        flow();
    }

    bool loadPlaylist() {
        test_support::updateSession([](PlaylistSession& s) { s.isM3uPlaylist = true; });
        m_fx->content->loadContents(m_host->baseUrl() + "/list.m3u");
        return QTest::qWaitFor(
                   [this] { return m_fx->content->state().status == ContentProcessStatus::LOADED; },
                   10000) &&
               readsEnd();
    }
    bool readsEnd() {
        return QTest::qWaitFor([this] { return !flow()->busy(); }, 20000);
    }
    QString nowTitle(const QString& key) {
        const auto nowNext = flow()->store()->nowAndNext({key}, QDateTime::currentSecsSinceEpoch());
        const auto it = nowNext.constFind(key);
        return it == nowNext.cend() || !it->now ? QString() : it->now->title;
    }
    GuideFlow::SourceResult result() {
        const auto results = flow()->results();
        return results.isEmpty() ? GuideFlow::SourceResult{} : results.first();
    }

private slots:
    void initTestCase() {
        test_support::installEnglishCatalogue();
        serve();
        m_guide = guide("v1", kChannels);
        m_etag = "\"v1\"";
        m_playlist =
            "#EXTM3U x-tvg-url=\"" + m_host->baseUrl().toUtf8() +
            "/guide.xml.gz\"\n"
            "#EXTINF:-1 tvg-id=\"alpha.tv\" tvg-name=\"Alpha\" group-title=\"News\",Alpha\n"
            "http://127.0.0.1:1/live/1.ts\n"
            "#EXTINF:-1 tvg-id=\"BETA.TV\" group-title=\"News\",Beta\n"
            "http://127.0.0.1:1/live/2.ts\n"
            "#EXTINF:-1 tvg-logo=\"\" group-title=\"News\",Gamma HD\n"
            "http://127.0.0.1:1/live/3.ts\n"
            "#EXTINF:-1 tvg-id=\"\" group-title=\"News\",Delta\n"
            "http://127.0.0.1:1/live/4.ts\n";
        startServices();
    }
    void cleanupTestCase() { m_fx.reset(); }

    // The first start downloads the gzipped guide the header names (unconditionally), maps
    // the channels by id, by id ignoring case and by a looser name, and stores what is on now.
    void readsTheGuideTheHeaderNames() {
        QVERIFY(loadPlaylist());
        QCOMPARE(m_guideRequests.size(), 1);
        QVERIFY(!m_guideRequests.first().headers.contains("if-none-match"));
        const QList<GuideSource> sources = flow()->sources();
        QCOMPARE(sources.size(), 1);
        QCOMPARE(sources.first().label,
                 "127.0.0.1:" + QString::number(m_host->port()) + "/guide.xml.gz");
        QCOMPARE(nowTitle("0"), QString("v1 alpha.tv 2"));
        QCOMPARE(nowTitle("1"), QString("v1 beta.tv 2"));
        QCOMPARE(nowTitle("2"), QString("v1 gamma.tv 2"));
        QCOMPARE(nowTitle("3"), QString());
        const GuideCoverage coverage = flow()->store()->coverage();
        QCOMPARE(coverage.byId, 2);
        QCOMPARE(coverage.byLoose, 1);
        QCOMPARE(coverage.withoutKeys, QStringList{"3"});
        const GuideFlow::SourceResult line = result();
        QVERIFY2(!line.failed, qPrintable(line.line));
        QVERIFY2(line.line.startsWith("3 channels, 24 programmes, updated "),
                 qPrintable(line.line));
    }

    // The next start asks with the ETag it was given; the 304 keeps the guide and its line.
    void nextStartAsksConditionally() {
        m_guideRequests.clear();
        m_fx->restart();
        m_fx->storage->set(store_keys::RECENT_PLAYLIST_ID, kPlaylistId);
        flow();
        QVERIFY(loadPlaylist());
        QCOMPARE(m_guideRequests.size(), 1);
        QCOMPARE(m_guideRequests.first().headers.value("if-none-match"), m_etag);
        QCOMPARE(nowTitle("0"), QString("v1 alpha.tv 2"));
        const GuideFlow::SourceResult line = result();
        QVERIFY2(!line.failed, qPrintable(line.line));
        QVERIFY2(line.line.startsWith("3 channels, 24 programmes, updated "),
                 qPrintable(line.line));
    }

    // With a refresh period of two days a new load leaves the fresh guide alone; the home
    // screen's Reload (every list fetched anew) asks for it again, conditionally.
    void refreshPeriodAndReload() {
        m_fx->storage->set(store_keys::CONTENT_UPDATE_PERIOD, QStringLiteral("2"));
        m_guideRequests.clear();
        QVERIFY(loadPlaylist());
        QCOMPARE(m_guideRequests.size(), 0);
        m_fx->contentRepository->refreshNextLoad();
        QVERIFY(loadPlaylist());
        QCOMPARE(m_guideRequests.size(), 1);
        QCOMPARE(m_guideRequests.first().headers.value("if-none-match"), m_etag);
        QCOMPARE(nowTitle("0"), QString("v1 alpha.tv 2"));
        m_fx->storage->set(store_keys::CONTENT_UPDATE_PERIOD, QStringLiteral("0"));
    }

    // A guide file the user adds (gzipped twice, named like plain XML) is read in pieces and
    // gives the channel the header's guide lacks; switched off it shows nothing, switched on
    // it is read again, removed it is gone.
    void userFileAddsAGuide() {
        QTemporaryDir dir;
        const QString path = dir.filePath("extra guide.xml");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(gzip(gzip(guide("u1", {{"delta.tv", "Delta"}}))));
        file.close();
        flow()->addUserSource(path);
        QVERIFY(readsEnd());
        QCOMPARE(flow()->sources().size(), 2);
        QCOMPARE(flow()->sources().last().kind, GuideSource::Kind::UserFile);
        QVERIFY(m_fx->storage->get(store_keys::GUIDE_USER_SOURCES).contains("extra guide.xml"));
        QCOMPARE(nowTitle("3"), QString("u1 delta.tv 2"));
        QCOMPARE(nowTitle("0"), QString("v1 alpha.tv 2"));
        const auto results = flow()->results();
        QCOMPARE(results.size(), 2);
        QCOMPARE(results.last().label, path);
        QVERIFY2(results.last().line.startsWith("1 channel, 8 programmes, updated "),
                 qPrintable(results.last().line));

        flow()->setSourceEnabled(path, false);
        QCOMPARE(nowTitle("3"), QString());
        QVERIFY(!flow()->sources().last().enabled);
        flow()->setSourceEnabled(path, true);
        QVERIFY(readsEnd());
        QCOMPARE(nowTitle("3"), QString("u1 delta.tv 2"));

        flow()->removeUserSource(0);
        QCOMPARE(flow()->sources().size(), 1);
        QCOMPARE(nowTitle("3"), QString());
        QCOMPARE(nowTitle("0"), QString("v1 alpha.tv 2"));
    }

    // The guide declares a channel no playlist channel maps onto, so its programmes are not
    // kept; the user picks it for Delta and the settings page reloads. The host answers the
    // conditional request with 304 (nothing changed upstream), yet Delta must get its
    // programmes: the pick reads the source again without the validators.
    void pickAfterNotModifiedReadsAgain() {
        auto withEpsilon = kChannels;
        withEpsilon.append(std::pair<QByteArray, QByteArray>("epsilon.tv", "Epsilon"));
        m_guide = guide("v1", withEpsilon);
        m_etag = "\"v1e\"";
        m_guideRequests.clear();
        flow()->reload();
        QVERIFY(readsEnd());
        QCOMPARE(m_guideRequests.size(), 1);
        QCOMPARE(nowTitle("3"), QString());
        QCOMPARE(flow()->store()->searchGuideChannels("Epsilon", 5).size(), 1);

        m_guideRequests.clear();
        flow()->chooseGuideChannel("3", "epsilon.tv");
        flow()->reload(); // as the settings page does after a pick
        QVERIFY(readsEnd());
        QCOMPARE(nowTitle("3"), QString("v1 epsilon.tv 2"));
        QVERIFY(!m_guideRequests.isEmpty());
        QVERIFY(!m_guideRequests.first().headers.contains("if-none-match"));
        QCOMPARE(flow()->store()->mappedChannel("3").second, GuideMatchPass::Chosen);
        QCOMPARE(nowTitle("0"), QString("v1 alpha.tv 2"));

        // Once its programmes are there, the next reload asks conditionally again and keeps them.
        m_guideRequests.clear();
        flow()->reload();
        QVERIFY(readsEnd());
        QCOMPARE(m_guideRequests.size(), 1);
        QCOMPARE(m_guideRequests.first().headers.value("if-none-match"), m_etag);
        QCOMPARE(nowTitle("3"), QString("v1 epsilon.tv 2"));
    }

    // Cancel in the middle of a slow refresh: the guide read before stays.
    void cancelKeepsTheGuide() {
        m_guideAnswer = {
            200, "application/octet-stream", gzip(guide("v2", kChannels)), Fault::SlowDrip, {}};
        flow()->reload();
        QVERIFY(flow()->busy());
        QTRY_VERIFY_WITH_TIMEOUT(flow()->progressText().contains("MB"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_guideRequests.isEmpty(), 5000);
        QTest::qWait(300);
        flow()->cancel();
        QVERIFY(readsEnd());
        QCOMPARE(nowTitle("0"), QString("v1 alpha.tv 2"));
        const GuideFlow::SourceResult line = result();
        QVERIFY(line.failed);
        QVERIFY2(line.line.startsWith("Cancelled; the guide of "), qPrintable(line.line));
        m_guideAnswer.reset();
    }

    // A refresh that fails keeps the guide read before and names why.
    void failedRefreshKeepsTheGuide_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("killServer");
        QTest::addColumn<QString>("reason");
        const QByteArray v2 = gzip(guide("v2", kChannels));
        QTest::newRow("cut short") << 200 << v2 << int(Fault::Truncated) << false << "Cut short";
        QTest::newRow("server error")
            << 500 << QByteArray("oops") << int(Fault::None) << false << "Unreachable";
        QTest::newRow("HTML instead of a guide")
            << 200 << QByteArray("<!DOCTYPE html><html><body><p>Log in</p></body></html>")
            << int(Fault::None) << false << "Not a guide";
        QTest::newRow("empty answer")
            << 200 << QByteArray() << int(Fault::None) << false << "Not a guide";
        QTest::newRow("plain guide cut inside a programme")
            << 200 << guide("v2", kChannels).left(700) << int(Fault::None) << false << "Cut short";
        // 3 MB unpacked from a few KB, against a limit of 1 MB.
        QTest::newRow("unpacks beyond the limit")
            << 200 << gzip("<?xml version=\"1.0\"?>\n<tv>" + QByteArray(3 << 20, ' ') + "</tv>\n")
            << int(Fault::None) << false << "Too large";
        // Last: the server is gone afterwards.
        QTest::newRow("server killed in the middle")
            << 200 << v2 << int(Fault::StallHalfway) << true << "Cut short";
    }
    void failedRefreshKeepsTheGuide() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, fault);
        QFETCH(bool, killServer);
        QFETCH(QString, reason);
        m_guideRequests.clear();
        m_guideAnswer = HttpResponse{status, "application/octet-stream", body, Fault(fault), {}};
        m_fx->storage->set(store_keys::GUIDE_UNPACKED_LIMIT_MB, 1);
        flow()->reload();
        if (killServer) {
            QTRY_VERIFY_WITH_TIMEOUT(!m_guideRequests.isEmpty(), 5000);
            // Half the answer has gone out and the socket stays open: then the server dies.
            QTest::qWait(500);
            m_host.reset();
        }
        QVERIFY(readsEnd());
        QCOMPARE(nowTitle("0"), QString("v1 alpha.tv 2"));
        QCOMPARE(nowTitle("1"), QString("v1 beta.tv 2"));
        const GuideFlow::SourceResult line = result();
        QVERIFY(line.failed);
        QVERIFY2(line.line.startsWith(reason + "; the guide of "), qPrintable(line.line));
        m_guideAnswer.reset();
        m_fx->storage->set(store_keys::GUIDE_UNPACKED_LIMIT_MB, 4096);
    }

    // A panel's full guide comes from xmltv.php with the account; neither the result's label,
    // the store's source id nor the guide file holds the password.
    void panelGuideArrives() {
        m_fx.reset();
        test_support::XtreamPanel panel;
        panel.setGuide(guide("p1", {{"bbc1.uk", "BBC One"}, {"skynews.uk", "Sky News"}}), "\"p1\"");
        startServices();
        test_support::updateSession([&](PlaylistSession& s) {
            s.isM3uPlaylist = false;
            s.xtreamServer = panel.baseUrl();
            s.xtreamUsername = test_support::XtreamPanel::kUsername;
            s.xtreamPassword =
                QString::fromLatin1(QUrl::toPercentEncoding(test_support::XtreamPanel::kPassword));
        });
        QVERIFY(m_fx->loadPanel(panel.loginUrl()));
        QVERIFY(readsEnd());
        QCOMPARE(nowTitle("301"), QString("p1 bbc1.uk 2"));
        QCOMPARE(nowTitle("302"), QString("p1 skynews.uk 2"));
        const GuideFlow::SourceResult line = result();
        QVERIFY2(!line.failed, qPrintable(line.line));
        QCOMPARE(line.label, "127.0.0.1:" + QString::number(panel.server().port()) + "/xmltv.php");
        QVERIFY2(line.line.startsWith("2 channels, 16 programmes, updated "),
                 qPrintable(line.line));
        for (const auto& state : flow()->store()->sourceStates())
            QVERIFY2(!state.sourceId.contains("s3cr3t"), qPrintable(state.sourceId));
        const QString path = flow()->store()->filePath();
        m_fx.reset(); // closes the guide file
        for (const QString& file : {path, path + "-wal"}) {
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            QVERIFY2(!f.readAll().contains("s3cr3t"), qPrintable(file));
        }
    }

    // The development services' demo panel and its M3U (the same channels, its header naming
    // the gzipped guide): both show the guide with the same coverage, one line of each kind.
    void demoPlaylistsHaveGuides_data() {
        QTest::addColumn<bool>("m3u");
        QTest::newRow("panel") << false;
        QTest::newRow("M3U") << true;
    }
    void demoPlaylistsHaveGuides() {
        QFETCH(bool, m3u);
        m_fx.reset();
        QTemporaryDir dir;
        test_support::DevServicesProcess services;
        QVERIFY(services.start(VELMORA_DEV_SERVICES, dir.path()));
        startServices();
        QVERIFY(services.signInToDemoPanel());
        if (m3u) {
            test_support::updateSession([](PlaylistSession& s) { s.isM3uPlaylist = true; });
            m_fx->content->loadContents(services.base() + "/demo.m3u");
            QVERIFY(QTest::qWaitFor(
                [this] { return m_fx->content->state().status == ContentProcessStatus::LOADED; },
                10000));
        } else {
            QVERIFY(
                m_fx->loadPanel(services.base() + "/player_api.php?username=demo&password=demo"));
        }
        QVERIFY(readsEnd());
        const GuideFlow::SourceResult line = result();
        QVERIFY2(!line.failed, qPrintable(line.line));
        QCOMPARE(line.label.endsWith(m3u ? "/demo-guide.xml.gz" : "/xmltv.php"), true);
        const GuideCoverage coverage = flow()->store()->coverage();
        qInfo().noquote() << line.label << line.line << "|" << coverage.channels - coverage.without
                          << "of" << coverage.channels << "channels have a guide:" << coverage.byId
                          << "by id," << coverage.byName << "by name," << coverage.byLoose
                          << "by a looser name;" << coverage.without << "without"
                          << coverage.withoutKeys;
        QCOMPARE(coverage.channels, 10);
        QCOMPARE(coverage.byId, 7);
        QCOMPARE(coverage.byName, 1);
        QCOMPARE(coverage.byLoose, 1);
        QCOMPARE(coverage.without, 1);
        // The test card has none: the panel's stream 110, the M3U's tenth entry.
        QCOMPARE(coverage.withoutKeys, QStringList{m3u ? "9" : "110"});
        // What is on now on the first channel, with the texts the guide gives.
        const QString first = m_fx->content->state().channels.first()->id.toString();
        const auto programmes = flow()->store()->programmes(
            first, QDateTime::currentSecsSinceEpoch(), QDateTime::currentSecsSinceEpoch() + 1, 1);
        QCOMPARE(programmes.size(), 1);
        QVERIFY(!programmes.first()->title.isEmpty());
        QVERIFY(programmes.first()->subTitle.startsWith("Part "));
        QVERIFY(programmes.first()->episode.startsWith("E"));
        m_fx.reset();
    }
};

QTEST_MAIN(TestGuideDownload)
#include "tst_guide_download.moc"
