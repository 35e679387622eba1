#include "blocs/playlist/play_list_bloc.h"
#include "platform/window_controller.h"
#include "shared/app_globals.h"
#include "shared/config_file.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/app_fixture.h"
#include "support/device_service_stub.h"
#include "support/fake_peers.h"
#include "views/settings/setting_screen_model.h"

#include <QInputMethodEvent>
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
    // Each character as a keyboard of its script sends it: a key press carrying its text.
    void typeKeys(const QString& text) {
        for (const uint c : text.toUcs4()) {
            const char32_t code = c;
            const QString one = QString::fromUcs4(&code, 1);
            const auto key = Qt::Key(c < 0x10000 ? QChar(char16_t(c)).toUpper().unicode() : 0);
            QTest::sendKeyEvent(QTest::Press, m_window.get(), key, one, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, m_window.get(), key, one, Qt::NoModifier);
        }
    }
    // The text as an input method or a paste hands it over, in one piece.
    void commit(const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(m_window->activeFocusItem(), &event);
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
        click(item("menuEntry6"));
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
    // The device's playlists Demo (0), Mine (7, current) and Other (8), and the playlist
    // screen opened from Settings by its button.
    bool openPlaylistScreen() {
        QJsonArray list{
            QJsonObject{{"id", "0"}, {"name", "Demo"}, {"url", "http://127.0.0.1:9/d.m3u"}},
            QJsonObject{{"id", "7"}, {"name", "Mine"}, {"url", "http://127.0.0.1:9/m.m3u"}},
            QJsonObject{{"id", "8"}, {"name", "Other"}, {"url", "http://127.0.0.1:9/o.m3u"}}};
        m_fx->playLists->updatePlayLists(
            PlayListModel::listFromJson(QJsonDocument(list).toJson(QJsonDocument::Compact)));
        m_fx->playLists->selectPlayList(m_fx->context(), "7", true);
        if (!QTest::qWaitFor([this] { return m_fx->playLists->selectedPlaylistId() == "7"; }))
            return false;
        key(Qt::Key_Return); // Change Playlist
        return QTest::qWaitFor(
            [this] { return item("playlistCard3") && item("playlistScreen")->hasActiveFocus(); });
    }
    // Opens the add form by a click on the add card, with the name field taking the keys.
    bool openAddForm() {
        click(item(QString("playlistCard%1").arg(m_fx->playLists->count())));
        return QTest::qWaitFor(
            [this] {
                QQuickItem* name = inDialog("playlistNameField");
                return name && name->property("field").value<QQuickItem*>()->hasActiveFocus();
            },
            10000);
    }
    // Clicks into a field of the open form and types the text.
    void fillField(const char* field, const QString& text) {
        QTRY_VERIFY(inDialog(field) && inDialog(field)->isVisible());
        QQuickItem* input = inDialog(field)->property("field").value<QQuickItem*>();
        QTRY_VERIFY_WITH_TIMEOUT(input->hasActiveFocus() || (click(input), false), 10000);
        type(text.toUtf8().constData());
        QCOMPARE(input->property("text").toString(), text);
    }
    QStringList toastTexts() const {
        QStringList out;
        for (QQuickItem* toast : findItems(root(), "toast"))
            out << toast->property("text").toString();
        return out;
    }
    static QRectF sceneRect(QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    void shot(const QString& name) {
        QTest::qWait(300);
        m_window->grabWindow().save(QDir::current().filePath("settings_" + name + ".png"));
    }

    // Types a new playlist into the add form and saves it: the form's message once it shows.
    QQuickItem* submitNewPlaylist() {
        if (!openAddForm())
            return nullptr;
        type("Added");
        key(Qt::Key_Tab);
        type("http://127.0.0.1:9/a.m3u");
        click(inDialog("okButton"));
        if (!QTest::qWaitFor(
                [&] { return inDialog("formMessage") && inDialog("formMessage")->isVisible(); },
                10000))
            return nullptr;
        return inDialog("formMessage");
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
        m_service->failStatus = 0;
        appGlobals().device.apiUrl = m_service->apiUrl();
        QTest::mouseMove(m_window.get(), QPoint(5, 5));
        test_support::closeAllDialogs();
        QTRY_VERIFY(!item("frameDialog"));
    }

    // The arrows walk the grid: Down and Up in order, Right and Left along the chain; the
    // mouse takes the highlight and gives it up when it leaves; Enter opens the dialog.
    void keysAndMouse() {
        QCOMPARE(findItems(root(), "settingTitle").size(), int(SettingScreenModel::BUTTON_COUNT));
        key(Qt::Key_Right); // 0 leads the chain
        QCOMPARE(highlighted(), 1);
        key(Qt::Key_Left);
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
        // The list makes its rows after the dialog's first layout.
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

    // Both PIN dialogs' fields keep ASCII digits only: the digits of other scripts turn into
    // ASCII as they are typed, anything else is dropped, and a fifth digit has no effect.
    void pinFieldsKeepAsciiDigits_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("typed"); // key presses, or one input-method commit
        QTest::addColumn<QString>("kept");
        QTest::newRow("ASCII") << "2580" << true << "2580";
        QTest::newRow("Arabic-Indic") << u"\u0661\u0662\u0663\u0664"_qs << true << "1234";
        QTest::newRow("Eastern Arabic-Indic") << u"\u06f9\u06f8\u06f7\u06f6"_qs << true << "9876";
        QTest::newRow("full-width") << u"\uff10\uff15\uff10\uff15"_qs << true << "0505";
        QTest::newRow("Devanagari") << u"\u0967\u0968\u0969\u096a"_qs << true << "1234";
        QTest::newRow("letters and signs") << "1a-2" << true << "12";
        QTest::newRow("a fifth digit") << u"\u0661\u0662\u0663\u0664\u0665"_qs << true << "1234";
        QTest::newRow("control characters committed")
            << u"\u00071\t2\u200f3\u00004"_qs << false << "1234";
        QTest::newRow("superscripts committed") << u"\u00b9\u00b2\u00b3\u2074"_qs << false << "";
        QTest::newRow("digits outside the first plane committed")
            << u"\U0001d7cf\U0001d7d0\U0001d7d1\U0001d7d2"_qs << false << "1234";
    }
    void pinFieldsKeepAsciiDigits() {
        QFETCH(QString, input);
        QFETCH(bool, typed);
        QFETCH(QString, kept);
        const auto enter = [&] {
            if (typed)
                typeKeys(input);
            else
                commit(input);
        };
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QVERIFY(dialogOpen("settingLockWidget"));
        QTRY_VERIFY(inDialog("currentPinField")->hasActiveFocus());
        enter();
        QCOMPARE(inDialog("currentPinField")->property("text").toString(), kept);
        click(inDialog("cancelButton"));
        QVERIFY(dialogClosed());

        bool unlocked = false;
        ScreenContext context = m_fx->context();
        m_fx->util->showLockAlert(context, [&unlocked] { unlocked = true; });
        QVERIFY(dialogOpen("pinCodeWidget"));
        QTRY_VERIFY(inDialog("pinField")->hasActiveFocus());
        enter();
        QCOMPARE(inDialog("pinField")->property("text").toString(), kept);
        click(inDialog("pinCancelButton"));
        QVERIFY(dialogClosed());
        QVERIFY(!unlocked);
    }

    // A new PIN typed in Arabic-Indic digits and confirmed in full-width ones is kept and sent
    // as ASCII, and the PIN prompt then opens with the same PIN typed on a Latin keyboard.
    void pinTypedInAnotherScriptOpensWithAscii() {
        m_fx->storage->saveCoreData("lock-code", "");
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QVERIFY(dialogOpen("settingLockWidget"));
        QTRY_VERIFY(inDialog("currentPinField")->hasActiveFocus());
        typeKeys(u"\u06f6\u06f2\u06f8\u06f3"_qs); // the default PIN, 6283
        key(Qt::Key_Return);
        QTRY_VERIFY(inDialog("newPinField")->hasActiveFocus());
        typeKeys(u"\u0661\u0663\u0665\u0667"_qs);
        key(Qt::Key_Return);
        QTRY_VERIFY(inDialog("confirmPinField")->hasActiveFocus());
        typeKeys(u"\uff11\uff13\uff15\uff17"_qs);
        shot("pin_other_scripts");
        key(Qt::Key_Return);
        QTRY_COMPARE(m_fx->storage->getCoreData("lock-code"), QString("1357"));
        QCOMPARE(m_service->last("parent-control/update").value("parent_control").toString(),
                 QString("1357"));
        QVERIFY(dialogClosed());
        QTRY_VERIFY(item("toast"));
        QCOMPARE(item("toast")->property("text").toString(),
                 QString("Parent password is changed successfully."));
        // Gone before the next screen shows its own toasts.
        QTRY_VERIFY_WITH_TIMEOUT(!item("toast"), 5000);

        bool unlocked = false;
        ScreenContext context = m_fx->context();
        m_fx->util->showLockAlert(context, [&unlocked] { unlocked = true; });
        QVERIFY(dialogOpen("pinCodeWidget"));
        QTRY_VERIFY(inDialog("pinField")->hasActiveFocus());
        type("1357");
        key(Qt::Key_Return);
        QTRY_VERIFY(unlocked);
        QVERIFY(dialogClosed());
        m_fx->storage->saveCoreData("lock-code", "");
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

    // In Arabic the grid runs from the right: Left from the first button moves to the one on
    // its left, Right comes back.
    void arrowsOnTheMirroredGrid() {
        m_window->setProperty("rightToLeft", true);
        QTRY_VERIFY(item("settingButton1"));
        const auto centre = [this](int index) {
            QQuickItem* b = item(QString("settingButton%1").arg(index));
            return b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).x();
        };
        QTRY_VERIFY(centre(1) < centre(0));
        QCOMPARE(highlighted(), 0);
        key(Qt::Key_Left);
        QCOMPARE(highlighted(), 1);
        shot("grid_ar");
        key(Qt::Key_Right);
        QCOMPARE(highlighted(), 0);
        m_window->setProperty("rightToLeft", false);
    }

    // An open dialog keeps the keyboard: Tab, Backtab and the arrows move only among its own
    // controls (reaching every one), and the page behind stays as it was.
    void dialogsKeepTheKeyboard_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QStringList>("reachable");
        QTest::newRow("add playlist")
            << 0 << "editPlaylistWidget"
            << QStringList{"addressModeButton", "loginModeButton", "okButton", "cancelButton"};
        QTest::newRow("parental control")
            << 1 << "settingLockWidget" << QStringList{"okButton", "cancelButton"};
        QTest::newRow("subtitle settings")
            << 10 << "subtitleSettingsWidget"
            << QStringList{"subtitleSwitch",           "subtitleSizeSlider", "subtitleColorSwatch",
                           "subtitleBackgroundSwatch", "okButton",           "cancelButton"};
    }
    void dialogsKeepTheKeyboard() {
        QFETCH(int, button);
        QFETCH(QString, content);
        QFETCH(QStringList, reachable);
        QString page = "settingScreen";
        if (content == "editPlaylistWidget") {
            click(item("settingButton0"));
            QTRY_VERIFY(item("playlistScreen") && item("playlistCard0"));
            page = "playlistScreen";
            // The add card is the last one.
            int last = 0;
            while (item(QString("playlistCard%1").arg(last + 1)))
                ++last;
            click(item(QString("playlistCard%1").arg(last)));
        } else {
            click(item(QString("settingButton%1").arg(button)));
        }
        QVERIFY(dialogOpen(qPrintable(content)));
        QQuickItem* dialog = item("frameDialog");
        QTRY_VERIFY(dialog->hasActiveFocus());
        const auto inside = [&](QQuickItem* at) {
            for (; at; at = at->parentItem())
                if (at == dialog)
                    return true;
            return false;
        };
        QSet<QString> reached;
        const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {Qt::Key_Tab, Qt::NoModifier},   {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Down, Qt::NoModifier},  {Qt::Key_Up, Qt::NoModifier},
            {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Left, Qt::NoModifier}};
        for (const auto& [k, modifiers] : keys) {
            for (int i = 0; i < 12; ++i) {
                QTest::keyClick(m_window.get(), k, modifiers);
                QQuickItem* at = m_window->activeFocusItem();
                QVERIFY2(inside(at), qPrintable(QString("key %1 press %2 left the dialog for %3")
                                                    .arg(k, 0, 16)
                                                    .arg(i)
                                                    .arg(at ? at->objectName() : "nothing")));
                for (; at && at != dialog; at = at->parentItem())
                    if (!at->objectName().isEmpty())
                        reached.insert(at->objectName());
            }
        }
        for (const QString& name : reachable)
            QVERIFY2(reached.contains(name), qPrintable(name));
        QCOMPARE(DialogService::instance().openCount(), 1);
        QVERIFY(item(page));
        key(Qt::Key_Escape);
        QVERIFY(dialogClosed());
        QVERIFY(item(page));
        QCOMPARE(DialogService::instance().openCount(), 0);
    }

    // Enter submits a form from any field: the subtitle settings from the size slider (and
    // stores), the add form from its address field (which, left empty, is refused with the
    // form's message).
    void enterSubmitsForms() {
        click(item("settingButton10"));
        QVERIFY(dialogOpen("subtitleSettingsWidget"));
        QTRY_VERIFY(inDialog("subtitleSwitch")->hasActiveFocus());
        key(Qt::Key_Tab);
        QTRY_VERIFY(inDialog("subtitleSizeSlider")->hasActiveFocus());
        key(Qt::Key_Right);
        QTRY_COMPARE(inDialog("subtitleSizeText")->property("text").toString(), QString("50px"));
        key(Qt::Key_Return);
        QVERIFY(dialogClosed());
        QCOMPARE(m_fx->storage->getCoreData("subtitle-size"), QString("50.0"));

        click(item("settingButton0"));
        QTRY_VERIFY(item("playlistScreen") && item("playlistCard0"));
        int last = 0;
        while (item(QString("playlistCard%1").arg(last + 1)))
            ++last;
        const int before = m_fx->playLists->count();
        click(item(QString("playlistCard%1").arg(last)));
        QVERIFY(dialogOpen("editPlaylistWidget"));
        QTRY_VERIFY(inDialog("playlistNameField")
                        ->property("field")
                        .value<QQuickItem*>()
                        ->hasActiveFocus());
        type("By Enter");
        key(Qt::Key_Tab);
        QTRY_VERIFY(
            inDialog("playlistUrlField")->property("field").value<QQuickItem*>()->hasActiveFocus());
        QVERIFY(!item("formMessage"));
        key(Qt::Key_Return);
        QTRY_VERIFY(item("formMessage"));
        QVERIFY(inDialog("playlistUrlField")->property("invalid").toBool());
        QCOMPARE(m_fx->playLists->count(), before);
        click(inDialog("cancelButton"));
        QVERIFY(dialogClosed());
        QTRY_VERIFY_WITH_TIMEOUT(!item("toast"), 3000); // its toast would outlive the test
    }

    // The login form's Tab order: the name, the server, the user name, Show, the password,
    // then OK, so that Enter after the password submits rather than shows it; the mode switch
    // comes after CANCEL and is pressed by keys.
    void loginFormTabOrder() {
        click(item("settingButton0"));
        QTRY_VERIFY(item("playlistScreen") && item("playlistCard0"));
        int last = 0;
        while (item(QString("playlistCard%1").arg(last + 1)))
            ++last;
        click(item(QString("playlistCard%1").arg(last)));
        QVERIFY(dialogOpen("editPlaylistWidget"));
        const auto field = [this](const char* name) {
            return inDialog(name)->property("field").value<QQuickItem*>();
        };
        QTRY_VERIFY(field("playlistNameField")->hasActiveFocus());
        QTest::keyClick(m_window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(inDialog("loginModeButton")->hasActiveFocus());
        key(Qt::Key_Return);
        QTRY_VERIFY(inDialog("xtreamServerField"));
        const QList<std::function<QQuickItem*()>> order = {[&] { return field("playlistNameField"); },
                                                           [&] { return field("xtreamServerField"); },
                                                           [&] { return field("xtreamUserField"); },
                                                           [&] { return inDialog("showPasswordButton"); },
                                                           [&] { return field("xtreamPasswordField"); },
                                                           [&] { return inDialog("okButton"); },
                                                           [&] { return inDialog("cancelButton"); },
                                                           [&] { return inDialog("addressModeButton"); },
                                                           [&] { return inDialog("loginModeButton"); },
                                                           [&] { return field("playlistNameField"); }};
        for (int i = 0; i < order.size(); ++i) {
            key(Qt::Key_Tab);
            QVERIFY2(order[i]()->hasActiveFocus(), qPrintable(QString("step %1").arg(i)));
        }
        shot("login_form_en");
        click(inDialog("cancelButton"));
        QVERIFY(dialogClosed());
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
        QCOMPARE(item("toast")->property("text").toString(),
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

    // An Xtream login is signed in before it is saved: a refused one says so and keeps the
    // form open, and the same login can then be saved anyway; an accepted one is saved at once.
    void aLoginIsCheckedBeforeItIsSaved() {
        test_support::XtreamPanel panel;
        QJsonArray list{
            QJsonObject{{"id", "0"}, {"name", "Demo"}, {"url", "http://127.0.0.1:9/d.m3u"}},
            QJsonObject{{"id", "7"}, {"name", "Mine"}, {"url", "http://127.0.0.1:9/m.m3u"}}};
        m_fx->playLists->updatePlayLists(
            PlayListModel::listFromJson(QJsonDocument(list).toJson(QJsonDocument::Compact)));
        m_fx->playLists->selectPlayList(m_fx->context(), "7", true);
        QTRY_COMPARE(m_fx->playLists->selectedPlaylistId(), QString("7"));
        key(Qt::Key_Return); // Change Playlist
        QTRY_VERIFY(item("playlistScreen"));
        QTRY_VERIFY(item("playlistCard2"));
        auto fill = [this, &panel](const char* name, const QString& password) {
            click(item(QString("playlistCard%1").arg(m_fx->playLists->count())));
            QVERIFY(dialogOpen("editPlaylistWidget"));
            QTRY_VERIFY(inDialog("playlistNameField")
                            ->property("field")
                            .value<QQuickItem*>()
                            ->hasActiveFocus());
            type(name);
            QTRY_VERIFY_WITH_TIMEOUT(
                (inDialog("xtreamServerField") && inDialog("xtreamServerField")->isVisible()) ||
                    (click(inDialog("loginModeButton")), false),
                10000);
            const QList<std::pair<const char*, QString>> fields = {
                {"xtreamServerField", panel.baseUrl()},
                {"xtreamUserField", test_support::XtreamPanel::kUsername},
                {"xtreamPasswordField", password}};
            for (const auto& [field, text] : fields) {
                QTRY_VERIFY(inDialog(field) && inDialog(field)->isVisible());
                QQuickItem* input = inDialog(field)->property("field").value<QQuickItem*>();
                // A dialog still settling may miss the first click.
                QTRY_VERIFY_WITH_TIMEOUT(input->hasActiveFocus() || (click(input), false), 10000);
                type(text.toUtf8().constData());
                QCOMPARE(input->property("text").toString(), text);
            }
        };

        const int saves = m_service->count("playlists");
        fill("Wrong", "not-it");
        QCOMPARE(inDialog("okButton")->property("text").toString(), QString("OK"));
        click(inDialog("okButton"));
        QTRY_COMPARE(panel.count(""), 1);
        QTRY_VERIFY(inDialog("formMessage") && inDialog("formMessage")->isVisible());
        QCOMPARE(inDialog("formMessage")->property("text").toString(),
                 QString("The server refused the login: check the user name and password."));
        QTRY_COMPARE(inDialog("okButton")->property("text").toString(), QString("SAVE ANYWAY"));
        QCOMPARE(m_fx->playLists->count(), 2);
        QCOMPARE(m_service->count("playlists"), saves);
        shot("playlist_login_refused_en");
        click(inDialog("okButton"));
        QVERIFY(dialogClosed());
        QTRY_COMPARE(m_fx->playLists->count(), 3);
        QCOMPARE(m_service->last("playlists").value("playlist_name").toString(), QString("Wrong"));
        QCOMPARE(panel.count(""), 1); // saved anyway, without asking again

        QTRY_VERIFY(item("playlistCard3"));
        fill("Right", test_support::XtreamPanel::kPassword);
        click(inDialog("okButton"));
        QVERIFY(dialogClosed());
        QTRY_COMPARE(m_fx->playLists->count(), 4);
        QCOMPARE(panel.count(""), 2);
        QCOMPARE(m_service->last("playlists").value("playlist_name").toString(), QString("Right"));
    }

    // A playlist the device service does not save is told in the form itself, below its
    // fields and clear of OK and Cancel, with the reason; the form stays open for another try.
    void aFailedAddSaysWhyInTheForm_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason");
        QTest::newRow("refused by the service")
            << 422 << "The device service refused the playlist's name or address.";
        QTest::newRow("service not reachable")
            << 0 << "The device service could not be reached. Check the connection and try again.";
    }
    void aFailedAddSaysWhyInTheForm() {
        QFETCH(int, status);
        QFETCH(QString, reason);
        QVERIFY(openPlaylistScreen());
        if (status)
            m_service->failStatus = status;
        else
            appGlobals().device.apiUrl = "http://127.0.0.1:9/api/"; // nothing listens there
        QQuickItem* message = submitNewPlaylist();
        QVERIFY(message);
        QCOMPARE(message->property("text").toString(), "Failed to add playlist. " + reason);
        QVERIFY(!sceneRect(message).intersects(sceneRect(inDialog("okButton"))));
        QVERIFY(!sceneRect(message).intersects(sceneRect(inDialog("cancelButton"))));
        QVERIFY(sceneRect(item("frameDialog")->findChild<QQuickItem*>("panel"))
                    .contains(sceneRect(message)));
        QVERIFY(inDialog("editPlaylistWidget"));
        QCOMPARE(m_fx->playLists->count(), 3);
        QTest::qWait(200);
        for (const QString& toast : toastTexts())
            QVERIFY2(!toast.startsWith("Failed"), qPrintable(toast));
        shot(QString("playlist_add_failed_%1_en").arg(status));
    }

    // The login fields at fault are marked, each on its own: a server that makes no http or
    // https address has its own message rather than being asked for again.
    void theLoginFieldAtFaultIsMarked_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("marked"); // s, u, p: the fields shown red
        QTest::addColumn<QString>("message");
        const QString missing = "Please enter the server, user name and password";
        const QString badServer =
            "Enter the server as an http or https address, such as http://server_domain:8080";
        QTest::newRow("ftp server") << "ftp://127.0.0.1:9"
                                    << "alice"
                                    << "pw"
                                    << "s" << badServer;
        QTest::newRow("server with a blank") << "http://my server"
                                             << "alice"
                                             << "pw"
                                             << "s" << badServer;
        QTest::newRow("no user name") << "http://127.0.0.1:9"
                                      << ""
                                      << "pw"
                                      << "u" << missing;
        QTest::newRow("nothing") << ""
                                 << ""
                                 << ""
                                 << "sup" << missing;
    }
    void theLoginFieldAtFaultIsMarked() {
        QFETCH(QString, server);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, marked);
        QFETCH(QString, message);
        QVERIFY(openPlaylistScreen());
        QVERIFY(openAddForm());
        type("Panel");
        // A dialog still settling may miss the first click.
        QTRY_VERIFY_WITH_TIMEOUT(
            (inDialog("xtreamServerField") && inDialog("xtreamServerField")->isVisible()) ||
                (click(inDialog("loginModeButton")), false),
            10000);
        const QList<std::pair<const char*, QString>> fields = {{"xtreamServerField", server},
                                                               {"xtreamUserField", user},
                                                               {"xtreamPasswordField", password}};
        for (const auto& [field, text] : fields)
            if (!text.isEmpty())
                fillField(field, text);
        const int saves = m_service->count("playlists");
        click(inDialog("okButton"));
        QTRY_VERIFY(inDialog("formMessage") && inDialog("formMessage")->isVisible());
        QCOMPARE(inDialog("formMessage")->property("text").toString(), message);
        QCOMPARE(inDialog("xtreamServerField")->property("invalid").toBool(), marked.contains('s'));
        QCOMPARE(inDialog("xtreamUserField")->property("invalid").toBool(), marked.contains('u'));
        QCOMPARE(inDialog("xtreamPasswordField")->property("invalid").toBool(),
                 marked.contains('p'));
        QVERIFY(!inDialog("playlistNameField")->property("invalid").toBool());
        QCOMPARE(m_service->count("playlists"), saves);
        if (QTest::currentDataTag() == QLatin1String("ftp server"))
            shot("playlist_server_invalid_en");
    }

    // The Delete question names the playlist it deletes, and the card it was opened for stays
    // highlighted while the pointer crosses the others behind it; Yes deletes that one.
    void deleteNamesItsPlaylist() {
        QVERIFY(openPlaylistScreen());
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QTRY_VERIFY(item("playlistCard1")->property("highlighted").toBool());
        key(Qt::Key_Return);
        QVERIFY(dialogOpen("playlistActionMenu"));
        QTRY_VERIFY(inDialog("connectButton")->hasActiveFocus());
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QTRY_VERIFY(inDialog("deleteButton")->hasActiveFocus());
        key(Qt::Key_Return);
        QTRY_VERIFY(item("yesNoDialog"));
        const auto spec = item("yesNoDialog")->property("spec").value<DialogSpec>();
        QCOMPARE(spec.title, QString("Delete Playlist"));
        QCOMPARE(spec.message,
                 QString("Delete the playlist “Mine”? Click Yes to delete it. Click No to cancel"));
        for (const char* card : {"playlistCard0", "playlistCard2", "playlistCard3"}) {
            QTest::mouseMove(m_window.get(), item(card)->mapToScene(QPointF(30, 30)).toPoint());
            QTest::qWait(100);
            QVERIFY2(item("playlistCard1")->property("highlighted").toBool(), card);
            QVERIFY2(!item(card)->property("highlighted").toBool(), card);
        }
        shot("playlist_delete_en");
        click(findItem(item("yesNoDialog"), "yesButton"));
        QTRY_COMPARE(m_fx->playLists->count(), 2);
        QCOMPARE(m_service->last("playlists/delete").value("playlist_id").toString(), QString("7"));
        // Without a dialog the pointer highlights again.
        QTRY_VERIFY(!item("yesNoDialog"));
        QTest::mouseMove(m_window.get(),
                         item("playlistCard0")->mapToScene(QPointF(40, 40)).toPoint());
        QTRY_VERIFY(item("playlistCard0")->property("highlighted").toBool());
    }

    // The same messages in English and Arabic (mirrored) at both sizes: the reason stays in
    // the form clear of its buttons, the question names the playlist, the server is marked.
    // Saves settings_messages_{en,ar}_<size>_{delete,failed,server}.png.
    void messagesInBothDirections_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        for (const char* language : {"en", "ar"})
            for (const QSize size : {QSize(1300, 800), QSize(1920, 1080)})
                QTest::addRow("%s %dx%d", language, size.width(), size.height())
                    << QString(language) << size;
    }
    void messagesInBothDirections() {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        const test_support::InterfaceLanguage texts(m_engine, language);
        m_window->setProperty("rightToLeft", texts.rightToLeft());
        auto leftToRight = qScopeGuard([this] { m_window->setProperty("rightToLeft", false); });
        m_window->resize(size);
        const QString tag = QString("%1_%2x%3").arg(language).arg(size.width()).arg(size.height());
        QVERIFY(openPlaylistScreen());

        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QVERIFY(dialogOpen("playlistActionMenu"));
        QTRY_VERIFY(inDialog("connectButton")->hasActiveFocus());
        click(inDialog("deleteButton"));
        QTRY_VERIFY(item("yesNoDialog"));
        QVERIFY(item("yesNoDialog")->property("spec").value<DialogSpec>().message.contains("Mine"));
        shot("messages_" + tag + "_delete");
        click(findItem(item("yesNoDialog"), "noButton"));
        QTRY_VERIFY(!item("yesNoDialog"));
        QCOMPARE(m_fx->playLists->count(), 3);

        appGlobals().device.apiUrl = "http://127.0.0.1:9/api/";
        QQuickItem* message = submitNewPlaylist();
        QVERIFY(message);
        QVERIFY(!message->property("text").toString().isEmpty());
        QVERIFY(!sceneRect(message).intersects(sceneRect(inDialog("okButton"))));
        shot("messages_" + tag + "_failed");

        QTRY_VERIFY_WITH_TIMEOUT(
            (inDialog("xtreamServerField") && inDialog("xtreamServerField")->isVisible()) ||
                (click(inDialog("loginModeButton")), false),
            10000);
        fillField("xtreamServerField", "ftp://127.0.0.1:9");
        fillField("xtreamUserField", "alice");
        fillField("xtreamPasswordField", "pw");
        click(inDialog("okButton"));
        QTRY_VERIFY(inDialog("xtreamServerField")->property("invalid").toBool());
        QVERIFY(!inDialog("xtreamUserField")->property("invalid").toBool());
        QVERIFY(!sceneRect(inDialog("formMessage")).intersects(sceneRect(inDialog("okButton"))));
        shot("messages_" + tag + "_server");
    }
};

QTEST_MAIN(TestSettingsScreen)
#include "tst_settings_screen.moc"
