#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "repositories/key_value_store.h"
#include "support/child_process.h"
#include "support/x11_tools.h"

#include <csignal>

// From a fresh data folder to the home screen, against the local development services.
namespace {

int countPixels(const QImage& shot, const QRect& area, const std::function<bool(QRgb)>& test) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += shot.valid(x, y) && test(shot.pixel(x, y));
    return count;
}

bool white(QRgb p) {
    return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
}
// The selected menu entry's green fill and ring.
bool menuGreen(QRgb p) {
    return qGreen(p) > 150 && qRed(p) < 90 && qBlue(p) < 90;
}

} // namespace

class TestStartToHome : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_services;
    QString m_config;

    void startServices() {
        m_services.setProcessChannelMode(QProcess::SeparateChannels);
        test_support::endWithTest(m_services);
        m_services.start(
            VELMORA_DEV_SERVICES,
            {"--port", "0", "--data-dir", m_dir.filePath("services"), "--write-config", m_config});
        QVERIFY(m_services.waitForStarted());
        QByteArray out;
        QTRY_VERIFY_WITH_TIMEOUT((out += m_services.readAllStandardOutput()).contains("web:"),
                                 20000);
        QVERIFY(QFile::exists(m_config));
    }

    // The language the next start shows, as the settings screen would have stored it.
    void storeLanguage(const QString& code) {
        QString error;
        auto core = KeyValueStore::open(m_dir.filePath("data"), "velmora-core", &error);
        QVERIFY2(core, qPrintable(error));
        core->setValue("language-code", code);
        core->flush();
    }

    // Runs the program until the home screen is drawn; the first screenshot shows the splash.
    // The identity lines and the menu sit at the start edge: the right one in right-to-left
    // languages; nothing of either shows at the other edge.
    void runToHome(const QString& name, int splashWhitePixels[2], bool rightToLeft = false) {
        // The screen is recorded from before the start, a few pictures a second, so that the
        // splash is seen however briefly a loaded machine shows it.
        QTemporaryDir frames;
        QProcess recorder;
        test_support::endWithTest(recorder);
        recorder.start("ffmpeg", {"-loglevel", "error", "-y", "-f", "x11grab", "-framerate", "4",
                                  "-video_size", "1920x1080", "-i", qEnvironmentVariable("DISPLAY"),
                                  "-t", "60", frames.filePath("%04d.png")});
        QVERIFY(recorder.waitForStarted());
        QProcess app;
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        test_support::endWithTest(app);
        app.start(VELMORA_BINARY, {"--data-dir", m_dir.filePath("data"), "--config", m_config});
        QVERIFY(app.waitForStarted());
        // A loaded machine can take long to show the first window.
        const auto window = test_support::waitForProgramWindow(app.processId(), 60000);
        QVERIFY(window.has_value());
        const QRect g = window->geometry;
        // Where the identity lines go, and where the menu's selected entry is drawn, at the
        // start edge and mirrored at the end edge.
        const QRect identityAtLeft(g.x() + 20, g.y() + 60, 380, 50);
        const QRect menuAtLeft(g.x() + 10, g.y() + 100, 80, g.height() - 200);
        auto mirrored = [&](const QRect& r) {
            return QRect(g.x() + g.width() - (r.x() - g.x()) - r.width(), r.y(), r.width(),
                         r.height());
        };
        const QRect identity = rightToLeft ? mirrored(identityAtLeft) : identityAtLeft;
        const QRect menu = rightToLeft ? mirrored(menuAtLeft) : menuAtLeft;
        const QRect otherMenu = rightToLeft ? menuAtLeft : mirrored(menuAtLeft);
        const QRect otherIdentity = rightToLeft ? identityAtLeft : mirrored(identityAtLeft);

        QImage home;
        QTRY_VERIFY_WITH_TIMEOUT(countPixels(home = test_support::grabScreen(
                                                 QDir::current().filePath(name + "_home.png")),
                                             menu, menuGreen) > 300,
                                 30000);
        splashWhitePixels[1] = countPixels(home, identity, white);
        QCOMPARE(countPixels(home, otherMenu, menuGreen), 0);
        recorder.terminate();
        QVERIFY(recorder.waitForFinished(15000));

        // The last recorded picture of the splash: its spinner drawn (a window can be mapped
        // before its first frame), the menu not yet.
        const QRect spinner(g.center().x() - 100, g.center().y() - 100, 200, 200);
        QImage splash;
        const QStringList shots = QDir(frames.path()).entryList({"*.png"}, QDir::Files, QDir::Name);
        for (const QString& shot : shots) {
            const QImage picture(frames.filePath(shot));
            if (countPixels(picture, menu, menuGreen) > 300)
                break;
            if (countPixels(picture, spinner, white) > 50)
                splash = picture;
        }
        QVERIFY2(!splash.isNull(),
                 qPrintable(QString("%1 pictures, none of the splash").arg(shots.size())));
        splash.save(QDir::current().filePath(name + "_splash.png"));
        splashWhitePixels[0] = countPixels(splash, identity, white);
        QCOMPARE(countPixels(splash, otherIdentity, white), 0);

        ::kill(pid_t(app.processId()), SIGTERM);
        QVERIFY(app.waitForFinished(15000));
        QCOMPARE(app.exitCode(), 0);
    }

private slots:
    void initTestCase() { m_config = m_dir.filePath("velmora.env"); }
    void cleanupTestCase() {
        if (m_services.state() != QProcess::NotRunning) {
            m_services.terminate();
            m_services.waitForFinished(10000);
        }
    }

    void firstRunShowsNoIdentityAndReachesHome() {
        startServices();
        int white[2] = {0, 0};
        runToHome("first_run", white);
        QCOMPARE(white[0], 0);
    }

    void secondRunShowsTheIdentityLines() {
        int white[2] = {0, 0};
        runToHome("second_run", white);
        QVERIFY2(white[0] > 40, qPrintable(QString::number(white[0])));
    }

    // Arabic mirrors the whole frame: the identity lines at the splash screen's top right, the
    // menu at the home screen's right edge.
    void rightToLeftLanguagesMirrorTheFrame() {
        storeLanguage("ar");
        auto back = qScopeGuard([this] { storeLanguage("en"); });
        int white[2] = {0, 0};
        runToHome("arabic_run", white, true);
        QVERIFY2(white[0] > 40, qPrintable(QString::number(white[0])));
    }

    void withoutTheServiceTheStoredCopyIsUsed() {
        m_services.terminate();
        QVERIFY(m_services.waitForFinished(10000));
        int white[2] = {0, 0};
        runToHome("offline_run", white);
    }
};

QTEST_GUILESS_MAIN(TestStartToHome)
#include "tst_start_to_home.moc"
