#include "shared/app_globals.h"
#include "support/player_fixture.h"
#include "support/test_support.h"
#include "views/player/channel_player_screen_model.h"
#include "views/widgets/channel_player_model.h"

#include <QtTest>

using test_support::FakeMediaPlayer;
using test_support::PlayerFixture;

namespace {

// Start is in seconds since the epoch and every programme lasts 3600 seconds, which gives the
// duration=60 (minutes) in the catch-up address.
std::shared_ptr<ProgramModel> program(qint64 start, bool archive) {
    auto p = std::make_shared<ProgramModel>();
    p->setTimes(start, start + 3600);
    p->hasArchive = archive;
    return p;
}

} // namespace

class TestChannelPlayer : public QObject {
    Q_OBJECT

    std::unique_ptr<PlayerFixture> m_fx;
    std::unique_ptr<FakeMediaPlayer> m_shared;
    std::unique_ptr<ChannelPlayerModel> m_model;
    int m_backs = 0;
    int m_retries = 0;
    QList<bool> m_skips;

    // Carries what both kinds of address need: a panel address is built from the id, a playlist
    // plays m3uUrl as it stands. The extension m3u8 does not show in the panel address, which ends
    // in .ts.
    std::shared_ptr<ChannelModel> channel() {
        auto c = std::make_shared<ChannelModel>();
        c->id = "88";
        c->title = "News";
        c->extension = "m3u8";
        c->m3uUrl = "http://127.0.0.1:1/live/88.m3u8";
        return c;
    }
    // Overwrites the three callbacks, whatever the caller set, and fills in the default channel
    // only if none was given. The returned reference is valid until the next make() or cleanup().
    ChannelPlayerModel& make(ChannelPlayerModel::Params params) {
        params.onBack = [this] { ++m_backs; };
        params.onSkip = [this](bool next) { m_skips << next; };
        params.onRetry = [this] { ++m_retries; };
        if (!params.channel)
            params.channel = channel();
        m_model = std::make_unique<ChannelPlayerModel>(std::move(params), m_fx->context(),
                                                       m_fx->services());
        return *m_model;
    }

private slots:
    void initTestCase() { test_support::installEnglishCatalogue(); }
    void init() {
        m_fx = std::make_unique<PlayerFixture>();
        test_support::updateSession([&](PlaylistSession& s) {
            s.xtreamServer = "http://panel.test";
            s.xtreamUsername = "bob";
            s.xtreamPassword = "pw";
        });
        m_shared = std::make_unique<FakeMediaPlayer>();
        m_backs = m_retries = 0;
        m_skips.clear();
    }
    // The model goes first because it still refers to the player and to the fixture's context and
    // services.
    void cleanup() {
        m_model.reset();
        m_shared.reset();
        m_fx.reset();
    }

    void rebuildKeepsAPlayingStream() {
        ChannelPlayerModel::Params params;
        params.player = m_shared.get();
        make(params);
        m_model->build();
        QCOMPARE(m_shared->currentUrl(), QStringLiteral("http://panel.test/live/bob/pw/88.ts"));
        QCOMPARE(m_shared->callCount("open"), 1);
        // Still opening (a panel slow to answer): a rebuild waits for it too.
        QVERIFY(m_shared->isBuffering());
        m_model->build();
        QCOMPARE(m_shared->callCount("open"), 1);
        m_shared->simulatePlaying();
        m_model->build();
        // A second channel player around the same media player (preview to full screen).
        ChannelPlayerModel::Params fullScreen;
        fullScreen.player = m_shared.get();
        fullScreen.channel = m_model->channel();
        // This model has never opened anything itself, yet its build() leaves the stream alone.
        // The decision must therefore rest on the state of the media player and not on what a
        // model remembers.
        ChannelPlayerModel other(fullScreen, m_fx->context(), m_fx->services());
        other.build();
        QCOMPARE(m_shared->callCount("open"), 1);
        // Paused is not playing: the next build opens the stream again.
        m_shared->simulatePaused(true);
        m_model->build();
        QCOMPARE(m_shared->callCount("open"), 2);
    }

    // With autoPlay off nothing is opened and nothing watches the player: it stays paused,
    // without retries or an error, however long it is left.
    void autoPlayOffOpensNothing_data() {
        QTest::addColumn<bool>("preview");
        QTest::newRow("preview") << true;
        QTest::newRow("full screen") << false;
    }
    void autoPlayOffOpensNothing() {
        QFETCH(bool, preview);
        ChannelPlayerModel::Params params;
        params.player = m_shared.get();
        params.autoPlay = false;
        params.isPreview = preview;
        make(params);
        m_model->build();
        QVERIFY(!m_model->autoPlay());
        // There is no control bar in this mode, so callers must check for null before using it.
        QVERIFY(!m_model->controlBar());
        // Nothing is scheduled on the clock, so the 30 seconds below have nothing to set off.
        QCOMPARE(m_fx->clock.pending(), 0);
        m_fx->clock.advance(30 * 1000);
        // Allowing playback and building again must not get round autoPlay being off; the player's
        // last call is still a pause.
        m_model->setCanPlay(true);
        m_model->build();
        QCOMPARE(m_shared->callCount("open"), 0);
        QCOMPARE(m_retries, 0);
        QCOMPARE(m_shared->calls().last(), QStringLiteral("pause"));
    }

    // The playlist flag wins over programme mode: only a panel has catch-up addresses. The %1
    // stands for the programme's start time, which the test fills in.
    void addresses_data() {
        QTest::addColumn<bool>("m3u");
        QTest::addColumn<bool>("programMode");
        QTest::addColumn<QString>("address");
        QTest::newRow("panel live") << false << false << "http://panel.test/live/bob/pw/88.ts";
        QTest::newRow("playlist live") << true << false << "http://127.0.0.1:1/live/88.m3u8";
        QTest::newRow("playlist catch-up plays live")
            << true << true << "http://127.0.0.1:1/live/88.m3u8";
        QTest::newRow("panel catch-up")
            << false << true
            << "http://panel.test/streaming/"
               "timeshift.php?username=bob&password=pw&stream=88&start=%1&duration=60";
    }
    void addresses() {
        QFETCH(bool, m3u);
        QFETCH(bool, programMode);
        QFETCH(QString, address);
        // The session and the selected programme have to be in place before build(), which works
        // out the address from them.
        test_support::updateSession([&](PlaylistSession& s) { s.isM3uPlaylist = m3u; });
        const qint64 start = 1'700'000'000;
        m_fx->content->updatePrograms({program(start, true)});
        m_fx->content->selectProgram(0);
        ChannelPlayerModel::Params params;
        params.contentType = programMode ? ContentsType::program : ContentsType::channel;
        params.disposePlayerOnBack = programMode;
        make(params);
        m_model->build();
        QVERIFY(m_fx->player);
        // Formatted in local time, so the text depends on the machine's zone and cannot be written
        // into the table. In UTC it would be 2023-11-14:22-13.
        const QString startText = QDateTime::fromSecsSinceEpoch(start).toString("yyyy-MM-dd:HH-mm");
        QCOMPARE(m_fx->player->currentUrl(),
                 address.contains("%1") ? address.arg(startText) : address);
        QCOMPARE(m_fx->player->lastHeaders().value("http-user-agent"), QStringLiteral("Velmora"));
    }

    void programSkipping() {
        const qint64 start = 1'700'000'000;
        m_fx->content->updatePrograms(
            {program(start, true), program(start + 3600, true), program(start + 7200, false)});
        m_fx->content->selectProgram(1);
        ChannelPlayerModel::Params params;
        params.contentType = ContentsType::program;
        params.disposePlayerOnBack = true;
        make(params);
        m_model->build();
        const QString second = m_fx->player->currentUrl();

        const int toasts = DialogService::instance().toasts().size();
        m_model->controlBar()->skip(true); // the next one has no archive
        QCOMPARE(DialogService::instance().toasts().size(), toasts + 1);
        QCOMPARE(DialogService::instance().toasts().last().text,
                 QStringLiteral("Unavailable to play the program"));
        QCOMPARE(m_fx->content->state().selectedProgramIndex, 1);
        QCOMPARE(m_fx->player->currentUrl(), second);

        m_model->controlBar()->skip(false);
        QCOMPARE(m_fx->content->state().selectedProgramIndex, 0);
        QVERIFY(m_fx->player->currentUrl() != second);
        m_model->controlBar()->skip(false); // at the first: nothing
        QCOMPARE(m_fx->content->state().selectedProgramIndex, 0);
        QVERIFY(m_skips.isEmpty());

        // A programme asks before leaving; leaving disposes the catch-up player.
        m_model->controlBar()->leave();
        QCOMPARE(m_backs, 0);
        QVERIFY(PlayerFixture::answerLastDialog("yes"));
        QTRY_COMPARE(m_backs, 1);
        QTRY_VERIFY(!m_model->player());
    }

    void liveSkipGoesToTheHost() {
        ChannelPlayerModel::Params params;
        params.player = m_shared.get();
        make(params);
        // The control bar is usable before build(). The model does not change the channel itself
        // but passes the direction on, true for next and false for previous.
        m_model->controlBar()->skip(true);
        m_model->controlBar()->skip(false);
        QCOMPARE(m_skips, (QList<bool>{true, false}));
    }

    void fourByThreeAndSubtitleSize() {
        ChannelPlayerModel::Params params;
        params.player = m_shared.get();
        make(params);
        m_model->build();
        m_model->controlBar()->settings()->chooseAspect(1);
        QVERIFY(m_model->fourByThree());
        QCOMPARE(m_shared->aspectOverride(), QStringLiteral("4:3"));
        m_model->controlBar()->settings()->setSubtitleSizeFromSlider(60);
        QCOMPARE(m_shared->subtitleSize(), 60.0);
        m_model->controlBar()->leave(); // a channel leaves without asking
        QVERIFY(!m_model->fourByThree());
        QCOMPARE(m_shared->aspectOverride(), QStringLiteral("-1")); // the stream's own shape
        m_model->controlBar()->leave();                             // back reaches the host once
        QCOMPARE(m_backs, 1);
        QVERIFY(m_model->player()); // the host's player stays
    }

    // The whole-window channel screen: the channels page's larger buffer, and next or previous
    // channel of the loaded playlist.
    void channelScreenWalksTheChannels() {
        test_support::updateSession([&](PlaylistSession& s) { s.isM3uPlaylist = true; });
        m_fx->loadPlaylist("#EXTM3U\n"
                           "#EXTINF:-1 tvg-name=\"One\" group-title=\"News\",One\n"
                           "http://127.0.0.1:1/live/u/p/1.ts\n"
                           "#EXTINF:-1 tvg-name=\"Two\" group-title=\"News\",Two\n"
                           "http://127.0.0.1:1/live/u/p/2.ts\n");
        ChannelPlayerScreenModel screen(ChannelPlayRequest{}, m_fx->context(), m_fx->services());
        screen.start();
        FakeMediaPlayer& player = *m_fx->player;
        QCOMPARE(player.demuxBufferBytes(), 64LL * 1024 * 1024);
        QCOMPARE(player.currentUrl(), QStringLiteral("http://127.0.0.1:1/live/u/p/1.ts"));
        // Two failures, each reopened by a retry.
        PlaybackWatchdog& watchdog = screen.channelPlayer()->controlBar()->watchdog();
        for (int failure = 1; failure <= 2; ++failure) {
            player.simulateError("loading failed");
            m_fx->clock.advance(1000);
        }
        QCOMPARE(watchdog.retryCount(), 2);
        QCOMPARE(player.callCount("open"), 3);
        player.simulatePlaying();
        screen.channelPlayer()->controlBar()->skip(true);
        QCOMPARE(screen.channelIndex(), 1);
        QCOMPARE(player.currentUrl(), QStringLiteral("http://127.0.0.1:1/live/u/p/2.ts"));
        QCOMPARE(watchdog.retryCount(), 0);
        screen.channelPlayer()->controlBar()->skip(true); // the last channel
        QCOMPARE(screen.channelIndex(), 1);
        screen.channelPlayer()->controlBar()->skip(false);
        QCOMPARE(screen.channelIndex(), 0);
    }

    void subtitleStyleFromTheSettings() {
        // Colours are stored as the decimal text of an ARGB value. 0xFFFF0000 is saved as
        // 4294901760 and comes back as opaque red. Both settings are saved before the model is
        // made, as it passes them to the player.
        m_fx->storage->saveCoreData("subtitle-color", QString::number(0xFFFF0000u));
        m_fx->storage->saveCoreData("subtitle-enabled", "0");
        ChannelPlayerModel::Params params;
        params.player = m_shared.get();
        make(params);
        m_model->build();
        QCOMPARE(m_shared->subtitleColor(), QColor(255, 0, 0));
        // No background was saved, so the default applies: black with alpha 0xDD, which is 221 of
        // 255.
        QCOMPARE(m_shared->subtitleBackgroundColor(), QColor(0, 0, 0, 0xDD));
        QVERIFY(!m_shared->subtitlesEnabled());
    }
};

QTEST_MAIN(TestChannelPlayer)
#include "tst_channel_player.moc"
