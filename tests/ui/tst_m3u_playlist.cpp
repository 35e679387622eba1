#include "platform/window_controller.h"
#include "shared/app_globals.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/fake_peers.h"
#include "support/player_fixture.h"
#include "views/player/player_screen_model.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using test_support::findItem;
using test_support::findItems;

namespace {

// Today's public form: tvg-id only, every name after the comma of #EXTINF.
const QByteArray kPlaylist = "#EXTM3U\r\n"
                             "#EXTINF:-1 tvg-id=\"HarbourNews.us@SD\",Harbour News (720p)\r\n"
                             "http://127.0.0.1:1/live/1.m3u8\r\n"
                             "#EXTINF:-1 tvg-id=\"CoastSport.us@HD\",Coast Sport [Geo-blocked]\r\n"
                             "http://127.0.0.1:1/live/2.m3u8\r\n"
                             "#EXTINF:-1 tvg-id=\"\",The Long Goodbye (1973)\r\n"
                             "http://127.0.0.1:1/movie/3.mkv\r\n"
                             "#EXTINF:-1 tvg-id=\"\",Night Train, Director's Cut\r\n"
                             "http://127.0.0.1:1/movie/4.mkv\r\n";

} // namespace

// A playlist in today's public form in the real main frame, across a restart of the program's
// services: its entries carry their own names, and a film stopped half-way is still there to
// resume. Driven by clicks and keys sent to the window.
class TestM3uPlaylist : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::PlayerFixture> m_fx;
    std::unique_ptr<test_support::M3uHost> m_host;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;

    QQuickItem* root() const { return m_window->contentItem(); }
    QQuickItem* item(const QString& name) const { return findItem(root(), name); }
    void key(Qt::Key k) { QTest::keyClick(m_window.get(), k); }
    QStringList texts(const QString& name) const {
        QStringList out;
        for (QQuickItem* it : findItems(root(), name))
            if (it->isVisible())
                out << it->property("text").toString();
        return out;
    }
    bool settled() {
        return QTest::qWaitFor([this] {
            QQuickItem* pages = item("pages");
            return pages && !pages->property("busy").toBool();
        });
    }
    bool load() {
        test_support::updateSession([](PlaylistSession& s) { s.isM3uPlaylist = true; });
        m_fx->content->loadContents(m_host->url("/today.m3u"));
        return QTest::qWaitFor(
            [this] {
                return !m_fx->content->loading() &&
                       m_fx->content->state().status == ContentProcessStatus::LOADED;
            },
            10000);
    }
    std::shared_ptr<ContentModel> movieTitled(const QString& title) const {
        for (const auto& m : m_fx->content->state().movies)
            if (m->title == title)
                return m;
        return {};
    }
    void shot(const QString& name) {
        QTest::qWait(300);
        m_window->grabWindow().save(QDir::current().filePath("m3u_" + name + ".png"));
    }

private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        test_support::installEnglishCatalogue();
        m_host = std::make_unique<test_support::M3uHost>();
        m_host->setPlaylist("/today.m3u", kPlaylist);
        m_fx = std::make_unique<test_support::PlayerFixture>();
        QVERIFY(load());

        // The first run: the film is stopped at 1:12:00 of 2:00:00.
        PlayRequest request{ContentsType::movie, {}, {}};
        request.item.movie = movieTitled("Night Train, Director's Cut");
        QVERIFY(request.item.movie);
        {
            PlayerScreenModel screen(request, m_fx->context(), m_fx->services());
            screen.start();
            m_fx->player->simulateDuration(7200);
            m_fx->player->simulatePosition(4320);
            screen.back();
            QTRY_COMPARE(m_fx->data("continue-watch-movies"), request.item.movie->id + "-0.6000,");
        }

        // The next start reads the playlist from the store.
        m_fx->restart();
        QVERIFY(load());
        QCOMPARE(m_host->count("/today.m3u"), 1);

        test_support::prepareEngine(m_engine);
        m_window = test_support::showProgramWindow(m_engine, m_fx->dir.filePath("images"));
        QVERIFY(m_window);
        WindowController::instance().setExitHandler([] {});
        Navigator::instance().replaceAll("HomeScreen");
        QTRY_VERIFY(item("homeScreen"));
        QVERIFY(settled());
    }
    void cleanupTestCase() {
        WindowController::instance().setExitHandler({});
        WindowController::instance().setCloseGuard({});
        Navigator::instance().reset();
        m_window.reset();
        WindowController::instance().setUp(nullptr);
        m_fx->waitForLoads();
        m_fx.reset();
        m_host.reset();
    }

    // Movies: "Resume to Watch" counts the film, and chosen with the keys it shows the film
    // with its bar at six tenths of the poster.
    void resumeToWatchAfterRestart() {
        test_support::click(item("menuEntry4"));
        QTRY_VERIFY(item("contentGrid") && item("contentGrid")->property("count").toInt() == 2);
        QVERIFY(settled());
        QQuickItem* resume = item("category0");
        QVERIFY(resume);
        QCOMPARE(resume->property("categoryId").toString(), QString("continue-watching"));
        QCOMPARE(findItem(resume, "categoryCount")->property("text").toString(), QString("1"));
        QTRY_VERIFY(item("categoryList") && item("categoryList")->hasActiveFocus());
        key(Qt::Key_Up);
        key(Qt::Key_Return);
        QTRY_COMPARE(item("contentGrid")->property("count").toInt(), 1);
        QTRY_VERIFY(findItem(resume, "categoryName"));
        QCOMPARE(findItem(resume, "categoryName")->property("text").toString(),
                 QString("Resume to Watch"));
        QQuickItem* tile = nullptr;
        QTRY_VERIFY((tile = item("tile0")) != nullptr);
        QCOMPARE(tile->property("title").toString(), QString("Night Train, Director's Cut"));
        QQuickItem* bar = findItem(tile, "resumeBar");
        QQuickItem* poster = findItem(tile, "poster");
        QVERIFY(bar && poster);
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(bar->width(), poster->width() * 0.6);
        shot("resume_to_watch");
    }

    // Live TV: the channels are listed by the names after the comma, none "Unknown".
    void channelsCarryTheirOwnNames() {
        test_support::click(item("menuEntry1"));
        QTRY_COMPARE(texts("channelName"),
                     (QStringList{"Harbour News (720p)", "Coast Sport [Geo-blocked]"}));
        shot("channels");
    }
};

QTEST_MAIN(TestM3uPlaylist)
#include "tst_m3u_playlist.moc"
