#include "blocs/playlist/play_list_bloc.h"
#include "platform/window_controller.h"
#include "shared/app_globals.h"
#include "shared/config_file.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/app_fixture.h"
#include "support/device_service_stub.h"
#include "support/fake_peers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using test_support::click;
using test_support::findItem;
using test_support::findItems;

// The settings page, its dialogs and the playlist screen in the real main frame under Xvfb,
// driven by key presses and clicks sent to the window. Saves build/tests/settings_*.png.
class TestSettingsScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_fx;
    std::unique_ptr<test_support::DeviceServiceStub> m_service;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;

    QQuickItem* root() const { return m_window->contentItem(); }
    QQuickItem* item(const QString& name) const { return findItem(root(), name); }
    QQuickItem* inDialog(const QString& name) const {
        QQuickItem* dialog = item("frameDialog");
        return dialog ? findItem(dialog, name) : nullptr;
    }
    void key(Qt::Key k) { QTest::keyClick(m_window.get(), k); }
    void type(const char* text) {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(m_window.get(), *c);
    }
    int highlighted() const {
        QQuickItem* page = item("settingScreen");
        QObject* vm = page ? page->property("model").value<QObject*>() : nullptr;
        return vm ? vm->property("highlightedIndex").toInt() : -2;
    }
    bool settled() {
        return QTest::qWaitFor([this] {
            QQuickItem* pages = item("pages");
            return pages && !pages->property("busy").toBool();
        });
    }
    bool openSettings() {
        if (!settled())
            return false;
        click(item("menuEntry5"));
        // After the first layout button 0 takes the highlight and the keyboard.
        // A loaded machine can take a while to lay the page out.
        return QTest::qWaitFor(
            [this] {
                QQuickItem* first = item("settingButton0");
                return first && highlighted() == 0 && first->hasActiveFocus();
            },
            15000);
    }
    bool dialogOpen(const char* content) {
        return QTest::qWaitFor([this, content] { return inDialog(content) != nullptr; });
    }
    bool dialogClosed() {
        return QTest::qWaitFor([this] { return !item("frameDialog"); });
    }
    QStringList checkedLabels() const {
        QStringList out;
        for (QQuickItem* row : findItems(root(), "checkRow"))
            if (row->property("checked").toBool())
                out << row->property("text").toString();
        return out;
    }
    void shot(const QString& name) {
        QTest::qWait(300);
        m_window->grabWindow().save(QDir::current().filePath("settings_" + name + ".png"));
    }

private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        test_support::installEnglishCatalogue();
        m_fx = std::make_unique<test_support::AppFixture>();
        m_service = std::make_unique<test_support::DeviceServiceStub>();
        config_file::apply({}); // the shipped settings: default PIN, website address
        DeviceInfo& device = appGlobals().device;
        device.apiUrl = m_service->apiUrl();
        device.deviceId = "device-1";
        device.macAddress = "0a:1b:2c:3d:4e:5f";
        device.deviceKey = "123456";
        test_support::prepareEngine(m_engine);
        m_window = test_support::showMainFrameWindow(m_engine);
        QVERIFY(m_window);
        WindowController::instance().setUp(m_window.get());
        WindowController::instance().setExitHandler([] {});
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
    void init() {
        m_window->resize(1300, 800);
        Navigator::instance().replaceAll("HomeScreen");
        QTRY_VERIFY(item("homeScreen"));
        QVERIFY(openSettings());
    }
    void cleanup() {
        test_support::closeAllDialogs();
        QTRY_VERIFY(!item("frameDialog"));
    }

    // The arrows walk the grid: Down and Up in order, Right and Left along the chain; the
    // mouse takes the highlight and gives it up when it leaves; Enter opens the dialog.
    void keysAndMouse() {
        QCOMPARE(findItems(root(), "settingTitle").size(), 12);
        key(Qt::Key_Right); // 0 is outside the chain
        QCOMPARE(highlighted(), 0);
        key(Qt::Key_Down);
        QCOMPARE(highlighted(), 1);
        key(Qt::Key_Right);
        QCOMPARE(highlighted(), 7);
        key(Qt::Key_Right);
        QCOMPARE(highlighted(), 2);
        key(Qt::Key_Left);
        key(Qt::Key_Left);
        QCOMPARE(highlighted(), 1);
        QTRY_VERIFY(item("settingButton1")->hasActiveFocus());
        shot("grid_en");

        QTest::mouseMove(m_window.get(),
                         item("settingButton9")->mapToScene(QPointF(20, 20)).toPoint());
        QTRY_COMPARE(highlighted(), 9);
        QTest::mouseMove(m_window.get(), QPoint(650, 790));
        QTRY_COMPARE(highlighted(), -1);
        // With nothing highlighted the first arrow only brings the highlight back to 0.
        key(Qt::Key_Down);
        QCOMPARE(highlighted(), 0);

        for (int i = 0; i < 8; ++i)
            key(Qt::Key_Down);
        QCOMPARE(highlighted(), 8);
        key(Qt::Key_Return);
        QVERIFY(dialogOpen("checkListWidget"));
        QCOMPARE(item("frameTitle")->property("text").toString(), QString("Time Format"));
        QCOMPARE(checkedLabels(), QStringList{"12 hour format"});
    }

    // The time format by keys alone: Down, Enter checks, Tab to OK, Enter stores and closes;
    // the keyboard goes back to the button.
    void timeFormatByKeys() {
        for (int i = 0; i < 8; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        QVERIFY(dialogOpen("checkListWidget"));
        QTRY_VERIFY(inDialog("checkListWidget")->hasActiveFocus());
        key(Qt::Key_Down);
        key(Qt::Key_Space);
        QTRY_COMPARE(checkedLabels(), QStringList{"24 hour format"});
        key(Qt::Key_Tab);
        QTRY_VERIFY(inDialog("okButton")->hasActiveFocus());
        key(Qt::Key_Return);
        QVERIFY(dialogClosed());
        QCOMPARE(m_fx->storage->getCoreData("time-format"), QString("24-hour"));
        QTRY_VERIFY(item("settingButton8")->hasActiveFocus());
        // Reopened, the stored value is checked; Escape closes without storing.
        key(Qt::Key_Return);
        QVERIFY(dialogOpen("checkListWidget"));
        QTRY_COMPARE(checkedLabels(), QStringList{"24 hour format"});
        key(Qt::Key_Up);
        key(Qt::Key_Return);
        key(Qt::Key_Escape);
        QVERIFY(dialogClosed());
        QCOMPARE(m_fx->storage->getCoreData("time-format"), QString("24-hour"));
    }

    // The language list by mouse: a click checks, OK tells the language state.
    void languageByMouse() {
        click(item("settingButton2"));
        QVERIFY(dialogOpen("checkListWidget"));
        // The list lays its rows out after the dialog's first frame.
        QTRY_VERIFY(findItems(root(), "checkRow").size() > 5);
        QQuickItem* german = nullptr;
        for (QQuickItem* row : findItems(root(), "checkRow"))
            if (row->property("text").toString() == "Deutsch")
                german = row;
        QVERIFY(german);
        click(german);
        QTRY_COMPARE(checkedLabels(), QStringList{"Deutsch"});
        shot("language_en");
        click(inDialog("okButton"));
        QVERIFY(dialogClosed());
        QCOMPARE(m_fx->storage->getCoreData("language-code"), QString("de"));
        QCOMPARE(m_fx->localization->selectedCode(), QString("de"));
    }

    // The PIN fields take four characters at most; a wrong current PIN marks its field red.
    void pinFields() {
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QVERIFY(dialogOpen("settingLockWidget"));
        QTRY_VERIFY(inDialog("currentPinField")->hasActiveFocus());
        type("12345");
        QCOMPARE(inDialog("currentPinField")->property("text").toString(), QString("1234"));
        key(Qt::Key_Return);
        QTRY_VERIFY(inDialog("newPinField")->hasActiveFocus());
        type("1111");
        key(Qt::Key_Return);
        type("1111");
        key(Qt::Key_Return); // Enter in the last field runs OK
        QTRY_VERIFY(inDialog("currentPinField")->property("invalid").toBool());
        QVERIFY(!inDialog("newPinField")->property("invalid").toBool());
        shot("pin_en");
        QCOMPARE(m_service->count("parent-control/update"), 0);
        click(inDialog("cancelButton"));
        QVERIFY(dialogClosed());
    }

    // The subtitle dialog: the slider moves by steps of 10 with the keys, a colour picked on
    // the wheel shows in the preview at once, Cancel stores nothing and Ok stores.
    void subtitles() {
        click(item("settingButton10"));
        QVERIFY(dialogOpen("subtitleSettingsWidget"));
        QQuickItem* slider = inDialog("subtitleSizeSlider");
        QCOMPARE(slider->property("value").toDouble(), 40.0);
        slider->forceActiveFocus();
        key(Qt::Key_Right);
        QTRY_COMPARE(inDialog("subtitleSizeText")->property("text").toString(), QString("50px"));
        click(inDialog("subtitleColorSwatch"));
        QTRY_VERIFY(item("colorWheel") && item("colorWheel")->isVisible());
        QQuickItem* wheel = item("colorWheel");
        // The right edge of the wheel is red at full saturation.
        test_support::clickAt(wheel, QPointF(wheel->width() - 3, wheel->height() / 2));
        const QColor picked = inDialog("subtitleColorSwatch")->property("color").value<QColor>();
        QVERIFY2(picked.red() > 200 && picked.green() < 60 && picked.blue() < 60,
                 qPrintable(picked.name()));
        shot("subtitles_en");
        click(item("pickerDoneButton"));
        QTRY_VERIFY(!item("colorWheel"));
        click(inDialog("cancelButton"));
        QVERIFY(dialogClosed());
        QCOMPARE(m_fx->storage->getCoreData("subtitle-color"), QString());
        QCOMPARE(m_fx->storage->getCoreData("subtitle-size"), QString());

        click(item("settingButton10"));
        QVERIFY(dialogOpen("subtitleSettingsWidget"));
        click(inDialog("subtitleSwitch"));
        click(inDialog("okButton"));
        QVERIFY(dialogClosed());
        QCOMPARE(m_fx->storage->getCoreData("subtitle-enabled"), QString("0"));
        QCOMPARE(m_fx->storage->getCoreData("subtitle-size"), QString("40.0"));
    }

    // Change Playlist shows the playlist screen in the content area: cards by keys and mouse,
    // the action menu, the demo playlist refused for editing, the add form by keys.
    void playlistScreen() {
        QJsonArray list{
            QJsonObject{{"id", "0"}, {"name", "Demo"}, {"url", "http://127.0.0.1:9/d.m3u"}},
            QJsonObject{{"id", "7"}, {"name", "Mine"}, {"url", "http://127.0.0.1:9/m.m3u"}}};
        m_fx->playLists->updatePlayLists(
            PlayListModel::listFromJson(QJsonDocument(list).toJson(QJsonDocument::Compact)));
        m_fx->playLists->selectPlayList(m_fx->context(), "7", true);
        QTRY_COMPARE(m_fx->playLists->selectedPlaylistId(), QString("7"));
        key(Qt::Key_Return); // button 0: Change Playlist
        QTRY_VERIFY(item("playlistScreen"));
        QTRY_VERIFY(item("playlistCard2"));
        // Only the current playlist's card shows the mark.
        QVERIFY(!findItem(item("playlistCard0"), "currentMark"));
        QVERIFY(findItem(item("playlistCard1"), "currentMark"));
        QCOMPARE(findItem(item("macAddressRow"), "factValue")->property("text").toString(),
                 QString("0a:1b:2c:3d:4e:5f"));
        QTRY_VERIFY(item("playlistScreen")->hasActiveFocus());
        key(Qt::Key_Down);
        QTRY_VERIFY(item("playlistCard0")->property("highlighted").toBool());
        shot("playlists_en");
        key(Qt::Key_Return);
        QVERIFY(dialogOpen("playlistActionMenu"));
        QTRY_VERIFY(inDialog("connectButton")->hasActiveFocus());
        key(Qt::Key_Down);
        QTRY_VERIFY(inDialog("editButton")->hasActiveFocus());
        key(Qt::Key_Return); // the demo playlist cannot be edited
        QVERIFY(dialogClosed());
        QTRY_VERIFY(item("toast"));
        QCOMPARE(item("toast")->property("modelData").toMap().value("text").toString(),
                 QString("You can't edit demo playlist."));

        // The add card by the mouse, then the form by keys.
        QTest::mouseMove(m_window.get(),
                         item("playlistCard2")->mapToScene(QPointF(30, 30)).toPoint());
        QTRY_VERIFY(item("playlistCard2")->property("highlighted").toBool());
        click(item("playlistCard2"));
        QVERIFY(dialogOpen("editPlaylistWidget"));
        QTRY_VERIFY(inDialog("playlistNameField")
                        ->property("field")
                        .value<QQuickItem*>()
                        ->hasActiveFocus());
        type("Added");
        key(Qt::Key_Tab);
        type("http://127.0.0.1:9/a.m3u");
        shot("playlist_form_en");
        click(inDialog("okButton"));
        QVERIFY(dialogClosed());
        QTRY_COMPARE(m_fx->playLists->count(), 3);
        QCOMPARE(m_service->last("playlists").value("playlist_name").toString(), QString("Added"));
        QTRY_VERIFY(item("playlistCard3"));
    }
};

QTEST_MAIN(TestSettingsScreen)
#include "tst_settings_screen.moc"
