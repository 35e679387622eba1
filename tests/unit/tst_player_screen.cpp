#include "platform/window_controller.h"
#include "shared/app_globals.h"
#include "support/player_fixture.h"
#include "support/test_support.h"
#include "views/content_screen/content_screen_model.h"
#include "views/player/player_screen_model.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using test_support::FakeMediaPlayer;
using test_support::PlayerFixture;

namespace {

// One channel, three films of one category, one of another, and five episodes of a show.
const QByteArray kPlaylist =
    "#EXTM3U\n"
    "#EXTINF:-1 tvg-name=\"One\" group-title=\"News\",One\n"
    "http://127.0.0.1:1/live/u/p/1.ts\n"
    "#EXTINF:-1 tvg-name=\"Film A\" group-title=\"Films\",Film A\n"
    "http://127.0.0.1:1/movie/u/p/11.mp4\n"
    "#EXTINF:-1 tvg-name=\"Film B\" group-title=\"Films\",Film B\n"
    "http://127.0.0.1:1/movie/u/p/12.mp4\n"
    "#EXTINF:-1 tvg-name=\"Film X\" group-title=\"Other\",Film X\n"
    "http://127.0.0.1:1/movie/u/p/19.mp4\n"
    "#EXTINF:-1 tvg-name=\"Film C\" group-title=\"Films\",Film C\n"
    "http://127.0.0.1:1/movie/u/p/13.mkv\n"
    "#EXTINF:-1 tvg-name=\"Show S01 E01\" group-title=\"Shows\",Show S01 E01\n"
    "http://127.0.0.1:1/series/u/p/21.mkv\n"
    "#EXTINF:-1 tvg-name=\"Show S01 E02\" group-title=\"Shows\",Show S01 E02\n"
    "http://127.0.0.1:1/series/u/p/22.mkv\n"
    "#EXTINF:-1 tvg-name=\"Show S01 E03\" group-title=\"Shows\",Show S01 E03\n"
    "http://127.0.0.1:1/series/u/p/23.mkv\n"
    "#EXTINF:-1 tvg-name=\"Show S01 E04\" group-title=\"Shows\",Show S01 E04\n"
    "http://127.0.0.1:1/series/u/p/24.mkv\n"
    "#EXTINF:-1 tvg-name=\"Show S01 E05\" group-title=\"Shows\",Show S01 E05\n"
    "http://127.0.0.1:1/series/u/p/25.mkv\n";

} // namespace

class TestPlayerScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<PlayerFixture> m_fx;
    // Declared after the fixture so that it is destroyed first, the same order that cleanup keeps.
    std::unique_ptr<PlayerScreenModel> m_screen;

    std::shared_ptr<ContentModel> movieTitled(const QString& title) {
        for (const auto& m : m_fx->content->state().movies)
            if (m->title == title)
                return m;
        return {};
    }
    PlayerScreenModel& playMovie(std::shared_ptr<ContentModel> movie) {
        PlayRequest request{ContentsType::movie, {}, {}};
        request.item.movie = std::move(movie);
        m_screen = std::make_unique<PlayerScreenModel>(request, m_fx->context(), m_fx->services());
        m_screen->start();
        return *m_screen;
    }
    PlayerScreenModel& playEpisod(int index) {
        PlayRequest request{ContentsType::episod, {}, {}};
        request.item.episod = m_fx->episods->state().seasonEpisods()[index];
        m_screen = std::make_unique<PlayerScreenModel>(request, m_fx->context(), m_fx->services());
        m_screen->start();
        return *m_screen;
    }
    FakeMediaPlayer& player() { return *m_fx->player; }

private slots:
    void initTestCase() { test_support::installEnglishCatalogue(); }
    void init() {
        m_fx = std::make_unique<PlayerFixture>();
        test_support::updateSession([&](PlaylistSession& s) { s.isM3uPlaylist = true; });
        m_fx->loadPlaylist(kPlaylist);
        QCOMPARE(m_fx->content->state().movies.size(), 4);
        QCOMPARE(m_fx->episods->state().seasonEpisods().size(), 5);
    }
    void cleanup() {
        m_screen.reset();
        m_fx.reset();
    }

    void opensTheItemAddressWithTheUserAgent_data() {
        QTest::addColumn<bool>("m3u");
        QTest::addColumn<QString>("address");
        QTest::newRow("playlist") << true << "http://127.0.0.1:1/movie/u/p/13.mkv";
        // The %1 stands for the film's id, which is known only after loading and is filled in by
        // the test.
        QTest::newRow("panel") << false << "http://panel.test:8080/movie/bob/pw/%1.mkv";
    }
    void opensTheItemAddressWithTheUserAgent() {
        QFETCH(bool, m3u);
        QFETCH(QString, address);
        // Changed after the playlist is loaded but before the screen starts, since starting is
        // what builds and opens the address.
        test_support::updateSession([&](PlaylistSession& s) {
            s.isM3uPlaylist = m3u;
            s.xtreamServer = "http://panel.test:8080";
            s.xtreamUsername = "bob";
            s.xtreamPassword = "pw";
            s.USER_AGENT = "Agent/1";
        });
        auto film = movieTitled("Film C");
        // The panel address ends in the record's extension. The playlist row is unaffected, as its
        // address is taken whole from the entry.
        film->extension = "mkv";
        playMovie(film);
        // arg() warns when the text has no place marker, so it is used for the panel row alone.
        QCOMPARE(player().currentUrl(), address.contains("%1") ? address.arg(film->id) : address);
        // Compares the whole header map, so an extra header would fail as well as a wrong agent.
        QCOMPARE(player().lastHeaders(), (MediaHeaders{{"http-user-agent", "Agent/1"}}));
        QCOMPARE(player().subtitleTrack(), QStringLiteral("auto"));
    }

    // A movie given by its address alone, as "--play URL" plays it, has no id: it joins neither
    // the watched list nor the resume list.
    void aMovieWithoutIdIsNotListed() {
        // Both lists start with another film, so an entry wrongly added with an empty id would
        // change a known string.
        m_fx->storage->saveStringData("watched-movies", "12");
        m_fx->storage->saveStringData("continue-watch-movies", "12-0.40");
        // Only the title is set, so the id stays empty.
        auto clip = std::make_shared<ContentModel>();
        clip->title = "clip.mkv";
        PlayRequest request{ContentsType::movie, {}, {}};
        request.item.movie = clip;
        request.address = "http://127.0.0.1:1/clip.mkv";
        m_screen = std::make_unique<PlayerScreenModel>(request, m_fx->context(), m_fx->services());
        m_screen->start();
        QCOMPARE(player().currentUrl(), request.address);
        // Half of 7200 s is a position that progressSaving expects to be stored as 0.50, so here
        // the missing id is the sole reason for not saving.
        player().simulateDuration(7200);
        player().simulatePosition(3600);
        m_screen->back();
        // A write that must not happen cannot be polled for, so a late one gets 50 ms to appear
        // before the lists are compared.
        QTest::qWait(50);
        QCOMPARE(m_fx->data("watched-movies"), QString("12"));
        QCOMPARE(m_fx->data("continue-watch-movies"), QString("12-0.40"));
    }

    // Leaving saves the position: not before 11 s, not in the last 30 s.
    void progressSaving_data() {
        QTest::addColumn<bool>("episod");
        QTest::addColumn<double>("position");
        QTest::addColumn<QString>("expected");
        QTest::newRow("movie at 00:10") << false << 10.0 << "M-0.30,";
        QTest::newRow("movie at 00:11") << false << 11.0 << "M-0.0015,";
        QTest::newRow("movie at 1:00:00") << false << 3600.0 << "M-0.5000,";
        QTest::newRow("movie at 1:59:35") << false << 7175.0 << "";
        QTest::newRow("episode at 1:59:35") << true << 7175.0 << "K-0.30,";
        QTest::newRow("episode at 1:00:00") << true << 3600.0 << "K-0.5000,";
    }
    void progressSaving() {
        QFETCH(bool, episod);
        QFETCH(double, position);
        QFETCH(QString, expected);
        QString key;
        if (episod) {
            playEpisod(1);
            const auto item = m_screen->item().episod;
            key = item->seriesId + ':' + item->id;
        } else {
            playMovie(movieTitled("Film B"));
            key = m_screen->item().movie->id;
        }
        const QString list = episod ? "continue-watch-episods" : "continue-watch-movies";
        m_fx->storage->saveStringData(list, key + "-0.30,");
        player().simulateDuration(7200);
        player().simulatePosition(position);
        m_screen->back();
        expected.replace(episod ? "K" : "M", key);
        QTRY_COMPARE(m_fx->data(list), expected);
        QTest::qWait(30);
        QCOMPARE(m_fx->data(list), expected);
    }

    void resumePromptOncePerItem() {
        auto film = movieTitled("Film A");
        film->progress = 0.5;
        auto next = movieTitled("Film B");
        next->progress = 0;
        playMovie(film);
        player().simulateDuration(5400);
        player().simulatePosition(1.5);
        QCOMPARE(DialogService::instance().openCount(), 0);
        player().simulatePosition(2);
        QCOMPARE(DialogService::instance().openCount(), 1);
        const DialogSpec dialog = DialogService::instance().dialogs().last();
        QCOMPARE(dialog.title, QStringLiteral("Resume"));
        QCOMPARE(dialog.message, QStringLiteral("Resume playback from last position?\n45:00"));
        QCOMPARE(dialog.height, 270.0);
        QVERIFY(PlayerFixture::answerLastDialog("yes"));
        QTRY_COMPARE(player().position(), 2700.0);
        player().simulatePosition(2800);
        QCOMPARE(DialogService::instance().openCount(), 0);

        // Film B has no saved fraction: no prompt. Back to Film A: it prompts again.
        m_screen->skip(true, std::nullopt);
        QCOMPARE(m_screen->item().movie, next);
        player().simulatePosition(30);
        QCOMPARE(DialogService::instance().openCount(), 0);
        m_screen->skip(false, std::nullopt);
        player().simulatePosition(5);
        QCOMPARE(DialogService::instance().openCount(), 1);
        QVERIFY(PlayerFixture::answerLastDialog("no"));
    }

    // Stopped at 02:06 of a two-hour film and at 45:00 of an episode, then the program starts
    // again: the film is under "Resume to Watch" with its bar, and both offer to resume where
    // they stopped (two decimals would say 02:24).
    void m3uResumePositionsOutliveARestart() {
        const QString filmId = movieTitled("Film B")->id;
        playMovie(movieTitled("Film B"));
        player().simulateDuration(7200);
        player().simulatePosition(126);
        m_screen->back();
        m_screen.reset();
        playEpisod(1);
        const QString episodeKey =
            m_screen->item().episod->seriesId + ':' + m_screen->item().episod->id;
        player().simulateDuration(3000);
        player().simulatePosition(2700);
        m_screen->back();
        QTRY_COMPARE(m_fx->data("continue-watch-movies"), filmId + "-0.0175,");
        QTRY_COMPARE(m_fx->data("continue-watch-episods"), episodeKey + "-0.9000,");
        m_screen.reset();

        m_fx->restart();
        test_support::updateSession([&](PlaylistSession& s) { s.isM3uPlaylist = true; });
        m_fx->loadPlaylist("#EXTM3U\n"); // the playlist kept in the store is read, not this
        QCOMPARE(m_fx->content->state().movies.size(), 4);
        const auto film = movieTitled("Film B");
        QCOMPARE(film->id, filmId);
        for (const auto& movie : m_fx->content->state().movies)
            QCOMPARE(movie->progress, movie == film ? 0.0175 : 0.0);

        ContentScreenModel browser(*m_fx->storage, *m_fx->util, m_fx->context(), {});
        QAbstractItemModelTester categoriesTester(
            browser.categories(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester contentsTester(
            browser.contents(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        browser.setSeries(false);
        QCOMPARE(browser.categories()->recordAt(0)->id, QString("continue-watching"));
        QCOMPARE(browser.categories()->countOf("continue-watching"), 1);
        browser.categories()->click(0);
        QCOMPARE(browser.selectedCategoryIndex(), 0);
        QCOMPARE(browser.contents()->count(), 1);
        QCOMPARE(browser.contents()->recordAt(0), film);
        const int progressRole = browser.contents()->roleNames().key("progress");
        QCOMPARE(browser.contents()->index(0).data(progressRole).toDouble(), 0.0175);

        playMovie(film);
        player().simulateDuration(7200);
        player().simulatePosition(2);
        QCOMPARE(DialogService::instance().openCount(), 1);
        QCOMPARE(DialogService::instance().dialogs().last().message,
                 QStringLiteral("Resume playback from last position?\n02:06"));
        QVERIFY(PlayerFixture::answerLastDialog("yes"));
        QTRY_COMPARE(player().position(), 126.0);
        m_screen.reset();

        const auto episode = m_fx->episods->state().seasonEpisods()[1];
        QCOMPARE(episode->seriesId + ':' + episode->id, episodeKey);
        QCOMPARE(episode->progress, 0.9);
        playEpisod(1);
        player().simulateDuration(3000);
        player().simulatePosition(2);
        QCOMPARE(DialogService::instance().dialogs().last().message,
                 QStringLiteral("Resume playback from last position?\n45:00"));
    }

    // Hours appear only when there are some: 2700 s is 45:00, while 5400 s becomes 01:30:00.
    // Minutes are kept at zero, as in 00:59.
    void resumeTimeText_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("45 minutes") << qint64(2700) << "45:00";
        QTest::newRow("an hour and a half") << qint64(5400) << "01:30:00";
        QTest::newRow("under a minute") << qint64(59) << "00:59";
    }
    void resumeTimeText() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(PlayerScreenModel::resumeTimeText(seconds), text);
    }

    // Skipping walks the category in order; at either end it saves and keeps playing.
    void skippingMovies() {
        playMovie(movieTitled("Film A"));
        player().simulateDuration(7200);
        player().simulatePosition(600);
        // Drops the open made by the start, so that the count below covers the skip alone.
        player().clearCalls();
        // Film A is first in its category, so going back opens nothing. The position is still
        // saved: 600 / 7200 is 0.083, stored as 0.08.
        m_screen->skip(false, std::nullopt);
        QCOMPARE(player().callCount("open"), 0);
        QCOMPARE(m_screen->item().movie->title, QStringLiteral("Film A"));
        QTRY_VERIFY(
            m_fx->data("continue-watch-movies").startsWith(movieTitled("Film A")->id + "-0.08"));

        m_screen->skip(true, std::nullopt);
        QCOMPARE(m_screen->item().movie->title, QStringLiteral("Film B"));
        QCOMPARE(player().currentUrl(), QStringLiteral("http://127.0.0.1:1/movie/u/p/12.mp4"));
        m_screen->skip(true, std::nullopt); // Film X is in another category
        QCOMPARE(m_screen->item().movie->title, QStringLiteral("Film C"));
        // Film C was opened last and the newest id goes to the front, so it must begin the watched
        // list.
        QTRY_VERIFY(m_fx->data("watched-movies").startsWith(movieTitled("Film C")->id + ","));
        // The two skips before this did open films, and those calls must not count for the attempt
        // to go past the last one.
        player().clearCalls();
        m_screen->skip(true, std::nullopt);
        QCOMPARE(player().callCount("open"), 0);
        QCOMPARE(m_screen->item().movie->title, QStringLiteral("Film C"));
    }

    void episodStripChoosesEpisodeFour() {
        playEpisod(0);
        PlayerEpisodListModel* strip = m_screen->episodList();
        m_screen->controlBar()->openEpisodes();
        QVERIFY(m_screen->controlBar()->episodesOpen());
        EpisodListModel* rows = strip->episods();
        QAbstractItemModelTester tester(rows,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        strip->open();
        // The season's own records, in order, read through the roles.
        const EpisodList season = m_fx->episods->state().seasonEpisods();
        QCOMPARE(rows->rowCount(), 5);
        for (int row = 0; row < rows->rowCount(); ++row) {
            QCOMPARE(rows->recordAt(row), season[row]);
            QCOMPARE(rows->data(rows->index(row), rows->role("title")).toString(),
                     season[row]->title.toString());
        }
        strip->click(3);
        QVERIFY(!m_screen->controlBar()->episodesOpen());
        const auto fourth = m_fx->episods->state().seasonEpisods()[3];
        QCOMPARE(m_screen->item().episod, fourth);
        QCOMPARE(player().currentUrl(), QStringLiteral("http://127.0.0.1:1/series/u/p/24.mkv"));
        QTRY_COMPARE(m_fx->episods->state().selectedEpisodIndex, 3);
        QTRY_VERIFY(
            m_fx->data("watched-episods").split(',').contains(fourth->seriesId + '-' + fourth->id));
        QCOMPARE(m_screen->controlBar()->title(), fourth->title);
    }

    void episodStripKeys() {
        playEpisod(0);
        m_fx->episods->selectEpisod(false, 4);
        QTRY_COMPARE(m_fx->episods->state().selectedEpisodIndex, 4);
        PlayerEpisodListModel* strip = m_screen->episodList();
        m_screen->controlBar()->openEpisodes();
        strip->open();
        QCOMPARE(strip->highlighted(), 4);
        strip->onKeyPressed(Qt::Key_Right); // already the last
        QCOMPARE(strip->highlighted(), 4);
        strip->onKeyPressed(Qt::Key_Left);
        QCOMPARE(strip->highlighted(), 3);
        QCOMPARE(strip->scrollTarget(), 1); // two before the highlighted one comes first
        strip->onKeyPressed(Qt::Key_Left);
        QCOMPARE(strip->highlighted(), 2);
        QCOMPARE(strip->scrollTarget(), -1);
        strip->onKeyPressed(Qt::Key_Escape);
        QVERIFY(!m_screen->controlBar()->episodesOpen());
        QCOMPARE(m_screen->item().episod->title, m_fx->episods->state().seasonEpisods()[0]->title);
        m_screen->controlBar()->openEpisodes();
        strip->open();
        strip->onKeyPressed(Qt::Key_Left);
        strip->onKeyPressed(Qt::Key_Return);
        QCOMPARE(m_screen->item().episod, m_fx->episods->state().seasonEpisods()[3]);
    }

    // The strip's QML draws one tile per row of its model, from the roles, and a watched mark
    // on an episode repaints that tile's row alone.
    void episodStripDrawsTheSeasonFromItsRows() {
        playEpisod(0);
        PlayerEpisodListModel* strip = m_screen->episodList();
        EpisodListModel* rows = strip->episods();
        QAbstractItemModelTester tester(rows,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QQuickWindow window;
        window.resize(2000, 240);
        QQmlEngine engine;
        test_support::prepareEngine(engine);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Velmora\n"
                          "PlayerEpisodList { width: 2000; height: 240 }",
                          QUrl("qrc:/tests/EpisodStrip.qml"));
        std::unique_ptr<QObject> root(
            component.createWithInitialProperties({{"model", QVariant::fromValue(strip)}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* item = qobject_cast<QQuickItem*>(root.get());
        item->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const EpisodList season = m_fx->episods->state().seasonEpisods();
        QCOMPARE(rows->rowCount(), 5); // opened by the strip itself
        auto* list = item->findChild<QQuickItem*>("episodStrip");
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), 5);
        for (int row = 0; row < 5; ++row) {
            QQuickItem* tile = nullptr;
            QTRY_VERIFY(QMetaObject::invokeMethod(list, "itemAtIndex",
                                                  Q_RETURN_ARG(QQuickItem*, tile),
                                                  Q_ARG(int, row)) &&
                        tile);
            QCOMPARE(tile->property("title").toString(), season[row]->title.toString());
            QCOMPARE(tile->property("icon").toString(), season[row]->icon.toString());
            QCOMPARE(tile->property("highlighted").toBool(), row == strip->highlighted());
        }

        QSignalSpy changed(rows, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(rows, &QAbstractItemModel::modelReset);
        const auto third = season[2];
        m_fx->episods->watched(m_fx->context(), third->seriesId + '-' + third->id);
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 2);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 2);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(rows->data(rows->index(2), rows->role("watched")), QVariant(true));
    }

    // Minimised, the screen pauses as the button would and stays paused when shown again.
    void minimisingPauses() {
        QQuickWindow window;
        // The controller gets the window before the screen starts, so the later change of its
        // state can reach the player.
        WindowController::instance().setUp(&window);
        playMovie(movieTitled("Film A"));
        player().simulateDuration(600);
        player().simulatePlaying();
        window.showMinimized();
        QTRY_VERIFY(player().isPaused());
        QVERIFY(m_screen->controlBar()->pausedMark());
        window.showNormal();
        // Resuming would be the wrong reaction and could come late, so events run for 50 ms before
        // the pause is checked again.
        QTest::qWait(50);
        QVERIFY(player().isPaused());
        m_screen.reset();
        // The window is local to this test, so the shared controller has to let go of it before it
        // is destroyed.
        WindowController::instance().setUp(nullptr);
    }

    void subtitleSizeAndAspectFromTheBar() {
        playMovie(movieTitled("Film A"));
        QCOMPARE(player().subtitleSize(), 40.0);
        m_screen->controlBar()->settings()->setSubtitleSizeFromSlider(60);
        QCOMPARE(player().subtitleSize(), 60.0);
        m_screen->controlBar()->settings()->chooseAspect(1);
        QVERIFY(m_screen->fourByThree());
        QCOMPARE(player().aspectOverride(), QStringLiteral("4:3"));
        m_screen->controlBar()->settings()->chooseAspect(0);
        QCOMPARE(player().aspectOverride(), QStringLiteral("-1"));
        m_screen->controlBar()->setPictureInPicture(true);
        QVERIFY(!m_screen->titleBarShown());
        m_screen->controlBar()->setPictureInPicture(false);
        QVERIFY(m_screen->titleBarShown());
    }
};

// QQuickWindow needs a GUI application, so the guiless variant would not do here.
QTEST_MAIN(TestPlayerScreen)
#include "tst_player_screen.moc"
