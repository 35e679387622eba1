#include "platform/window_controller.h"
#include "repositories/key_value_store.h"
#include "shared/app_globals.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "shared/screen_table.h"
#include "support/app_fixture.h"
#include "support/device_service_stub.h"
#include "support/fake_peers.h"
#include "views/home_screen/menu_entry.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QtTest>

#include <sqlite3.h>

using namespace std::chrono_literals;
using test_support::await;
using test_support::Fault;
using test_support::findItem;
using test_support::XtreamPanel;

namespace {
const QStringList kListActions = {"get_vod_categories",  "get_series_categories",
                                  "get_live_categories", "get_vod_streams",
                                  "get_series",          "get_live_streams"};
const QStringList kListKeys = {
    "saved-movie-categories", "saved-series-categories", "saved-channel-categories", "saved-movies",
    "saved-series",           "saved-channels"};
const QString kPlaylistId = QStringLiteral("77");

// Writes `key` of a store file as another program might have: "blob", "integer" or "text".
void storeValueAs(const QString& file, const char* key, const QString& type,
                  const QByteArray& value) {
    sqlite3* db = nullptr;
    QVERIFY(sqlite3_open(file.toUtf8().constData(), &db) == SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "UPDATE entries SET value = ?2 WHERE key = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
    if (type == "blob")
        sqlite3_bind_blob(statement, 2, value.constData(), int(value.size()), SQLITE_STATIC);
    else if (type == "integer")
        sqlite3_bind_int64(statement, 2, value.toLongLong());
    else
        sqlite3_bind_text(statement, 2, value.constData(), int(value.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(statement);
    sqlite3_finalize(statement);
    const int changed = sqlite3_changes(db);
    sqlite3_close(db);
    QCOMPARE(rc, SQLITE_DONE);
    QCOMPARE(changed, 1);
}

// Every picture at once, as one grey pixel.
class BlankPictures final : public QQuickImageProvider {
public:
    BlankPictures()
        : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString&, QSize* size, const QSize&) override {
        QImage image(1, 1, QImage::Format_RGB32);
        image.fill(Qt::gray);
        if (size)
            *size = image.size();
        return image;
    }
};

} // namespace

// The home screen in a real window while the playlist's content loads from a panel that fails.
class TestHomeScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_fx;
    PlaylistSession m_session;

    std::unique_ptr<QQuickView> showHome() { return showScreen(QStringLiteral("HomeScreen")); }
    std::unique_ptr<QQuickView> showScreen(const QString& screen,
                                           const QVariantMap& properties = {}) {
        auto view = std::make_unique<QQuickView>();
        test_support::prepareEngine(*view->engine());
        // These screens are about the lists' messages, and their panels often never answer:
        // the tiles' pictures are answered at once, blank, so that no picture request is
        // still out when a window closes (the program's provider leaks those, see the notes).
        view->engine()->addImageProvider(QStringLiteral("net"), new BlankPictures);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setColor(QColor(0x28, 0x1d, 0x17)); // the window's own dark base
        view->setInitialProperties(properties);
        view->setSource(screen_table::urlOf(screen));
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
            // A strip without tiles would give 0, so -1 tells a missing row from an empty one.
            out << (strip ? strip->property("count").toInt() : -1);
        }
        return out;
    }

    QString panelUrl(const QString& base, const QString& password = XtreamPanel::kPassword) const {
        return base + "/get.php?username=alice&password=" + QUrl::toPercentEncoding(password) +
               "&type=m3u_plus";
    }
    // The session a start gives the playlist address, and that start's load.
    void startWith(const QString& url) {
        const bool panel = await(m_fx->playlistFlow->checkIsXtreme(m_fx->context(), url));
        m_fx->content->loadContents(panel ? QString() : url, appGlobals().session());
    }
    // A first start against a working panel fills the store; the lists are then a day old.
    void storeListsOf(XtreamPanel& xtream) {
        startWith(panelUrl(xtream.baseUrl()));
        QTRY_VERIFY_WITH_TIMEOUT(m_fx->content->state().status == ContentProcessStatus::LOADED,
                                 10000);
        QCOMPARE(m_fx->content->state().movies.size(), 10);
        m_fx->storage->saveCoreData("content-update-period", "1");
        m_fx->storage->saveCoreData(
            "saved-content-update-date",
            QDateTime::currentDateTime().addDays(-2).toString("yyyy-MM-dd HH"));
    }

private slots:
    void initTestCase() { test_support::installEnglishCatalogue(); }
    void init() {
        m_fx = std::make_unique<test_support::AppFixture>(kPlaylistId);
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
        // As the menu's reload entry: the start-up runs again and fetches every list, while the
        // stored ones stay until complete new ones replace them.
        QCOMPARE(m_fx->storage->getStringData("saved-movies"), QString("[1]"));
    }

    // A load that works shows no such message.
    void aGoodLoadSaysNothing() {
        XtreamPanel xtream;
        m_session.xtreamLoginUrl = xtream.baseUrl() + "/player_api.php?username=alice&password=" +
                                   QUrl::toPercentEncoding(XtreamPanel::kPassword);
        auto view = showHome();
        QVERIFY(view);
        m_fx->content->loadContents(QString(), m_session);
        // Waiting for the load to end comes first, because a missing problem message means nothing
        // while the load is still running.
        QTRY_VERIFY_WITH_TIMEOUT(!m_fx->content->loading(), 10000);
        QQuickItem* root = view->rootObject();
        // These are the full counts; the oversized case above differs from them only in the
        // middle, with -1 for Movies.
        QTRY_COMPARE(shownRows(root), (QList<int>{10, 10, 9}));
        QVERIFY(!findItem(root, "loadProblem"));
    }

    // A start while the panel cannot be reached shows the stored lists, however old, and says
    // that they could not be refreshed; Reload keeps them in the store.
    void anOfflineStartShowsTheStoredLists() {
        auto xtream = std::make_unique<XtreamPanel>();
        storeListsOf(*xtream);
        QHash<QString, QByteArray> stored;
        for (const QString& key : kListKeys)
            stored[key] = m_fx->storage->getBytesData(key);
        const QString address = panelUrl(xtream->baseUrl());
        xtream.reset(); // the panel is down

        auto view = showHome();
        QVERIFY(view);
        QQuickItem* root = view->rootObject();
        startWith(address);
        QTRY_VERIFY_WITH_TIMEOUT(findItem(root, "loadProblem"), 10000);
        QCOMPARE(findItem(root, "loadProblemText")->property("text").toString(),
                 QString("The playlist's server could not be reached."));
        QQuickItem* note = findItem(root, "loadProblemStored");
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->property("text").toString(),
                 QString("The stored lists are shown: they could not be refreshed."));
        QTRY_COMPARE(shownRows(root), (QList<int>{10, 10, 9}));
        view->grabWindow().save(QDir::current().filePath("home_offline_start.png"));

        test_support::click(findItem(root, "loadProblemReload"));
        QTRY_COMPARE(Navigator::instance().currentScreen(), QString("SplashScreen"));
        for (const QString& key : kListKeys)
            QCOMPARE(m_fx->storage->getBytesData(key), stored.value(key));
        // The reload with the panel still down: the stored lists once more.
        startWith(address);
        QTRY_VERIFY_WITH_TIMEOUT(m_fx->content->state().status == ContentProcessStatus::LOADED,
                                 30000);
        QCOMPARE(m_fx->content->state().movies.size(), 10);
        QVERIFY(m_fx->content->state().keptStoredLists);
        for (const QString& key : kListKeys)
            QCOMPARE(m_fx->storage->getBytesData(key), stored.value(key));
    }

    // Each way a sign-in or download fails has its own message.
    void failuresAreToldApart_data() {
        QTest::addColumn<QString>("peer");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password")
            << "wrong"
            << "The server refused the login: check the user name and password.";
        QTest::newRow("status 403")
            << "403"
            << "The server refused the login: check the user name and password.";
        QTest::newRow("address not found") << "404"
                                           << "The playlist's address was not found on its server.";
        QTest::newRow("server down") << "down"
                                     << "The playlist's server could not be reached.";
        QTest::newRow("not a playlist") << "html"
                                        << "The address did not answer with a playlist.";
    }
    void failuresAreToldApart() {
        QFETCH(QString, peer);
        QFETCH(QString, message);
        XtreamPanel xtream;
        test_support::TestHttpServer other([peer](const test_support::HttpRequest&) {
            if (peer == "html")
                return test_support::HttpResponse{200, "text/html", "<html>Welcome</html>"};
            return test_support::HttpResponse{peer.toInt(), "text/html", "<html>no</html>"};
        });
        QString address = panelUrl(other.baseUrl());
        if (peer == "wrong")
            address = panelUrl(xtream.baseUrl(), "not-the-password");
        else if (peer == "down")
            address = panelUrl(test_support::TestHttpServer().baseUrl());

        auto view = showHome();
        QVERIFY(view);
        QQuickItem* root = view->rootObject();
        startWith(address);
        QTRY_VERIFY_WITH_TIMEOUT(findItem(root, "loadProblem"), 10000);
        QCOMPARE(findItem(root, "loadProblemText")->property("text").toString(), message);
        QVERIFY(!findItem(root, "loadProblemStored"));
        view->grabWindow().save(QDir::current().filePath(QString("home_failure_%1.png").arg(peer)));
    }

    // A stored list that cannot be read is told with Reload; the other lists are shown.
    void anUnreadableStoredListIsTold_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("channels as a blob") << "saved-channels"
                                            << "blob" << QList<int>{-1, 10, 9};
        // The movies still show, without their categories.
        QTest::newRow("movie categories as a blob") << "saved-movie-categories"
                                                    << "blob" << QList<int>{10, 10, 9};
        QTest::newRow("movies as an integer") << "saved-movies"
                                              << "integer" << QList<int>{10, -1, 9};
    }
    void anUnreadableStoredListIsTold() {
        QFETCH(QString, key);
        QFETCH(QString, type);
        QFETCH(QList<int>, rows);
        XtreamPanel xtream;
        storeListsOf(xtream);
        m_fx->waitForLoads();
        // Fresh lists, read from the store.
        m_fx->storage->saveCoreData("saved-content-update-date",
                                    QDateTime::currentDateTime().toString("yyyy-MM-dd HH"));
        m_fx->storage->flush();
        m_fx->storage->closeDataStorage(kPlaylistId);
        storeValueAs(StorageRepository::storeFolder() + '/' +
                         KeyValueStore::fileName(StorageRepository::setBoxName(kPlaylistId)),
                     key.toUtf8().constData(), type, "42");
        QVERIFY(await(m_fx->storage->initDataStroage(kPlaylistId)));

        auto view = showHome();
        QVERIFY(view);
        QQuickItem* root = view->rootObject();
        startWith(panelUrl(xtream.baseUrl()));
        QTRY_VERIFY_WITH_TIMEOUT(findItem(root, "loadProblem"), 10000);
        QCOMPARE(findItem(root, "loadProblemText")->property("text").toString(),
                 QString("The playlist's server sent an answer that could not be read."));
        QVERIFY(findItem(root, "loadProblemReload"));
        QTRY_COMPARE(shownRows(root), rows);
        view->grabWindow().save(QDir::current().filePath(
            QString("home_unreadable_%1.png").arg(QString(key).remove("saved-"))));
    }

    // With a device service or a panel that does not answer, the reload's splash screen stays,
    // says what it waits for, and Cancel goes back to the stored lists; the reload goes no
    // further.
    void aFrozenReloadCanBeCancelled_data() {
        QTest::addColumn<QString>("frozen");
        QTest::newRow("device service") << "service";
        QTest::newRow("panel lists") << "panel";
    }
    void aFrozenReloadCanBeCancelled() {
        QFETCH(QString, frozen);
        XtreamPanel xtream;
        storeListsOf(xtream);
        m_fx->waitForLoads();
        const QJsonArray playlists{QJsonObject{
            {"id", kPlaylistId}, {"name", "Panel"}, {"url", panelUrl(xtream.baseUrl())}}};
        auto service = std::make_unique<test_support::DeviceServiceStub>();
        appGlobals().device.apiUrl = service->apiUrl();
        service->answer = {{"device_key", 123456},
                           {"mac_address", "0a:1b:2c:3d:4e:5f"},
                           {"windows", QJsonObject{{"version", "0.2.0"}}},
                           {"parent_synced", 1},
                           {"urls", playlists}};
        if (frozen == "service")
            service->server().setFault("/api/authenticate", Fault::NeverAnswer);
        else
            for (const QString& action : kListActions)
                xtream.server().setFault(action, Fault::NeverAnswer);
        m_fx->storage->saveCoreData("playlists",
                                    QJsonDocument(playlists).toJson(QJsonDocument::Compact));
        m_fx->contentRepository->refreshNextLoad(); // as the home screen's Reload asks

        QSignalSpy navigated(&Navigator::instance(), &Navigator::replacedAll);
        auto view = showScreen(QStringLiteral("SplashScreen"), {{"reloading", true}});
        QVERIFY(view);
        QQuickItem* root = view->rootObject();
        if (frozen == "service") {
            QTRY_VERIFY(service->server().openConnections() > 0);
        } else {
            // Past the two seconds after which a start shows the home screen, the lists are
            // still awaited (six lists of at least 0.8 s each) and the splash screen stays.
            QTRY_VERIFY(xtream.server().openConnections() > 0);
            QTest::qWait(2500);
            QVERIFY(m_fx->content->loading());
            QCOMPARE(navigated.count(), 0);
        }
        QQuickItem* wait = findItem(root, "reloadWaitText");
        QVERIFY(wait && wait->isVisible());
        QCOMPARE(wait->property("text").toString(),
                 QString("Refreshing the playlist's lists. The stored lists stay until complete "
                         "new ones arrive."));
        QQuickItem* cancel = findItem(root, "reloadCancelButton");
        QVERIFY(cancel && cancel->isVisible());
        if (frozen == "service") {
            QTest::qWait(200);
            view->grabWindow().save(QDir::current().filePath("splash_reload_wait.png"));
        }

        test_support::click(cancel);
        QTRY_COMPARE(navigated.count(), 1);
        QCOMPARE(Navigator::instance().currentScreen(), QString("HomeScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_fx->content->loading() &&
                                     m_fx->content->state().status == ContentProcessStatus::LOADED,
                                 10000);
        QCOMPARE(m_fx->content->state().movies.size(), 10);
        QCOMPARE(m_fx->content->state().channels.size(), 10);
        QCOMPARE(m_fx->content->state().loadProblem, LoadProblem::none);
        const int asked = xtream.server().requestCount();

        // The device service answers at last (its connection drops), or the panel's lists time
        // out: the given-up reload neither loads again, nor changes the lists, nor shows the home
        // screen again.
        service.reset();
        QTest::qWait(frozen == "service" ? 1500 : 6000);
        QCOMPARE(navigated.count(), 1);
        QCOMPARE(xtream.server().requestCount(), asked);
        QCOMPARE(m_fx->content->state().movies.size(), 10);
        QCOMPARE(m_fx->content->state().loadProblem, LoadProblem::none);
    }

    // The menu is its table: each row an entry in the table's order, with its title and icon,
    // reached with Tab from the search field, and Enter on it shows the row's page (a home page
    // told its entry) or, for the row without one, runs the reload.
    void theMenuTableDrivesTheMenu() {
        auto view = showHome();
        QVERIFY(view);
        view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        QQuickItem* root = view->rootObject();
        const auto entry = [&](int index) {
            return findItem(root, QString("menuEntry%1").arg(index));
        };
        const auto focused = [&]() -> QString {
            QQuickItem* at = view->activeFocusItem();
            return at ? at->objectName() : QString();
        };
        const auto page = [&]() {
            return findItem(root, "homeContent")->property("item").value<QQuickItem*>();
        };
        const auto isHomePage = [](QObject* object) {
            for (const QMetaObject* m = object->metaObject(); m; m = m->superClass())
                if (QByteArray(m->className()).startsWith("HomePage"))
                    return true;
            return false;
        };
        const auto rows = MenuEntry::rows();
        QTRY_VERIFY(entry(int(rows.size()) - 1));
        QVERIFY(!entry(int(rows.size())));
        for (const MenuEntry::Row& row : rows) {
            QCOMPARE(entry(row.index)->property("title").toString(), qtTrId(row.titleKey));
            QCOMPARE(entry(row.index)->property("icon").toString(), QString(row.icon));
        }

        for (const MenuEntry::Row& row : rows) {
            // From the home entry's search field, Tab walks the menu from its top.
            test_support::click(entry(MenuEntry::Home));
            QTRY_VERIFY(page() && page()->objectName() == "searchScreen");
            QTRY_VERIFY(findItem(root, "searchField"));
            test_support::click(findItem(root, "searchField"));
            QTRY_VERIFY(findItem(root, "searchField")->hasActiveFocus());
            QStringList reached;
            const QString wanted = QString("menuEntry%1").arg(row.index);
            for (int guard = 0; guard < 60 && focused() != wanted; ++guard) {
                QTest::keyClick(view.get(), Qt::Key_Tab);
                if (focused().startsWith("menuEntry"))
                    reached << focused();
            }
            QStringList inOrder;
            for (int i = 0; i <= row.index; ++i)
                inOrder << QString("menuEntry%1").arg(i);
            QCOMPARE(reached, inOrder);

            QTest::keyClick(view.get(), Qt::Key_Return);
            if (!row.page) {
                QTRY_COMPARE(Navigator::instance().currentScreen(), QString("SplashScreen"));
                continue;
            }
            const QUrl url = screen_table::urlOf(row.page);
            QTRY_COMPARE_WITH_TIMEOUT(findItem(root, "homeContent")->property("source").toUrl(),
                                      url, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(page(), 10000);
            QVERIFY2(isHomePage(page()), row.page);
            QCOMPARE(page()->property("entryIndex").toInt(), int(row.index));
            QVERIFY(entry(row.index)->property("selected").toBool());
            view->grabWindow().save(
                QDir::current().filePath(QString("home_menu_%1.png").arg(row.titleKey)));
        }

        // Choosing an entry whose page is shown keeps that page only between rows that keep
        // it (it then hears its new entry); any other choice makes the page anew.
        for (const MenuEntry::Row& from : rows) {
            for (const MenuEntry::Row& to : rows) {
                if (!from.page || !to.page || qstrcmp(from.page, to.page) != 0)
                    continue;
                test_support::click(entry(from.index));
                QTRY_VERIFY_WITH_TIMEOUT(
                    page() && page()->property("entryIndex").toInt() == from.index, 10000);
                const QPointer<QQuickItem> shown = page();
                test_support::click(entry(to.index));
                const QString pair = QString("%1 to %2").arg(from.titleKey, to.titleKey);
                if (from.keepsPage && to.keepsPage) {
                    QCOMPARE(page(), shown.data());
                } else {
                    QTRY_VERIFY2(shown.isNull(), qPrintable(pair));
                    QTRY_VERIFY_WITH_TIMEOUT(page(), 10000);
                }
                QCOMPARE(page()->property("entryIndex").toInt(), int(to.index));
            }
        }
    }

    // Escape on the reload's splash screen is Cancel.
    void escapeCancelsAReload() {
        auto service = std::make_unique<test_support::DeviceServiceStub>();
        appGlobals().device.apiUrl = service->apiUrl();
        service->server().setFault("/api/authenticate", Fault::NeverAnswer);
        QSignalSpy navigated(&Navigator::instance(), &Navigator::replacedAll);
        auto view = showScreen(QStringLiteral("SplashScreen"), {{"reloading", true}});
        QVERIFY(view);
        view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        QTRY_VERIFY(service->server().openConnections() > 0);
        QTest::keyClick(view.get(), Qt::Key_Escape);
        QTRY_COMPARE(navigated.count(), 1);
        QCOMPARE(Navigator::instance().currentScreen(), QString("HomeScreen"));
        QVERIFY(DialogService::instance().dialogs().isEmpty()); // no exit question
    }

    // The message is about the playlist's lists: it stands over the pages that show them and
    // leaves Settings and the playlist screen (with its Add Playlist card) free, at both sizes.
    void theBannerStaysOnThePagesItDescribes_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1300x800") << QSize(1300, 800);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void theBannerStaysOnThePagesItDescribes() {
        QFETCH(QSize, size);
        test_support::TestHttpServer gone;
        m_session.xtreamLoginUrl = gone.baseUrl() + "/player_api.php?username=alice&password=x";
        auto view = showHome();
        QVERIFY(view);
        view->resize(size);
        QQuickItem* root = view->rootObject();
        m_fx->content->loadContents(QString(), m_session);
        QTRY_VERIFY_WITH_TIMEOUT(findItem(root, "loadProblem"), 10000);
        const QString tag = QString("%1x%2").arg(size.width()).arg(size.height());
        auto open = [&](int entry, const char* page) {
            QTRY_VERIFY(findItem(root, QString("menuEntry%1").arg(entry)));
            test_support::click(findItem(root, QString("menuEntry%1").arg(entry)));
            QTRY_VERIFY_WITH_TIMEOUT(findItem(root, page), 10000);
        };

        open(6, "settingScreen");
        QTRY_VERIFY_WITH_TIMEOUT(findItem(root, "settingButton0"), 15000);
        QVERIFY(!findItem(root, "loadProblem"));
        view->grabWindow().save(QDir::current().filePath("home_banner_settings_" + tag + ".png"));
        test_support::click(findItem(root, "settingButton0")); // Change Playlist
        QTRY_VERIFY_WITH_TIMEOUT(findItem(root, "playlistScreen"), 10000);
        QTRY_VERIFY(findItem(root, "playlistCard0")); // the add card: no playlist yet
        QVERIFY(!findItem(root, "loadProblem"));
        view->grabWindow().save(QDir::current().filePath("home_banner_playlists_" + tag + ".png"));

        // Back on a page of the lists the message is there again, with its Reload.
        open(4, "contentScreen");
        QTRY_VERIFY(findItem(root, "loadProblem"));
        QVERIFY(findItem(root, "loadProblemReload"));
        open(0, "searchScreen");
        QTRY_VERIFY(findItem(root, "loadProblem"));
    }
};

QTEST_MAIN(TestHomeScreen)
#include "tst_home_screen.moc"
