#include "media/mpv_player.h"
#include "support/fake_media_player.h"
#include "support/test_http_server.h"
#include "support/test_media.h"

#include <QSignalSpy>
#include <QtTest>

#include <clocale>
#include <memory>

using test_support::FakeMediaPlayer;
using test_support::Fault;
using test_support::TestHttpServer;
using test_support::TestMedia;

namespace {

// A player under test and what its stream does to it. For the real mpv the events come from
// a clip served on 127.0.0.1 (the test waits for them); for the fake the test makes them, as
// the other tests do.
class Subject {
public:
    // The step methods return false when the event did not come in time, which behaviour() reports
    // together with the player's state. The reference from player() is valid only as long as the
    // Subject.
    virtual ~Subject() = default;
    virtual MediaPlayer& player() = 0;
    // The item has loaded and plays (the fake: its duration and picture are reported).
    virtual bool loads() = 0;
    // The loaded item runs out of data in the middle.
    virtual bool starves() = 0;
    // The item played to its end.
    virtual bool ends() = 0;
    // The item failed with the player's reason.
    virtual bool fails() = 0;
    // A pause or play request has taken effect.
    virtual bool settles(bool paused) = 0;
};

class MpvSubject final : public Subject {
public:
    // Headless and with mpv's null audio output, so neither a window nor a sound device is needed.
    // The error spy is attached before any address is opened, so even an early failure is
    // recorded.
    MpvSubject() {
        MpvPlayer::Options options;
        options.headless = true;
        options.audioOutput = QStringLiteral("null");
        m_player = std::make_unique<MpvPlayer>(options);
        m_errors = std::make_unique<QSignalSpy>(m_player.get(), &MediaPlayer::errorOccurred);
    }
    MediaPlayer& player() override { return *m_player; }
    bool loads() override {
        // Also serves to wait for a restart after the end, where the duration may already be known
        // and isPlaying() decides.
        return QTest::qWaitFor([&] { return m_player->duration() > 0 && m_player->isPlaying(); },
                               15000);
    }
    bool starves() override {
        // Opening counts as buffering too, so this shows a stall only when "loads" came before it
        // in the row.
        return QTest::qWaitFor([&] { return m_player->isBuffering(); }, 15000);
    }
    bool ends() override {
        return QTest::qWaitFor([&] { return m_player->isCompleted(); }, 15000);
    }
    bool fails() override {
        return QTest::qWaitFor([&] { return !m_errors->isEmpty(); }, 15000);
    }
    bool settles(bool paused) override {
        // Works in both directions: settles(false) waits for the pause to be lifted, not for data
        // to be flowing.
        return QTest::qWaitFor([&] { return m_player->isPaused() == paused; }, 5000);
    }

private:
    std::unique_ptr<MpvPlayer> m_player;
    // Declared after the player and therefore destroyed before it, so the spy never outlives what
    // it watches.
    std::unique_ptr<QSignalSpy> m_errors;
};

class FakeSubject final : public Subject {
public:
    MediaPlayer& player() override { return m_player; }
    bool loads() override {
        // Reports the served clip's own length and picture size, then the loaded state, so that
        // both subjects describe the same item.
        m_player.simulateDuration(TestMedia::CLIP_SECONDS);
        m_player.simulateVideoSize(TestMedia::CLIP_WIDTH, TestMedia::CLIP_HEIGHT);
        m_player.simulateLoaded(true);
        return true;
    }
    bool starves() override {
        m_player.simulateBuffering(true);
        return true;
    }
    bool ends() override {
        m_player.simulateCompleted();
        return true;
    }
    bool fails() override {
        // The text must equal what mpv's player reports for a failed load, because one expected
        // string serves both kinds.
        m_player.simulateError(QStringLiteral("loading failed"));
        return true;
    }
    // Nothing to wait for: the request is expected to act at once, and the snapshot at the end of
    // the row would show it if it had not.
    bool settles(bool) override { return true; }

private:
    FakeMediaPlayer m_player;
};

// What a test compares: the state every screen reads, in one line.
QString snapshot(const MediaPlayer& p, const QString& base) {
    // The server's address is known only at run time, so it is replaced by a fixed mark: the base
    // followed by "/missing.mkv" reads "{server}/missing.mkv". An empty address stays empty.
    QString url = p.currentUrl();
    url.replace(base, QStringLiteral("{server}"));
    return QStringLiteral("url=%1 playing=%2 paused=%3 buffering=%4 completed=%5 error=%6")
        .arg(url)
        .arg(int(p.isPlaying()))
        .arg(int(p.isPaused()))
        .arg(int(p.isBuffering()))
        .arg(int(p.isCompleted()))
        .arg(p.errorString());
}

} // namespace

// The behaviours every MediaPlayer shares, one table run against the real mpv and the fake the
// watchdog and screen tests rely on: what one reports, the other reports too.
class TestMediaPlayerContract : public QObject {
    Q_OBJECT

    TestMedia m_media;
    std::unique_ptr<TestHttpServer> m_server;

    // Each row gets a new player, so no setting such as the speed carries over to the next. Any
    // kind other than "mpv" gives the fake.
    std::unique_ptr<Subject> make(const QString& kind) {
        if (kind == QLatin1String("mpv"))
            return std::make_unique<MpvSubject>();
        return std::make_unique<FakeSubject>();
    }

private slots:
    void initTestCase() {
        // libmpv refuses to work under another numeric locale, and Qt's application object has
        // already applied the user's.
        std::setlocale(LC_NUMERIC, "C");
        QVERIFY2(m_media.isValid(), qPrintable(m_media.errorString()));
        m_server = std::make_unique<TestHttpServer>(TestHttpServer::serveFiles(m_media.folder()));
    }
    // Runs after each data row. Without it, a stalled or silent clip would break the rows that
    // follow, since all of them share one server.
    void cleanup() { m_server->clearFaults(); }

    // The columns must keep the order in which the values are streamed in at the end, and their
    // names must match the QFETCH lines of behaviour().
    void behaviour_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        // Written with the mark that snapshot() puts in, not with the server's real address.
        const QString clip = QStringLiteral("url={server}/") + TestMedia::CLIP;
        struct Row {
            const char* name;
            QStringList steps;
            QString expected;
        };
        // Fault steps stand before "open clip", because the server must know of them when the
        // request arrives. Speed 4 cuts the wait for the clip's end to a quarter. After a pause or
        // a play the row also needs "settles", since mpv applies these later and the final
        // comparison does not wait.
        const QList<Row> rows{
            {"fresh", {}, "url= playing=0 paused=0 buffering=0 completed=0 error="},
            {"opening counts as buffering",
             {"open clip"},
             clip + " playing=0 paused=0 buffering=1 completed=0 error="},
            {"a stream that never answers keeps buffering",
             {"silence clip", "open clip", "wait 1500"},
             clip + " playing=0 paused=0 buffering=1 completed=0 error="},
            {"loaded plays",
             {"open clip", "loads"},
             clip + " playing=1 paused=0 buffering=0 completed=0 error="},
            {"paused is not playing",
             {"open clip", "loads", "pause", "settles paused"},
             clip + " playing=0 paused=1 buffering=0 completed=0 error="},
            {"play after pause",
             {"open clip", "loads", "pause", "settles paused", "play", "settles playing"},
             clip + " playing=1 paused=0 buffering=0 completed=0 error="},
            {"play-or-pause toggles",
             {"open clip", "loads", "playOrPause", "settles paused"},
             clip + " playing=0 paused=1 buffering=0 completed=0 error="},
            {"waiting for data is buffering, not playing",
             {"stall clip", "open clip", "loads", "starves"},
             clip + " playing=0 paused=0 buffering=1 completed=0 error="},
            {"the end keeps the address",
             {"speed 4", "open clip", "loads", "ends"},
             clip + " playing=0 paused=0 buffering=0 completed=1 error="},
            {"play after the end starts over",
             {"speed 4", "open clip", "loads", "ends", "play", "loads"},
             clip + " playing=1 paused=0 buffering=0 completed=0 error="},
            {"stop forgets the item",
             {"open clip", "loads", "stop"},
             "url= playing=0 paused=0 buffering=0 completed=0 error="},
            {"a failing stream",
             {"open missing.mkv", "fails"},
             "url={server}/missing.mkv playing=0 paused=0 buffering=0 completed=0 "
             "error=loading failed"},
            {"a refused address opens nothing",
             {"open clip", "loads", "open file:///etc/hostname"},
             "url= playing=0 paused=0 buffering=0 completed=0 error=" +
                 MediaPlayer::REFUSED_ADDRESS},
            {"a refused header opens nothing",
             {"open clip with a bad agent"},
             "url= playing=0 paused=0 buffering=0 completed=0 error=" +
                 MediaPlayer::REFUSED_HEADER},
        };
        // Makes every row twice, with names such as "mpv: loaded plays" and "fake: loaded plays",
        // so a failure shows at once which side differs.
        for (const QString& kind : {QStringLiteral("mpv"), QStringLiteral("fake")})
            for (const Row& row : rows)
                QTest::addRow("%s: %s", qPrintable(kind), row.name)
                    << kind << row.steps << row.expected;
    }
    void behaviour() {
        QFETCH(QString, kind);
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        std::unique_ptr<Subject> subject = make(kind);
        MediaPlayer& player = subject->player();
        // The real address to open, unlike the marked one of the same name in behaviour_data().
        const QString clip = m_server->baseUrl() + '/' + TestMedia::CLIP;
        for (const QString& step : steps) {
            // Steps that return nothing leave this true. For the two refused openings the result
            // is inverted, so the step succeeds when open() returns false; the bad agent holds a
            // line break, which would start a header of its own.
            bool done = true;
            // Exact steps are tested before the general "open " prefix, otherwise "open clip"
            // would ask the server for a file named "clip". For the prefix steps the rest is the
            // argument: "open missing.mkv" gives "missing.mkv" and "wait 1500" gives 1500 ms,
            // which only mpv has to sit through.
            if (step == QLatin1String("open clip"))
                done = player.open(clip);
            else if (step == QLatin1String("open clip with a bad agent"))
                done = !player.open(clip, {{MediaPlayer::USER_AGENT_HEADER, "Velmora\r\nX: 1"}});
            else if (step == QLatin1String("open file:///etc/hostname"))
                done = !player.open(QStringLiteral("file:///etc/hostname"));
            else if (step.startsWith(QLatin1String("open ")))
                done = player.open(m_server->baseUrl() + '/' + step.mid(5));
            else if (step == QLatin1String("stall clip"))
                m_server->setFault('/' + TestMedia::CLIP, Fault::StallHalfway);
            else if (step == QLatin1String("silence clip"))
                m_server->setFault('/' + TestMedia::CLIP, Fault::NeverAnswer);
            else if (step.startsWith(QLatin1String("wait ")))
                QTest::qWait(kind == QLatin1String("mpv") ? step.mid(5).toInt() : 0);
            else if (step == QLatin1String("loads"))
                done = subject->loads();
            else if (step == QLatin1String("starves"))
                done = subject->starves();
            else if (step == QLatin1String("ends"))
                done = subject->ends();
            else if (step == QLatin1String("fails"))
                done = subject->fails();
            else if (step == QLatin1String("pause"))
                player.pause();
            else if (step == QLatin1String("play"))
                player.play();
            else if (step == QLatin1String("playOrPause"))
                player.playOrPause();
            else if (step == QLatin1String("stop"))
                player.stop();
            else if (step.startsWith(QLatin1String("settles ")))
                done = subject->settles(step.endsWith(QLatin1String("paused")));
            else if (step.startsWith(QLatin1String("speed ")))
                player.setSpeed(step.mid(6).toDouble());
            else
                QFAIL(qPrintable("unknown step " + step));
            // Checked after every step, so the message names the first one that failed and the
            // state it left behind.
            QVERIFY2(done, qPrintable(step + ": " + snapshot(player, m_server->baseUrl())));
        }
        // Compared once, without polling, so the last step of a row must leave the player in a
        // settled state.
        QCOMPARE(snapshot(player, m_server->baseUrl()), expected);
    }

    // After the end the length stays and the position rests at the end.
    void theEndKeepsThePositionAndLength_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("mpv") << "mpv";
        QTest::newRow("fake") << "fake";
    }
    void theEndKeepsThePositionAndLength() {
        QFETCH(QString, kind);
        std::unique_ptr<Subject> subject = make(kind);
        MediaPlayer& player = subject->player();
        player.setSpeed(4);
        QVERIFY(player.open(m_server->baseUrl() + '/' + TestMedia::CLIP));
        QVERIFY(subject->loads());
        QVERIFY(subject->ends());
        QTest::qWait(kind == QLatin1String("mpv") ? 300 : 0); // mpv's late property changes
        QVERIFY(player.duration() > TestMedia::CLIP_SECONDS - 1);
        QCOMPARE(player.position(), player.duration());
    }

    // Settings are checked and clamped alike, and only a change is announced.
    void settings_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("mpv") << "mpv";
        QTest::newRow("fake") << "fake";
    }
    void settings() {
        QFETCH(QString, kind);
        std::unique_ptr<Subject> subject = make(kind);
        MediaPlayer& player = subject->player();
        // Attached before the first setter, so the counts below cover each change made here.
        QSignalSpy volumes(&player, &MediaPlayer::volumeChanged);
        QSignalSpy styles(&player, &MediaPlayer::subtitleStyleChanged);
        // 250 is cut to 200 and announced, the second 200 changes nothing, and -5 becomes 0 and is
        // announced: two signals for three calls.
        player.setVolume(250);
        player.setVolume(200);
        QCOMPARE(player.volume(), 200.0);
        player.setVolume(-5);
        QCOMPARE(player.volume(), 0.0);
        QCOMPARE(volumes.size(), 2);
        player.setSpeed(0);
        QCOMPARE(player.speed(), MediaPlayer::MIN_SPEED);
        player.setSpeed(1000);
        QCOMPARE(player.speed(), MediaPlayer::MAX_SPEED);
        player.setSubtitleSize(0);
        QCOMPARE(player.subtitleSize(), 1.0);
        // An invalid colour falls back to white. Together with the size set above, only one signal
        // may result, so one of the two calls must leave its setting unchanged.
        player.setSubtitleColor(QColor());
        QCOMPARE(player.subtitleColor(), QColor(255, 255, 255));
        QCOMPARE(styles.size(), 1);
        // The whole text has to be a ratio. A valid start does not save "4:3,vf=x", which gives
        // the fallback "-1", while plain "4:3" is kept.
        player.setAspectOverride("4:3,vf=x");
        QCOMPARE(player.aspectOverride(), QStringLiteral("-1"));
        player.setAspectOverride("4:3");
        QCOMPARE(player.aspectOverride(), QStringLiteral("4:3"));
        player.setDemuxBufferBytes(1);
        QCOMPARE(player.demuxBufferBytes(), MediaPlayer::MIN_DEMUX_BUFFER_BYTES);
        // Watches from here on, as the rejected track below must cause no signal at all.
        QSignalSpy tracks(&player, &MediaPlayer::subtitleTrackChanged);
        player.setSubtitleTrack("1;quit");
        // mpv reports property changes later, so a wrongly accepted track gets 200 ms to appear.
        // The fake needs only a pass through the event loop.
        QTest::qWait(kind == "mpv" ? 200 : 0);
        QCOMPARE(player.subtitleTrack(), MediaTrack::AUTO);
        QVERIFY(tracks.isEmpty());
    }
};

// Creates a GUI application object, unlike the guiless main of the media controls test, so Qt
// needs a platform plugin it can load.
QTEST_MAIN(TestMediaPlayerContract)
#include "tst_media_player_contract.moc"
