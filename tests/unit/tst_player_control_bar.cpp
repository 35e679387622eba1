#include "blocs/guide/guide_flow.h"
#include "media/media_player.h"
#include "platform/window_controller.h"
#include "repositories/guide_import.h"
#include "repositories/guide_store.h"
#include "shared/app_globals.h"
#include "shared/store_keys.h"
#include "support/player_fixture.h"
#include "views/widgets/player_control_bar_model.h"

#include <QQuickWindow>
#include <QtTest>

using test_support::FakeMediaPlayer;
using test_support::PlayerFixture;

namespace {

// Stands in for the player screen: the callbacks made in makeBar write here, and init empties it
// because QtTest runs all tests on one object.
struct Recorded {
    int backs = 0;
    int retries = 0;
    QList<QPair<bool, int>> skips; // next, index (-1: none)
    QList<bool> pictureModes;
    QList<double> subtitleSizes;
    QList<bool> aspects;
};

std::shared_ptr<ContentModel> movie(const QString& id) {
    auto m = std::make_shared<ContentModel>();
    m->id = id;
    m->title = QStringLiteral("Film ") + id;
    return m;
}

std::shared_ptr<ProgramModel> program(qint64 start, qint64 stop, const QString& title) {
    auto p = std::make_shared<ProgramModel>();
    p->setTimes(start, stop);
    p->title = title;
    return p;
}

} // namespace

class TestPlayerControlBar : public QObject {
    Q_OBJECT

    std::unique_ptr<PlayerFixture> m_fx;
    std::unique_ptr<FakeMediaPlayer> m_player;
    std::unique_ptr<PlayerControlBarModel> m_bar;
    Recorded m_rec;

    // Builds the bar under test, with callbacks that record instead of acting. Nothing reopens a
    // stream or leaves a screen here, so a test sees only what the bar itself does on a retry or
    // skip.
    PlayerControlBarModel& makeBar(ContentsType type, PlayerContent content, bool preview = false) {
        PlayerControlBarModel::Callbacks callbacks{
            .onBack = [this] { ++m_rec.backs; },
            .onSkip =
                [this](bool next, std::optional<int> index) {
                    // A missing index is stored as -1, so a plain skip forward reads as (true, -1)
                    // and a chosen item 3 as (true, 3).
                    m_rec.skips << qMakePair(next, index.value_or(-1));
                },
            .onRetry = [this] { ++m_rec.retries; },
            .onPictureMode = [this](bool on) { m_rec.pictureModes << on; },
            .onSubtitleSize = [this](double size) { m_rec.subtitleSizes << size; },
            .onAspectChange = [this](bool four) { m_rec.aspects << four; },
        };
        m_bar = std::make_unique<PlayerControlBarModel>(m_player.get(), type, std::move(content),
                                                        preview, std::move(callbacks),
                                                        m_fx->context(), m_fx->services().bar);
        return *m_bar;
    }
    // The default id 5 matches the "5-0.50" entry that the continue list test stores.
    PlayerControlBarModel& movieBar(const QString& id = QStringLiteral("5")) {
        PlayerContent c;
        c.movie = movie(id);
        return makeBar(ContentsType::movie, c);
    }
    // Without an argument the channel has no programmes, which is the case channelWithoutGuide
    // needs.
    PlayerControlBarModel& channelBar(std::shared_ptr<ChannelModel> channel = {}) {
        if (!channel) {
            channel = std::make_shared<ChannelModel>();
            channel->id = QStringLiteral("88");
            channel->title = QStringLiteral("News");
        }
        PlayerContent c;
        c.channel = channel;
        return makeBar(ContentsType::channel, c);
    }
    // Passes every whole second on the way, so seconds(4) gives the watchdog four ticks and not
    // one long one.
    void seconds(int n) { m_fx->clock.advance(n * 1000); }

private slots:
    void initTestCase() { test_support::installEnglishCatalogue(); }
    void init() {
        m_fx = std::make_unique<PlayerFixture>();
        m_player = std::make_unique<FakeMediaPlayer>();
        m_rec = {};
    }
    void cleanup() {
        // The bar holds a raw pointer to the player and uses the fixture's context and services,
        // so it has to go first.
        m_bar.reset();
        m_player.reset();
        m_fx.reset();
    }

    // A stream that never starts: a retry each second for three seconds, then the error.
    void streamThatNeverAnswers_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("noSignal");
        QTest::newRow("live channel") << int(ContentsType::channel) << true;
        QTest::newRow("movie") << int(ContentsType::movie) << true;
    }
    void streamThatNeverAnswers() {
        QFETCH(int, type);
        QFETCH(bool, noSignal);
        // Used only to pick which bar is built; the returned reference is dropped because m_bar
        // holds the bar.
        ContentsType::channel == ContentsType(type) ? channelBar() : movieBar();
        QCOMPARE(m_bar->statusText(), QStringLiteral("PlayerStatus.none"));
        for (int second = 1; second <= 3; ++second) {
            seconds(1);
            QCOMPARE(m_rec.retries, second);
            QCOMPARE(m_bar->watchdog().retryCount(), second);
            // The third retry still gets its second to work: the error may come only with the next
            // tick.
            QVERIFY(m_bar->status() != PlayerStatus::error);
        }
        // The fourth tick finds three retries spent and reports the error instead of asking for a
        // fourth.
        seconds(1);
        QCOMPARE(m_rec.retries, 3);
        QCOMPARE(m_bar->status(), PlayerStatus::error);
        QCOMPARE(m_bar->noSignalShown(), noSignal);
        seconds(5); // the error stays, no further retries
        QCOMPARE(m_rec.retries, 3);
    }

    // Buffering without end: 21 ticks of the loading animation, the error on the 22nd.
    void endlessBuffering_data() {
        QTest::addColumn<double>("duration");
        // The picture depends on the duration and not on the content type: both rows use a movie
        // bar, and only the one without a duration shows "no signal".
        QTest::addColumn<bool>("noSignal");
        QTest::newRow("live stream") << 0.0 << true;
        QTest::newRow("movie with a duration") << 7200.0 << false;
    }
    void endlessBuffering() {
        QFETCH(double, duration);
        QFETCH(bool, noSignal);
        movieBar();
        m_player->simulateDuration(duration);
        m_player->simulatePlaying();
        m_player->simulateBuffering(true);
        // The fake does not count as playing while it buffers, so the ticks below follow the
        // waiting path and not the playing one.
        QVERIFY(!m_player->isPlaying());
        QCOMPARE(m_bar->status(), PlayerStatus::buffering); // the event alone
        // Each tick adds one to the stall count. At 21 the bar still shows the loading animation;
        // the tick after that gives the error.
        for (int tick = 1; tick <= 21; ++tick) {
            seconds(1);
            QVERIFY2(m_bar->status() == PlayerStatus::buffering, qPrintable(QString::number(tick)));
            QVERIFY(m_bar->loadingShown());
        }
        seconds(1);
        QCOMPARE(m_bar->status(), PlayerStatus::error);
        QVERIFY(!m_bar->loadingShown());
        QCOMPARE(m_bar->noSignalShown(), noSignal);
        // Waiting and retrying are counted apart: a stream that buffers is never asked to start
        // again, even on its way to the error.
        QCOMPARE(m_rec.retries, 0);
    }

    // A stream that is still opening waits like one that buffers: the loading picture, no
    // retry (a retry would open it again), and the error after 21 ticks; once it answers, it
    // plays.
    void openingCountsAsBuffering_data() {
        QTest::addColumn<int>("answersAfter"); // seconds; 0: never
        QTest::newRow("answers after 5 s") << 5;
        QTest::newRow("never answers") << 0;
    }
    void openingCountsAsBuffering() {
        QFETCH(int, answersAfter);
        channelBar();
        QVERIFY(m_player->open("http://127.0.0.1:1/live/88.ts"));
        QCOMPARE(m_bar->status(), PlayerStatus::buffering);
        QVERIFY(m_bar->loadingShown());
        for (int tick = 1; tick <= 21; ++tick) {
            // With 5 the ticks 1 to 4 show the loading picture and 5 to 21 show playing. With 0
            // this stays false, and the check below never matches because ticks start at 1.
            const bool answered = answersAfter > 0 && tick >= answersAfter;
            if (tick == answersAfter)
                m_player->simulateLoaded(true);
            if (answered)
                m_player->simulatePosition(tick); // live: it plays while it moves
            seconds(1);
            if (answered)
                QCOMPARE(m_bar->status(), PlayerStatus::playing);
            else
                QVERIFY2(m_bar->loadingShown(), qPrintable(QString::number(tick)));
        }
        QCOMPARE(m_rec.retries, 0);
        // The one call is the test's own; a second would mean that something had opened the stream
        // again while it was still opening.
        QCOMPARE(m_player->callCount("open"), 1);
        // The position was 21 at the last tick; left there, the next tick would take the live
        // stream for stalled.
        if (answersAfter > 0)
            m_player->simulatePosition(22); // still moving
        seconds(1);
        QCOMPARE(m_bar->status(), answersAfter > 0 ? PlayerStatus::playing : PlayerStatus::error);
        QCOMPARE(m_bar->noSignalShown(), answersAfter == 0);
    }

    // Two retries, then 15 ticks of buffering: both counts go back to 0 once it plays.
    void playbackWithDurationResetsBothCounters() {
        movieBar();
        // Nothing plays yet, so these two ticks are the two retries.
        seconds(2);
        m_player->simulatePlaying();
        m_player->simulateBuffering(true);
        seconds(15);
        // Buffering leaves the retry count as it was. Both counts are above 0 here, so the reset
        // below can be seen.
        QCOMPARE(m_bar->watchdog().retryCount(), 2);
        QCOMPARE(m_bar->watchdog().stallCount(), 15);
        m_player->simulateBuffering(false);
        m_player->simulateDuration(0.2); // 200 ms: over the 100 ms mark
        m_player->simulatePlaying();
        seconds(1);
        QCOMPARE(m_bar->status(), PlayerStatus::playing);
        QCOMPARE(m_bar->watchdog().retryCount(), 0);
        QCOMPARE(m_bar->watchdog().stallCount(), 0);
    }

    // A live stream has no duration: it counts as playing while its position moves, and as
    // stalled when the position stands still.
    void liveStreamWithoutDuration() {
        channelBar();
        m_player->simulatePlaying();
        for (int tick = 1; tick <= 30; ++tick) {
            m_player->simulatePosition(tick);
            seconds(1);
        }
        QCOMPARE(m_bar->status(), PlayerStatus::playing);
        QCOMPARE(m_bar->watchdog().stallCount(), 0);
        // The position now stays at 30. These ticks raise the stall count from 0 to 21, the same
        // limit as for buffering, and the next one gives the error.
        for (int tick = 1; tick <= 21; ++tick)
            seconds(1);
        QCOMPARE(m_bar->status(), PlayerStatus::buffering);
        seconds(1);
        QCOMPARE(m_bar->status(), PlayerStatus::error);
        QVERIFY(m_bar->noSignalShown());
    }

    void pausedMarkFreezesTheStatus() {
        movieBar();
        m_player->simulateDuration(60);
        m_player->simulatePlaying();
        seconds(1);
        m_bar->playPause();
        QVERIFY(m_bar->pausedMark());
        // The bar only asks the player to pause; the fake reports the pause when the test says so
        // on the next line.
        QCOMPARE(m_player->callCount("pause"), 1);
        m_player->simulatePaused(true);
        // Four ticks would take a silent player to the error, so ten show that the mark set by
        // playPause keeps the watchdog from judging.
        seconds(10);
        QCOMPARE(m_bar->status(), PlayerStatus::playing);
        QCOMPARE(m_rec.retries, 0);
    }

    // The watchdog drops a movie from the continue list 25 seconds before its end, not 4.
    void continueListNearTheEnd_data() {
        QTest::addColumn<double>("position");
        // The position is out of 100 seconds. Removal by a tick has a limit on both sides: 25
        // seconds left is inside, 40 is too early and 4 is too late.
        QTest::addColumn<bool>("removedByTick");
        QTest::newRow("25 s left") << 75.0 << true;
        QTest::newRow("4 s left") << 96.0 << false;
        QTest::newRow("40 s left") << 60.0 << false;
    }
    void continueListNearTheEnd() {
        QFETCH(double, position);
        QFETCH(bool, removedByTick);
        // Entries are an id, a dash and the watched fraction, separated by commas. Movie 9 is
        // there to show that only the entry of the movie being played goes.
        m_fx->storage->saveStringData("continue-watch-movies", "5-0.50,9-0.10");
        movieBar("5");
        m_player->simulateDuration(100);
        m_player->simulatePosition(position);
        m_player->simulatePlaying();
        seconds(1);
        // Retried because the stored list may change only after the tick has returned.
        QTRY_COMPARE(m_fx->data("continue-watch-movies").contains("5-"), !removedByTick);
        // Playing to the end removes it in any case.
        m_player->simulateCompleted();
        QTRY_VERIFY(!m_fx->data("continue-watch-movies").contains("5-"));
        QVERIFY(m_fx->data("continue-watch-movies").contains("9-0.10"));
        // A movie has no following item, so its end leaves the bar marked as paused.
        QVERIFY(m_bar->pausedMark());
    }

    void endedEpisodeMovesOnUnlessRepeating_data() {
        QTest::addColumn<bool>("repeat");
        QTest::newRow("repeat off") << false;
        QTest::newRow("repeat on") << true;
    }
    void endedEpisodeMovesOnUnlessRepeating() {
        QFETCH(bool, repeat);
        auto episod = std::make_shared<EpisodModel>();
        episod->id = "901";
        episod->seriesId = "77";
        PlayerContent c;
        c.episod = episod;
        makeBar(ContentsType::episod, c);
        if (repeat)
            m_bar->toggleRepeat();
        // Repeating is handed to the player as its loop setting, so the two must agree.
        QCOMPARE(m_player->loop(), repeat);
        m_player->simulatePlaying();
        m_player->simulateBuffering(true);
        // Builds up a stall count of 4, so that the reset on moving to the next episode can be
        // told from a count that never rose.
        seconds(4);
        QCOMPARE(m_bar->watchdog().stallCount(), 4);
        m_player->simulateCompleted();
        if (repeat) {
            // With repeat on the bar stays with this episode: no skip is reported and the paused
            // mark is set, as at the end of a movie.
            QVERIFY(m_rec.skips.isEmpty());
            QVERIFY(m_bar->pausedMark());
        } else {
            // The end of an episode acts like a skip forward without an index, and the fresh
            // counts belong to the episode to come.
            QCOMPARE(m_rec.skips, (QList<QPair<bool, int>>{{true, -1}}));
            QVERIFY(!m_bar->pausedMark());
            QCOMPARE(m_bar->watchdog().stallCount(), 0);
        }
    }

    void escape_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("pictureInPicture");
        // The two ways out exclude each other: a movie asks first, a channel leaves at once. In
        // full screen or picture-in-picture Escape does neither.
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("leavesAtOnce");
        QTest::newRow("movie in full screen")
            << int(ContentsType::movie) << true << false << false << false;
        QTest::newRow("movie") << int(ContentsType::movie) << false << false << true << false;
        QTest::newRow("channel") << int(ContentsType::channel) << false << false << false << true;
        QTest::newRow("picture-in-picture")
            << int(ContentsType::movie) << false << true << false << false;
    }
    void escape() {
        QFETCH(int, type);
        QFETCH(bool, fullScreen);
        QFETCH(bool, pictureInPicture);
        QFETCH(bool, asks);
        QFETCH(bool, leavesAtOnce);
        QQuickWindow window;
        // The controller is a single shared object, so it is given a real window for this test and
        // must let go of it at the end.
        WindowController::instance().setUp(&window);
        ContentsType(type) == ContentsType::channel ? channelBar() : movieBar();
        if (fullScreen) {
            m_bar->toggleFullScreen();
            QTRY_VERIFY(m_bar->fullScreen());
        }
        if (pictureInPicture)
            m_bar->setPictureInPicture(true);
        // A speed other than normal, so that leaving can be seen to put it back to 1.0.
        m_player->setSpeed(2.0);
        // The dialog service is shared as well, so only the difference in open dialogs is judged.
        const int dialogsBefore = DialogService::instance().openCount();
        // The key counts as handled in each row, also where it neither asks nor leaves.
        QVERIFY(m_bar->onKeyPressed(Qt::Key_Escape));
        QCOMPARE(DialogService::instance().openCount() - dialogsBefore, asks ? 1 : 0);
        QCOMPARE(m_rec.backs, leavesAtOnce ? 1 : 0);
        if (fullScreen)
            QTRY_VERIFY(!m_bar->fullScreen());
        if (asks) {
            // Back is reported only after the answer; until then the bar has just opened its
            // question.
            QVERIFY(PlayerFixture::answerLastDialog("yes"));
            QTRY_COMPARE(m_rec.backs, 1);
        }
        if (asks || leavesAtOnce)
            QCOMPARE(m_player->speed(), 1.0);
        if (pictureInPicture)
            m_bar->setPictureInPicture(false);
        // The bar goes first, then the controller drops its pointer to the window, which is
        // destroyed when this method returns.
        m_bar.reset();
        WindowController::instance().setUp(nullptr);
    }

    void stopPlaybackNoKeepsPlaying() {
        movieBar();
        m_bar->leave();
        const DialogSpec dialog = DialogService::instance().dialogs().last();
        QCOMPARE(dialog.title, QStringLiteral("Stop Playback?"));
        QCOMPARE(dialog.message, QStringLiteral("Click YES to exit the play. Click NO to cancel"));
        QCOMPARE(dialog.height, 250.0);
        QVERIFY(PlayerFixture::answerLastDialog("no"));
        QTest::qWait(20);
        QCOMPARE(m_rec.backs, 0);
    }

    // A key moves the volume by 10 within 0 to 200: 150 goes up to 160, while 200 stays where it
    // is.
    void volumeSteps_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("expected");
        QTest::newRow("up at 200") << 200.0 << int(Qt::Key_Up) << 200.0;
        QTest::newRow("down at 0") << 0.0 << int(Qt::Key_Down) << 0.0;
        QTest::newRow("up at 150") << 150.0 << int(Qt::Key_Up) << 160.0;
        QTest::newRow("down at 100") << 100.0 << int(Qt::Key_Down) << 90.0;
    }
    void volumeSteps() {
        QFETCH(double, start);
        QFETCH(int, key);
        QFETCH(double, expected);
        movieBar();
        m_player->setVolume(start);
        // Setting the start volume is a call too, and it must not count towards the check at the
        // end.
        m_player->clearCalls();
        QVERIFY(m_bar->onKeyPressed(key));
        QCOMPARE(m_player->volume(), expected);
        // At either limit the player is not called at all, rather than being given the same volume
        // again.
        QCOMPARE(m_player->callCount("volume"), start == expected ? 0 : 1);
    }

    void volumeSliderCoversTheWholeRange() {
        movieBar();
        m_bar->setVolumeFraction(1.0);
        QCOMPARE(m_player->volume(), 200.0);
        // The fraction is of 200, not of 100: 0.25 gives 50.
        m_bar->setVolumeFraction(0.25);
        QCOMPARE(m_player->volume(), 50.0);
    }

    void seekKeys() {
        movieBar();
        m_player->simulateDuration(100);
        m_player->simulatePosition(95);
        QVERIFY(m_bar->onKeyPressed(Qt::Key_Right));
        // The step would pass the end, so the position stops at the duration; the step back from 7
        // stops at 0 in the same way.
        QCOMPARE(m_player->position(), 100.0);
        m_player->simulatePosition(7);
        QVERIFY(m_bar->onKeyPressed(Qt::Key_Left));
        QCOMPARE(m_player->position(), 0.0);
        // A key the bar has no use for is reported as not handled.
        QVERIFY(!m_bar->onKeyPressed(Qt::Key_A));
    }

    // The bars go 7 seconds after the first movement, however much the pointer moves.
    void barsHideAfterSevenSeconds() {
        movieBar();
        QVERIFY(!m_bar->barsShown());
        m_bar->onPointerMoved();
        QVERIFY(m_bar->barsVisible());
        // The movements at seconds 1 to 6 must not start the time again. It runs from the first
        // one, so the bars are gone at second 7 although the last movement was a second before.
        for (int i = 0; i < 6; ++i) {
            m_fx->clock.advance(1000);
            m_bar->onPointerMoved();
            QVERIFY(m_bar->barsShown());
        }
        m_fx->clock.advance(1000);
        QVERIFY(!m_bar->barsShown());
        // Once the bars have gone, a movement shows them again; leaving the picture hides them
        // without waiting.
        m_bar->onPointerMoved();
        QVERIFY(m_bar->barsShown());
        m_bar->onPointerLeft();
        QVERIFY(!m_bar->barsShown());
    }

    // A preview ignores the pointer: the movement that shows the bars in a full player changes
    // nothing here.
    void previewShowsNoBars() {
        PlayerContent c;
        c.channel = std::make_shared<ChannelModel>();
        makeBar(ContentsType::channel, c, true);
        m_bar->onPointerMoved();
        QVERIFY(!m_bar->barsVisible());
    }

    void skipResetsAndReports() {
        movieBar();
        seconds(2);
        m_player->simulatePlaying();
        m_player->simulateBuffering(true);
        seconds(9);
        QCOMPARE(m_bar->watchdog().retryCount(), 2);
        QCOMPARE(m_bar->watchdog().stallCount(), 9);
        // Sets the paused mark, which the skip has to clear: with the mark left on, the watchdog
        // would not judge the next item.
        m_bar->playPause();
        m_bar->skip(false);
        // The first value is the direction, false for the previous item.
        QCOMPARE(m_rec.skips, (QList<QPair<bool, int>>{{false, -1}}));
        QCOMPARE(m_bar->status(), PlayerStatus::buffering);
        QVERIFY(!m_bar->pausedMark());
        QCOMPARE(m_bar->watchdog().retryCount(), 0);
        QCOMPARE(m_bar->watchdog().stallCount(), 0);
        // A negative index means no choice and is dropped. The size of 2 below counts the skip
        // back and the choice of 3 only.
        m_bar->onEpisodChosen(-1);
        m_bar->onEpisodChosen(3);
        QCOMPARE(m_rec.skips.last(), qMakePair(true, 3));
        QCOMPARE(m_rec.skips.size(), 2);
    }

    void creationMarksMovieWatched() {
        movieBar("42");
        // Creating the bar is enough; nothing has played yet. The list is split first, so that an
        // id such as 142 does not pass for 42.
        QTRY_VERIFY(m_fx->data("watched-movies").split(',').contains("42"));
    }

    void settingsPanel() {
        // Stored before the bar is made, because the settings model takes its starting values from
        // storage.
        m_fx->storage->saveCoreData("pip-position", "3");
        m_fx->storage->saveCoreData("subtitle-size", "12");
        movieBar();
        PlayerSettingsModel& settings = *m_bar->settings();
        QCOMPARE(settings.pictureCorner(), 3);
        QCOMPARE(settings.subtitleSize(), 20.0); // the slider starts at its lowest

        settings.setOpen(true);
        // 1.0 is already the speed: the panel closes as after any choice, but the player is not
        // called.
        settings.chooseSpeed(1.0);
        QVERIFY(!settings.isOpen());
        QCOMPARE(m_player->callCount("speed"), 0);
        settings.chooseSpeed(2.0);
        QCOMPARE(m_player->speed(), 2.0);

        settings.choosePictureCorner(1);
        QCOMPARE(m_fx->storage->getCoreData("pip-position"), QStringLiteral("1"));
        QCOMPARE(settings.pictureCorner(), 1);

        settings.setOpen(true);
        settings.setSubtitleSizeFromSlider(100);
        QVERIFY(settings.isOpen()); // the slider keeps the panel open
        // The size is stored as text with one decimal, the form subtitleSizeText gives.
        QCOMPARE(m_fx->storage->getCoreData("subtitle-size"), QStringLiteral("100.0"));
        QCOMPARE(m_rec.subtitleSizes, (QList<double>{100.0}));
        settings.setSubtitleSizeFromSlider(44);
        QCOMPARE(m_fx->storage->getCoreData("subtitle-size"), QStringLiteral("44.0"));

        settings.chooseAspect(1);
        settings.chooseAspect(1);
        settings.chooseAspect(0);
        // Three choices give two reports: 1 reports true, the repeated 1 is dropped, and 0 reports
        // false.
        QCOMPARE(m_rec.aspects, (QList<bool>{true, false}));
    }

    void channelInformation() {
        // A fixed moment, given to the bar through setNow below, so the programmes keep their
        // places around it whenever the test runs.
        const qint64 now = 1'700'000'000;
        auto channel = std::make_shared<ChannelModel>();
        channel->id = "88";
        channel->title = "News";
        // One programme has ended, one is running and one follows it directly. The guide has to
        // pass over the first and take the others as current and next.
        channel->programs = {program(now - 7200, now - 3600, "Earlier"),
                             program(now - 600, now + 1800, "Evening news"),
                             program(now + 1800, now + 3600, "Weather")};
        channelBar(channel);
        m_bar->setNow([now] { return now; });
        m_player->simulateVideoSize(1920, 1080);
        // The assertions come after a tick, which is when the bar takes over the video size.
        seconds(1);
        const ChannelGuide guide = m_bar->channelGuide();
        QCOMPARE(guide.title, QStringLiteral("News"));
        QVERIFY(guide.hasCurrent);
        // Only the end is compared, because the text has more in front of the title.
        QVERIFY(guide.current.text.endsWith("   Evening news"));
        QVERIFY(guide.current.onAir);
        QVERIFY(guide.next.text.endsWith("   Weather"));
        QVERIFY(!guide.next.onAir);
        QVERIFY(guide.onAir);
        // The programme started 600 seconds ago and lasts 600 + 1800 = 2400 seconds, so a quarter
        // of it has passed.
        QCOMPARE(guide.progress, 600.0 / 2400.0);
        QCOMPARE(guide.startText, m_fx->util->getProgramTime(QString::number(now - 600)));
        QCOMPARE(guide.stopText, m_fx->util->getProgramTime(QString::number(now + 1800)));
        QCOMPARE(m_bar->videoSize(), QStringLiteral("1920 x 1080"));
        // A channel's name is given in the guide, so the title used for other content stays empty.
        QVERIFY(m_bar->title().isEmpty());
    }

    // A channel the guide store has: the bar shows the store's programmes, not those the
    // channel carries from the panel, and the next one once the first has ended; a channel the
    // store lacks keeps the panel's.
    void channelInformationFromTheGuideStore() {
        const qint64 now = 1'700'000'000;
        // The flow opens the playlist's guide store once a playlist has loaded.
        m_fx->storage->set(store_keys::RECENT_PLAYLIST_ID, QStringLiteral("bar-guide"));
        GuideFlow* flow = AppServices::current().guideFlow();
        QVERIFY(flow);
        m_fx->loadPlaylist("#EXTM3U\n#EXTINF:-1,News\nhttp://127.0.0.1:1/live/1.ts\n");
        QTRY_VERIFY(flow->store());
        auto at = [](qint64 t) {
            return QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toString("yyyyMMddHHmmss").toUtf8() +
                   " +0000";
        };
        GuideImport reading(*flow->store(), "test",
                            {{"88", "g88", {}, "News", 0}, {"89", "none", {}, "Other", 0}}, {});
        QVERIFY(reading.feed("<tv><channel id=\"g88\"><display-name>x</display-name></channel>"
                             "<programme channel=\"g88\" start=\"" +
                             at(now - 600) + "\" stop=\"" + at(now + 600) +
                             "\"><title>Store show</title></programme>"
                             "<programme channel=\"g88\" start=\"" +
                             at(now + 600) + "\" stop=\"" + at(now + 1800) +
                             "\"><title>Store next</title></programme></tv>"));
        QVERIFY(reading.finish());

        const ProgramList panel = {program(now - 300, now + 300, "Panel show"),
                                   program(now + 300, now + 900, "Panel next")};
        for (const QString id : {"88", "89"}) {
            auto channel = std::make_shared<ChannelModel>();
            channel->id = id;
            channel->title = "News";
            channel->programs = panel;
            PlayerContent c;
            c.channel = channel;
            PlayerControlBarModel::Services services = m_fx->services().bar;
            services.guide = flow;
            qint64 clock = now;
            m_bar = std::make_unique<PlayerControlBarModel>(
                m_player.get(), ContentsType::channel, c, false, PlayerControlBarModel::Callbacks{},
                m_fx->context(), services);
            m_bar->setNow([&clock] { return clock; });
            seconds(1);
            const bool stored = id == "88";
            QVERIFY(m_bar->channelGuide().current.text.endsWith(stored ? "   Store show"
                                                                       : "   Panel show"));
            QVERIFY(m_bar->channelGuide().next.text.endsWith(stored ? "   Store next"
                                                                    : "   Panel next"));
            QCOMPARE(m_bar->channelGuide().progress, stored ? 600.0 / 1200.0 : 300.0 / 600.0);
            clock = now + 700;
            seconds(1);
            QVERIFY2(m_bar->channelGuide().current.text.endsWith(stored ? "   Store next"
                                                                        : "   Panel next"),
                     qPrintable(m_bar->channelGuide().current.text));
            m_bar.reset();
        }
    }

    void channelWithoutGuide() {
        channelBar();
        m_player->simulateVideoSize(1920, 1080);
        seconds(1);
        QVERIFY(!m_bar->channelGuide().hasCurrent);
        QCOMPARE(m_bar->videoSize(), QStringLiteral("1920 x 1080"));
        // A size of 0 by 0 means there is no picture, and the text is cleared instead of keeping
        // the old size or showing "0 x 0".
        m_player->simulateVideoSize(0, 0);
        seconds(1);
        QVERIFY(m_bar->videoSize().isEmpty());
    }

    void subtitleSizeText_data() {
        QTest::addColumn<double>("size");
        // Whole sizes keep their ".0", so 44 is written as "44.0"; the settings panel stores its
        // sizes in this form.
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 44.0 << "44.0";
        QTest::newRow("hundred") << 100.0 << "100.0";
        QTest::newRow("fraction") << 27.5 << "27.5";
    }
    void subtitleSizeText() {
        QFETCH(double, size);
        QFETCH(QString, text);
        QCOMPARE(PlayerSettingsModel::subtitleSizeText(size), text);
    }

    void disposalStopsTheWatchdog() {
        movieBar();
        // At least the watchdog's timer is waiting on the clock while the bar lives.
        QVERIFY(m_fx->clock.pending() >= 1);
        m_bar.reset();
        seconds(5);
        QCOMPARE(m_rec.retries, 0);
        // Nothing may be left on the clock: a timer that outlived the bar would call into a
        // destroyed object.
        QCOMPARE(m_fx->clock.pending(), 0);
    }
};

QTEST_MAIN(TestPlayerControlBar)
#include "tst_player_control_bar.moc"
