// How long a stream takes from the request to play it to its first picture on screen: our
// MpvPlayer drawing through an MpvVideoItem in a real window, beside the mpv command-line
// player opening the same address in the same run. Needs an X display (run-benchmarks.sh
// starts a private Xvfb) and the `mpv` command for the reference.
//   first_frame_bench [RUNS]   (default 5, plus one warm-up run per side that is not counted)
//
// Both sides fetch a 5 s 1080p H.264 + AAC stream made by ffmpeg, served as live channels are
// (HLS, 1 s MPEG-TS segments), from a 127.0.0.1 HTTP server running on its own thread, and
// draw into a 1920x1080 window with OpenGL.
//
// Ours: a new player and a new window are made and shown, and the player is asked to open at
// once, as a player screen does (the player holds the request until the item has a render
// context). The clock starts at open() and stops at the buffer swap of the first frame whose
// centre row shows the picture, read back with glReadPixels right after the scene graph drew it.
// ours_reopen: the same player and window then stop and open a second address, a plain red
// stream of the same kind; the clock stops at the first red frame.
// ours_zap: Page Up, the channel key of a full-screen channel, is pressed in the window while
// a stream plays; its handler opens the other stream on the same player without a stop, as a
// channel switch does. The clock starts as the key is sent and stops at the first frame of
// the other stream. Two zaps per run, to the pattern and back to red.
// mpv command line: the clock starts when the process is started and stops when mpv logs
// "first video frame after restart shown" (verbose level), which mpv writes after waiting for
// the video output to show the frame.
#include "media/mpv_player.h"
#include "media/mpv_video_item.h"
#include "server_thread.h"
#include "support/test_media.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcess>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

using test_support::TestHttpServer;
using test_support::TestMedia;

namespace {

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;
constexpr int TIMEOUT_MS = 30000;

// Waits on the event loop until `done` holds or the time-out passes.
bool waitFor(const std::function<bool()>& done, int timeoutMs = TIMEOUT_MS) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
    return true;
}

double median(std::vector<double> values) {
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Watches what the window shows: after each frame is drawn, reads the centre row back and
// notes whether the awaited picture is there (testsrc2 is bright across the middle, where the
// item is black before its first frame; the red clip is red). Times are taken at the next
// buffer swap.
class FrameWatch : public QObject {
public:
    enum class Picture { Pattern, Red };

    FrameWatch(QQuickWindow& window, const QElapsedTimer& clock)
        : m_clock(clock) {
        connect(
            &window, &QQuickWindow::afterRendering, this, [this, &window] { inspect(window); },
            Qt::DirectConnection);
        connect(
            &window, &QQuickWindow::frameSwapped, this,
            [this] {
                if (m_shownAt.load() >= 0)
                    return;
                if (m_seen.load())
                    m_shownAt.store(m_clock.nsecsElapsed());
                else
                    m_framesBefore.fetch_add(1);
            },
            Qt::DirectConnection);
    }

    void await(Picture picture) {
        m_awaited.store(picture);
        m_seen.store(false);
        m_shownAt.store(-1);
        m_framesBefore.store(0);
    }
    // Window frames swapped without the picture since the last await().
    int framesBefore() const { return m_framesBefore.load(); }
    bool shown() const { return m_shownAt.load() >= 0; }
    double shownMs() const { return double(m_shownAt.load()) / 1e6; }

private:
    void inspect(QQuickWindow& window) {
        QOpenGLContext* context = QOpenGLContext::currentContext();
        if (!context)
            return;
        const int width = int(window.width() * window.effectiveDevicePixelRatio());
        const int height = int(window.height() * window.effectiveDevicePixelRatio());
        std::vector<unsigned char> row(size_t(width) * 4);
        // The scene graph records its commands and submits them later; without this the read
        // would see the previous frame.
        window.beginExternalCommands();
        context->functions()->glReadPixels(0, height / 2, width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                                           row.data());
        window.endExternalCommands();
        int bright = 0, red = 0;
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = &row[size_t(x) * 4];
            if (std::max({p[0], p[1], p[2]}) > 48)
                ++bright;
            if (p[0] > 150 && p[1] < 80 && p[2] < 80)
                ++red;
        }
        // The pattern after the red clip: bright, and no longer mostly red.
        m_seen.store(m_awaited.load() == Picture::Red ? red > width / 2
                                                      : bright > width / 10 && red <= width / 2);
    }

    const QElapsedTimer& m_clock;
    std::atomic<Picture> m_awaited{Picture::Pattern};
    std::atomic<bool> m_seen{false};
    std::atomic<qint64> m_shownAt{-1};
    std::atomic<int> m_framesBefore{0};
};

// The channel key of a full-screen channel player.
class ChannelKeys : public QQuickItem {
public:
    using QQuickItem::QQuickItem;
    std::function<void()> onChannelUp;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_PageUp && onChannelUp) {
            onChannelUp();
            return;
        }
        QQuickItem::keyPressEvent(event);
    }
};

struct OursResult {
    double firstFrameMs = -1;
    double reopenMs = -1;
    std::vector<double> zapMs;
    int framesBefore = -1; // window frames drawn before the first picture
};

OursResult runOurs(const QString& url, const QString& secondUrl) {
    OursResult result;
    QElapsedTimer clock;
    clock.start();
    MpvPlayer::Options options;
    options.audioOutput = QStringLiteral("null");
    auto player = std::make_unique<MpvPlayer>(options);
    auto window = std::make_unique<QQuickWindow>();
    window->setColor(Qt::black);
    window->resize(WIDTH, HEIGHT);
    FrameWatch watch(*window, clock);
    auto* video = new MpvVideoItem(window->contentItem());
    video->setSize(QSizeF(WIDTH, HEIGHT));
    video->setPlayer(player.get());
    auto* keys = new ChannelKeys(window->contentItem());
    window->show();
    const double openAt = double(clock.nsecsElapsed()) / 1e6;
    player->open(url);
    if (waitFor([&] { return watch.shown(); })) {
        result.firstFrameMs = watch.shownMs() - openAt;
        result.framesBefore = watch.framesBefore();
    }

    // A stop and a new open.
    player->stop();
    watch.await(FrameWatch::Picture::Red);
    const double reopenAt = double(clock.nsecsElapsed()) / 1e6;
    player->open(secondUrl);
    if (waitFor([&] { return watch.shown(); }))
        result.reopenMs = watch.shownMs() - reopenAt;

    // Zaps by key, while the red stream plays and then the pattern.
    window->requestActivate();
    waitFor([&] { return window->isActive(); }, 2000);
    keys->forceActiveFocus();
    bool toPattern = true;
    keys->onChannelUp = [&] { player->open(toPattern ? url : secondUrl); };
    for (int zap = 0; zap < 2; ++zap, toPattern = !toPattern) {
        waitFor([] { return false; }, 300); // playing for a moment, as before a zap
        watch.await(toPattern ? FrameWatch::Picture::Pattern : FrameWatch::Picture::Red);
        const double zapAt = double(clock.nsecsElapsed()) / 1e6;
        QTest::keyClick(window.get(), Qt::Key_PageUp);
        if (waitFor([&] { return watch.shown(); }))
            result.zapMs.push_back(watch.shownMs() - zapAt);
    }
    player.reset();
    window.reset();
    // Let the handle be destroyed before the next run, as between screens.
    waitFor([] { return false; }, 200);
    return result;
}

struct CliResult {
    double firstFrameMs = -1; // process start to the log line, our clock
    double mpvClockMs = -1;   // the line's own time stamp (mpv's clock, from its start)
};

std::optional<CliResult> runCli(const QString& mpv, const QString& url) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    CliResult result;
    QByteArray pending;
    QElapsedTimer clock;
    QObject::connect(&process, &QProcess::readyRead, [&] {
        const qint64 now = clock.nsecsElapsed();
        pending += process.readAll();
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            if (result.firstFrameMs < 0 && line.contains("first video frame after restart shown")) {
                result.firstFrameMs = double(now) / 1e6;
                // "[  1.668116] [cplayer] first video frame ..."
                const qsizetype open = line.indexOf('['), close = line.indexOf(']');
                if (open >= 0 && close > open)
                    result.mpvClockMs =
                        line.mid(open + 1, close - open - 1).trimmed().toDouble() * 1000;
            }
        }
    });
    const QStringList arguments{QStringLiteral("--no-config"),
                                QStringLiteral("--load-scripts=no"),
                                QStringLiteral("--ytdl=no"),
                                QStringLiteral("--osc=no"),
                                QStringLiteral("--vo=gpu"),
                                QStringLiteral("--gpu-sw"), // Xvfb has only llvmpipe
                                QStringLiteral("--ao=null"),
                                QStringLiteral("--hwdec=no"),
                                QStringLiteral("--frames=1"),
                                QStringLiteral("--geometry=%1x%2").arg(WIDTH).arg(HEIGHT),
                                QStringLiteral("--msg-level=all=v"),
                                QStringLiteral("--msg-time"),
                                url};
    clock.start();
    process.start(mpv, arguments);
    if (!process.waitForStarted(5000))
        return std::nullopt;
    if (!waitFor([&] { return process.state() == QProcess::NotRunning; })) {
        process.kill();
        process.waitForFinished(2000);
    }
    if (result.firstFrameMs < 0)
        return std::nullopt;
    return result;
}

} // namespace

int main(int argc, char* argv[]) {
    // As the program does: the OpenGL scene graph, then the C numeric locale for mpv.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    TestMedia media;
    if (!media.isValid() || !media.makeFullHdStream() ||
        !media.makeFullHdStream(TestMedia::Picture::Red)) {
        std::fprintf(stderr, "first_frame_bench: %s\n", qPrintable(media.errorString()));
        return 1;
    }
    bench::ServerThread server(TestHttpServer::serveFiles(media.folder()));
    const QString url = server.baseUrl() + QLatin1Char('/') + TestMedia::FULL_HD_STREAM;
    const QString redUrl = server.baseUrl() + QLatin1Char('/') + TestMedia::FULL_HD_RED_STREAM;

    // The sides take turns, so that both meet the same load on the machine.
    const QString mpv = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    bool cliFailed = mpv.isEmpty();
    std::vector<double> ours, reopen, zap, framesBefore, cli, cliOwnClock;
    for (int i = 0; i <= runs; ++i) {
        const OursResult r = runOurs(url, redUrl);
        const std::optional<CliResult> c = cliFailed ? std::nullopt : runCli(mpv, url);
        cliFailed = cliFailed || !c;
        if (i == 0)
            continue; // warm-up: first window, shader caches, the file in memory
        if (r.firstFrameMs >= 0) {
            ours.push_back(r.firstFrameMs);
            framesBefore.push_back(r.framesBefore);
        }
        if (r.reopenMs >= 0)
            reopen.push_back(r.reopenMs);
        zap.insert(zap.end(), r.zapMs.begin(), r.zapMs.end());
        if (c) {
            cli.push_back(c->firstFrameMs);
            cliOwnClock.push_back(c->mpvClockMs);
        }
    }

    std::printf("stream: 1920x1080 H.264 + AAC, HLS with 1 s segments, %g s, over "
                "http://127.0.0.1\n",
                TestMedia::FULL_HD_SECONDS);
    std::printf("runs: %d per side, taking turns (after one warm-up run each), medians below\n",
                runs);
    std::printf("ours_ms: %.1f (new player and window, open() at once, to the swap of the first "
                "frame read back on screen)\n",
                median(ours));
    std::printf("ours_frames_before_picture: %.0f (frames the new window drew and swapped "
                "before the first picture)\n",
                median(framesBefore));
    std::printf("ours_reopen_ms: %.1f (stop, then open() of the red clip on the same player and "
                "window, to its first red frame)\n",
                median(reopen));
    std::printf("ours_zap_ms: %.1f (Page Up pressed while a stream plays, its handler opening the "
                "other stream on the same player without a stop, to its first frame; %zu zaps)\n",
                median(zap), zap.size());
    if (cliFailed || cli.empty()) {
        std::printf("mpv_cli_ms: unavailable (%s)\n", mpv.isEmpty()
                                                          ? "no mpv command: apt-get install mpv"
                                                          : "mpv did not log its first frame");
        std::printf("ratio: unavailable\n");
        return 0;
    }
    const double reference = median(cli);
    std::printf("mpv_cli_ms: %.1f (process start to \"first video frame after restart shown\"; "
                "mpv --vo=gpu --gpu-sw --frames=1 --msg-level=all=v)\n",
                reference);
    std::printf("mpv_cli_own_clock_ms: %.1f (the same line's --msg-time stamp)\n",
                median(cliOwnClock));
    std::printf("ratio: %.2f (ours_ms / mpv_cli_ms; target <= 1.2)\n", median(ours) / reference);
    std::printf("zap_ratio: %.2f (ours_zap_ms / mpv_cli_ms; budget 0.8, goal 0.6)\n",
                median(zap) / reference);
    std::printf("zap_vs_fresh: %.2f (ours_zap_ms / ours_ms; a zap should be no slower than a "
                "fresh open)\n",
                median(zap) / median(ours));
    return 0;
}
