#include "platform/window_controller.h"
#include "repositories/storage_repository.h"
#include "shared/navigator.h"
#include "shared/store_keys.h"
#include "support/app_fixture.h"
#include "support/fake_peers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <atomic>

using test_support::click;
using test_support::findItem;
using test_support::XtreamPanel;

namespace {

// Titles a little wider than their tiles and category rows, so that they scroll.
QByteArray longNames(const QString& fixture, const char* key, const QString& what) {
    QJsonArray in = QJsonDocument::fromJson(test_support::peerFixture("xtream/" + fixture)).array();
    QJsonArray out;
    for (int i = 0; i < in.size(); ++i) {
        QJsonObject o = in.at(i).toObject();
        o[key] = QString("%1 %2 with a title longer than its tile").arg(what).arg(i + 1);
        out.append(o);
    }
    return QJsonDocument(out).toJson(QJsonDocument::Compact);
}

} // namespace

// The home screen and the Movies page in the real main frame, left alone in an active window:
// once a long title has had its few passes nothing more is drawn.
class TestIdleFrames : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_fx;
    std::unique_ptr<XtreamPanel> m_panel;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::atomic<int> m_frames{0};

    QQuickItem* root() const { return m_window->contentItem(); }
    QQuickItem* item(const QString& name) const { return findItem(root(), name); }
    bool settled() {
        return QTest::qWaitFor([this] {
            QQuickItem* pages = item("pages");
            return pages && !pages->property("busy").toBool();
        });
    }
    // Frames the window puts on screen in that many milliseconds of doing nothing.
    int framesOver(int ms) {
        m_frames = 0;
        QTest::qWait(ms);
        return m_frames;
    }
    // Whether the window keeps drawing: frames in each of a few half seconds.
    bool drawing() {
        for (int i = 0; i < 3; ++i)
            if (framesOver(500) < 5)
                return false;
        return true;
    }
    void rest() { QTest::mouseMove(m_window.get(), QPoint(m_window->width() / 2, 20)); }
    void hover(QQuickItem* it) {
        QVERIFY(it);
        QTest::mouseMove(m_window.get(), it->mapToScene(QPointF(it->width() / 2, 20)).toPoint());
    }
    bool showHome() {
        Navigator::instance().replaceAll("HomeScreen");
        return QTest::qWaitFor([this] { return item("searchScreen") && item("movieTile0"); },
                               10000) &&
               settled();
    }
    bool showMovies() {
        if (!showHome())
            return false;
        click(item("menuEntry4"));
        return QTest::qWaitFor([this] { return item("contentGrid") && item("tile2"); }, 10000) &&
               settled();
    }
    bool activate(QWindow* window) {
        window->requestActivate();
        return QTest::qWaitForWindowActive(window);
    }

private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        test_support::installEnglishCatalogue();
        m_fx = std::make_unique<test_support::AppFixture>();
        m_panel = std::make_unique<XtreamPanel>();
        m_panel->setList("get_vod_streams", longNames("vod_streams.json", "name", "Movie"));
        m_panel->setList("get_vod_categories",
                         longNames("vod_categories.json", "category_name", "Category"));
        m_panel->setList("get_live_streams", longNames("live_streams.json", "name", "Channel"));
        m_panel->setList("get_series", longNames("series.json", "name", "Series"));
        QVERIFY(m_fx->loadPanel(m_panel->loginUrl()));
        test_support::prepareEngine(m_engine);
        m_window = test_support::showProgramWindow(m_engine, m_fx->dir.filePath("images"));
        QVERIFY(m_window);
        WindowController::instance().setExitHandler([] {});
        // Counted on the render thread, where the scene graph swaps.
        connect(
            m_window.get(), &QQuickWindow::frameSwapped, this, [this] { ++m_frames; },
            Qt::DirectConnection);
        QVERIFY(activate(m_window.get()));
    }

    void cleanupTestCase() {
        WindowController::instance().setExitHandler({});
        WindowController::instance().setCloseGuard({});
        Navigator::instance().reset();
        m_window.reset();
        WindowController::instance().setUp(nullptr);
        m_fx->waitForLoads();
        m_fx.reset();
    }

    void init() { rest(); }

    // The home screen as it comes up: no field holds the keyboard (a blinking cursor redraws the
    // window), nothing is drawn; a letter typed goes to the search field all the same.
    void homeAtRestDrawsNothing() {
        QVERIFY(showHome());
        QVERIFY(activate(m_window.get()));
        QTest::qWait(1000); // pictures arriving
        QQuickItem* field = item("searchField");
        QVERIFY(field);
        QVERIFY(!field->hasActiveFocus());
        QCOMPARE(framesOver(3000), 0);
        m_window->grabWindow().save(QDir::current().filePath("idle_home.png"));

        QTest::keyClick(m_window.get(), 'm');
        QTest::keyClick(m_window.get(), 'o');
        QTRY_VERIFY(field->hasActiveFocus());
        QCOMPARE(field->property("text").toString(), QString("mo"));
        QTRY_COMPARE(
            item("searchScreen")->property("model").value<QObject*>()->property("searchText"),
            QVariant("mo"));
        // Down leaves the field for the tiles as before.
        QTest::keyClick(m_window.get(), Qt::Key_Down);
        QTRY_VERIFY(!field->hasActiveFocus());
    }

    // A long title under the pointer scrolls a few passes and stops; then nothing is drawn
    // although the pointer stays on it.
    void aLongTitleScrollsAFewTimesAndStops_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("under");
        QTest::newRow("home tile") << "home"
                                   << "movieTile1";
        QTest::newRow("movies category") << "movies"
                                         << "category4";
        QTest::newRow("movies tile") << "movies"
                                     << "tile1";
    }
    void aLongTitleScrollsAFewTimesAndStops() {
        QFETCH(QString, screen);
        QFETCH(QString, under);
        QVERIFY(screen == "home" ? showHome() : showMovies());
        QTRY_VERIFY(item(under));
        hover(item(under));
        QVERIFY(drawing());
        // Three passes of a title about 1.5 times its width take some 20 s.
        QDeadlineTimer deadline(60000);
        while (framesOver(1000) > 0 && !deadline.hasExpired()) {
        }
        QVERIFY2(!deadline.hasExpired(), "the title still scrolls after a minute");
        QCOMPARE(framesOver(3000), 0);
        m_window->grabWindow().save(QDir::current().filePath(
            "idle_" + QString(QTest::currentDataTag()).replace(' ', '_') + ".png"));
    }

    // The guide at rest, after keys moved its cursor: nothing is drawn. Channels do not play
    // at once here, so that no preview's picture is counted.
    void guideAtRestDrawsNothing() {
        m_fx->storage->set(store_keys::CHANNEL_AUTO_PLAY, false);
        QVERIFY(showHome());
        click(item("menuEntry3"));
        QTRY_VERIFY_WITH_TIMEOUT(item("guideScreen") && item("guideChannel0") && settled(), 10000);
        QTRY_VERIFY(item("guideCells")->hasActiveFocus());
        QTest::keyClick(m_window.get(), Qt::Key_Down);
        QTest::keyClick(m_window.get(), Qt::Key_Right);
        QTest::keyClick(m_window.get(), Qt::Key_PageDown);
        rest();
        QTest::qWait(3000); // logos arriving
        // The current-time line moves at each full minute, a change it shows: measure within one.
        const int second = QTime::currentTime().second();
        if (second > 55)
            QTest::qWait((61 - second) * 1000);
        QCOMPARE(framesOver(3000), 0);
        m_window->grabWindow().save(QDir::current().filePath("idle_guide.png"));
        m_fx->storage->set(store_keys::CHANNEL_AUTO_PLAY, true);
    }

    // While another window is the active one, a title waits; it scrolls once this one is
    // active again.
    void noScrollingInAnInactiveWindow() {
        QVERIFY(showHome());
        QQuickWindow other;
        other.resize(200, 200);
        other.setPosition(m_window->x() + m_window->width() + 10, m_window->y());
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QVERIFY(activate(&other));
        hover(item("movieTile2"));
        QTRY_VERIFY(item("movieTile2")->property("selected").toBool());
        QTest::qWait(300);
        QCOMPARE(framesOver(2000), 0);
        QVERIFY(activate(m_window.get()));
        QVERIFY(drawing());
    }
};

QTEST_MAIN(TestIdleFrames)
#include "tst_idle_frames.moc"
