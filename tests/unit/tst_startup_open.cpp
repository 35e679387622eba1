/*
 * Decides what to do with a playlist named on the command line and follows it to its end.
 * classify() sorts the argument into a web address, a local file or neither, and a StartupOpen
 * made from that result acts on it. A local file is read and its first stream played at once,
 * while an address waits for the home screen and is then selected, added through the device
 * service or, if the service refuses, played. The tests read the result from outcome(), from the
 * calls the service stub counted and from the streams passed to the play callback.
 */
#include "app/startup_open.h"
#include "blocs/playlist/play_list_bloc.h"
#include "shared/app_globals.h"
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
        // Relative paths are resolved against the directory the test runs in, so the expected path
        // is built at run time.
        const QString here = QDir::currentPath();
        QTest::newRow("http") << "http://host/get.php?username=u&password=p&type=m3u"
                              << StartupOpen::Kind::Address
                              << "http://host/get.php?username=u&password=p&type=m3u";
        // The outer spaces are cut off and the scheme is recognised in any case, but the address
        // itself is passed on as written.
        QTest::newRow("https in capitals")
            << " HTTPS://Host/list.m3u8 " << StartupOpen::Kind::Address << "HTTPS://Host/list.m3u8";
        QTest::newRow("no host") << "http://" << StartupOpen::Kind::Invalid << QString();
        // The location is a plain path: the scheme is gone and %20 has become a space.
        QTest::newRow("file url, as desktops pass it")
            << "file:///tmp/My%20List.m3u" << StartupOpen::Kind::LocalFile << "/tmp/My List.m3u";
        QTest::newRow("absolute path")
            << "/tmp/list.m3u" << StartupOpen::Kind::LocalFile << "/tmp/list.m3u";
        QTest::newRow("relative path")
            << "lists/tv.m3u" << StartupOpen::Kind::LocalFile << here + "/lists/tv.m3u";
        // The name after the two slashes is a host, so this file is not on this computer.
        QTest::newRow("remote file url")
            << "file://server/share/a.m3u" << StartupOpen::Kind::Invalid << QString();
        QTest::newRow("other scheme")
            << "rtmp://host/live" << StartupOpen::Kind::Invalid << QString();
        QTest::newRow("empty") << "  " << StartupOpen::Kind::Invalid << QString();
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
        // Goes in as a file URL, while the missing file below goes in as a plain path, so both
        // spellings are tried.
        StartupOpen open(StartupOpen::classify(QUrl::fromLocalFile(path).toString()),
                         *m_fx->playlistFlow, m_fx->context(), recorder());
        // No event loop has run since the constructor, so a local file must be finished by the
        // time it returns.
        QVERIFY(open.isDone());
        QCOMPARE(open.outcome(), QString("played"));
        QCOMPARE(m_played, QStringList{"http://h/news.ts|News"});
        // A local file is not sent to the device service as a playlist.
        QCOMPARE(m_service->count("playlists"), 0);

        // classify() doesn't look at the disk; the missing file is noticed only on reading. The
        // count below is still 1, from the first file.
        StartupOpen missing(StartupOpen::classify(dir.filePath("gone.m3u")), *m_fx->playlistFlow,
                            m_fx->context(), recorder());
        QCOMPARE(missing.outcome(), QString("unreadable"));
        QCOMPARE(m_played.size(), 1);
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
