#include "media/mpv_player.h"
#include "support/test_http_server.h"
#include "support/test_media.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <clocale>
#include <cstdio>
#include <memory>

#include <unistd.h>

using test_support::TestHttpServer;
using test_support::TestMedia;

namespace {

// mpv without a window or a sound device.
MpvPlayer::Options headless() {
    // With headless left unset, an open is held until a video item exists, so a test using such
    // options would never see playback.
    MpvPlayer::Options options;
    options.headless = true;
    options.audioOutput = QStringLiteral("null");
    return options;
}

// Reads an mpv property through the player's asynchronous path.
QVariant readProperty(MpvPlayer& player, const QString& name) {
    // Shared with the callback because an answer may come after the wait below has given up; a
    // captured local would be gone by then. The bool tells "answered with an invalid value" apart
    // from "not answered yet".
    auto result = std::make_shared<std::pair<bool, QVariant>>();
    player.readProperty(name, [result](const QVariant& value) { *result = {true, value}; });
    // A time-out only warns and yields an invalid QVariant, so the caller's own comparison is what
    // fails. The QtTest check macros cannot be used here, since they return without a value.
    if (!QTest::qWaitFor([&] { return result->first; }, 5000))
        qWarning("no answer for %s", qPrintable(name));
    return result->second;
}

// Drops the entries that stand for a choice rather than a stream. A list of auto, no, 1, 2 becomes
// 1, 2, so its size is the number of streams in the clip.
MediaTracks realTracks(const MediaTracks& tracks) {
    MediaTracks real;
    for (const MediaTrack& track : tracks)
        if (!track.isPseudo())
            real << track;
    return real;
}

} // namespace

// MpvPlayer against the real libmpv, playing clips made by ffmpeg from a local HTTP server.
class TestMpvPlayer : public QObject {
    Q_OBJECT

    TestMedia m_media;
    // Created in initTestCase because it needs the media folder. Declared after m_media so that it
    // is destroyed first, before the media it serves from.
    std::unique_ptr<TestHttpServer> m_server;

    // The name is appended as it stands, without percent-encoding, so it must already be valid in
    // an address.
    QString url(const QString& name) const { return m_server->baseUrl() + '/' + name; }

    // A headless player playing the clip (loaded, not paused).
    std::unique_ptr<MpvPlayer> playClip(const MediaHeaders& headers = {}) {
        // Returns null when the open is refused or playback has not begun within ten seconds, so
        // callers must check the pointer before using it.
        auto player = std::make_unique<MpvPlayer>(headless());
        if (!player->open(url(TestMedia::CLIP), headers))
            return nullptr;
        // Waiting for the duration as well as the playing state lets callers read duration()
        // straight away without polling.
        if (!QTest::qWaitFor([&] { return player->isPlaying() && player->duration() > 0; }, 10000))
            return nullptr;
        return player;
    }

private slots:
    void initTestCase() {
        // libmpv needs a C numeric locale to parse and print numbers. It is set here, not before
        // main, because constructing the Qt application on Unix loads the locale from the
        // environment.
        std::setlocale(LC_NUMERIC, "C");
        // A failure here makes QtTest skip the test functions, so none of them runs with m_server
        // still null.
        QVERIFY2(m_media.isValid(), qPrintable(m_media.errorString()));
        m_server = std::make_unique<TestHttpServer>(TestHttpServer::serveFiles(m_media.folder()));
    }

    // Runs before each data row too, so request counts and "first request" lookups concern the
    // current case.
    void init() { m_server->clearRequests(); }

    // Names under "options/" read the option's value, the others read the property of that name.
    // The expected variants carry the type the answer should have: bool for flags, qint64 for byte
    // sizes, double for the volume limit.
    void appliesTheHardenedOptions_data() {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("config") << "options/config" << QVariant(false);
        QTest::newRow("load-scripts") << "options/load-scripts" << QVariant(false);
        QTest::newRow("ytdl") << "options/ytdl" << QVariant(false);
        QTest::newRow("load-stats-overlay") << "options/load-stats-overlay" << QVariant(false);
        QTest::newRow("load-osd-console") << "options/load-osd-console" << QVariant(false);
        QTest::newRow("load-auto-profiles") << "options/load-auto-profiles" << QVariant(false);
        QTest::newRow("osc") << "options/osc" << QVariant(false);
        QTest::newRow("input-default-bindings")
            << "options/input-default-bindings" << QVariant(false);
        QTest::newRow("input-vo-keyboard") << "options/input-vo-keyboard" << QVariant(false);
        QTest::newRow("terminal") << "options/terminal" << QVariant(false);
        QTest::newRow("tls-verify") << "options/tls-verify" << QVariant(true);
        QTest::newRow("cookies") << "options/cookies" << QVariant(false);
        QTest::newRow("load-unsafe-playlists")
            << "options/load-unsafe-playlists" << QVariant(false);
        // This option is a key-value list, so it comes back as a map. Comparing the whole map also
        // fails the row if a further entry is present.
        QTest::newRow("protocol whitelist")
            << "options/demuxer-lavf-o"
            << QVariant(
                   QVariantMap{{"protocol_whitelist", "http,https,tcp,tls,crypto,data,httpproxy"}});
        QTest::newRow("user agent") << "user-agent" << QVariant("Velmora");
        QTest::newRow("demux buffer 32 MiB")
            << "demuxer-max-bytes" << QVariant(qint64(32 * 1024 * 1024));
        QTest::newRow("volume up to 200") << "options/volume-max" << QVariant(200.0);
    }
    void appliesTheHardenedOptions() {
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        MpvPlayer player(headless());
        // Nothing waits for mpv to start first: readProperty waits for the answer, which covers
        // the start as well.
        const QVariant value = readProperty(player, property);
        QCOMPARE(value, expected);
    }

    void opensOverHttpAndReportsTheMedia() {
        auto player = playClip({{MediaPlayer::USER_AGENT_HEADER, "VelmoraTest/1.0 (X11)"}});
        QVERIFY(player);
        QCOMPARE(player->currentUrl(), url(TestMedia::CLIP));
        QVERIFY(!player->isPaused());
        // A muxed file's length can differ slightly from the nominal one, hence a tolerance
        // instead of equality.
        QVERIFY(qAbs(player->duration() - TestMedia::CLIP_SECONDS) < 0.2);
        // playClip does not wait for the picture size, so the width is polled. The height is then
        // compared once, which expects both to be known together.
        QTRY_COMPARE(player->videoWidth(), TestMedia::CLIP_WIDTH);
        QCOMPARE(player->videoHeight(), TestMedia::CLIP_HEIGHT);

        QTRY_COMPARE(realTracks(player->audioTracks()).size(), 2);
        const MediaTracks audio = player->audioTracks();
        // The two pseudo entries lead the list in a fixed order, auto then no, and the clip's own
        // tracks follow.
        QCOMPARE(audio.value(0).id, MediaTrack::AUTO);
        QCOMPARE(audio.value(1).id, MediaTrack::NO);
        QCOMPARE(realTracks(audio),
                 (MediaTracks{{"1", "English", "eng"}, {"2", "Deutsch", "deu"}}));
        QCOMPARE(
            realTracks(player->subtitleTracks()),
            (MediaTracks{{"1", "English subtitles", "eng"}, {"2", "Deutsche Untertitel", "deu"}}));
        // With no track chosen, the player reports the id mpv picked, not "auto".
        QTRY_COMPARE(player->audioTrack(), QStringLiteral("1"));

        // The user agent reached the server on every request for the clip.
        const auto requests = m_server->requests();
        // Without this check an empty log would let the loop below pass without comparing
        // anything.
        QVERIFY(!requests.isEmpty());
        for (const auto& request : requests)
            QCOMPARE(request.headers.value("user-agent"), QByteArray("VelmoraTest/1.0 (X11)"));
    }

    // mpv separates the entries of a string list with commas, so headers joined into one string
    // would be cut inside "a,b;c". Both values hold a comma and must arrive whole.
    void sendsExtraHeadersAsAList() {
        auto player = playClip({{"X-Token", "a,b;c"}, {"User-Agent", "Agent, with comma"}});
        QVERIFY(player);
        const auto request = m_server->requests().value(0);
        QCOMPARE(request.headers.value("x-token"), QByteArray("a,b;c"));
        QCOMPARE(request.headers.value("user-agent"), QByteArray("Agent, with comma"));
    }

    void selectsTracks() {
        auto player = playClip();
        QVERIFY(player);
        player->setAudioTrack("2");
        QTRY_COMPARE(player->audioTrack(), QStringLiteral("2"));
        player->setSubtitleTrack("2");
        QTRY_COMPARE(player->subtitleTrack(), QStringLiteral("2"));
        player->setSubtitleTrack(MediaTrack::NO);
        QTRY_COMPARE(player->subtitleTrack(), MediaTrack::NO);
        player->setAudioTrack(MediaTrack::NO);
        QTRY_COMPARE(player->audioTrack(), MediaTrack::NO);
        player->setAudioTrack(MediaTrack::AUTO); // mpv picks the default track again
        QTRY_COMPARE(player->audioTrack(), QStringLiteral("1"));
        // Not a track id: never reaches mpv. mpv takes commands in order, so once a valid
        // selection sent after it has landed, the rejected one would have shown by then.
        QSignalSpy changes(player.get(), &MediaPlayer::subtitleTrackChanged);
        player->setSubtitleTrack("1;quit");
        QCOMPARE(player->subtitleTrack(), MediaTrack::NO);
        player->setSubtitleTrack("2");
        QTRY_COMPARE(player->subtitleTrack(), QStringLiteral("2"));
        for (const QList<QVariant>& change : changes)
            QCOMPARE(change.value(0).toString(), QStringLiteral("2"));
        QTRY_VERIFY(player->isPlaying());
    }

    void seeksAndPauses() {
        auto player = playClip();
        QVERIFY(player);
        // Paused first so that the position stays put while it is polled: the seek lands near 2.5,
        // and the relative step of -1 then near 1.5.
        player->pause();
        QTRY_VERIFY(player->isPaused());
        QVERIFY(!player->isPlaying());
        player->seek(2.5);
        QTRY_VERIFY2(qAbs(player->position() - 2.5) < 0.2,
                     qPrintable(QString::number(player->position())));
        player->seekBy(-1);
        QTRY_VERIFY2(qAbs(player->position() - 1.5) < 0.2,
                     qPrintable(QString::number(player->position())));
        player->play();
        QTRY_VERIFY(player->isPlaying());
    }

    void throttlesPositionUpdates() {
        auto player = playClip();
        QVERIFY(player);
        QSignalSpy positions(player.get(), &MediaPlayer::positionChanged);
        // Unthrottled, this second would bring about 25 signals, well over the limit of 12. The
        // lower bound of 4 catches updates that stop, with room for a slow machine.
        QTest::qWait(1000);
        // mpv reports every frame (25 per second); the player forwards about ten.
        QVERIFY2(positions.size() >= 4 && positions.size() <= 12,
                 qPrintable(QString::number(positions.size())));
    }

    void clampsTheVolume() {
        MpvPlayer player(headless());
        QSignalSpy changes(&player, &MediaPlayer::volumeChanged);
        // The getter must show the clamped value at once, before mpv answers: 250 becomes 200 and
        // -5 becomes 0. The reads then confirm that mpv received the same numbers.
        player.setVolume(250);
        QCOMPARE(player.volume(), 200.0);
        QCOMPARE(readProperty(player, "volume"), QVariant(200.0));
        player.setVolume(-5);
        QCOMPARE(player.volume(), 0.0);
        QCOMPARE(readProperty(player, "volume"), QVariant(0.0));
        player.setVolume(150);
        QCOMPARE(readProperty(player, "volume"), QVariant(150.0));
        // One signal per call, as each call changes the value. mpv reporting the same volume back
        // must not add another.
        QCOMPARE(changes.size(), 3);
    }

    void appliesPlaybackSettings() {
        MpvPlayer player(headless());
        player.setSpeed(2);
        QCOMPARE(player.speed(), 2.0);
        QCOMPARE(readProperty(player, "speed"), QVariant(2.0));
        player.setLoop(true);
        // mpv gives this property as the string "inf" when looping and as a plain false flag when
        // not, so the two expected values differ in type.
        QCOMPARE(readProperty(player, "loop-file"), QVariant("inf"));
        player.setLoop(false);
        QCOMPARE(readProperty(player, "loop-file"), QVariant(false));

        player.setDemuxBufferBytes(64LL * 1024 * 1024);
        QCOMPARE(player.demuxBufferBytes(), 64LL * 1024 * 1024);
        QCOMPARE(readProperty(player, "demuxer-max-bytes"), QVariant(qint64(64 * 1024 * 1024)));

        player.setAspectOverride("4:3");
        QCOMPARE(player.aspectOverride(), QStringLiteral("4:3"));
        // The text "4:3" comes back as a number, about 1.3333, so it is compared with a tolerance.
        QVERIFY(qAbs(readProperty(player, "video-aspect-override").toDouble() - 4.0 / 3) < 1e-3);
        player.setAspectOverride("4:3,vf=x"); // ignored
        QCOMPARE(player.aspectOverride(), QStringLiteral("4:3"));
        player.setAspectOverride("-1");
        QCOMPARE(readProperty(player, "video-aspect-override").toDouble(), -1.0);

        player.setSubtitleColor(QColor(255, 0, 0, 128));
        player.setSubtitleBackgroundColor(QColor(0, 0, 255, 0xDD));
        player.setSubtitleSize(60);
        player.setSubtitlesEnabled(false);
        // The colour string puts alpha first, as #AARRGGBB: alpha 128 is 0x80, so red (255, 0, 0)
        // becomes #80FF0000. The blue background with alpha 0xDD becomes #DD0000FF.
        QCOMPARE(readProperty(player, "sub-color"), QVariant("#80FF0000"));
        QCOMPARE(readProperty(player, "sub-back-color"), QVariant("#DD0000FF"));
        QCOMPARE(readProperty(player, "sub-font-size"), QVariant(60.0));
        QCOMPARE(readProperty(player, "sub-visibility"), QVariant(false));
    }

    void reportsCompletion() {
        MpvPlayer player(headless());
        // Quadruple speed only shortens the wait for the clip's end.
        player.setSpeed(4);
        QSignalSpy completed(&player, &MediaPlayer::completedChanged);
        QSignalSpy errors(&player, &MediaPlayer::errorOccurred);
        QVERIFY(player.open(url(TestMedia::CLIP)));
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(player.isCompleted(), 10000);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.at(0).at(0).toBool(), true);
        QVERIFY(!player.isPlaying());
        QVERIFY(errors.isEmpty());
        // The address is still held; play starts it over.
        QCOMPARE(player.currentUrl(), url(TestMedia::CLIP));
        player.play();
        // Checked without polling: play() must clear the completed state itself, while playback
        // takes time to begin again.
        QVERIFY(!player.isCompleted());
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), 10000);
    }

    // Without a sound device mpv plays the picture to its end and names the device as the
    // end's reason: the end still counts, the handle stays at the end, and it is said once.
    void endsWithoutASoundDevice() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile empty(dir.filePath("alsa.conf"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        // ALSA without configuration has no device to open, on any machine.
        qputenv("ALSA_CONFIG_PATH", QFile::encodeName(empty.fileName()));
        MpvPlayer::Options options = headless();
        options.audioOutput = QStringLiteral("alsa");
        MpvPlayer player(options);
        player.setSpeed(4);
        QSignalSpy noSound(&player, &MediaPlayer::soundUnavailable);
        QSignalSpy errors(&player, &MediaPlayer::errorOccurred);
        QVERIFY(player.open(url(TestMedia::CLIP)));
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(noSound.size() == 1, 10000); // told while it plays
        QTRY_VERIFY_WITH_TIMEOUT(player.isCompleted(), 15000);
        QTest::qWait(300); // mpv's late property changes after the end
        qunsetenv("ALSA_CONFIG_PATH");
        QVERIFY2(errors.isEmpty(),
                 qPrintable(errors.isEmpty() ? QString() : errors.at(0).at(0).toString()));
        QCOMPARE(noSound.size(), 1);
        QVERIFY(player.duration() > TestMedia::CLIP_SECONDS - 1);
        QCOMPARE(player.position(), player.duration());
    }

    // A new item that brings no picture (refused, or never answering) does not keep the size
    // of the one before: screens judge by it whether there is a picture to show.
    void aNewItemStartsWithoutTheOldPicture_data() {
        QTest::addColumn<bool>("refused");
        QTest::newRow("refused") << true;
        QTest::newRow("never answers") << false;
    }
    void aNewItemStartsWithoutTheOldPicture() {
        QFETCH(bool, refused);
        auto player = playClip();
        QVERIFY(player);
        QTRY_VERIFY(player->videoWidth() > 0);
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QString address = QStringLiteral("http://127.0.0.1:%1/live.ts").arg(silent.serverPort());
        if (refused)
            silent.close();
        QVERIFY(player->open(address));
        QTRY_COMPARE_WITH_TIMEOUT(player->videoWidth(), 0, 3000);
    }

    void reportsLoadErrors_data() {
        QTest::addColumn<bool>("refused");
        QTest::newRow("404") << false;
        QTest::newRow("connection refused") << true;
    }
    void reportsLoadErrors() {
        QFETCH(bool, refused);
        QString address = url("missing.mkv");
        if (refused) {
            // Listening makes the system pick a free port, and leaving this block closes it again.
            // The address then points at a port where nothing listens, so the connection is
            // refused.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            address = QStringLiteral("http://127.0.0.1:%1/live.ts").arg(closed.serverPort());
        }
        MpvPlayer player(headless());
        QSignalSpy errors(&player, &MediaPlayer::errorOccurred);
        QVERIFY(player.open(address));
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 10000);
        const QString reason = errors.at(0).at(0).toString();
        QCOMPARE(reason, QStringLiteral("loading failed")); // mpv's own end-of-file reason
        QCOMPARE(player.errorString(), reason);
        QVERIFY(!player.isPlaying());
        // A load that fails also ends the item, but it must count as an error and not as a
        // completion.
        QVERIFY(!player.isCompleted());
        QVERIFY(!reason.contains(QStringLiteral("127.0.0.1")));
    }

    void refusesOtherAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("file") << "file:///etc/hostname";
        QTest::newRow("edl") << "edl://%20%/etc/hostname";
        QTest::newRow("av lavfi") << "av://lavfi:testsrc";
        QTest::newRow("lavfi") << "lavfi://testsrc";
        QTest::newRow("bare path") << "/etc/hostname";
        QTest::newRow("relative path") << "clip.mkv";
        QTest::newRow("empty") << "";
        QTest::newRow("no host") << "http:///clip.mkv";
        // This row and the next contain a valid http address, one after a space and one before a
        // line break, so searching for the scheme or checking the start alone would not refuse
        // both.
        QTest::newRow("scheme later") << " http://127.0.0.1/clip.mkv";
        QTest::newRow("newline") << "http://127.0.0.1/a.ts\nfile:///etc/hostname";
        QTest::newRow("memory") << "memory://data";
    }
    void refusesOtherAddresses() {
        QFETCH(QString, address);
        MpvPlayer player(headless());
        QSignalSpy errors(&player, &MediaPlayer::errorOccurred);
        QVERIFY(!player.open(address));
        // Counted without waiting, so the refusal must be signalled before open() returns.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), MediaPlayer::REFUSED_ADDRESS);
        QVERIFY(player.currentUrl().isEmpty());
        // mpv was never asked to load anything.
        QCOMPARE(readProperty(player, "playlist-count"), QVariant(qint64(0)));
        QCOMPARE(readProperty(player, "idle-active"), QVariant(true));
        QVERIFY(!player.isPlaying());
    }

    void rejectsAUserAgentWithControlCharacters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("newline") << MediaPlayer::USER_AGENT_HEADER << "Velmora\r\nX-Evil: 1";
        QTest::newRow("line feed") << "User-Agent"
                                   << "Velmora\nX";
        // The explicit length of 8 (3 + 1 + 4 characters) keeps the NUL and what follows. Without
        // it the conversion would stop at "Vel", which is an acceptable value.
        QTest::newRow("nul") << MediaPlayer::USER_AGENT_HEADER
                             << QString::fromLatin1("Vel\0mora", 8);
        QTest::newRow("bad header name") << "X Evil"
                                         << "1";
    }
    void rejectsAUserAgentWithControlCharacters() {
        QFETCH(QString, name);
        QFETCH(QString, value);
        MpvPlayer player(headless());
        QSignalSpy errors(&player, &MediaPlayer::errorOccurred);
        QVERIFY(!player.open(url(TestMedia::CLIP), {{name, value}}));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), MediaPlayer::REFUSED_HEADER);
        QCOMPARE(readProperty(player, "playlist-count"), QVariant(qint64(0)));
        // Gives a request that should not exist time to reach the server before the count is
        // checked.
        QTest::qWait(200);
        QCOMPARE(m_server->requestCount(), 0);
    }

    void replacesTheItemWithoutStaleEvents() {
        auto player = playClip();
        QVERIFY(player);
        // The spies are attached once the first clip is playing, so they record just what the
        // replacements cause.
        QSignalSpy errors(player.get(), &MediaPlayer::errorOccurred);
        QSignalSpy completed(player.get(), &MediaPlayer::completedChanged);
        // A failing item right after a good one, then the good one again: only the
        // failure of the middle item is reported, and the last one plays.
        QVERIFY(player->open(url("missing.mkv")));
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 10000);
        QVERIFY(player->open(url(TestMedia::CLIP)));
        // Opens again before the previous open has settled. The replaced item also ends, and that
        // end must surface neither as an error nor as a completion.
        QVERIFY(player->open(url(TestMedia::CLIP)));
        QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), 10000);
        // Leaves time for late end events of the replaced items to arrive before the counts are
        // checked.
        QTest::qWait(300);
        QCOMPARE(errors.size(), 1);
        QVERIFY(completed.isEmpty());
        QVERIFY(player->isPlaying());
    }

    void holdsAnOpenUntilAVideoItemIsReady() {
        // Without a render context mpv must not start video (it would open its own window):
        // the player waits for an MpvVideoItem.
        MpvPlayer::Options options;
        options.audioOutput = QStringLiteral("null");
        MpvPlayer player(options);
        QVERIFY(player.open(url(TestMedia::CLIP)));
        QCOMPARE(player.currentUrl(), url(TestMedia::CLIP));
        // The clip comes from a local server, so without the hold a request would be expected well
        // within this time.
        QTest::qWait(700);
        QVERIFY(!player.isPlaying());
        QCOMPARE(m_server->requestCount(), 0);
        QCOMPARE(readProperty(player, "playlist-count"), QVariant(qint64(0)));
    }

    void keepsFfmpegMessagesOffStandardError() {
        // FFmpeg logs through one process-wide callback; once the first mpv instance is
        // gone, mpv would print FFmpeg's messages (stream addresses among them) to stderr.
        QTemporaryFile captured;
        QVERIFY(captured.open());
        // Flushed before the switch so that text buffered earlier goes to the real standard error
        // and not into the capture.
        std::fflush(stderr);
        const int saved = ::dup(STDERR_FILENO);
        QVERIFY(::dup2(captured.handle(), STDERR_FILENO) >= 0);
        {
            // Both players must exist together, since the case under test is a second instance
            // that outlives the first.
            auto first = std::make_unique<MpvPlayer>(headless());
            auto second = std::make_unique<MpvPlayer>(headless());
            QTest::qWait(200);
            first.reset();
            // reset() returns before the handle is destroyed on its pool thread. Waiting here
            // makes sure the first instance is really gone before the second one provokes
            // messages.
            QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
            QSignalSpy errors(second.get(), &MediaPlayer::errorOccurred);
            QVERIFY(second->open(url("missing.mkv")));
            QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 10000);
        }
        // The second player's teardown is waited for too, so anything it prints still lands in the
        // capture.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        // The duplicated descriptor shares its file offset with this file, so writes to standard
        // error have moved it to the end; reading without the seek would find nothing.
        captured.seek(0);
        const QByteArray text = captured.readAll();
        QVERIFY2(!text.contains("[http @") && !text.contains("404"), text.constData());
    }

    void stopsWhileOpening() {
        MpvPlayer player(headless());
        QSignalSpy errors(&player, &MediaPlayer::errorOccurred);
        QSignalSpy completed(&player, &MediaPlayer::completedChanged);
        QVERIFY(player.open(url(TestMedia::CLIP)));
        player.stop();
        // The address is cleared by stop() itself, without waiting for mpv.
        QVERIFY(player.currentUrl().isEmpty());
        QTRY_COMPARE(readProperty(player, "idle-active"), QVariant(true));
        // The cancelled load may still report its end, and this wait lets such an event show up
        // before the spies are checked.
        QTest::qWait(300);
        QVERIFY(!player.isPlaying());
        QVERIFY(errors.isEmpty());
        QVERIFY(completed.isEmpty());
    }

    void aStreamThatNeverAnswersKeepsBuffering() {
        // Still opening: the control bar's watchdog waits for it instead of opening it again.
        m_server->setFault(QStringLiteral("/silent.ts"), test_support::Fault::NeverAnswer);
        auto player = std::make_unique<MpvPlayer>(headless());
        QSignalSpy errors(player.get(), &MediaPlayer::errorOccurred);
        QVERIFY(player->open(url("silent.ts")));
        QTRY_COMPARE(m_server->requestCount(), 1);
        // Long enough for a wrong time-out, error or second request to show, while the server
        // keeps the connection silent.
        QTest::qWait(1500);
        QVERIFY(!player->isPlaying());
        QVERIFY(player->isBuffering());
        QVERIFY(errors.isEmpty());
        QCOMPARE(m_server->requestCount(), 1);
        // Teardown does not wait for mpv's network time-out.
        player.reset();
        // Bounds the teardown: the handle must be destroyed within ten seconds although the stream
        // is still unanswered. The fault is cleared afterwards because later tests share the
        // server.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        m_server->clearFaults();
    }

    void tearsDownWhilePlaying() {
        // Repeated because teardown races with mpv's threads and one pass may not meet an unlucky
        // order. Each round destroys a player at three stages: playing, opening and just created.
        for (int round = 0; round < 4; ++round) {
            auto playing = playClip();
            QVERIFY(playing);
            playing.reset();
            // Destroyed right after the open, before mpv answered.
            auto opening = std::make_unique<MpvPlayer>(headless());
            QVERIFY(opening->open(url(TestMedia::CLIP)));
            opening.reset();
            // Destroyed before mpv even started.
            auto fresh = std::make_unique<MpvPlayer>(headless());
            fresh.reset();
        }
        // The handles are destroyed on pool threads; all of them finish.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    }
};

QTEST_MAIN(TestMpvPlayer)
#include "tst_mpv_player.moc"
