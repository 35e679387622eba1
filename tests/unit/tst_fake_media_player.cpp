/*
 * Drives one fake player through opening, playing, seeking, ending and a refused address,
 * comparing its call log, properties and signal counts at each stage.
 */
#include "support/fake_media_player.h"

#include <QSignalSpy>
#include <QtTest>

using test_support::FakeMediaPlayer;

// The scriptable player other tests drive.
class TestFakeMediaPlayer : public QObject {
    Q_OBJECT

private slots:
    void recordsCallsAndReportsWhatItIsTold() {
        FakeMediaPlayer player;
        QSignalSpy playing(&player, &MediaPlayer::playingChanged);
        QSignalSpy completed(&player, &MediaPlayer::completedChanged);
        QVERIFY(player.open("http://panel/live/u/p/1.ts", {{"http-user-agent", "Velmora"}}));
        // Opening alone doesn't start playback; the test has to report it with simulatePlaying().
        QVERIFY(!player.isPlaying());
        player.simulatePlaying();
        player.simulateDuration(90);
        player.seek(12.5);
        player.setVolume(250);
        player.setAudioTrack("2");
        // Only the commands are logged, not the simulate calls. The volume of 250 is cut to 200
        // before it is logged.
        QCOMPARE(player.calls(), (QStringList{"open http://panel/live/u/p/1.ts", "seek 12.5",
                                              "volume 200", "audioTrack 2"}));
        QCOMPARE(player.lastHeaders().value("http-user-agent"), QStringLiteral("Velmora"));
        QVERIFY(player.isPlaying());
        QCOMPARE(player.position(), 12.5);
        QCOMPARE(player.audioTrack(), QStringLiteral("2"));
        player.simulateCompleted();
        QVERIFY(!player.isPlaying());
        // Two changes: to playing, and back when the end is reported.
        QCOMPARE(playing.size(), 2);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(player.currentUrl(), QStringLiteral("http://panel/live/u/p/1.ts"));

        QSignalSpy errors(&player, &MediaPlayer::errorOccurred);
        // A file address is refused with one error, and the address opened earlier is dropped as
        // well.
        QVERIFY(!player.open("file:///etc/passwd"));
        QCOMPARE(errors.size(), 1);
        QVERIFY(player.currentUrl().isEmpty());
    }
};

QTEST_MAIN(TestFakeMediaPlayer)
#include "tst_fake_media_player.moc"
