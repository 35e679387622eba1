#include "app/startup_open.h"
#include "app/startup_playback.h"
#include "blocs/content/content_bloc.h"
#include "blocs/playlist/play_list_bloc.h"
#include "blocs/playlist/playlist_flow.h"
#include "repositories/local_device_service.h"
#include "shared/app_globals.h"
#include "shared/app_localizations.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/app_fixture.h"
#include "support/device_service_stub.h"
#include "support/fake_peers.h"
#include "support/test_support.h"

#include <QDir>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

// Lets the enum be used as a column type in the data table of classify.
Q_DECLARE_METATYPE(StartupOpen::Kind)
Q_DECLARE_METATYPE(std::optional<StartupOpen::Stream>)

namespace {

// The one playlist the flow tests start from. Its id "a" is what they select, and its address must
// differ from the one being opened, or that would count as already known.
QList<PlayListModel> onePlaylist() {
    PlayListModel playlist;
    playlist.id = "a";
    playlist.name = "Pa";
    playlist.url = "http://127.0.0.1:9/a.m3u";
    return {playlist};
}

// The messages of the framed dialogs open now.
QStringList shownMessages() {
    QStringList out;
    for (const DialogSpec& dialog : DialogService::instance().dialogs())
        out << dialog.properties.value("message").toString();
    return out;
}

} // namespace

// A playlist given on the command line: what the argument is, which stream a local file
// plays, and the add path through the playlist flow against a device service on 127.0.0.1.
class TestStartupOpen : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_fx;
    std::unique_ptr<test_support::DeviceServiceStub> m_service;
    QStringList m_played; // "address|title"

    // Takes the player's place: it only notes what would have been played. It captures this, so a
    // StartupOpen holding it must not outlive the test object.
    StartupOpen::Play recorder() {
        return [this](const QString& address, const QString& title) {
            m_played << address + '|' + title;
        };
    }

private slots:
    void initTestCase() { test_support::installEnglishCatalogue(); }

    // The stub has to exist before its address can be put into the global device data. The list of
    // played streams belongs to the test object, which is shared by all tests, so it is emptied
    // here.
    void init() {
        m_fx = std::make_unique<test_support::AppFixture>();
        m_service = std::make_unique<test_support::DeviceServiceStub>();
        DeviceInfo& device = appGlobals().device;
        device.apiUrl = m_service->apiUrl();
        device.deviceId = "device-1";
        device.macAddress = "0a:1b:2c:3d:4e:5f";
        device.deviceKey = "123456";
        m_played.clear();
    }

    // Loads still running use the fixture, so they are waited for before it is destroyed. The
    // service goes last, since the fixture's objects may still be talking to it.
    void cleanup() {
        m_fx->waitForLoads();
        m_fx.reset();
        m_service.reset();
    }

    void classify_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<StartupOpen::Kind>("kind");
        QTest::addColumn<QString>("location");
        const QString here = QDir::currentPath();
        QTest::newRow("http") << "http://host/get.php?username=u&password=p&type=m3u"
                              << StartupOpen::Kind::Address
                              << "http://host/get.php?username=u&password=p&type=m3u";
        QTest::newRow("https in capitals")
            << " HTTPS://Host/list.m3u8 " << StartupOpen::Kind::Address << "HTTPS://Host/list.m3u8";
        QTest::newRow("no host") << "http://" << StartupOpen::Kind::Invalid << QString();
        QTest::newRow("file url, as desktops pass it")
            << "file:///tmp/My%20List.m3u" << StartupOpen::Kind::LocalFile << "/tmp/My List.m3u";
        QTest::newRow("absolute path")
            << "/tmp/list.m3u" << StartupOpen::Kind::LocalFile << "/tmp/list.m3u";
        QTest::newRow("relative path")
            << "lists/tv.m3u" << StartupOpen::Kind::LocalFile << here + "/lists/tv.m3u";
        QTest::newRow("remote file url")
            << "file://server/share/a.m3u" << StartupOpen::Kind::Invalid << QString();
        QTest::newRow("other scheme")
            << "rtmp://host/live" << StartupOpen::Kind::Invalid << QString();
        QTest::newRow("empty") << "  " << StartupOpen::Kind::Invalid << QString();
        // The add form's limits hold here too.
        const QString longest = "http://host/" + QString(2000 - 12, 'a');
        QTest::newRow("2000 characters") << longest << StartupOpen::Kind::Address << longest;
        QTest::newRow("128 KiB") << "http://host/" + QString(128 * 1024, 'a')
                                 << StartupOpen::Kind::Invalid << QString();
        QTest::newRow("newline inside")
            << "http://host/a\nb.m3u" << StartupOpen::Kind::Invalid << QString();
        QTest::newRow("U+0001") << QString("http://host/a") + QChar(1) + "b.m3u"
                                << StartupOpen::Kind::Invalid << QString();
        QTest::newRow("escape sequence")
            << "http://host/\x1b[31mred.m3u" << StartupOpen::Kind::Invalid << QString();
        QTest::newRow("right-to-left override") << QString("http://host/") + QChar(0x202E) + "u3m.a"
                                                << StartupOpen::Kind::Invalid << QString();
        QTest::newRow("ftp") << "ftp://host/a.m3u" << StartupOpen::Kind::Invalid << QString();
    }
    void classify() {
        QFETCH(QString, argument);
        QFETCH(StartupOpen::Kind, kind);
        QFETCH(QString, location);
        const StartupOpen::Target target = StartupOpen::classify(argument);
        QCOMPARE(target.kind, kind);
        QCOMPARE(target.location, location);
    }

    void firstStream_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("address");
        // The title starts after the first comma outside the quotes. The comma in the group name
        // is skipped and the one in "One, Live" belongs to the title.
        QTest::newRow("channels")
            << QByteArray("#EXTM3U\n#EXTINF:-1 group-title=\"News, Sport\",One, Live\n"
                          "http://h/1.ts\n#EXTINF:-1,Two\nhttp://h/2.ts\n")
            << "One, Live"
            << "http://h/1.ts";
        // The carriage returns must not end up in the title or the address, and a film is taken
        // when there is no channel.
        QTest::newRow("a movie only") << QByteArray("#EXTM3U\r\n#EXTINF:-1,Film\r\n"
                                                    "https://h/movie/u/p/7.mp4\r\n")
                                      << "Film"
                                      << "https://h/movie/u/p/7.mp4";
        // The local entry is dropped together with its title, so the stream found is called "Web"
        // and not "Disk".
        QTest::newRow("local entries skipped")
            << QByteArray("#EXTM3U\n#EXTINF:-1,Disk\nfile:///etc/passwd\n#EXTINF:-1,Web\n"
                          "http://h/w.ts\n")
            << "Web"
            << "http://h/w.ts";
        // Neither the header nor entry lines are needed. Comments and blank lines are passed over,
        // and the title stays empty.
        QTest::newRow("bare addresses")
            << QByteArray("# a radio station\n\nhttps://radio.example/stream\nhttp://h/2\n")
            << QString() << "https://radio.example/stream";
        QTest::newRow("nothing to play")
            << QByteArray("#EXTM3U\n#EXTINF:-1,Disk\n/home/me/a.mp4\n") << QString() << QString();
    }
    void firstStream() {
        QFETCH(QByteArray, text);
        QFETCH(QString, title);
        QFETCH(QString, address);
        const std::optional<StartupOpen::Stream> stream = StartupOpen::firstStream(text);
        // An empty address in a row means that no stream is expected.
        QCOMPARE(stream.has_value(), !address.isEmpty());
        if (stream) {
            QCOMPARE(stream->title, title);
            QCOMPARE(stream->address, address);
        }
    }

    // An M3U file on this computer plays its first stream at once; a file without one, or
    // one that is missing, plays nothing.
    void localFilePlaysItsFirstStream() {
        QTemporaryDir dir;
        const QString path = dir.filePath("tv.m3u");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#EXTM3U\n#EXTINF:-1,News\nhttp://h/news.ts\n");
        file.close();
        StartupOpen open(StartupOpen::classify(QUrl::fromLocalFile(path).toString()),
                         *m_fx->playlistFlow, m_fx->context(), recorder());
        QTRY_VERIFY(open.isDone());
        QCOMPARE(open.outcome(), QString("played"));
        QCOMPARE(m_played, QStringList{"http://h/news.ts|News"});
        QCOMPARE(m_service->count("playlists"), 0);

        StartupOpen missing(StartupOpen::classify(dir.filePath("gone.m3u")), *m_fx->playlistFlow,
                            m_fx->context(), recorder());
        QTRY_VERIFY(missing.isDone());
        QCOMPARE(missing.outcome(), QString("unreadable"));
        QCOMPARE(m_played.size(), 1);
    }

    // Only regular files are read, off the UI thread: a named pipe without a writer, a device
    // that never ends, a folder or a missing file play nothing and say so in the window.
    void localFileRefusals_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("message");
        QTest::newRow("named pipe") << "fifo"
                                    << "not a file"
                                    << "is not a playlist file";
        QTest::newRow("random device") << "/dev/urandom"
                                       << "not a file"
                                       << "is not a playlist file";
        QTest::newRow("folder") << "dir"
                                << "not a file"
                                << "is not a playlist file";
        QTest::newRow("missing") << "missing"
                                 << "unreadable"
                                 << "could not be read";
        QTest::newRow("no stream") << "nostream"
                                   << "no stream"
                                   << "holds no http or https stream";
        QTest::newRow("larger than 16 MiB") << "large"
                                            << "no stream"
                                            << "holds no http or https stream";
    }
    void localFileRefusals() {
        QFETCH(QString, kind);
        QFETCH(QString, outcome);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString path = dir.filePath("tv.m3u");
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "dir") {
            QVERIFY(QDir(dir.path()).mkdir("tv.m3u"));
        } else if (kind.startsWith('/')) {
            path = kind;
        } else if (kind != "missing") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == "nostream") {
                file.write("#EXTM3U\n#EXTINF:-1,Disk\n/home/me/a.mp4\n");
            } else {
                const QByteArray entry("#EXTINF:-1,News\nhttp://h/news.ts\n");
                file.write(entry.repeated(int(StartupOpen::MAX_FILE_BYTES / entry.size()) + 1));
            }
        }
        StartupOpen open(StartupOpen::classify(path), *m_fx->playlistFlow, m_fx->context(),
                         recorder());
        QTRY_VERIFY_WITH_TIMEOUT(open.isDone(), 10000);
        QCOMPARE(open.outcome(), outcome);
        QVERIFY(m_played.isEmpty());
        const QStringList shown = shownMessages();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().contains(path) && shown.first().contains(message),
                 qPrintable(shown.first()));
    }

    // A refused address says so in the window too, without repeating the address.
    void invalidAddressIsTold() {
        StartupOpen open(StartupOpen::classify("http://host/" + QString(128 * 1024, 'a')),
                         *m_fx->playlistFlow, m_fx->context(), recorder());
        QVERIFY(open.isDone());
        QCOMPARE(open.outcome(), QString("invalid"));
        QCOMPARE(shownMessages(), QStringList{AppLocalizations::text("open_address_invalid")});
        QCOMPARE(m_service->count("playlists"), 0);
    }

    // With no playlist yet the home screen never comes: a file's stream, or --play, plays over
    // the first screen once it says there is no playlist.
    void playsOnAFreshInstall() {
        Navigator::instance().replaceAll("SplashScreen");
        StartupPlayback playback("http://127.0.0.1:9/film.mp4", 0, m_fx->content.get(),
                                 m_fx->playLists.get(), "Film");
        QTest::qWait(100);
        // Still starting: the playlists are not known yet.
        QCOMPARE(Navigator::instance().currentScreen(), QString("SplashScreen"));
        m_fx->playLists->updatePlayLists({});
        QTRY_COMPARE(Navigator::instance().currentScreen(), QString("PlayerScreen"));
    }

    // The first playlist, given on a first start, is added, signed in to and downloaded once,
    // however the start-up registration interleaves with it.
    void firstPlaylistLoadsOnce_data() {
        QTest::addColumn<bool>("xtream");
        QTest::newRow("m3u") << false;
        QTest::newRow("xtream") << true;
    }
    void firstPlaylistLoadsOnce() {
        QFETCH(bool, xtream);
        test_support::M3uHost host;
        test_support::XtreamPanel panel;
        host.setPlaylist("/tv.m3u", "#EXTM3U\n#EXTINF:-1,News\nhttp://h/news.ts\n");
        m_fx->useDeviceService(std::make_unique<LocalDeviceService>(*m_fx->storage));
        Navigator::instance().replaceAll("SplashScreen");
        const QString address =
            xtream ? panel.baseUrl() + "/get.php?username=alice&password=" +
                         QUrl::toPercentEncoding(test_support::XtreamPanel::kPassword) +
                         "&type=m3u_plus"
                   : host.url("/tv.m3u");
        StartupOpen open(StartupOpen::classify(address), *m_fx->playlistFlow, m_fx->context(),
                         recorder());
        // As the splash screen starts the registration.
        m_fx->playlistFlow->load(m_fx->context());
        QTRY_VERIFY_WITH_TIMEOUT(open.isDone(), 15000);
        QCOMPARE(open.outcome(), QString("added"));
        QTRY_COMPARE_WITH_TIMEOUT(Navigator::instance().currentScreen(), QString("HomeScreen"),
                                  15000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_fx->content->loading(), 15000);
        // Anything that would come later.
        QTest::qWait(1500);
        QCOMPARE(m_fx->playLists->count(), 1);
        if (xtream) {
            QCOMPARE(panel.count(""), 1);
            for (const char* list :
                 {"get_live_categories", "get_live_streams", "get_vod_categories",
                  "get_vod_streams", "get_series_categories", "get_series"})
                QVERIFY2(panel.count(list) == 1,
                         qPrintable(QString("%1: %2").arg(list).arg(panel.count(list))));
        } else {
            QCOMPARE(host.count("/tv.m3u"), 1);
        }
    }

    // An address waits for the home screen, is added through the device service under its
    // host's name and becomes the current playlist, its content asked for.
    void addressIsAddedAndChosen() {
        test_support::M3uHost host;
        host.setPlaylist("/tv.m3u", "#EXTM3U\n#EXTINF:-1,News\nhttp://h/news.ts\n");
        Navigator::instance().replaceAll("SplashScreen");
        // The start-up selection is brought to its end first, so that the later change from "a"
        // can only come from the opened address.
        m_fx->playLists->updatePlayLists(onePlaylist());
        m_fx->playLists->selectPlayList(m_fx->context(), "a", true);
        QTRY_COMPARE(m_fx->playLists->selectedPlaylistId(), QString("a"));

        StartupOpen open(StartupOpen::classify(host.url("/tv.m3u")), *m_fx->playlistFlow,
                         m_fx->context(), recorder());
        QSignalSpy done(&open, &StartupOpen::done);
        // Gives the opener time to act too early; without this pause the count of 0 would prove
        // little.
        QTest::qWait(100);
        QCOMPARE(m_service->count("playlists"), 0); // not before the start-up selection is over
        Navigator::instance().replaceAll("HomeScreen");
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(open.outcome(), QString("added"));
        const QJsonObject sent = m_service->last("playlists");
        // The name is the host alone, without the port that the address contains.
        QCOMPARE(sent.value("playlist_name").toString(), QString("127.0.0.1"));
        QCOMPARE(sent.value("playlist_url").toString(), host.url("/tv.m3u"));
        QCOMPARE(m_fx->playLists->state().playlists->size(), 2);
        QCOMPARE(m_fx->playLists->selectedPlaylistId(), QString("new"));
        // The selection loads the new playlist's content from its address.
        QTRY_VERIFY_WITH_TIMEOUT(host.count("/tv.m3u") > 0, 15000);
        // An address that was added is loaded as a playlist and not played as a stream as well.
        QVERIFY(m_played.isEmpty());
    }

    // An address already among the playlists is chosen, not added twice.
    void knownAddressIsChosen() {
        Navigator::instance().replaceAll("HomeScreen");
        QList<PlayListModel> list = onePlaylist();
        // The copy keeps the name and differs in id and address, so the match has to be made by
        // address.
        PlayListModel second = list.first();
        second.id = "b";
        second.url = "http://127.0.0.1:9/b.m3u";
        list << second;
        m_fx->playLists->updatePlayLists(list);
        m_fx->playLists->selectPlayList(m_fx->context(), "a", true);
        QTRY_COMPARE(m_fx->playLists->selectedPlaylistId(), QString("a"));
        StartupOpen open(StartupOpen::classify("http://127.0.0.1:9/b.m3u"), *m_fx->playlistFlow,
                         m_fx->context(), recorder());
        // The home screen is already showing, so nothing has to be navigated for the opener to go
        // on.
        QTRY_VERIFY(open.isDone());
        // Selecting a known playlist reports the same outcome as adding one; only the service's
        // count of 0 tells them apart.
        QCOMPARE(open.outcome(), QString("added"));
        QCOMPARE(m_service->count("playlists"), 0);
        QCOMPARE(m_fx->playLists->selectedPlaylistId(), QString("b"));
    }

    // When the device service does not take the address, it is played instead.
    void refusedAddressIsPlayed() {
        Navigator::instance().replaceAll("HomeScreen");
        m_fx->playLists->updatePlayLists(onePlaylist());
        // Makes the stub answer with a server error, which stands for a service that does not
        // accept the playlist.
        m_service->failStatus = 500;
        StartupOpen open(StartupOpen::classify("http://127.0.0.1:9/live.m3u8"), *m_fx->playlistFlow,
                         m_fx->context(), recorder());
        QTRY_VERIFY(open.isDone());
        QCOMPARE(open.outcome(), QString("played"));
        // Nothing supplies a title for a bare address, so the record ends with the separator. The
        // playlist count below shows that the refused address was not kept.
        QCOMPARE(m_played, QStringList{"http://127.0.0.1:9/live.m3u8|"});
        QCOMPARE(m_fx->playLists->state().playlists->size(), 1);
    }
};

// Runs without a window system, on a core application that supplies the event loop the waits need.
QTEST_GUILESS_MAIN(TestStartupOpen)
#include "tst_startup_open.moc"
