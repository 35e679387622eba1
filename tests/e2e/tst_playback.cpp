#include "media/mpv_player.h"
#include "media/mpv_video_item.h"
#include "platform/window_controller.h"
#include "shared/app_globals.h"
#include "shared/app_localizations.h"
#include "shared/dialog_service.h"
#include "shared/timer_source.h"
#include "support/child_process.h"
#include "support/image_checks.h"
#include "support/player_fixture.h"
#include "support/test_http_server.h"
#include "support/test_media.h"
#include "support/test_support.h"
#include "support/x11_tools.h"
#include "views/player/player_screen_model.h"
#include "views/widgets/channel_player_model.h"

#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QTcpServer>
#include <QtTest>

#include <clocale>
#include <csignal>
#include <optional>

using test_support::measure;
using test_support::PlayerFixture;

namespace {

// The first visible item under `root` whose `label` is `text`.
QQuickItem* itemLabelled(QQuickItem* root, const QString& text) {
    for (QQuickItem* child : root->childItems()) {
        if (child->isVisible() && child->property("label").toString() == text)
            return child;
        if (QQuickItem* found = itemLabelled(child, text))
            return found;
    }
    return nullptr;
}

// Width of the lit run across the middle row of the picture: its drawn width.
int litWidthAcrossTheMiddle(const QImage& image) {
    const int y = image.height() / 2;
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) > 24) {
            if (first < 0)
                first = x;
            last = x;
        }
    return first < 0 ? 0 : last - first + 1;
}

int realTracks(const MediaTracks& tracks) {
    return int(std::count_if(tracks.begin(), tracks.end(),
                             [](const MediaTrack& t) { return !t.isPseudo(); }));
}

} // namespace

// The players with the real mpv under Xvfb, against the development services' media: in this
// process through the players' own models and control bar, and as the running program.
class TestPlayback : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_services;
    QString m_config;
    QString m_base; // the services' address
    QString m_qml;
    std::unique_ptr<PlayerFixture> m_fx;

    PlayerServices realServices(const QString& audioOutput = QStringLiteral("null")) {
        return PlayerServices{PlayerControlBarModel::Services{*m_fx->playerRepository, *m_fx->util,
                                                              *m_fx->storage, TimerSource::system(),
                                                              WindowController::instance()},
                              [audioOutput](QObject* parent) -> MediaPlayer* {
                                  MpvPlayer::Options options;
                                  options.audioOutput = audioOutput;
                                  return new MpvPlayer(options, parent);
                              }};
    }

    // One of the demo panel's films, as its tile opens it.
    PlayRequest demoFilm(const QString& id, const QString& title) const {
        PlayRequest request;
        request.kind = ContentsType::movie;
        request.item.movie = std::make_shared<ContentModel>();
        request.item.movie->id = id;
        request.item.movie->title = title;
        request.item.movie->m3uUrl = m_base + "/movie/demo/demo/" + id + ".mkv";
        return request;
    }

    // The video with the control bar over it, in a real window.
    std::unique_ptr<QQuickView> show(PlayerControlBarModel* bar) {
        auto view = std::make_unique<QQuickView>();
        test_support::prepareEngine(*view->engine());
        view->setInitialProperties({{"bar", QVariant::fromValue(bar)}});
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setSource(QUrl::fromLocalFile(m_qml));
        if (view->status() != QQuickView::Ready) {
            qWarning() << view->errors();
            return nullptr;
        }
        view->resize(640, 400);
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            return nullptr;
        return view;
    }

    static test_support::Colourfulness videoColours(QQuickView& view, const QString& saveAs) {
        auto* video = view.rootObject()->findChild<MpvVideoItem*>(QStringLiteral("video"));
        const QImage image = view.grabWindow();
        image.save(QDir::current().filePath(saveAs));
        const QRectF r = video->mapRectToScene(QRectF(0, 0, video->width(), video->height()));
        return measure(image, r.toRect().intersected(image.rect()));
    }

    static bool noSignalDrawn(QQuickView& view) {
        QQuickItem* item = test_support::findItem(view.contentItem(), QStringLiteral("noSignal"));
        return item && item->isVisible();
    }

    std::shared_ptr<ChannelModel> channel(const QString& address) {
        auto c = std::make_shared<ChannelModel>();
        c->id = "101";
        c->title = "Velmora News 24";
        c->m3uUrl = address;
        return c;
    }

private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        std::setlocale(LC_NUMERIC, "C");
        test_support::installEnglishCatalogue();
        // The shared controls (the clock) reach the utility service through the fixture.
        m_fx = std::make_unique<PlayerFixture>();
        m_config = m_dir.filePath("velmora.env");
        test_support::endWithTest(m_services);
        m_services.start(
            VELMORA_DEV_SERVICES,
            {"--port", "0", "--data-dir", m_dir.filePath("services"), "--write-config", m_config});
        QVERIFY(m_services.waitForStarted());
        QByteArray out;
        QTRY_VERIFY_WITH_TIMEOUT((out += m_services.readAllStandardOutput()).contains("web:"),
                                 20000);
        const QRegularExpression xtream(R"(xtream: (http://[^/\s]+))");
        const auto match = xtream.match(QString::fromUtf8(out));
        QVERIFY(match.hasMatch());
        m_base = match.captured(1);

        m_qml = m_dir.filePath("Player.qml");
        QFile file(m_qml);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\n"
                   "import Velmora\n"
                   "Rectangle {\n"
                   "    color: \"black\"\n"
                   "    required property PlayerControlBarModel bar\n"
                   "    MpvVideoItem {\n"
                   "        objectName: \"video\"\n"
                   "        anchors.fill: parent\n"
                   "        player: parent.bar.player\n"
                   "    }\n"
                   "    PlayerControlBar { anchors.fill: parent; model: parent.bar }\n"
                   "}\n");
    }
    void cleanupTestCase() {
        m_fx.reset();
        m_services.terminate();
        m_services.waitForFinished(10000);
    }
    void init() {
        appGlobals().reset();
        test_support::updateSession([&](PlaylistSession& s) { s.isM3uPlaylist = true; });
    }
    void cleanup() { test_support::closeAllDialogs(); }

    // A movie with two audio and two subtitle tracks: it shows, both lists are offered and
    // switching takes effect.
    void movieWithTracks() {
        const PlayRequest request = demoFilm("201", "The Signal Path (2021)");
        PlayerScreenModel screen(request, m_fx->context(), realServices());
        screen.start();
        auto view = show(screen.controlBar());
        QVERIFY(view);
        MediaPlayer* player = screen.player();
        // The first request makes the clip with ffmpeg.
        QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(screen.controlBar()->status(), PlayerStatus::playing, 10000);
        QTRY_COMPARE(realTracks(player->audioTracks()), 2);
        QCOMPARE(realTracks(player->subtitleTracks()), 2);
        QTest::qWait(800);
        const auto seen = videoColours(*view, "playback_movie.png");
        QVERIFY2(seen.litShare > 0.5 && seen.hues >= 4,
                 qPrintable(QString("lit %1 hues %2").arg(seen.litShare).arg(seen.hues)));

        // The pickers open a dialog (not the no-track toast) for both kinds.
        const int toasts = DialogService::instance().toasts().size();
        screen.controlBar()->chooseAudioTrack();
        screen.controlBar()->chooseSubtitleTrack();
        QCOMPARE(DialogService::instance().openCount(), 2);
        QCOMPARE(DialogService::instance().toasts().size(), toasts);
        test_support::closeAllDialogs();

        const MediaTracks audio = player->audioTracks();
        const MediaTracks subtitles = player->subtitleTracks();
        const QString secondAudio = audio.last().id;
        const QString secondSubtitle = subtitles.last().id;
        player->setAudioTrack(secondAudio);
        player->setSubtitleTrack(secondSubtitle);
        QTRY_COMPARE(player->audioTrack(), secondAudio);
        QTRY_COMPARE(player->subtitleTrack(), secondSubtitle);
        // A new audio track may wait for its data a moment (on a loaded machine it did); the
        // film goes on playing.
        QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), 10000);
    }

    // "4 : 3" in the settings panel gives the 16:9 film a 4:3 shape over the whole height,
    // as TV players do, instead of shrinking it into a narrower box; "16 : 9" gives it back.
    void fourByThreeChangesThePicturesShape() {
        const PlayRequest request = demoFilm("204", "Sine Wave Symphony");
        PlayerScreenModel screen(request, m_fx->context(), realServices());
        screen.start();
        auto view = show(screen.controlBar());
        QVERIFY(view);
        view->resize(1300, 800); // room for the whole settings panel
        MediaPlayer* player = screen.player();
        QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), 60000);
        QTRY_VERIFY(player->videoWidth() > 0);
        const double shape = double(player->videoWidth()) / player->videoHeight();
        QVERIFY2(shape > 1.7, qPrintable(QString::number(shape))); // a 16:9 film
        player->pause();
        QTRY_VERIFY(player->isPaused());
        const auto litWidth = [&] {
            QTest::qWait(400);
            const QImage image = view->grabWindow();
            image.save(QDir::current().filePath(QStringLiteral("playback_aspect_%1.png")
                                                    .arg(screen.fourByThree() ? "4x3" : "16x9")));
            return litWidthAcrossTheMiddle(image);
        };
        // The bars hide before each picture is judged.
        const auto hideBars = [&] {
            return QTest::qWaitFor([&] { return !screen.controlBar()->barsVisible(); }, 10000);
        };
        const auto choose = [&](const QString& label) {
            QTest::mouseMove(view.get(), QPoint(650, 400));
            QTest::mouseMove(view.get(), QPoint(655, 405));
            QTRY_VERIFY(screen.controlBar()->barsVisible());
            QQuickItem* button = test_support::findItem(view->contentItem(), "settingsButton");
            QVERIFY(button);
            QTest::qWait(300); // the bars slide in
            test_support::click(button);
            QTRY_VERIFY(screen.controlBar()->settings()->isOpen());
            QQuickItem* row = nullptr;
            QTRY_VERIFY((row = itemLabelled(view->contentItem(), label)));
            QTest::qWait(300); // the panel slides in
            test_support::click(row);
            QTRY_VERIFY(!screen.controlBar()->settings()->isOpen());
        };
        QVERIFY(hideBars());
        const int wide = litWidth();
        QVERIFY2(wide > 1250, qPrintable(QString::number(wide))); // 1300 x 731 in 1300 x 800
        choose(QStringLiteral("4 : 3"));
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(screen.fourByThree());
        QVERIFY(hideBars());
        const int narrow = litWidth(); // 1067 x 800: the whole height, 4:3 wide
        QVERIFY2(narrow > 1030 && narrow < 1100, qPrintable(QString::number(narrow)));
        choose(QStringLiteral("16 : 9"));
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(hideBars());
        QVERIFY2(litWidth() > 1250, "16 : 9 gives the film its shape back");
    }

    // While the bars show, the subtitles stand above the bottom bar (at size 100 they covered
    // the seek bar and the buttons); hidden, they go back down.
    void subtitlesStandAboveTheBar() {
        const PlayRequest request = demoFilm("201", "The Signal Path (2021)");
        PlayerScreenModel screen(request, m_fx->context(), realServices());
        screen.start();
        auto view = show(screen.controlBar());
        QVERIFY(view);
        auto* player = qobject_cast<MpvPlayer*>(screen.player());
        QVERIFY(player);
        QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), 60000);
        QTRY_COMPARE(realTracks(player->subtitleTracks()), 2);
        player->setSubtitleTrack(player->subtitleTracks().last().id);
        player->setSubtitleSize(100);
        const auto margin = [&] {
            std::optional<int> value;
            player->readProperty(QStringLiteral("sub-margin-y"),
                                 [&](const QVariant& v) { value = v.toInt(); });
            return QTest::qWaitFor([&] { return value.has_value(); }, 5000) ? *value : -1;
        };
        QTest::mouseMove(view.get(), QPoint(320, 200));
        QTest::mouseMove(view.get(), QPoint(325, 205));
        QTRY_VERIFY(screen.controlBar()->barsVisible());
        QQuickItem* seekBar = test_support::findItem(view->contentItem(), "seekBar");
        QVERIFY(seekBar);
        // The bar's top edge, on mpv's 720-line scale.
        const double barTop = seekBar->mapToScene(QPointF(0, 0)).y();
        const int clear = qRound((view->height() - barTop) / view->height() * 720);
        QTRY_VERIFY2(margin() >= clear,
                     qPrintable(QStringLiteral("%1 < %2").arg(margin()).arg(clear)));
        QTest::qWait(500);
        view->grabWindow().save(QDir::current().filePath("playback_subtitles_over_bar.png"));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(view.get(), &leave);
        QTRY_VERIFY(!screen.controlBar()->barsVisible());
        QTRY_COMPARE(margin(), 22); // mpv's own
    }

    // On a computer without a sound device a film still ends as a film: the bar keeps its
    // position and length, no no-signal picture, and the user is told once why it is silent.
    void aFilmEndsWithoutASoundDevice() {
        QFile empty(m_dir.filePath("alsa.conf"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        // ALSA without configuration has no device to open, on any machine.
        qputenv("ALSA_CONFIG_PATH", QFile::encodeName(empty.fileName()));
        auto restore = qScopeGuard([] { qunsetenv("ALSA_CONFIG_PATH"); });
        const PlayRequest request = demoFilm("203", "Colour Bars Forever");
        PlayerScreenModel screen(request, m_fx->context(), realServices(QStringLiteral("alsa")));
        screen.start();
        auto view = show(screen.controlBar());
        QVERIFY(view);
        // Toasts go by themselves: count each one shown with the text.
        const QString noSound = AppLocalizations::text("no_sound_device");
        QSet<int> told;
        connect(&DialogService::instance(), &DialogService::toastsChanged, view.get(), [&] {
            for (const Toast& toast : DialogService::instance().toasts())
                if (toast.text == noSound)
                    told.insert(toast.id);
        });
        MediaPlayer* player = screen.player();
        QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 10000);
        // The film's end, sooner.
        player->seek(player->duration() - 2);
        QTRY_VERIFY2_WITH_TIMEOUT(player->isCompleted(),
                                  qPrintable(QStringLiteral("at %1 of %2, playing %3, error %4")
                                                 .arg(player->position())
                                                 .arg(player->duration())
                                                 .arg(player->isPlaying())
                                                 .arg(player->errorString())),
                                  20000);
        QTest::qWait(500);
        PlayerControlBarModel* bar = screen.controlBar();
        QVERIFY(!bar->noSignalShown());
        QCOMPARE(bar->positionText(), bar->durationText());
        QVERIFY2(bar->durationText() != QLatin1String("00:00"), qPrintable(bar->durationText()));
        QCOMPARE(told.size(), 1);
    }

    // A live channel plays and shows its picture: given by its address (a scheme compares
    // without regard to case, "HTTP://" plays as "http://" does), or as the first channel of a
    // playlist saved as people save them (Windows line ends, blanks around an address).
    void liveChannelPlays_data() {
        QTest::addColumn<QString>("source"); // "{base}" stands for the services' address
        QTest::addColumn<bool>("playlist");
        QTest::newRow("http") << "{base}/live/demo/demo/101.m3u8" << false;
        QTest::newRow("HTTP") << "{BASE}/live/demo/demo/101.m3u8" << false;
        QTest::newRow("playlist with CRLF line ends")
            << "#EXTM3U\r\n#EXTINF:-1 tvg-name=\"News\" group-title=\"News\",News\r\n"
               "{base}/live/demo/demo/101.m3u8\r\n"
               "#EXTINF:-1 tvg-name=\"Sport\" group-title=\"Sport\",Sport\r\n"
               "{base}/live/demo/demo/102.m3u8\r\n"
            << true;
        QTest::newRow("playlist with blanks around the address")
            << "#EXTM3U\n#EXTINF:-1 tvg-name=\"News\" group-title=\"News\",News\n"
               "  {base}/live/demo/demo/101.m3u8 \t\n"
            << true;
    }
    void liveChannelPlays() {
        QFETCH(QString, source);
        QFETCH(bool, playlist);
        source.replace("{base}", m_base).replace("{BASE}", QString(m_base).replace("http", "HTTP"));
        ChannelPlayerModel::Params params;
        if (playlist) {
            m_fx->storage->saveStringData("saved-m3u-data", QString());
            m_fx->loadPlaylist(source.toUtf8());
            const ChannelList channels = m_fx->content->state().channels;
            QVERIFY(!channels.isEmpty());
            params.channel = channels.first();
        } else {
            params.channel = channel(source);
        }
        ChannelPlayerModel model(params, m_fx->context(), realServices());
        model.build();
        auto view = show(model.controlBar());
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(model.player()->isPlaying(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(model.controlBar()->status(), PlayerStatus::playing, 15000);
        QTest::qWait(1000);
        const QString tag = QString(QTest::currentDataTag()).replace(' ', '_');
        const auto seen = videoColours(*view, QString("playback_live_%1.png").arg(tag));
        QVERIFY2(seen.litShare > 0.3 && seen.hues >= 3,
                 qPrintable(QString("lit %1 hues %2").arg(seen.litShare).arg(seen.hues)));
        QVERIFY(!noSignalDrawn(*view));
    }

    // A zap to a channel that refuses or never answers clears the picture at once: the old
    // channel's frozen picture stood under the new one's name for 3.6 s, or 22 s.
    void aZapToADeadChannelClearsThePicture_data() {
        QTest::addColumn<bool>("refused");
        QTest::newRow("refused") << true;
        QTest::newRow("never answers") << false;
    }
    void aZapToADeadChannelClearsThePicture() {
        QFETCH(bool, refused);
        ChannelPlayerModel::Params params;
        params.channel = channel(m_base + "/live/demo/demo/101.m3u8");
        ChannelPlayerModel model(params, m_fx->context(), realServices());
        model.build();
        auto view = show(model.controlBar());
        QVERIFY(view);
        QTRY_COMPARE_WITH_TIMEOUT(model.controlBar()->status(), PlayerStatus::playing, 30000);
        QTest::qWait(500);
        QVERIFY(videoColours(*view, "playback_zap_before.png").litShare > 0.3);

        QTcpServer dead;
        QVERIFY(dead.listen(QHostAddress::LocalHost));
        auto next =
            channel(QStringLiteral("http://127.0.0.1:%1/live/dead.ts").arg(dead.serverPort()));
        next->id = "102";
        next->title = "Dead Channel";
        if (refused)
            dead.close();
        model.setChannel(next);
        model.build();
        QTest::qWait(1000);
        const auto seen = videoColours(
            *view, QStringLiteral("playback_zap_dead_%1.png").arg(refused ? "refused" : "silent"));
        QVERIFY2(seen.litShare < 0.05, qPrintable(QString("lit %1").arg(seen.litShare)));
    }

    // Panels often take seconds to answer. A stream that answers after 5 seconds shows the
    // loading picture meanwhile, is requested once (not reopened as one that failed), and plays.
    void aStreamAnsweringLateIsRequestedOnce_data() {
        QTest::addColumn<bool>("channel");
        QTest::newRow("channel player") << true;
        QTest::newRow("player screen") << false;
    }
    void aStreamAnsweringLateIsRequestedOnce() {
        QFETCH(bool, channel);
        test_support::TestMedia media;
        QVERIFY2(media.isValid(), qPrintable(media.errorString()));
        const auto files = test_support::TestHttpServer::serveFiles(media.folder());
        test_support::TestHttpServer server([files](const test_support::HttpRequest& request) {
            test_support::HttpResponse response = files(request);
            response.delayMs = 5000;
            return response;
        });
        const QString address = server.baseUrl() + '/' + test_support::TestMedia::CLIP;

        std::unique_ptr<ChannelPlayerModel> channelPlayer;
        std::unique_ptr<PlayerScreenModel> screen;
        PlayerControlBarModel* bar = nullptr;
        if (channel) {
            ChannelPlayerModel::Params params;
            params.channel = this->channel(address);
            // As the channels screen does: a retry rebuilds, which reopens what does not play.
            params.onRetry = [&channelPlayer] { channelPlayer->build(); };
            channelPlayer =
                std::make_unique<ChannelPlayerModel>(params, m_fx->context(), realServices());
            channelPlayer->build();
            bar = channelPlayer->controlBar();
        } else {
            PlayRequest request;
            request.item.movie = std::make_shared<ContentModel>();
            request.item.movie->id = "301";
            request.address = address;
            screen = std::make_unique<PlayerScreenModel>(request, m_fx->context(), realServices());
            screen->start();
            bar = screen->controlBar();
        }
        auto view = show(bar);
        QVERIFY(view);
        QTest::qWait(3500);
        QVERIFY(bar->loadingShown());
        QCOMPARE(bar->status(), PlayerStatus::buffering);
        QTRY_COMPARE_WITH_TIMEOUT(bar->status(), PlayerStatus::playing, 20000);
        QVERIFY(!noSignalDrawn(*view));
        QCOMPARE(server.requestCount(), 1);
    }

    // A missing stream and addresses the player refuses end at the no-signal picture.
    void failingStreamsReachNoSignal_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("refused");
        QTest::newRow("404") << "/live/demo/demo/999.m3u8" << false;
        QTest::newRow("file") << "file:///etc/hostname" << true;
        QTest::newRow("edl") << "edl://%2Fetc%2Fhostname" << true;
    }
    void failingStreamsReachNoSignal() {
        QFETCH(QString, address);
        QFETCH(bool, refused);
        if (address.startsWith('/'))
            address.prepend(m_base);
        int retries = 0;
        ChannelPlayerModel::Params params;
        params.channel = channel(address);
        ChannelPlayerModel* model = nullptr;
        params.onRetry = [&] {
            ++retries;
            model->build();
        };
        ChannelPlayerModel owned(params, m_fx->context(), realServices());
        model = &owned;
        model->build();
        if (refused)
            QCOMPARE(model->player()->errorString(), MediaPlayer::REFUSED_ADDRESS);
        auto view = show(model->controlBar());
        QVERIFY(view);
        QTRY_COMPARE_WITH_TIMEOUT(model->controlBar()->status(), PlayerStatus::error, 15000);
        QCOMPARE(retries, 3);
        QVERIFY(!model->player()->isPlaying());
        QTRY_VERIFY(noSignalDrawn(*view));
        view->grabWindow().save(QDir::current().filePath("playback_nosignal.png"));
    }

    // Picture-in-picture: 350 x 220 at the stored corner, above other windows; leaving it gives
    // back the maximised window.
    void pictureInPicture() {
        m_fx->storage->saveCoreData("pip-position", "1");
        PlayRequest request;
        request.item.movie = std::make_shared<ContentModel>();
        request.item.movie->m3uUrl = m_base + "/movie/demo/demo/202.mp4";
        PlayerScreenModel screen(request, m_fx->context(), realServices());
        auto view = show(screen.controlBar());
        QVERIFY(view);
        WindowController::instance().setUp(view.get());
        QTRY_VERIFY(view->windowStates() & Qt::WindowMaximized);

        screen.controlBar()->setPictureInPicture(true);
        QVERIFY(!screen.titleBarShown());
        QTRY_COMPARE(view->size(), QSize(350, 220));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QTRY_COMPARE(view->position(), QPoint(area.right() + 1 - 350, area.top()));
        QVERIFY(view->flags() & Qt::WindowStaysOnTopHint);
        // What the X server itself holds for the window.
        QTRY_VERIFY(test_support::runTool("xwininfo", {"-id", QString::number(view->winId())})
                        .contains(QString("-geometry 350x220-0+%1").arg(area.top())));
        QCOMPARE(view->minimumSize(), QSize(200, 150));
        QCOMPARE(view->maximumSize(), QSize(1200, 800));
        QVERIFY(!screen.controlBar()->barsVisible());
        QVERIFY(!screen.controlBar()->onKeyPressed(Qt::Key_Escape) ||
                DialogService::instance().openCount() == 0);

        screen.controlBar()->setPictureInPicture(false);
        QVERIFY(screen.titleBarShown());
        QTRY_VERIFY(view->windowStates() & Qt::WindowMaximized);
        QCOMPARE(view->minimumSize(), QSize(1300, 800));
        QVERIFY(!(view->flags() & Qt::WindowStaysOnTopHint));
        WindowController::instance().setUp(nullptr);
    }

    // The running program: --play opens the player screen on an address, --play-channel the
    // channel player on a channel of the loaded playlist.
    void programPlaysFromTheCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--play") << QStringList{"--play", "/movie/demo/demo/203.mkv"};
        QTest::newRow("--play-channel") << QStringList{"--play-channel", "3"};
    }
    void programPlaysFromTheCommandLine() {
        QFETCH(QStringList, arguments);
        if (arguments.size() > 1 && arguments[1].startsWith('/'))
            arguments[1].prepend(m_base);
        QProcess app;
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A data folder per run: each starts as a first run would.
        const QString data = m_dir.filePath(QString("program-%1").arg(QTest::currentDataTag()));
        test_support::endWithTest(app);
        app.start(VELMORA_BINARY,
                  QStringList{"--data-dir", data, "--config", m_config} + arguments);
        QVERIFY(app.waitForStarted());
        // The window opens centred on the screen; the window list only confirms it. Under load
        // its entry can lag behind, so the picture in the middle decides.
        const auto window = test_support::waitForProgramWindow(app.processId(), 20000);
        const QPoint centre = window ? window->geometry.center() : QPoint(960, 540);
        const QString name = QString("program_%1.png").arg(QTest::currentDataTag()).remove("--");
        test_support::Colourfulness seen;
        // Splash, home, then the player: the middle of the window turns to the test pattern.
        // The home screen's posters are colourful too, but leave dark gaps between the tiles:
        // the pattern fills the middle. Each picture is judged once, as it is grabbed.
        const QRect middle = QRect(centre - QPoint(200, 150), QSize(400, 300));
        const bool shown = QTest::qWaitFor(
            [&] {
                seen = measure(test_support::grabScreen(QDir::current().filePath(name)), middle);
                return seen.hues >= 4 && seen.litShare > 0.95;
            },
            120000);
        QVERIFY2(shown, qPrintable(QString("hues %1, lit %2").arg(seen.hues).arg(seen.litShare)));
        ::kill(pid_t(app.processId()), SIGTERM);
        QVERIFY(app.waitForFinished(15000));
        QCOMPARE(app.exitCode(), 0);
    }
};

QTEST_MAIN(TestPlayback)
#include "tst_playback.moc"
