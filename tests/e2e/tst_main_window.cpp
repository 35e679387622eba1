#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "support/child_process.h"
#include "support/x11_tools.h"

#include <csignal>

namespace {

// Compares channel by channel and ignores alpha. With 0xFFA726 and a tolerance of 12, red may be
// 243 to 255, green 155 to 179 and blue 26 to 50.
bool near(QRgb pixel, QRgb expected, int tolerance) {
    return std::abs(qRed(pixel) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(pixel) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(expected)) <= tolerance;
}

// The file is closed, and so flushed, when it goes out of scope on return; a program started
// afterwards reads the whole text.
QString writeConfig(const QTemporaryDir& dir) {
    const QString config = dir.filePath("app.env");
    QFile file(config);
    file.open(QIODevice::WriteOnly);
    file.write("API_URL=http://127.0.0.1:9/\nAPP_VERSION=1.0\n");
    return config;
}

} // namespace

// The real program in a real X window.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void showsTheFramelessWindowAndQuitsCleanly() {
        QTemporaryDir dir;
        const QString config = writeConfig(dir);

        QProcess app;
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        test_support::endWithTest(app);
        app.start(VELMORA_BINARY, {"--data-dir", dir.filePath("data"), "--config", config});
        QVERIFY(app.waitForStarted());

        const auto window = test_support::waitForProgramWindow(app.processId(), 20000);
        QVERIFY(window.has_value());
        QVERIFY2(
            window->geometry.width() >= 1300 && window->geometry.height() >= 800,
            qPrintable(
                QString("%1x%2").arg(window->geometry.width()).arg(window->geometry.height())));

        // Frameless: the window asks the window manager for no decorations.
        const QString hints =
            test_support::runTool("xprop", {"-id", window->id, "_MOTIF_WM_HINTS"});
        // Fields: flags, functions, decorations; flag 0x2 says the decorations field is set.
        const auto fields =
            QRegularExpression(R"(= (0x[0-9a-f]+), (0x[0-9a-f]+), (0x[0-9a-f]+))").match(hints);
        QVERIFY2(fields.hasMatch(), qPrintable(hints));
        QVERIFY(fields.captured(1).toUInt(nullptr, 16) & 0x2);
        QCOMPARE(fields.captured(3).toUInt(nullptr, 16), 0u);
        QVERIFY(
            test_support::runTool("xprop", {"-id", window->id, "WM_NAME"}).contains("\"Velmora\""));

        // What a person sees: no device service answers this configuration, so after three
        // tries the no-connection notice darkens the window and offers two orange buttons.
        const QString shotPath = QDir::current().filePath("main_window.png");
        QImage shot;
        const QRect g = window->geometry;
        auto orangePixels = [&](const QImage& image) {
            int count = 0;
            for (int y = g.y(); y < g.bottom(); y += 2)
                for (int x = g.x(); x < g.right(); x += 2)
                    count += near(image.pixel(x, y), qRgb(0xFF, 0xA7, 0x26), 12);
            return count;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!(shot = test_support::grabScreen(shotPath)).isNull() &&
                                     orangePixels(shot) > 800 &&
                                     near(shot.pixel(g.x() + 100, g.y() + 300), qRgb(5, 4, 3), 8),
                                 30000);
        const QRgb titleBar = shot.pixel(g.x() + 400, g.y() + 25);
        QVERIFY2(qRed(titleBar) < 16 && qGreen(titleBar) < 16 && qBlue(titleBar) < 16,
                 qPrintable(QString::number(titleBar, 16)));

        // A polite stop request ends the program normally, with its store flushed.
        ::kill(pid_t(app.processId()), SIGTERM);
        QVERIFY(app.waitForFinished(15000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
        QVERIFY(QFile::exists(dir.filePath("data/velmora-core.db")));
        QVERIFY(!QFile::exists(dir.filePath("data/velmora-core.db-wal")) ||
                QFileInfo(dir.filePath("data/velmora-core.db-wal")).size() == 0);
    }

    void galleryShowsTheSharedControls() {
        QTemporaryDir dir;
        QProcess app;
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        test_support::endWithTest(app);
        app.start(VELMORA_BINARY,
                  {"--data-dir", dir.filePath("data"), "--config", writeConfig(dir), "--gallery"});
        QVERIFY(app.waitForStarted());
        const auto window = test_support::waitForProgramWindow(app.processId(), 20000);
        QVERIFY(window.has_value());
        const QRect g = window->geometry;
        const QString shotPath = QDir::current().filePath("gallery.png");
        // The highlighted button and the active icon button are accent orange; the heading of
        // each section too.
        auto orangePixels = [&](const QImage& shot) {
            int count = 0;
            for (int y = g.y() + 50; y < g.bottom(); y += 2)
                for (int x = g.x(); x < g.right(); x += 2)
                    count += near(shot.pixel(x, y), qRgb(0xFF, 0xA7, 0x26), 12);
            return count;
        };
        QImage shot;
        QTRY_VERIFY_WITH_TIMEOUT(!(shot = test_support::grabScreen(shotPath)).isNull() &&
                                     orangePixels(shot) > 1500,
                                 20000);
        ::kill(pid_t(app.processId()), SIGTERM);
        QVERIFY(app.waitForFinished(15000));
        QCOMPARE(app.exitCode(), 0);
    }
};

// No QGuiApplication is needed here: the window belongs to the child process, and QImage works
// without one.
QTEST_GUILESS_MAIN(TestMainWindow)
#include "tst_main_window.moc"
