#include "blocs/playlist/play_list_bloc.h"
#include "platform/network_image_provider.h"
#include "platform/window_controller.h"
#include "repositories/local_device_service.h"
#include "shared/app_globals.h"
#include "shared/config_file.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/app_fixture.h"
#include "support/child_process.h"
#include "support/fake_peers.h"
#include "support/test_support.h"
#include "support/x11_tools.h"

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QtTest>

#include <csignal>

using test_support::click;
using test_support::findItem;

// A fresh install with the shipped configuration and no device service anywhere: the splash
// screen offers to add a playlist, an M3U address from a test server on 127.0.0.1 reaches the
// home screen with its channels, the program started anew keeps it, and an Xtream login typed
// into the three fields loads the panel. Saves build/tests/local_start_*.png.
namespace {

QStringList g_messages;
QtMessageHandler g_previous = nullptr;

// Records the message, then passes it to the handler that was there before, so the test's normal
// output still appears.
void keepMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    g_messages << message;
    if (g_previous)
        g_previous(type, context, message);
}

bool menuGreen(QRgb p) {
    return qGreen(p) > 150 && qRed(p) < 90 && qBlue(p) < 90;
}

// QRect's bottom() and right() are the last row and column inside the area, hence `<=`. Points
// outside the picture count as nothing, so an empty picture gives 0 and a caller that retries
// simply tries again.
int countPixels(const QImage& shot, const QRect& area, bool (*test)(QRgb)) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += shot.valid(x, y) && test(shot.pixel(x, y));
    return count;
}

} // namespace

class TestLocalStart : public QObject {
    Q_OBJECT

    test_support::M3uHost m_m3u;
    test_support::XtreamPanel m_panel;
    std::unique_ptr<test_support::AppFixture> m_fx;
    QTemporaryDir m_imageCache;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    Navigator& m_navigator = Navigator::instance();

    QQuickItem* root() const { return m_window->contentItem(); }
    QQuickItem* item(const QString& name) const { return findItem(root(), name); }
    // Searches only below the open dialog, so an item of the same name on the page behind it
    // cannot match. Gives null while no dialog is open.
    QQuickItem* inDialog(const QString& name) const {
        QQuickItem* dialog = item("frameDialog");
        return dialog ? findItem(dialog, name) : nullptr;
    }
    // The named item is a wrapper that hands out its inner text input through the `field`
    // property. Focus, text and displayText are read from that inner item.
    QQuickItem* field(const QString& name) const {
        QQuickItem* input = inDialog(name);
        return input ? input->property("field").value<QQuickItem*>() : nullptr;
    }
    void key(Qt::Key k) { QTest::keyClick(m_window.get(), k); }
    // Keys go to the window, so whichever item has the focus receives them. The text must be
    // Latin-1, as toLatin1() turns other characters into 0.
    void type(const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(m_window.get(), c.toLatin1());
    }
    // Clicks into a field of the form and types there.
    void typeInto(const QString& name, const QString& text) {
        QQuickItem* input = field(name);
        QVERIFY2(input, qPrintable(name));
        // A dialog still settling may miss the first click.
        QTRY_VERIFY_WITH_TIMEOUT(input->hasActiveFocus() || (click(input), false), 10000);
        type(text);
        // Comparing the whole text catches lost keys as well as anything the field already held.
        QCOMPARE(input->property("text").toString(), text);
    }
    bool settled() {
        return QTest::qWaitFor([this] {
            QQuickItem* pages = item("pages");
            return pages && !pages->property("busy").toBool();
        });
    }
    // Waits for the content inside the frame, since a different dialog would have the same frame.
    bool dialogOpen(const char* content) {
        return QTest::qWaitFor([this, content] { return inDialog(content) != nullptr; }, 5000);
    }
    bool dialogClosed() {
        return QTest::qWaitFor([this] { return !item("frameDialog"); }, 10000);
    }
    // The navigator's name alone is not enough: the page must also exist and the page stack must
    // be at rest, or clicks could hit items still moving.
    bool atHome() {
        return QTest::qWaitFor(
            [this] {
                return m_navigator.currentScreen() == "HomeScreen" && item("homeScreen") &&
                       !item("pages")->property("busy").toBool();
            },
            30000);
    }
    void shot(const QString& name) {
        QTest::qWait(500);
        m_window->grabWindow().save(QDir::current().filePath("local_start_" + name + ".png"));
    }
    QStringList channelNames() const {
        QStringList out;
        for (const auto& channel : m_fx->content->state().channels)
            out << channel->title.toString();
        return out;
    }

private slots:
    void initTestCase() {
        // Installed before anything else so that messages from the setup are kept too.
        g_previous = qInstallMessageHandler(keepMessage);
        // Qt needs the graphics API chosen before the first Quick window is made.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        test_support::installEnglishCatalogue();

        m_fx = std::make_unique<test_support::AppFixture>();
        // The configuration the program ships with, chosen as the composition root chooses.
        QString error;
        const auto values = config_file::load(config_file::DEFAULT_PATH, &error);
        QVERIFY2(values, qPrintable(error));
        config_file::apply(*values);
        // Guards the premise of all the tests: the loaded configuration has to ask for the
        // built-in device service.
        QVERIFY(appGlobals().device.builtInDeviceService());
        appGlobals().device.appType = "Windows";
        m_fx->useDeviceService(std::make_unique<LocalDeviceService>(*m_fx->storage));

        test_support::prepareEngine(m_engine);
        // The engine takes ownership of the provider, so it is not deleted here.
        m_engine.addImageProvider(
            "net", new NetworkImageProvider(m_imageCache.path(), 50LL * 1024 * 1024));
        m_window = test_support::showMainFrameWindow(m_engine);
        QVERIFY(m_window);
        m_window->resize(1300, 800);
        WindowController::instance().setUp(m_window.get());
        // An exit requested by the program must not end the test process, so the handler does
        // nothing.
        WindowController::instance().setExitHandler([] {});
        m_navigator.replaceAll("SplashScreen");
    }

    void cleanupTestCase() {
        WindowController::instance().setExitHandler({});
        WindowController::instance().setCloseGuard({});
        // The window controller is a singleton that outlives the window, so its handlers are
        // cleared first and its window pointer afterwards. Running loads are waited for before the
        // fixture goes, and the message handler is restored last to cover the teardown too.
        m_navigator.reset();
        m_window.reset();
        WindowController::instance().setUp(nullptr);
        m_fx->waitForLoads();
        m_fx.reset();
        qInstallMessageHandler(g_previous);
    }

    void firstRunAddsAnM3uAddress() {
        QQuickItem* add = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((add = item("addPlaylistButton")) && add->isVisible(), 20000);
        // (Only shown items are found.)
        QVERIFY(!item("loadingAnimation"));
        QCOMPARE(item("noPlaylistsMessage")->property("text").toString(),
                 QString("No playlist yet. Add your playlist address or your Xtream login to "
                         "start watching."));
        shot("splash");
        // The only thing to do here has the keyboard: Enter opens the form.
        QTRY_VERIFY(add->hasActiveFocus());
        key(Qt::Key_Return);
        QVERIFY(dialogOpen("editPlaylistWidget"));
        QCOMPARE(item("frameTitle")->property("text").toString(), QString("Add Playlist"));
        QTRY_VERIFY(field("playlistNameField")->hasActiveFocus());
        type("My channels");
        typeInto("playlistUrlField", m_m3u.url("/playlist.m3u"));
        shot("add_address");
        click(inDialog("okButton"));
        QVERIFY(dialogClosed());
        // The first playlist starts the program's flow again, which ends at the home screen.
        QVERIFY(atHome());
        QTRY_VERIFY_WITH_TIMEOUT(!m_fx->content->loading() && !channelNames().isEmpty(), 30000);
        QVERIFY(channelNames().contains("BBC One HD"));
        QVERIFY(appGlobals().session().isM3uPlaylist);
        // Selected once: the start over, not also the saving, downloads the playlist.
        QTest::qWait(500);
        QCOMPARE(m_m3u.count("/playlist.m3u"), 1);
        // Live TV lists the playlist's channels.
        click(item("menuEntry1"));
        QTRY_VERIFY_WITH_TIMEOUT(item("channelsScreen"), 10000);
        shot("live");
    }

    // The real program, started with the shipped configuration on a copy of that data folder,
    // goes straight to the home screen with the playlist added above.
    void restartKeepsThePlaylist() {
        m_fx->storage->flush();
        QTemporaryDir copy;
        QDirIterator files(m_fx->dir.path(), QDir::Files);
        while (files.hasNext()) {
            const QString path = files.next();
            QVERIFY(QFile::copy(path, copy.filePath(QFileInfo(path).fileName())));
        }
        // Out of the way, so that only the program's window is on the screen.
        m_window->hide();
        auto showAgain = qScopeGuard([this] { m_window->show(); });
        QProcess app;
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        test_support::endWithTest(app);
        app.start(VELMORA_BINARY, {"--data-dir", copy.path()});
        QVERIFY(app.waitForStarted());
        const auto window = test_support::waitForProgramWindow(app.processId(), 60000);
        QVERIFY(window.has_value());
        const QRect g = window->geometry;
        const QRect menu(g.x() + 10, g.y() + 100, 80, g.height() - 200);
        // The menu's selected entry is drawn only on the home screen.
        QTRY_VERIFY_WITH_TIMEOUT(countPixels(test_support::grabScreen(QDir::current().filePath(
                                                 "local_start_restart.png")),
                                             menu, menuGreen) > 300,
                                 60000);
        ::kill(pid_t(app.processId()), SIGTERM);
        QVERIFY(app.waitForFinished(15000));
        QCOMPARE(app.exitCode(), 0);
    }

    void xtreamLoginThroughThreeFields() {
        const QString password = test_support::XtreamPanel::kPassword;
        QVERIFY(atHome());
        click(item("menuEntry6"));
        QTRY_VERIFY_WITH_TIMEOUT(item("settingScreen") && settled(), 10000);
        click(item("settingButton0"));
        QTRY_VERIFY(item("playlistScreen") && item("playlistCard1"));
        // Nothing of a website, MAC address or device key without a device service on the web.
        QVERIFY(!item("playlistInfo"));
        QVERIFY(!item("macAddressRow") && !item("openWebsiteButton"));
        click(item("playlistCard1"));
        QVERIFY(dialogOpen("editPlaylistWidget"));
        QTRY_VERIFY(field("playlistNameField")->hasActiveFocus());
        type("My panel");
        click(inDialog("loginModeButton"));
        QTRY_VERIFY(field("xtreamServerField") && field("xtreamServerField")->isVisible());
        QVERIFY(!field("playlistUrlField"));
        typeInto("xtreamServerField", m_panel.baseUrl());
        typeInto("xtreamUserField", test_support::XtreamPanel::kUsername);
        typeInto("xtreamPasswordField", password);
        // Masked until shown.
        QQuickItem* passwordInput = field("xtreamPasswordField");
        QVERIFY(passwordInput->property("displayText").toString() != password);
        QVERIFY(!passwordInput->property("displayText").toString().contains("s3cr3t"));
        shot("add_login");
        click(inDialog("showPasswordButton"));
        QTRY_COMPARE(passwordInput->property("displayText").toString(), password);
        click(inDialog("showPasswordButton"));
        QTRY_VERIFY(passwordInput->property("displayText").toString() != password);
        click(inDialog("okButton"));
        QVERIFY(dialogClosed());
        QTRY_COMPARE(m_fx->playLists->count(), 2);
        const PlayListModel added = m_fx->playLists->state().playlists->at(1);
        QCOMPARE(added.name, QString("My panel"));
        QVERIFY(added.url.startsWith(m_panel.baseUrl() + "/get.php?username=alice&password="));

        // Connected: the panel signs in with the typed password and its lists load.
        QTRY_VERIFY(item("playlistCard1"));
        click(item("playlistCard1"));
        QVERIFY(dialogOpen("playlistActionMenu"));
        click(inDialog("connectButton"));
        QTRY_VERIFY_WITH_TIMEOUT(m_fx->playLists->selectedPlaylistId() == added.id, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_fx->content->loading() &&
                                     !m_fx->content->state().movies.isEmpty() &&
                                     !appGlobals().session().isM3uPlaylist,
                                 30000);
        // One selection: one sign-in and each list once.
        QTest::qWait(1000);
        QCOMPARE(m_panel.count(""), 1);
        for (const char* list : {"get_live_categories", "get_live_streams", "get_vod_categories",
                                 "get_vod_streams", "get_series_categories", "get_series"})
            QVERIFY2(m_panel.count(list) == 1, list);

        // Editing it opens on the login fields, the password masked.
        QTRY_VERIFY(!item("playlistBusy"));
        click(item("playlistCard1"));
        QVERIFY(dialogOpen("playlistActionMenu"));
        click(inDialog("editButton"));
        QVERIFY(dialogOpen("editPlaylistWidget"));
        QTRY_VERIFY(field("xtreamPasswordField") && field("xtreamPasswordField")->isVisible());
        QCOMPARE(field("xtreamPasswordField")->property("text").toString(), password);
        QVERIFY(field("xtreamPasswordField")->property("displayText").toString() != password);
        QCOMPARE(field("xtreamUserField")->property("text").toString(),
                 test_support::XtreamPanel::kUsername);
        shot("edit_login");
        click(inDialog("cancelButton"));
        QVERIFY(dialogClosed());

        // Nothing the program logged holds the password.
        for (const QString& message : g_messages)
            QVERIFY2(!message.contains("s3cr3t"), qPrintable(message));
    }

    // Deleting every playlist, one click at a time, ends on the first screen's Add Playlist
    // state (it used to keep its spinner for ever), from which a playlist can be added again.
    void deletingTheLastPlaylistOffersToAddOne() {
        for (int left = 2; left > 0; --left) {
            QTRY_VERIFY_WITH_TIMEOUT(item("playlistScreen") && settled(), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(!item("playlistBusy") && item("playlistCard0"), 30000);
            QCOMPARE(m_fx->playLists->count(), left);
            click(item(QString("playlistCard%1").arg(left - 1)));
            QVERIFY(dialogOpen("playlistActionMenu"));
            click(inDialog("deleteButton"));
            QTRY_VERIFY_WITH_TIMEOUT(item("yesButton"), 5000);
            click(item("yesButton"));
            QTRY_COMPARE_WITH_TIMEOUT(m_fx->playLists->count(), left - 1, 10000);
            // At a person's pace: the screen looks at what is left 50 ms after a deletion, and
            // a second deletion within that time would make both deletions start over.
            QTest::qWait(300);
        }
        QQuickItem* add = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((add = item("addPlaylistButton")) && add->isVisible() && settled(),
                                 20000);
        QCOMPARE(m_navigator.currentScreen(), QString("SplashScreen"));
        QVERIFY(!item("loadingAnimation"));
        shot("last_deleted");
        // The deletion's progress dialog may still be closing and take the first click.
        QTRY_VERIFY_WITH_TIMEOUT(inDialog("editPlaylistWidget") || (click(add), false), 10000);
        QCOMPARE(item("frameTitle")->property("text").toString(), QString("Add Playlist"));
        // A name over 200 characters is refused with a message, not cut; the form stays.
        QTRY_VERIFY(field("playlistNameField")->hasActiveFocus());
        type(QString(201, 'n'));
        QCOMPARE(field("playlistNameField")->property("text").toString().size(), 201);
        typeInto("playlistUrlField", m_m3u.url("/playlist.m3u"));
        click(inDialog("okButton"));
        const QString tooLong = "The playlist name is too long: at most 200 characters.";
        QTRY_VERIFY(DialogService::instance().toasts().size() == 1);
        QCOMPARE(DialogService::instance().toasts().first().text, tooLong);
        QTRY_VERIFY(item("toast"));
        shot("name_too_long");
        QVERIFY(inDialog("editPlaylistWidget"));
        QCOMPARE(m_fx->playLists->count(), 0);
        click(inDialog("cancelButton"));
        QVERIFY(dialogClosed());
    }
};

// Creates the application object before the test object, which the QQmlEngine member relies on.
// The include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestLocalStart)
#include "tst_local_start.moc"
