#include "platform/network_image_provider.h"
#include "platform/window_controller.h"
#include "shared/navigator.h"
#include "shared/screen_table.h"
#include "support/app_fixture.h"
#include "support/fake_peers.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

using namespace std::chrono_literals;
using test_support::Fault;
using test_support::findItem;
using test_support::XtreamPanel;

namespace {
const QStringList kListActions = {"get_vod_categories",  "get_series_categories",
                                  "get_live_categories", "get_vod_streams",
                                  "get_series",          "get_live_streams"};
} // namespace

// The home screen in a real window while the playlist's content loads from a panel that fails.
class TestHomeScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_fx;
    PlaylistSession m_session;
    QTemporaryDir m_images;

    std::unique_ptr<QQuickView> showHome() {
        auto view = std::make_unique<QQuickView>();
        test_support::prepareEngine(*view->engine());
        // The tiles' pictures come through the program's provider, as in the program.
        view->engine()->addImageProvider(
            QStringLiteral("net"),
            new NetworkImageProvider(m_images.filePath("imageCache"), 50LL * 1024 * 1024));
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setColor(QColor(0x28, 0x1d, 0x17)); // the window's own dark base
        view->setSource(screen_table::urlOf(QStringLiteral("HomeScreen")));
        if (view->status() != QQuickView::Ready) {
            qWarning() << view->errors();
            return nullptr;
        }
        view->resize(1300, 800);
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            return nullptr;
        return view;
    }

    // The tiles of the search rows (Live, Movies, Series); -1 for a row not shown.
    static QList<int> shownRows(QQuickItem* root) {
        QList<int> out;
        for (const char* name : {"liveStrip", "movieStrip", "seriesStrip"}) {
            QQuickItem* strip = findItem(root, name);
            out << (strip ? strip->property("count").toInt() : -1);
        }
        return out;
    }

private slots:
    void initTestCase() { test_support::installEnglishCatalogue(); }
    void init() {
        m_fx = std::make_unique<test_support::AppFixture>();
        m_session = PlaylistSession();
        ContentRepository::RequestLimits limits;
        limits.inactivity = 800ms;
        limits.grace = 1s;
        limits.maxListBytes = 4 * 1024 * 1024;
        m_fx->contentRepository->setRequestLimits(limits);
        m_fx->storage->saveCoreData("saved-content-update-date", "");
    }
    void cleanup() {
        m_fx->waitForLoads();
        m_fx.reset();
        WindowController::instance().setCloseGuard({});
    }

    // The lists stay empty as before, but the screen says why and offers Reload, which starts
    // over from the splash screen; while the panel is awaited the screen shows progress, not
    // rows of nothing.
    void aFailedLoadSaysWhyAndOffersReload_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("rows");
        const QString unreachable = "The playlist's server could not be reached.";
        const QList<int> nothing = {-1, -1, -1};
        QTest::newRow("refused") << "refused" << unreachable << nothing;
        QTest::newRow("no answer in time") << "silent" << unreachable << nothing;
        QTest::newRow("an HTML page")
            << "html"
            << "The playlist's server sent an answer that could not be read." << nothing;
        // One list too large: the others load, and the message still says what is missing.
        QTest::newRow("movies too large")
            << "oversize"
            << "The playlist's server sent more data than can be loaded." << QList<int>{10, -1, 9};
    }
    void aFailedLoadSaysWhyAndOffersReload() {
        QFETCH(QString, panel);
        QFETCH(QString, message);
        QFETCH(QList<int>, rows);
        XtreamPanel xtream;
        QString base = xtream.baseUrl();
        if (panel == "refused") {
            test_support::TestHttpServer gone;
            base = gone.baseUrl();
        }
        for (const QString& action : kListActions) {
            if (panel == "silent")
                xtream.server().setFault(action, Fault::NeverAnswer);
            else if (panel == "html")
                xtream.setList(action, "<html><body>Service suspended</body></html>");
        }
        if (panel == "oversize")
            xtream.server().setFault("get_vod_streams", Fault::Oversize);
        m_session.xtreamLoginUrl = base + "/player_api.php?username=alice&password=" +
                                   QUrl::toPercentEncoding(XtreamPanel::kPassword);

        auto view = showHome();
        QVERIFY(view);
        QQuickItem* root = view->rootObject();
        m_fx->content->loadContents(QString(), m_session);
        QVERIFY(findItem(root, "loadingText"));
        QVERIFY(findItem(root, "loadProgress"));
        QVERIFY(!findItem(root, "searchRows"));
        QVERIFY(!findItem(root, "loadProblem"));
        if (panel == "silent") {
            QTest::qWait(300);
            QVERIFY(findItem(root, "loadingText"));
            view->grabWindow().save(QDir::current().filePath("home_loading.png"));
        }

        QTRY_VERIFY_WITH_TIMEOUT(findItem(root, "loadProblem"), 10000);
        QCOMPARE(findItem(root, "loadProblemText")->property("text").toString(), message);
        QVERIFY(!message.contains("alice") && !message.contains("127.0.0.1"));
        QVERIFY(!findItem(root, "loadingText"));
        QVERIFY(findItem(root, "searchRows"));
        QCOMPARE(shownRows(root), rows);
        view->grabWindow().save(
            QDir::current().filePath(QString("home_load_problem_%1.png").arg(panel)));

        m_fx->storage->saveStringData("saved-movies", "[1]");
        test_support::click(findItem(root, "loadProblemReload"));
        QTRY_COMPARE(Navigator::instance().currentScreen(), QString("SplashScreen"));
        // As the menu's reload entry: the cached lists go, so the content comes anew.
        QCOMPARE(m_fx->storage->getStringData("saved-movies"), QString());
    }

    // A load that works shows no such message.
    void aGoodLoadSaysNothing() {
        XtreamPanel xtream;
        m_session.xtreamLoginUrl = xtream.baseUrl() + "/player_api.php?username=alice&password=" +
                                   QUrl::toPercentEncoding(XtreamPanel::kPassword);
        auto view = showHome();
        QVERIFY(view);
        m_fx->content->loadContents(QString(), m_session);
        QTRY_VERIFY_WITH_TIMEOUT(!m_fx->content->loading(), 10000);
        QQuickItem* root = view->rootObject();
        QTRY_COMPARE(shownRows(root), (QList<int>{10, 10, 9}));
        QVERIFY(!findItem(root, "loadProblem"));
    }
};

QTEST_MAIN(TestHomeScreen)
#include "tst_home_screen.moc"
