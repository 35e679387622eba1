#include "blocs/playlist/play_list_bloc.h"
#include "platform/network_image_provider.h"
#include "platform/window_controller.h"
#include "shared/app_globals.h"
#include "shared/config_file.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/app_fixture.h"
#include "support/dev_services_process.h"
#include "support/test_support.h"
#include "views/settings/setting_screen_model.h"

#include <QAbstractItemModel>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using test_support::click;
using test_support::findItem;
using test_support::findItems;

// Settings in the real main frame under Xvfb against the development services, from the
// splash screen's registration on: the language switched at run time (German, then Arabic
// with the mirrored layout), a movie category hidden, the parental PIN changed and then
// asked for by the adult category, an M3U playlist added through the form, connected and
// deleted. Saves build/tests/settings_flow_*.png.
class TestSettingsFlow : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the temporary folder, so it is destroyed first: the process gets its data
    // folder from there and has to be gone before the folder is removed.
    test_support::DevServicesProcess m_services;
    QString m_base;
    std::unique_ptr<test_support::AppFixture> m_fx;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    // The interface language the language state asks for, switched as the application root
    // switches it.
    std::unique_ptr<test_support::InterfaceLanguage> m_language;
    Navigator& m_navigator = Navigator::instance();

    QQuickItem* root() const { return m_window->contentItem(); }
    QQuickItem* item(const QString& name) const { return findItem(root(), name); }
    QQuickItem* inDialog(const QString& name) const {
        QQuickItem* dialog = item("frameDialog");
        return dialog ? findItem(dialog, name) : nullptr;
    }
    void key(Qt::Key k) { QTest::keyClick(m_window.get(), k); }
    void type(const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(m_window.get(), c.toLatin1());
    }
    QString text(const QString& name) const {
        QQuickItem* i = item(name);
        return i ? i->property("text").toString() : QString();
    }
    bool settled() {
        return QTest::qWaitFor([this] {
            QQuickItem* pages = item("pages");
            return pages && !pages->property("busy").toBool();
        });
    }
    bool openEntry(int index, const char* page) {
        if (!settled())
            return false;
        click(item(QString("menuEntry%1").arg(index)));
        return QTest::qWaitFor([this, page] { return item(page) != nullptr; }, 5000);
    }
    // A new settings page: its first button holds the highlight and the keyboard.
    bool openSettings() {
        const bool shown =
            openEntry(0, "searchScreen") && openEntry(6, "settingScreen") &&
            QTest::qWaitFor([this] { return item("settingButton0")->hasActiveFocus(); });
        if (!shown) {
            QQuickItem* focus = m_window->activeFocusItem();
            qWarning() << "settings page not ready; keyboard at" << focus
                       << (focus ? focus->objectName() : QString()) << "page"
                       << item("settingScreen");
        }
        return shown;
    }
    bool dialogOpen(const char* content) {
        return QTest::qWaitFor([this, content] { return inDialog(content) != nullptr; }, 5000);
    }
    bool dialogClosed() {
        return QTest::qWaitFor([this] { return !item("frameDialog"); }, 10000);
    }
    QQuickItem* rowNamed(const QString& label) const {
        for (QQuickItem* row : findItems(root(), "checkRow"))
            if (row->property("text").toString() == label)
                return row;
        return nullptr;
    }
    // The category titles the movies browser lists.
    QStringList browserCategories() const {
        QQuickItem* page = item("contentScreen");
        QObject* vm = page ? page->property("model").value<QObject*>() : nullptr;
        auto* categories = vm ? vm->property("categories").value<QAbstractItemModel*>() : nullptr;
        QStringList out;
        if (!categories)
            return out;
        const int role = categories->roleNames().key("title");
        for (int r = 0; r < categories->rowCount(); ++r)
            out << categories->data(categories->index(r, 0), role).toString();
        return out;
    }
    void shot(const QString& name) {
        QTest::qWait(500);
        m_window->grabWindow().save(QDir::current().filePath("settings_flow_" + name + ".png"));
    }
    // By keys alone: the cursor moved to the language, Space checks it, Tab and Enter are OK.
    bool chooseLanguage(const QString& name) {
        if (!openSettings())
            return false;
        // Along the chain 0, 1, 7, 2: Right, or Left in a right-to-left language.
        const Qt::Key along =
            m_window->property("rightToLeft").toBool() ? Qt::Key_Left : Qt::Key_Right;
        for (int i = 0; i < 3; ++i)
            key(along);
        key(Qt::Key_Return);
        if (!dialogOpen("checkListWidget"))
            return false;
        QObject* list = inDialog("checkListWidget")->property("dialogModel").value<QObject*>();
        int target = -1;
        const auto& languages = SettingScreenModel::languages();
        for (int i = 0; i < languages.size(); ++i)
            if (languages.at(i).name == name)
                target = i;
        if (!list || target < 0 ||
            !QTest::qWaitFor([this] { return inDialog("checkListWidget")->hasActiveFocus(); }))
            return false;
        for (int guard = 0; guard < 30 && list->property("cursor").toInt() != target; ++guard)
            key(list->property("cursor").toInt() < target ? Qt::Key_Down : Qt::Key_Up);
        key(Qt::Key_Space);
        key(Qt::Key_Tab);
        key(Qt::Key_Return);
        return dialogClosed();
    }

private slots:
    void initTestCase() {
        // Qt takes the graphics API before the first Quick window is constructed, so this stays
        // ahead of everything that shows one.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        test_support::installEnglishCatalogue();
        // The services come first, because the configuration loaded below is read from the path
        // they report.
        QVERIFY(m_services.start(VELMORA_DEV_SERVICES, m_dir.path()));
        m_base = m_services.base();
        const QString config = m_services.configPath();

        m_fx = std::make_unique<test_support::AppFixture>();
        QString error;
        const auto values = config_file::load(config, &error);
        QVERIFY2(values, qPrintable(error));
        config_file::apply(*values);
        // Set after the configuration is applied, so this value holds whatever the configuration
        // contains.
        appGlobals().device.appType = "Windows";
        m_fx->storage->saveCoreData("device-id", "settings-flow-device");
        connect(m_fx->localization.get(), &BlocBase::stateChanged, this, [this] {
            // The old language object is destroyed before the new one is built. Assignment alone
            // would run the old destructor last, after the new language is in place. The handler
            // also uses the window, so a language change needs the window to exist.
            m_language.reset();
            const QString code = m_fx->localization->selectedCode();
            m_language = std::make_unique<test_support::InterfaceLanguage>(m_engine, code);
            m_window->setProperty("rightToLeft", m_language->rightToLeft());
        });

        test_support::prepareEngine(m_engine);
        m_engine.addImageProvider(
            "net", new NetworkImageProvider(m_dir.filePath("imageCache"), 50LL * 1024 * 1024));
        m_window = test_support::showMainFrameWindow(m_engine);
        QVERIFY(m_window);
        WindowController::instance().setUp(m_window.get());
        WindowController::instance().setExitHandler([] {});

        // The start-up as the program runs it: registration, the demo panel chosen, home.
        m_navigator.replaceAll("SplashScreen");
        QTRY_VERIFY_WITH_TIMEOUT(item("homeScreen") && settled(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_fx->content->loading() && !m_fx->content->state().movies.isEmpty(), 30000);
        // The playlist case builds on this count: with two playlists, cards 0 and 1 are theirs and
        // card 2 opens the form for a new one.
        QCOMPARE(m_fx->playLists->count(), 2);
    }

    void cleanupTestCase() {
        // The language object refers to the engine and goes first. The window controller is a
        // singleton that outlives this object, so its handlers are taken out here, and running
        // loads finish before the fixture is destroyed.
        m_language.reset();
        WindowController::instance().setExitHandler({});
        WindowController::instance().setCloseGuard({});
        m_navigator.reset();
        m_window.reset();
        WindowController::instance().setUp(nullptr);
        m_fx->waitForLoads();
        m_fx.reset();
    }

    void init() { m_window->resize(1300, 800); }
    // A case that fails halfway can leave a dialog open, which would catch the next case's keys
    // and clicks.
    void cleanup() { test_support::closeAllDialogs(); }

    // German texts at once, then Arabic with the grid mirrored, then English again; the
    // settings page stays where it was.
    void languageAtRunTime() {
        QVERIFY(chooseLanguage("Deutsch"));
        QCOMPARE(m_fx->storage->getCoreData("language-code"), QString("de"));
        QTRY_COMPARE(text("settingsHeader"), QString("Einstellungen"));
        QQuickItem* first = item("settingButton0");
        // Compared for being different from the English title, so the check does not depend on the
        // German wording.
        QVERIFY(findItem(first, "settingTitle")->property("text").toString() !=
                QString("Change Playlist"));
        QVERIFY(first->mapToScene(QPointF(0, 0)).x() < m_window->width() / 2);
        shot("de");

        QVERIFY(chooseLanguage("Arabic"));
        QCOMPARE(m_fx->storage->getCoreData("language-code"), QString("ar"));
        QTRY_VERIFY(m_window->property("rightToLeft").toBool());
        // Mirrored: the first button stands at the right edge, the third at the left.
        QTRY_VERIFY(item("settingButton0")->mapToScene(QPointF(0, 0)).x() >
                    item("settingButton2")->mapToScene(QPointF(0, 0)).x());
        QVERIFY(item("settingButton0")->mapToScene(QPointF(0, 0)).x() > m_window->width() / 2);
        shot("ar");

        // The cases that follow compare English texts, such as the title of the category dialog.
        QVERIFY(chooseLanguage("English"));
        QTRY_COMPARE(text("settingsHeader"), QString("Settings"));
        QTRY_VERIFY(!m_window->property("rightToLeft").toBool());
    }

    // A movie category hidden in the settings is gone from the movies browser.
    void hideMovieCategory() {
        QVERIFY(openEntry(4, "contentScreen"));
        QTRY_VERIFY(browserCategories().contains("Action"));
        QVERIFY(openSettings());
        click(item("settingButton4"));
        QVERIFY(dialogOpen("lockCategoryListWidget"));
        QCOMPARE(item("frameTitle")->property("text").toString(), QString("Hide Movie Categories"));
        QTRY_VERIFY(rowNamed("Action"));
        click(rowNamed("Action"));
        QTRY_VERIFY(rowNamed("Action")->property("checked").toBool());
        shot("hide_movies");
        click(inDialog("okButton"));
        QVERIFY(dialogClosed());
        QVERIFY(!m_fx->storage->getStringData("locked-movies").isEmpty());
        QVERIFY(openEntry(4, "contentScreen"));
        QTRY_VERIFY(browserCategories().size() > 4);
        QVERIFY2(!browserCategories().contains("Action"),
                 qPrintable(browserCategories().join(", ")));
    }

    // The PIN changed through the development services; the adult category then opens with
    // the new PIN only.
    void changePinThenOpenAdultCategory() {
        QVERIFY(openSettings());
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QVERIFY(dialogOpen("settingLockWidget"));
        QTRY_VERIFY(inDialog("currentPinField")->hasActiveFocus());
        type("6283");
        key(Qt::Key_Return);
        type("1357");
        key(Qt::Key_Return);
        type("1357");
        key(Qt::Key_Return);
        QVERIFY(dialogClosed());
        QTRY_COMPARE(m_fx->storage->getCoreData("lock-code"), QString("1357"));

        QVERIFY(openEntry(4, "contentScreen"));
        QTRY_VERIFY(browserCategories().contains("XXX Adults"));
        const int adult = int(browserCategories().indexOf("XXX Adults"));
        QQuickItem* category = nullptr;
        QTRY_VERIFY((category = item(QString("category%1").arg(adult))) != nullptr);
        click(category);
        QVERIFY(dialogOpen("pinCodeWidget"));
        QTRY_VERIFY(inDialog("pinField")->hasActiveFocus());
        type("6283");
        key(Qt::Key_Return);
        QTRY_VERIFY(inDialog("pinCodeWidget")->property("wrong").toBool());
        inDialog("pinField")->forceActiveFocus();
        type("1357");
        key(Qt::Key_Return);
        QVERIFY(dialogClosed());
        QObject* vm = item("contentScreen")->property("model").value<QObject*>();
        QTRY_COMPARE(vm->property("selectedCategoryIndex").toInt(), adult);
    }

    // An M3U playlist added through the form, connected (its content loads) and deleted.
    void addConnectDelete() {
        QVERIFY(openSettings());
        key(Qt::Key_Return); // Change Playlist
        QTRY_VERIFY(item("playlistScreen") && item("playlistCard2"));
        click(item("playlistCard2"));
        QVERIFY(dialogOpen("editPlaylistWidget"));
        // The named item is a wrapper; the input that takes the keyboard is the one in its field
        // property.
        QTRY_VERIFY(inDialog("playlistNameField")
                        ->property("field")
                        .value<QQuickItem*>()
                        ->hasActiveFocus());
        type("Flow M3U");
        key(Qt::Key_Tab);
        type(m_base + "/demo.m3u");
        click(inDialog("okButton"));
        QVERIFY(dialogClosed());
        QTRY_COMPARE(m_fx->playLists->count(), 3);
        // Saved while the demo playlist is current: the start-up runs again and registers
        // anew; the service lists the new playlist.
        QTRY_COMPARE(m_navigator.currentScreen(), QString("SplashScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(
            m_navigator.currentScreen() == "HomeScreen" && item("homeScreen") && settled(), 30000);
        // Still three: registering anew has neither dropped nor doubled the added playlist.
        QCOMPARE(m_fx->playLists->count(), 3);
        QVERIFY(openSettings());
        key(Qt::Key_Return);
        QTRY_VERIFY(item("playlistScreen") && item("playlistCard3"));
        QCOMPARE(findItem(item("playlistCard2"), "cardName")->property("text").toString(),
                 QString("Flow M3U"));
        // The id is kept because positions shift: the new playlist is at index 2, so card 2 is now
        // its own and the card for adding has moved to 3.
        const QString added = m_fx->playLists->state().playlists->at(2).id;
        shot("playlists");

        click(item("playlistCard2"));
        QVERIFY(dialogOpen("playlistActionMenu"));
        QObject* screen = item("playlistScreen")->property("model").value<QObject*>();
        click(inDialog("connectButton"));
        // The spinner shows until the selection has finished (the unit test times it).
        QTRY_VERIFY_WITH_TIMEOUT(m_fx->playLists->selectedPlaylistId() == added &&
                                     !screen->property("busy").toBool() && !item("playlistBusy"),
                                 30000);
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_fx->content->loading() && !m_fx->content->state().channels.isEmpty(), 30000);
        QVERIFY(appGlobals().session().isM3uPlaylist);
        QTRY_VERIFY(findItem(item("playlistCard2"), "currentMark"));

        click(item("playlistCard2"));
        QVERIFY(dialogOpen("playlistActionMenu"));
        click(inDialog("deleteButton"));
        QTRY_VERIFY(item("yesButton"));
        click(item("yesButton"));
        QTRY_VERIFY_WITH_TIMEOUT(m_fx->playLists->count() == 2, 10000);
        // With two playlists left, the card for adding is number 2 again and number 3 disappears.
        QTRY_VERIFY(!item("playlistCard3"));
        // The neighbour took over as the current playlist.
        QTRY_VERIFY_WITH_TIMEOUT(m_fx->playLists->selectedPlaylistId() != added, 30000);
    }
};

// Runs the private slots in the order they are declared. The moc include below is needed because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestSettingsFlow)
#include "tst_settings_flow.moc"
