/*
 * Plays a served clip through MpvPlayer and checks, in real windows, that MpvVideoItem draws it.
 * initTestCase starts the HTTP server and writes one small QML file; showVideo loads that file
 * into a window for a given player, and verifyVideoShows judges a grab of the window by colour and
 * orientation. The three tests differ in lifetimes: a URL opened before an item exists, a second
 * item taking the player over from the first, and a player destroyed before its item. Waits run
 * the event loop, since playback and rendering change state asynchronously.
 */
#include "media/mpv_player.h"
#include "media/mpv_video_item.h"
#include "platform/screen_saver_inhibitor.h"
#include "support/image_checks.h"
#include "support/test_http_server.h"
#include "support/test_media.h"
#include "support/test_support.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QtTest>

#include <clocale>
#include <memory>

using test_support::Colourfulness;
using test_support::measure;
using test_support::TestHttpServer;
using test_support::TestMedia;

namespace {

// Where the row with the most distinct hues lies, from 0 (top) to 1 (bottom): testsrc's
// rainbow strip, in the lower quarter of the picture when it is drawn upright.
double rainbowRow(const QImage& image, const QRect& area) {
    int bestRow = area.top();
    // Starting below zero lets the first row win even without a single hue; later rows must beat
    // the best count, so the topmost of equal rows is kept.
    qsizetype bestCount = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QSet<int> hues;
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Dark or greyish pixels are skipped, as their hue is noise or undefined (-1). The
            // rest fall into buckets of 10 degrees, so hues 200 to 209 count once.
            if (colour.hsvSaturation() > 100 && colour.value() > 100)
                hues.insert(colour.hsvHue() / 10);
        }
        if (hues.size() > bestCount) {
            bestCount = hues.size();
            bestRow = y;
        }
    }
    // With a height of 300 and the best row 225 below the top this gives 225 / 299, about 0.75.
    // The max keeps a one-row area from dividing by zero.
    return double(bestRow - area.top()) / std::max(1, area.height() - 1);
}

} // namespace

// An MpvVideoItem in a real window (Xvfb, OpenGL scene graph) drawing a served clip.
class TestMpvVideoItem : public QObject {
    Q_OBJECT

    TestMedia m_media;
    std::unique_ptr<TestHttpServer> m_server;
    QTemporaryDir m_qmlDir;
    QString m_qml;

    QString url() const { return m_server->baseUrl() + '/' + TestMedia::CLIP; }

    static MpvPlayer::Options withoutSound() {
        MpvPlayer::Options options;
        options.audioOutput = QStringLiteral("null");
        return options;
    }

    std::unique_ptr<QQuickView> showVideo(MpvPlayer* player) {
        auto view = std::make_unique<QQuickView>();
        test_support::prepareEngine(*view->engine());
        // The player property is required, so it must be set before setSource creates the root
        // object. The cast makes the variant hold the MediaPlayer pointer type that the QML
        // declares.
        view->setInitialProperties(
            {{"player", QVariant::fromValue(static_cast<MediaPlayer*>(player))}});
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setSource(QUrl::fromLocalFile(m_qml));
        if (view->status() != QQuickView::Ready) {
            qWarning() << view->errors();
            return nullptr;
        }
        view->resize(400, 300);
        view->show();
        // An unexposed window renders no frames, so the tests could not see the item draw.
        if (!QTest::qWaitForWindowExposed(view.get()))
            return nullptr;
        return view;
    }

    // Finds the item by the objectName written in initTestCase; the two strings must stay equal.
    static MpvVideoItem* videoItem(QQuickView& view) {
        return view.rootObject()->findChild<MpvVideoItem*>(QStringLiteral("video"));
    }

    // The video area of the window is drawn with the clip's colours.
    static void verifyVideoShows(QQuickView& view, const QString& saveAs) {
        MpvVideoItem* video = videoItem(view);
        QVERIFY(video);
        const QImage image = view.grabWindow();
        QVERIFY(!image.isNull());
        image.save(QDir(QCoreApplication::applicationDirPath()).filePath(saveAs));
        const qreal ratio = image.devicePixelRatio();
        const QRectF scene = video->mapRectToScene(QRectF(0, 0, video->width(), video->height()));
        // From logical to device pixels: with 20 margins in a 400 x 300 window the item is 360 x
        // 260 at (20, 20), and at a ratio of 2 it covers 720 x 520 at (40, 40) of the grab.
        const QRect area =
            QRect((scene.topLeft() * ratio).toPoint(), (scene.size() * ratio).toSize())
                .intersected(image.rect());
        const Colourfulness seen = measure(image, area);
        QVERIFY2(seen.litShare > 0.5 && seen.hues >= 4,
                 qPrintable(QStringLiteral("lit %1, hues %2").arg(seen.litShare).arg(seen.hues)));
        // Upright, not mirrored: mpv draws bottom-up rows into the framebuffer object.
        const double rainbow = rainbowRow(image, area);
        QVERIFY2(rainbow > 0.6, qPrintable(QString::number(rainbow)));
    }

private slots:
    void initTestCase() {
        // As the program does: OpenGL before any window, the C numeric locale for mpv.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        // QTEST_MAIN has already created the application, which on Unix takes over the
        // environment's locale; mpv needs the point as decimal separator.
        std::setlocale(LC_NUMERIC, "C");
        QVERIFY2(m_media.isValid(), qPrintable(m_media.errorString()));
        m_server = std::make_unique<TestHttpServer>(TestHttpServer::serveFiles(m_media.folder()));
        m_qml = m_qmlDir.filePath(QStringLiteral("Video.qml"));
        QFile file(m_qml);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\n"
                   "import Velmora\n"
                   "Rectangle {\n"
                   "    color: \"black\"\n"
                   "    required property MediaPlayer player\n"
                   "    MpvVideoItem {\n"
                   "        objectName: \"video\"\n"
                   "        anchors.fill: parent\n"
                   "        anchors.margins: 20\n"
                   "        player: parent.player\n"
                   "    }\n"
                   "}\n");
    }

    void drawsTheVideo() {
        MpvPlayer player(withoutSound());
        player.setLoop(true);
        // Opened before any item exists: held back until the render context is there.
        QVERIFY(player.open(url()));
        QTest::qWait(300);
        QVERIFY(!player.isPlaying());
        // No request reached the server, so the file was really held back and not just slow to
        // start.
        QCOMPARE(m_server->requestCount(), 0);

        // Declared after the player, so the window and its item are destroyed first when the test
        // ends.
        auto view = showVideo(&player);
        QVERIFY(view);
        QTRY_VERIFY(videoItem(*view)->isRendering());
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), 10000);
        QTRY_COMPARE(player.videoWidth(), TestMedia::CLIP_WIDTH);
        // The display is kept awake while the video shows.
        QTRY_COMPARE(ScreenSaverInhibitor::activeHolders(), 1);
        QTest::qWait(1000);
        verifyVideoShows(*view, QStringLiteral("mpv_video_item.png"));

        player.pause();
        QTRY_COMPARE(ScreenSaverInhibitor::activeHolders(), 0);
    }

    void keepsPlayingWhenAnotherItemTakesOver() {
        // The channels screen's preview and full-screen player: two items, one player.
        MpvPlayer player(withoutSound());
        player.setLoop(true);
        auto preview = showVideo(&player);
        QVERIFY(preview);
        QVERIFY(player.open(url()));
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), 10000);
        QTRY_COMPARE(player.videoWidth(), TestMedia::CLIP_WIDTH);

        // The spy starts once playback runs, so it records just what the handover causes; it must
        // stay empty until the end.
        QSignalSpy playing(&player, &MediaPlayer::playingChanged);
        auto fullScreen = showVideo(&player);
        QVERIFY(fullScreen);
        // Only one render context per player: the second item waits for the first.
        QTest::qWait(300);
        QVERIFY(!videoItem(*fullScreen)->isRendering());
        // Destroying the first window with its item frees the player for the second item.
        preview.reset();
        QTRY_VERIFY(videoItem(*fullScreen)->isRendering());
        QTest::qWait(1000);
        verifyVideoShows(*fullScreen, QStringLiteral("mpv_video_item_second.png"));
        QVERIFY(playing.isEmpty());
        QCOMPARE(player.currentUrl(), url());
    }

    void survivesThePlayerGoingFirst() {
        auto player = std::make_unique<MpvPlayer>(withoutSound());
        auto view = showVideo(player.get());
        QVERIFY(view);
        QVERIFY(player->open(url()));
        QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), 10000);
        // The window still lives here: its item must drop the pointer at once, while rendering may
        // take some frames to stop.
        player.reset();
        QVERIFY(!videoItem(*view)->player());
        QTRY_VERIFY(!videoItem(*view)->isRendering());
        QTest::qWait(200);
        view.reset();
        // Work that the teardown left on the global thread pool has 10 seconds to finish.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    }
};

QTEST_MAIN(TestMpvVideoItem)
#include "tst_mpv_video_item.moc"
