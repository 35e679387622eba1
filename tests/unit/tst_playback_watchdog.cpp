#include "blocs/player/playback_watchdog.h"
#include "support/fake_media_player.h"
#include "support/manual_clock.h"

#include <QSignalSpy>
#include <QtTest>

using test_support::FakeMediaPlayer;
using test_support::ManualClock;

// The watchdog on its own, without any screen: a fake player it judges and a clock the test
// moves on.
class TestPlaybackWatchdog : public QObject {
    Q_OBJECT

    ManualClock m_clock;

    void seconds(int n) { m_clock.advance(n * 1000); }

private slots:
    // Each player judges its own stream: a failing one's retries leave another's counts alone.
    void countsBelongToEachWatchdog() {
        FakeMediaPlayer failing;
        FakeMediaPlayer stalling;
        int failingRetries = 0;
        PlaybackWatchdog first(&failing, m_clock, [&] { ++failingRetries; });
        PlaybackWatchdog second(&stalling, m_clock,
                                [] { QFAIL("a waiting stream is not retried"); });
        first.start();
        second.start();
        stalling.simulatePlaying();
        stalling.simulateBuffering(true);
        seconds(3);
        QCOMPARE(failingRetries, 3);
        QCOMPARE(first.retryCount(), 3);
        QCOMPARE(first.stallCount(), 0);
        QCOMPARE(second.retryCount(), 0);
        QCOMPARE(second.stallCount(), 3);
        second.resetCounters();
        QCOMPARE(first.retryCount(), 3);
        QCOMPARE(second.stallCount(), 0);
    }

    // Nothing is judged before start or after stop; the buffering event still shows at once.
    void judgesOnlyWhileRunning() {
        FakeMediaPlayer player;
        int retries = 0;
        PlaybackWatchdog watchdog(&player, m_clock, [&] { ++retries; });
        QSignalSpy ticks(&watchdog, &PlaybackWatchdog::ticked);
        QVERIFY(!watchdog.isRunning());
        seconds(5);
        QCOMPARE(m_clock.pending(), 0);
        QCOMPARE(ticks.size(), 0);
        QCOMPARE(watchdog.status(), PlayerStatus::none);

        watchdog.start();
        watchdog.start(); // once is enough
        QCOMPARE(m_clock.pending(), 1);
        seconds(2);
        QCOMPARE(retries, 2);
        QCOMPARE(ticks.size(), 2);
        watchdog.stop();
        seconds(5);
        QCOMPARE(retries, 2);
        QCOMPARE(m_clock.pending(), 0);

        player.simulatePlaying();
        player.simulateBuffering(true);
        QCOMPARE(watchdog.status(), PlayerStatus::buffering);
    }

    // Held (paused by the user, or ended), the status stays whatever the player does.
    void heldKeepsTheStatus() {
        FakeMediaPlayer player;
        int retries = 0;
        PlaybackWatchdog watchdog(&player, m_clock, [&] { ++retries; });
        watchdog.start();
        player.simulateDuration(60);
        player.simulatePlaying();
        seconds(1);
        QCOMPARE(watchdog.status(), PlayerStatus::playing);
        watchdog.setHeld(true);
        player.simulatePaused(true);
        seconds(30);
        QCOMPARE(watchdog.status(), PlayerStatus::playing);
        QCOMPARE(retries, 0);
        QCOMPARE(watchdog.stallCount(), 0);
        watchdog.setHeld(false);
        seconds(1);
        QCOMPARE(retries, 1);
    }

    // A skip: waiting for the next item with fresh counts, out of an error too.
    void expectingANewItem() {
        FakeMediaPlayer player;
        PlaybackWatchdog watchdog(&player, m_clock, [] {});
        QSignalSpy statuses(&watchdog, &PlaybackWatchdog::statusChanged);
        watchdog.start();
        seconds(4);
        QCOMPARE(watchdog.status(), PlayerStatus::error);
        QCOMPARE(watchdog.retryCount(), 3);
        watchdog.expectNewItem();
        QCOMPARE(watchdog.status(), PlayerStatus::buffering);
        QCOMPARE(watchdog.retryCount(), 0);
        QCOMPARE(statuses.size(), 2);
        QCOMPARE(statuses.last().at(0).value<PlayerStatus>(), PlayerStatus::buffering);
    }

    // Without a player (disposed with its screen) a tick does nothing.
    void aGonePlayerEndsTheJudging() {
        auto player = std::make_unique<FakeMediaPlayer>();
        int retries = 0;
        PlaybackWatchdog watchdog(player.get(), m_clock, [&] { ++retries; });
        QSignalSpy ticks(&watchdog, &PlaybackWatchdog::ticked);
        watchdog.start();
        player.reset();
        seconds(3);
        QCOMPARE(retries, 0);
        QCOMPARE(ticks.size(), 0);
        QCOMPARE(watchdog.status(), PlayerStatus::none);
    }
};

QTEST_MAIN(TestPlaybackWatchdog)
#include "tst_playback_watchdog.moc"
