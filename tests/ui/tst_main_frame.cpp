#include "platform/window_controller.h"
#include "shared/app_globals.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "shared/screen_table.h"
#include "support/player_fixture.h"
#include "views/navigation/page_opening.h"
#include "views/player/player_screen_model.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <clocale>

using test_support::click;
using test_support::FakeMediaPlayer;
using test_support::findItem;
using test_support::PlayerFixture;

namespace {

const QByteArray kPlaylist = "#EXTM3U\n"
                             "#EXTINF:-1 tvg-name=\"One\" group-title=\"News\",One\n"
                             "http://127.0.0.1:1/live/u/p/1.ts\n"
                             "#EXTINF:-1 tvg-name=\"Film A\" group-title=\"Films\",Film A\n"
                             "http://127.0.0.1:1/movie/u/p/11.mp4\n";

MediaTracks twoTracks() {
    return {MediaTrack{"1", "English", "eng"}, MediaTrack{"2", "Deutsch", "deu"}};
}

} // namespace

// The main window's frame with its real page stack and dialog host, driven as a person does:
// key presses and clicks sent to the window.
class TestMainFrame : public QObject {
    Q_OBJECT

    std::unique_ptr<PlayerFixture> m_fx;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    DialogService& m_dialogs = DialogService::instance();
    int m_exits = 0;

    QQuickItem* root() const { return m_window->contentItem(); }
    QQuickItem* item(const char* name) const { return findItem(root(), name); }
    static QRectF sceneRect(QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    void key(Qt::Key k) { QTest::keyClick(m_window.get(), k); }

    // The title of the newest open dialog, or empty.
    QString topDialogTitle() const {
        const QList<DialogSpec> open = m_dialogs.dialogs();
        return open.isEmpty() ? QString() : open.last().title;
    }

    bool showHome() {
        Navigator::instance().replaceAll("HomeScreen");
        return QTest::qWaitFor([this] { return item("homeScreen") != nullptr; });
    }

    // The player screen on the playlist's film, which was watched to `progress` before.
    FakeMediaPlayer* playFilm(double progress) {
        auto film = m_fx->content->state().movies.first();
        film->progress = progress;
        PlayRequest request;
        request.kind = ContentsType::movie;
        request.item.movie = film;
        m_fx->player = nullptr; // the fixture keeps the next one made
        openPage(Navigator::instance(), request);
        if (!QTest::qWaitFor([this] { return item("playerScreen") && m_fx->player; }))
            return nullptr;
        m_fx->player->simulateDuration(600);
        m_fx->player->simulatePlaying();
        return m_fx->player;
    }

    // Shows the control bar's buttons as a pointer move over the video does.
    bool showBars() {
        QTest::mouseMove(m_window.get(), QPoint(650, 400));
        QTest::mouseMove(m_window.get(), QPoint(660, 410));
        return QTest::qWaitFor([this] { return item("subtitleButton") != nullptr; });
    }

    // Closes the newest dialog as a person would: "yes", "no" (its buttons), "outside" (a click
    // beside it), "escape", or "enter" on the button that has the keyboard.
    void closeDialog(const QString& how) {
        if (how == "yes" || how == "no")
            click(item(qPrintable(how + "Button")));
        else if (how == "outside")
            test_support::clickAt(item("backdrop"), QPointF(20, 780));
        else if (how == "escape")
            key(Qt::Key_Escape);
        else if (how == "right, enter") {
            key(Qt::Key_Right);
            key(Qt::Key_Return);
        }
    }

private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        std::setlocale(LC_NUMERIC, "C");
        test_support::installEnglishCatalogue();
        m_fx = std::make_unique<PlayerFixture>();
        test_support::updateSession([](PlaylistSession& s) { s.isM3uPlaylist = true; });
        m_fx->loadPlaylist(kPlaylist);
        QCOMPARE(m_fx->content->state().movies.size(), 1);

        test_support::prepareEngine(m_engine);
        m_window = test_support::showMainFrameWindow(m_engine);
        QVERIFY(m_window);
        // Close requests go through the window; exiting is only counted.
        WindowController::instance().setUp(m_window.get());
        WindowController::instance().setExitHandler([this] { ++m_exits; });
    }

    void cleanupTestCase() {
        WindowController::instance().setExitHandler({});
        WindowController::instance().setCloseGuard({});
        Navigator::instance().reset();
        m_window.reset();
        WindowController::instance().setUp(nullptr);
        m_fx.reset();
    }

    void init() { QVERIFY(showHome()); }

    void cleanup() {
        test_support::closeAllDialogs();
        QTRY_VERIFY(!item("yesNoDialog") && !item("frameDialog"));
        QCOMPARE(m_exits, 0);
        QVERIFY(showHome());
        QTRY_VERIFY(!item("playerScreen"));
    }

    // Escape on the home screen asks before exiting, however the question was put away.
    void homeKeysAfterTheExitQuestion_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("No") << "no";
        QTest::newRow("a click outside") << "outside";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Right, Enter: No") << "right, enter";
    }
    void homeKeysAfterTheExitQuestion() {
        QFETCH(QString, how);
        for (int round = 0; round < 3; ++round) {
            key(Qt::Key_Escape);
            QTRY_COMPARE(m_dialogs.openCount(), 1);
            QCOMPARE(topDialogTitle(), QString("EXIT"));
            QTRY_VERIFY(item("yesNoDialog"));
            closeDialog(how);
            QTRY_COMPARE(m_dialogs.openCount(), 0);
        }
    }

    // Close requests while the exit question is open (the window manager's close, Alt+F4) add
    // no second one; once it is put away the next request asks again.
    void oneExitQuestionAtATime() {
        for (int i = 0; i < 3; ++i)
            WindowController::instance().requestClose();
        QTRY_VERIFY(item("yesNoDialog"));
        QTest::qWait(50);
        QCOMPARE(test_support::findItems(root(), "yesNoDialog").size(), 1);
        QCOMPARE(m_dialogs.openCount(), 1);
        key(Qt::Key_Escape);
        QTRY_COMPARE(m_dialogs.openCount(), 0);

        key(Qt::Key_Escape);
        QTRY_COMPARE(m_dialogs.openCount(), 1);
        WindowController::instance().requestClose();
        QCOMPARE(m_dialogs.openCount(), 1);
        click(item("noButton"));
        QTRY_COMPARE(m_dialogs.openCount(), 0);
        WindowController::instance().requestClose();
        QCOMPARE(topDialogTitle(), QString("EXIT"));
    }

    // Space, the arrows and Escape reach the player again once a dialog or toast it opened is
    // gone.
    void playerKeysAfterDialogs_data() {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("how");
        QTest::newRow("resume question, Yes") << "resume"
                                              << "yes";
        QTest::newRow("resume question, No") << "resume"
                                             << "no";
        QTest::newRow("Stop Playback?, No") << "escape"
                                            << "no";
        QTest::newRow("Stop Playback?, Escape") << "escape"
                                                << "escape";
        QTest::newRow("subtitle picker, Cancel") << "subtitles"
                                                 << "cancel";
        QTest::newRow("subtitle picker, Enter") << "subtitles"
                                                << "enter";
        QTest::newRow("audio picker, OK") << "audio"
                                          << "ok";
        QTest::newRow("no-track toast") << "toast"
                                        << "";
    }
    void playerKeysAfterDialogs() {
        QFETCH(QString, opener);
        QFETCH(QString, how);
        QPointer<FakeMediaPlayer> player = playFilm(opener == "resume" ? 0.5 : 0);
        QVERIFY(player);
        if (opener == "toast")
            player->simulateTrackLists({}, {});
        else
            player->simulateTracks(twoTracks(), twoTracks());

        if (opener == "resume") {
            player->simulatePosition(3);
            QTRY_COMPARE(topDialogTitle(), QString("Resume"));
        } else if (opener == "escape") {
            key(Qt::Key_Escape);
            QTRY_COMPARE(topDialogTitle(), QString("Stop Playback?"));
        } else {
            QVERIFY(showBars());
            click(item(opener == "audio" ? "audioButton" : "subtitleButton"));
        }
        if (opener == "toast") {
            QTRY_VERIFY(item("toast"));
            QTRY_VERIFY_WITH_TIMEOUT(!item("toast"), 3000);
        } else {
            QTRY_COMPARE(m_dialogs.openCount(), 1);
            if (opener == "subtitles" || opener == "audio") {
                // The picker takes the keyboard once it is drawn.
                QTRY_VERIFY(item("setSubtitleWidget") &&
                            item("setSubtitleWidget")->hasActiveFocus());
                if (how == "cancel")
                    click(item("trackCancelButton"));
                else if (how == "ok")
                    click(item("trackOkButton"));
                else
                    key(Qt::Key_Return);
            } else {
                QTRY_VERIFY(item("yesNoDialog"));
                closeDialog(how);
            }
            QTRY_COMPARE(m_dialogs.openCount(), 0);
        }

        player->clearCalls();
        key(Qt::Key_Space); // the film plays: Space pauses it
        QCOMPARE(player->calls(), QStringList{"pause"});
        key(Qt::Key_Up);
        QCOMPARE(player->callCount("volume"), 1);
        key(Qt::Key_Right);
        QCOMPARE(player->callCount("seek"), 1);
        key(Qt::Key_Escape);
        QTRY_COMPARE(topDialogTitle(), QString("Stop Playback?"));

        // Leaving gives the keyboard back to the home screen.
        QTRY_VERIFY(item("yesButton"));
        click(item("yesButton"));
        QTRY_COMPARE(Navigator::instance().currentScreen(), QString("HomeScreen"));
        QTRY_VERIFY(!item("playerScreen"));
        key(Qt::Key_Escape);
        QTRY_COMPARE(topDialogTitle(), QString("EXIT"));
    }

    // Full screen shows the video alone: no title bar, no resize border. Escape leaves it
    // (and only that), bringing both back.
    void fullScreenShowsOnlyTheVideo() {
        QPointer<FakeMediaPlayer> player = playFilm(0);
        QVERIFY(player);
        const QRectF window(QPointF(0, 0), m_window->size());
        QVERIFY(item("titleBar"));
        QCOMPARE(test_support::findItems(root(), "resizeEdge").size(), 8);
        QCOMPARE(sceneRect(item("video")), window.adjusted(1, 51, -1, -1));

        QVERIFY(showBars());
        click(item("fullScreenButton"));
        QTRY_VERIFY(m_window->windowStates() & Qt::WindowFullScreen);
        QTRY_VERIFY(!item("titleBar"));
        QCOMPARE(test_support::findItems(root(), "resizeEdge").size(), 0);
        QTRY_COMPARE(sceneRect(item("video")), QRectF(QPointF(0, 0), m_window->size()));
        m_window->grabWindow().save(QDir::current().filePath("main_frame_full_screen.png"));

        key(Qt::Key_Escape);
        QTRY_VERIFY(!(m_window->windowStates() & Qt::WindowFullScreen));
        QTRY_VERIFY(item("titleBar"));
        QCOMPARE(test_support::findItems(root(), "resizeEdge").size(), 8);
        QCOMPARE(m_dialogs.openCount(), 0);
        QTRY_COMPARE(sceneRect(item("video")),
                     QRectF(QPointF(0, 0), m_window->size()).adjusted(1, 51, -1, -1));
    }

    // Expanded by the pointer, the menu holds every title whole in every language.
    void menuHoldsItsLongestTitle_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        const QStringList files =
            QDir(VELMORA_SOURCE_DIR "/l10n").entryList({"velmora_*.ts"}, QDir::Files);
        for (const QString& file : files) {
            const QString code = file.mid(8, file.size() - 11);
            for (const QSize size : {QSize(1300, 800), QSize(1920, 1080)})
                QTest::addRow("%s %dx%d", qPrintable(code), size.width(), size.height())
                    << code << size;
        }
    }
    void menuHoldsItsLongestTitle() {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        m_window->resize(size);
        auto restoreSize = qScopeGuard([&] {
            m_window->resize(1300, 800);
            QTest::qWaitFor([&] { return root()->width() == 1300 && root()->height() == 800; });
        });
        QTRY_COMPARE(m_window->size(), size);
        const test_support::InterfaceLanguage texts(m_engine, language);
        QVERIFY(texts.loaded());
        m_window->setProperty("rightToLeft", texts.rightToLeft());
        auto restore = qScopeGuard([&] { m_window->setProperty("rightToLeft", false); });
        QVERIFY(showHome());
        QQuickItem* menu = item("homeMenu");
        // Moved again until it lands: the window may still be laying out its new size.
        int nudge = 0;
        QTRY_VERIFY([&] {
            QTest::mouseMove(m_window.get(),
                             sceneRect(menu).center().toPoint() + QPoint(0, ++nudge % 2));
            return item("menuEntry0") && item("menuEntry0")->property("expanded").toBool();
        }());
        // The width animation has ended.
        QTRY_VERIFY(menu->width() >= 300 && item("menuEntry0")->width() == menu->width() - 40);
        const QList<QQuickItem*> titles = test_support::findItems(root(), "menuTitle");
        QCOMPARE(titles.size(), 8);
        for (QQuickItem* title : titles) {
            const QString text = title->property("text").toString();
            QVERIFY2(!title->property("truncated").toBool(), qPrintable(text));
            QVERIFY2(sceneRect(menu).contains(sceneRect(title)), qPrintable(text));
        }
        if (language == "ar")
            m_window->grabWindow().save(QDir::current().filePath(
                QString("main_frame_menu_wide_ar_%1.png").arg(size.width())));
        QTest::mouseMove(m_window.get(), QPoint(m_window->width() / 2, 400));
        QTRY_COMPARE(menu->width(), 120.0);
    }

    // The whole frame follows the layout direction: in Arabic and Hebrew the menu, the logo
    // and the window buttons change sides, the menu's titles stay inside its panel, and the
    // player's back button and settings panel move to the other side too.
    void framesFollowTheLayoutDirection_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("left to right") << "en";
        QTest::newRow("right to left") << "ar";
    }
    void framesFollowTheLayoutDirection() {
        QFETCH(QString, language);
        const test_support::InterfaceLanguage texts(m_engine, language);
        QVERIFY(texts.loaded());
        const bool rtl = texts.rightToLeft();
        QCOMPARE(rtl, language != "en");
        m_window->setProperty("rightToLeft", rtl);
        auto restore = qScopeGuard([&] { m_window->setProperty("rightToLeft", false); });
        QVERIFY(showHome());
        const double width = m_window->width();
        // How far an item reaches from the window's start edge (the left one in left-to-right
        // text, the right one in right-to-left text), and from its end edge.
        auto fromStart = [&](QQuickItem* i) {
            const QRectF r = sceneRect(i);
            return rtl ? width - r.right() : r.left();
        };
        auto fromEnd = [&](QQuickItem* i) {
            const QRectF r = sceneRect(i);
            return rtl ? r.left() : width - r.right();
        };
        const QString tag = rtl ? "rtl" : "ltr";

        // Inside the 1-unit border: the menu 10 from the start edge, the logo 15, the content
        // 90 from the start and 30 from the end; the title at the start, the window buttons at
        // the end.
        QTRY_COMPARE(fromStart(item("homeMenu")), 11.0);
        QCOMPARE(fromStart(item("logo")), 16.0);
        QCOMPARE(fromStart(item("homeContent")), 91.0);
        QCOMPARE(fromEnd(item("homeContent")), 31.0);
        QVERIFY(fromStart(item("titleText")) < 100);
        QCOMPARE(fromEnd(item("closeButton")), 1.0);
        m_window->grabWindow().save(QDir::current().filePath("main_frame_home_" + tag + ".png"));

        // Expanded by the pointer: every title lies inside the panel, after its icon.
        QQuickItem* menu = item("homeMenu");
        QTest::mouseMove(m_window.get(), sceneRect(menu).center().toPoint());
        QTRY_VERIFY(menu->width() >= 300.0);
        QTRY_COMPARE(item("menuEntry0")->width(), menu->width() - 40);
        const QList<QQuickItem*> titles = test_support::findItems(root(), "menuTitle");
        const QList<QQuickItem*> icons = test_support::findItems(root(), "menuIcon");
        QCOMPARE(titles.size(), 8);
        QCOMPARE(icons.size(), 8);
        for (int i = 0; i < titles.size(); ++i) {
            const QRectF title = sceneRect(titles[i]);
            QVERIFY2(sceneRect(menu).contains(title),
                     qPrintable(titles[i]->property("text").toString()));
            QVERIFY(fromStart(titles[i]) >= fromStart(icons[i]) + icons[i]->width());
        }
        m_window->grabWindow().save(QDir::current().filePath("main_frame_menu_" + tag + ".png"));
        QTest::mouseMove(m_window.get(), QPoint(int(width / 2), 400));
        QTRY_COMPARE(menu->width(), 120.0);

        // The exit question.
        key(Qt::Key_Escape);
        QTRY_VERIFY(item("noButton"));
        QTest::qWait(50);
        m_window->grabWindow().save(QDir::current().filePath("main_frame_exit_" + tag + ".png"));
        click(item("noButton"));
        QTRY_COMPARE(m_dialogs.openCount(), 0);

        // The player: the back button at the start, the settings panel slides in at the end;
        // the timeline and the play buttons run left to right in both.
        QPointer<FakeMediaPlayer> player = playFilm(0);
        QVERIFY(player);
        player->simulateTracks(twoTracks(), twoTracks());
        player->simulatePosition(0);
        QVERIFY(showBars());
        QQuickItem* back = item("backButton");
        QVERIFY(fromStart(back) < 40);
        // Its arrow and label inside it.
        QVERIFY(back->childrenRect().left() >= 0);
        QVERIFY(back->childrenRect().right() <= back->width());
        QVERIFY(sceneRect(item("previousButton")).right() < sceneRect(item("nextButton")).left());
        QCOMPARE(item("seekBar")->property("visualPosition").toDouble(), 0.0);
        m_window->grabWindow().save(QDir::current().filePath("main_frame_player_" + tag + ".png"));
        QVERIFY(showBars());
        click(item("subtitleButton"));
        QTRY_VERIFY(item("setSubtitleWidget"));
        // Every track's name starts beside its box, whatever the name's own direction.
        const QList<QQuickItem*> labels = test_support::findItems(root(), "checkLabel");
        QCOMPARE(labels.size(), 4);
        for (QQuickItem* label : labels)
            QCOMPARE(label->property("effectiveHorizontalAlignment").toInt(),
                     int(rtl ? Qt::AlignRight : Qt::AlignLeft));
        QTest::qWait(400);
        m_window->grabWindow().save(QDir::current().filePath("main_frame_tracks_" + tag + ".png"));
        key(Qt::Key_Escape);
        QTRY_COMPARE(m_dialogs.openCount(), 0);
        click(item("settingsButton"));
        QTRY_VERIFY(item("settingsPanel"));
        QTRY_COMPARE(fromEnd(item("settingsPanel")), 1.0);
        // Its headings and rows start at its start edge.
        QQuickItem* panel = item("settingsPanel");
        const QList<QQuickItem*> headings = test_support::findItems(panel, "settingsHeading");
        QCOMPARE(headings.size(), 4);
        for (QQuickItem* heading : headings) {
            QVERIFY(fromStart(heading) - fromStart(panel) < 20);
            QCOMPARE(heading->property("effectiveHorizontalAlignment").toInt(),
                     int(rtl ? Qt::AlignRight : Qt::AlignLeft));
        }
        const QList<QQuickItem*> rows = test_support::findItems(panel, "radioRowContent");
        QCOMPARE(rows.size(), 8);
        for (QQuickItem* row : rows)
            QVERIFY(fromStart(row) - fromStart(panel) < 20);
        m_window->grabWindow().save(
            QDir::current().filePath("main_frame_settings_" + tag + ".png"));
        ScreenContext context = m_fx->context();
        m_fx->util->showLockAlert(context, [] {});
        QTRY_VERIFY(item("pinField"));
        QTest::qWait(50);
        m_window->grabWindow().save(QDir::current().filePath("main_frame_pin_" + tag + ".png"));
        click(item("pinCancelButton"));
        QTRY_COMPARE(m_dialogs.openCount(), 0);

        const int notice =
            m_dialogs.showView(screen_table::urlOf("NoConnectView"), {}, [](DialogAnswer) {});
        QTRY_VERIFY(item("reloadButton"));
        QTest::qWait(50);
        m_window->grabWindow().save(
            QDir::current().filePath("main_frame_no_connection_" + tag + ".png"));
        m_dialogs.close(notice);
    }

    // F and F11 toggle full screen in the player, as in desktop media players: F turns it
    // on, F11 off. Last: after a second round of full screen in the same window, Xvfb leaves
    // the window wider than the frame for a while.
    void fullScreenKeys() {
        QPointer<FakeMediaPlayer> player = playFilm(0);
        QVERIFY(player);
        const QSize size = m_window->size();
        const QList<std::pair<Qt::Key, Qt::Key>> toggles = {{Qt::Key_F, Qt::Key_F11}};
        for (const auto& [on, off] : toggles) {
            QVERIFY(!(m_window->windowStates() & Qt::WindowFullScreen));
            QTest::keyClick(m_window.get(), on);
            QTRY_VERIFY(m_window->windowStates() & Qt::WindowFullScreen);
            QTRY_VERIFY(!item("titleBar"));
            QTest::keyClick(m_window.get(), off);
            QTRY_VERIFY(!(m_window->windowStates() & Qt::WindowFullScreen));
            QTRY_VERIFY(item("titleBar"));
            QTRY_COMPARE(m_window->size(), size);
        }
        QCOMPARE(m_dialogs.openCount(), 0);
        QVERIFY(item("playerScreen"));
    }
};

QTEST_MAIN(TestMainFrame)
#include "tst_main_frame.moc"
