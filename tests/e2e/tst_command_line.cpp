#include "repositories/key_value_store.h"
#include "support/fake_peers.h"
#include "support/x11_tools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QUrl>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/stat.h>

// The real program started from the command line as a desktop starts it, with the shipped
// configuration (the built-in device service) on fresh data folders, against peers on
// 127.0.0.1. Saves build/tests/command_line_*.png.
namespace {

// One run of the program; stops it (SIGTERM, then SIGKILL) if a test leaves it running.
struct Run {
    QProcess process;
    QByteArray errors;

    explicit Run(const QStringList& arguments) {
        process.setProcessChannelMode(QProcess::SeparateChannels);
        QObject::connect(&process, &QProcess::readyReadStandardError,
                         [this] { errors += process.readAllStandardError(); });
        process.start(VELMORA_BINARY, arguments);
    }
    ~Run() {
        if (process.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(process.processId()), SIGTERM);
        if (!process.waitForFinished(10000))
            process.kill();
        process.waitForFinished(5000);
    }
    bool said(const QString& text) {
        return QTest::qWaitFor([&] { return QString::fromLocal8Bit(errors).contains(text); },
                               20000);
    }
    // SIGTERM ends the program normally however far it got.
    bool stops() {
        ::kill(pid_t(process.processId()), SIGTERM);
        return process.waitForFinished(15000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }
};

QStringList storedPlaylistUrls(const QString& dataDir) {
    QString error;
    auto core = KeyValueStore::open(dataDir, "velmora-core", &error);
    if (!core)
        return {QStringLiteral("store: ") + error};
    QStringList urls;
    const QJsonArray list =
        QJsonDocument::fromJson(core->value("device-playlists").value_or("[]").toUtf8()).array();
    for (const QJsonValue& playlist : list)
        urls << playlist.toObject().value("id").toString() + ' ' +
                    playlist.toObject().value("url").toString();
    return urls;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

    test_support::M3uHost m_host;
    std::unique_ptr<QTemporaryDir> m_dir;

    QString data() const { return m_dir->filePath("data"); }
    QString file(const QString& name, const QByteArray& text) const {
        QFile out(m_dir->filePath(name));
        out.open(QIODevice::WriteOnly);
        out.write(text);
        return out.fileName();
    }
    void shot(const QString& name) {
        QTest::qWait(1000);
        test_support::grabScreen(QDir::current().filePath("command_line_" + name + ".png"));
    }

private slots:
    void initTestCase() {
        m_host.setPlaylist("/tv.m3u",
                           "#EXTM3U\n#EXTINF:-1,News\n" + m_host.url("/news.ts").toUtf8() + "\n");
    }
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    // What cannot be played is refused at once with a message: the window comes up, tells
    // why, and SIGTERM still ends the program (a pipe used to block it before any window).
    void refusedFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("named pipe") << "fifo"
                                    << "is not a playlist file";
        QTest::newRow("random device") << "/dev/urandom"
                                       << "is not a playlist file";
        QTest::newRow("no stream") << "nostream"
                                   << "holds no http or https stream";
    }
    void refusedFiles() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QString path = kind;
        if (kind == "fifo") {
            path = m_dir->filePath("list.m3u");
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "nostream") {
            path = file("local.m3u", "#EXTM3U\n#EXTINF:-1,Disk\n/home/me/a.mp4\n");
        }
        Run app({"--data-dir", data(), path});
        QVERIFY(app.process.waitForStarted());
        QVERIFY(test_support::waitForProgramWindow(app.process.processId(), 60000));
        QVERIFY2(app.said(path + ' '), app.errors.constData());
        QVERIFY2(app.said(message), app.errors.constData());
        shot(QString(QTest::currentDataTag()).replace(' ', '_'));
        QVERIFY(app.stops());
    }

    // With no playlist yet, an M3U file, a file: address or --play plays over the first screen:
    // the stream is asked for at the peer.
    void playsOnAFreshInstall_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("M3U file") << "path";
        QTest::newRow("file address") << "url";
        QTest::newRow("--play") << "play";
    }
    void playsOnAFreshInstall() {
        QFETCH(QString, how);
        const QString stream = "/" + how + ".ts";
        const QString m3u =
            file("tv.m3u", "#EXTM3U\n#EXTINF:-1,News\n" + m_host.url(stream).toUtf8() + "\n");
        const QStringList arguments = how == "play" ? QStringList{"--play", m_host.url(stream)}
                                      : how == "url"
                                          ? QStringList{QUrl::fromLocalFile(m3u).toString()}
                                          : QStringList{m3u};
        Run app(QStringList{"--data-dir", data()} + arguments);
        QVERIFY(app.process.waitForStarted());
        QVERIFY(test_support::waitForProgramWindow(app.process.processId(), 60000));
        QTRY_VERIFY_WITH_TIMEOUT(m_host.count(stream) > 0, 60000);
        if (how == "path")
            shot("fresh_install_plays");
        QVERIFY(app.stops());
    }

    // The first playlist given on a first start is downloaded once (an Xtream panel: one
    // sign-in and each of its six lists once).
    void firstPlaylistLoadsOnce_data() {
        QTest::addColumn<bool>("xtream");
        QTest::newRow("m3u") << false;
        QTest::newRow("xtream") << true;
    }
    void firstPlaylistLoadsOnce() {
        QFETCH(bool, xtream);
        test_support::XtreamPanel panel;
        test_support::M3uHost host;
        host.setPlaylist("/big.m3u", "#EXTM3U\n#EXTINF:-1,News\nhttp://127.0.0.1:9/n.ts\n");
        const QString address =
            xtream ? panel.baseUrl() + "/get.php?username=alice&password=" +
                         QUrl::toPercentEncoding(test_support::XtreamPanel::kPassword) +
                         "&type=m3u_plus"
                   : host.url("/big.m3u");
        const QStringList lists = {"get_live_categories",   "get_live_streams",
                                   "get_vod_categories",    "get_vod_streams",
                                   "get_series_categories", "get_series"};
        Run app({"--data-dir", data(), address});
        QVERIFY(app.process.waitForStarted());
        QVERIFY(test_support::waitForProgramWindow(app.process.processId(), 60000));
        if (xtream)
            QTRY_VERIFY_WITH_TIMEOUT(panel.count("get_series") > 0, 60000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(host.count("/big.m3u") > 0, 60000);
        // The home screen follows 2 s after the selection; anything later would show by then.
        QTest::qWait(5000);
        QStringList counts;
        if (xtream) {
            counts << QString("sign-in %1").arg(panel.count(""));
            for (const QString& list : lists)
                counts << QString("%1 %2").arg(list).arg(panel.count(list));
        } else {
            counts << QString("download %1").arg(host.count("/big.m3u"));
        }
        qInfo().noquote() << "requests:" << counts.join(", ");
        if (xtream) {
            QCOMPARE(panel.count(""), 1);
            for (const QString& list : lists)
                QVERIFY2(panel.count(list) == 1, qPrintable(counts.join(", ")));
        } else {
            QCOMPARE(host.count("/big.m3u"), 1);
        }
        QVERIFY(app.stops());
        QCOMPARE(storedPlaylistUrls(data()), QStringList{"1 " + address});
    }

    // One running copy per data folder: a later start hands its playlist or --play to the
    // running copy and ends with 0, without a window of its own; the running copy adds the
    // playlist (once, id 1) or plays. After a crash (kill -9) a new start takes the folder over,
    // and the next playlist gets a new id.
    void laterStartsHandOver() {
        Run first({"--data-dir", data()});
        QVERIFY(first.process.waitForStarted());
        QVERIFY(test_support::waitForProgramWindow(first.process.processId(), 60000));

        {
            Run second({"--data-dir", data(), m_host.url("/tv.m3u")});
            QVERIFY(second.process.waitForStarted());
            QVERIFY2(second.process.waitForFinished(30000), "the second start kept running");
            QCOMPARE(second.process.exitCode(), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_host.count("/tv.m3u"), 1, 30000);
        {
            Run third({"--data-dir", data(), "--play", m_host.url("/handed.ts")});
            QVERIFY(third.process.waitForStarted());
            QVERIFY(third.process.waitForFinished(30000));
            QCOMPARE(third.process.exitCode(), 0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_host.count("/handed.ts") > 0, 60000);
        shot("handed_over");
        // Time for the store's writer; then the crash.
        QTest::qWait(1000);
        ::kill(pid_t(first.process.processId()), SIGKILL);
        QVERIFY(first.process.waitForFinished(10000));

        Run again({"--data-dir", data()});
        QVERIFY(again.process.waitForStarted());
        QVERIFY(test_support::waitForProgramWindow(again.process.processId(), 60000));
        {
            Run later({"--data-dir", data(), m_host.url("/playlist.m3u")});
            QVERIFY(later.process.waitForStarted());
            QVERIFY(later.process.waitForFinished(30000));
            QCOMPARE(later.process.exitCode(), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_host.count("/playlist.m3u"), 1, 30000);
        QVERIFY(again.stops());
        QCOMPARE(storedPlaylistUrls(data()),
                 (QStringList{"1 " + m_host.url("/tv.m3u"), "2 " + m_host.url("/playlist.m3u")}));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
