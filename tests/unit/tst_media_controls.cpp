#include "media/mpv_player.h"
#include "platform/media_art_cache.h"
#include "platform/network_image_provider.h"
#include "platform/system_media_controls.h"
#include "support/child_process.h"
#include "support/player_fixture.h"
#include "support/test_http_server.h"
#include "support/test_media.h"
#include "views/player/channel_player_screen_model.h"
#include "views/player/player_screen_model.h"

#include <QBuffer>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDBusVariant>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QQuickImageResponse>
#include <QStandardPaths>
#include <QtTest>

#include <clocale>
#include <memory>

using test_support::TestHttpServer;

namespace {

const QString SERVICE = QStringLiteral("org.mpris.MediaPlayer2.velmora");
const QString PATH = QStringLiteral("/org/mpris/MediaPlayer2");
const QString PLAYER = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString PROPERTIES = QStringLiteral("org.freedesktop.DBus.Properties");
// The panel account some panels put into their picture addresses.
const QString USER = QStringLiteral("alice");
const QString PASSWORD = QStringLiteral("s3cret");

} // namespace

// What a desktop's media widget sees of the program: its own D-Bus connection to a private
// bus, asking the player's MPRIS interfaces and listening to their signals.
class BusClient : public QObject {
    Q_OBJECT
public:
    // A connection of its own, apart from the shared session bus connection, so messages really
    // travel through the daemon instead of staying inside one connection.
    explicit BusClient(const QString& address)
        : m_bus(QDBusConnection::connectToBus(address, QStringLiteral("desktop"))) {
        // The empty service name accepts any sender, so the client can subscribe once, long before
        // a player puts the MPRIS name on the bus.
        m_bus.connect(QString(), PATH, PROPERTIES, QStringLiteral("PropertiesChanged"), this,
                      SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
        // The slot's parameter must stay qlonglong, the Qt type for the 64-bit position the signal
        // carries; Qt matches D-Bus signals to slots by their signature.
        m_bus.connect(QString(), PATH, PLAYER, QStringLiteral("Seeked"), this,
                      SLOT(onSeeked(qlonglong)));
    }
    // Qt keeps named connections in a global table. This removes the name, and the connection
    // itself closes when m_bus, the last reference held here, is destroyed after this body.
    ~BusClient() override { QDBusConnection::disconnectFromBus(QStringLiteral("desktop")); }

    bool isConnected() const { return m_bus.isConnected(); }
    // The daemon answers this query, not this process, so a blocking call cannot deadlock here as
    // it could for a call to the controls.
    bool hasName(const QString& name) const {
        return m_bus.interface()->isServiceRegistered(name).value();
    }

    // The call is answered by this very process, so the reply is awaited with events running.
    QDBusMessage call(const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(SERVICE, PATH, interface, method);
        message.setArguments(arguments);
        QDBusPendingCall pending = m_bus.asyncCall(message);
        (void)QTest::qWaitFor([&] { return pending.isFinished(); }, 5000);
        // If five seconds pass without an answer, reply() gives a message of type InvalidMessage,
        // so callers that need the result check the type first.
        return pending.reply();
    }
    // Get answers with a single variant, which is why the value is unwrapped twice: the argument
    // to QDBusVariant, then its content. An error or an empty reply gives an invalid QVariant,
    // which toString() turns into an empty text.
    QVariant get(const QString& property) {
        const QDBusMessage reply = call(PROPERTIES, QStringLiteral("Get"), {PLAYER, property});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return reply.arguments().first().value<QDBusVariant>().variant();
    }
    // a{sv} arrives as a QDBusArgument inside the variant.
    QVariantMap metadata() {
        // Stays empty when the property could not be read or did not arrive as a QDBusArgument.
        QVariantMap map;
        const QVariant value = get(QStringLiteral("Metadata"));
        if (value.canConvert<QDBusArgument>())
            value.value<QDBusArgument>() >> map;
        return map;
    }
    // The id is a D-Bus object path, not a string, so it has to be taken out as QDBusObjectPath. A
    // map without the key gives an empty path.
    static QString trackId(const QVariantMap& metadata) {
        return metadata.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path();
    }

    // Both lists grow in order of arrival and are emptied by init(), because the client outlives
    // the single test. They fill only while events run.
    QStringList statusChanges;
    QList<qlonglong> seeks;

private slots:
    // The same signal serves every interface on the object path, and it may report other
    // properties alone. Only a new PlaybackStatus of the player interface is recorded.
    void onPropertiesChanged(const QString& interface, const QVariantMap& changed,
                             const QStringList&) {
        if (interface == PLAYER && changed.contains(QStringLiteral("PlaybackStatus")))
            statusChanges << changed.value(QStringLiteral("PlaybackStatus")).toString();
    }
    void onSeeked(qlonglong position) { seeks << position; }

private:
    QDBusConnection m_bus;
};

// The desktop's media controls against the real players: a private dbus-daemon, mpv playing
// clips from a local server, and the player screens' view models as the program builds them.
class TestMediaControls : public QObject {
    Q_OBJECT

    QProcess m_daemon;
    test_support::TestMedia m_media;
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<test_support::PlayerFixture> m_fx;
    std::unique_ptr<MediaArtCache> m_art;
    // Screens receive this as a raw pointer through services(), so it has to outlive each screen a
    // test creates.
    std::unique_ptr<SystemMediaControls> m_controls;
    std::unique_ptr<BusClient> m_desktop;

    QString url(const QString& name) const { return m_server->baseUrl() + '/' + name; }
    QString imageCache() const { return m_fx->dir.path() + "/imageCache"; }

    // The picture fetched by the program's picture reader, as a tile showing it would: it is
    // in the image cache afterwards. False when it did not decode.
    bool showPicture(const QString& address) {
        NetworkImageProvider provider(imageCache(), 8 * 1024 * 1024);
        const QString source = NetworkImageProvider::sourceFor(address);
        if (!source.startsWith("image://net/"))
            return false;
        std::unique_ptr<QQuickImageResponse> response(
            provider.requestImageResponse(source.mid(12), QSize(40, 60)));
        bool finished = false;
        connect(response.get(), &QQuickImageResponse::finished, this, [&] { finished = true; });
        if (!QTest::qWaitFor([&] { return finished; }, 10000))
            return false;
        return response->errorString().isEmpty();
    }

    // The picture the desktop is handed: a copy in the image cache's art folder, readable by
    // this user only, with nothing of the account in its address.
    QString artCopy(const QVariantMap& metadata) const {
        const QUrl art(metadata.value("mpris:artUrl").toString());
        if (!art.isLocalFile())
            return QStringLiteral("not a file: ") + art.toString();
        const QFileInfo file(art.toLocalFile());
        if (file.absolutePath() != QFileInfo(m_art->folder()).absoluteFilePath())
            return QStringLiteral("outside the art folder: ") + file.absoluteFilePath();
        if (file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther))
            return QStringLiteral("readable by others");
        const QImage picture(file.absoluteFilePath());
        if (picture.size() != QSize(20, 30))
            return QStringLiteral("not the picture");
        return {};
    }
    static bool carriesTheAccount(const QVariantMap& metadata) {
        for (auto it = metadata.cbegin(); it != metadata.cend(); ++it) {
            const QString text = it.value().canConvert<QDBusObjectPath>()
                                     ? it.value().value<QDBusObjectPath>().path()
                                     : it.value().toString();
            if (text.contains(USER) || text.contains(PASSWORD))
                return true;
        }
        return false;
    }

    // Takes the fixture's services and replaces two parts: the media controls, and the player
    // factory, so that screens run a real mpv. The new player belongs to the parent the screen
    // passes in.
    PlayerServices services() {
        PlayerServices services = m_fx->services();
        services.bar.mediaControls = m_controls.get();
        services.makePlayer = [](QObject* parent) -> MediaPlayer* {
            MpvPlayer::Options options;
            options.headless = true;
            // The clips are short; a loaded machine must not see them end mid-test.
            auto* player = new MpvPlayer(options, parent);
            player->setLoop(true);
            return player;
        };
        return services;
    }

    // Waits up to 15 s and returns false on timeout. The duration is part of the condition because
    // playback can be reported before it is known, and moviePlayer() compares it with
    // mpris:length.
    static bool playing(MediaPlayer* player) {
        return QTest::qWaitFor([player] { return player->isPlaying() && player->duration() > 0; },
                               15000);
    }

    std::unique_ptr<ChannelPlayerScreenModel> channelScreen() {
        auto screen = std::make_unique<ChannelPlayerScreenModel>(ChannelPlayRequest{},
                                                                 m_fx->context(), services());
        screen->start();
        return screen;
    }

    // Only the icon varies between callers, since the tests check which pictures reach the
    // desktop. The address is always the local clip.
    std::unique_ptr<PlayerScreenModel> movieScreen(const QString& icon) {
        auto movie = std::make_shared<ContentModel>();
        movie->id = QStringLiteral("m1");
        movie->title = QStringLiteral("The Clip");
        movie->icon = icon;
        PlayRequest request;
        request.kind = ContentsType::movie;
        request.item.movie = movie;
        request.address = url(test_support::TestMedia::CLIP);
        auto screen =
            std::make_unique<PlayerScreenModel>(std::move(request), m_fx->context(), services());
        screen->start();
        return screen;
    }

private slots:
    void initTestCase() {
        std::setlocale(LC_NUMERIC, "C");
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            QSKIP("dbus-daemon is not installed");
        QVERIFY2(m_media.isValid(), qPrintable(m_media.errorString()));
        // The second channel is the same clip under another name.
        QVERIFY(QFile::copy(m_media.folder() + "/" + test_support::TestMedia::CLIP,
                            m_media.folder() + "/second.mkv"));
        // Pictures under any path and query, as panels serve them; an SVG under a raster name.
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        QImage picture(20, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(&png, "PNG");
        m_server = std::make_unique<TestHttpServer>(
            [files = TestHttpServer::serveFiles(m_media.folder()),
             pngBytes = png.data()](const TestHttpServer::Request& request) {
                if (!request.path.endsWith(".png"))
                    return files(request);
                TestHttpServer::Response response;
                response.contentType = "image/png";
                response.body = pngBytes;
                if (request.path.endsWith("/disguised.png"))
                    response.body = "<svg xmlns='http://www.w3.org/2000/svg' width='20' "
                                    "height='30'/>";
                response.headers.append(
                    std::pair<QByteArray, QByteArray>("Cache-Control", "max-age=3600"));
                return response;
            });

        test_support::endWithTest(m_daemon);
        m_daemon.start(daemon, {"--session", "--nofork", "--print-address=1"});
        QVERIFY(m_daemon.waitForStarted());
        QTRY_VERIFY(m_daemon.canReadLine());
        const QByteArray address = m_daemon.readLine().trimmed();
        // Before the program's first use of the session bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        m_desktop = std::make_unique<BusClient>(QString::fromUtf8(address));
        QVERIFY(m_desktop->isConnected());
    }

    void cleanupTestCase() {
        m_desktop.reset();
        // The client has let go of the bus by now. Waiting for the exit keeps QProcess from being
        // destroyed with its child still running.
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    void init() {
        m_fx = std::make_unique<test_support::PlayerFixture>();
        // Channels play their playlist's own addresses.
        test_support::updateSession([](PlaylistSession& s) { s.isM3uPlaylist = true; });
        // The logos carry the panel account in their path and in their query.
        m_fx->loadPlaylist("#EXTM3U\n"
                           "#EXTINF:-1 tvg-logo=\"" +
                           url(USER + "/" + PASSWORD + "/first.png").toUtf8() +
                           "\" group-title=\"News\",First\n" +
                           url(test_support::TestMedia::CLIP).toUtf8() +
                           "\n"
                           "#EXTINF:-1 tvg-logo=\"" +
                           url("second.png?username=" + USER + "&password=" + PASSWORD).toUtf8() +
                           "\" group-title=\"News\",Second\n" + url("second.mkv").toUtf8() + "\n");
        QCOMPARE(m_fx->content->state().channels.size(), 2);
        m_art = std::make_unique<MediaArtCache>(imageCache());
        m_controls =
            std::make_unique<SystemMediaControls>("velmora", "Velmora", "app.velmora.Velmora");
        m_controls->setArtCache(m_art.get());
        m_desktop->statusChanges.clear();
        m_desktop->seeks.clear();
    }

    void cleanup() {
        m_controls.reset();
        m_art.reset();
        m_fx.reset();
    }

    // A live channel: on the bus while its player shows, paused and resumed from the desktop,
    // and Next moves to the next channel of the list with its title and logo: the copy of a
    // logo the list has shown, none for one it has not.
    void channelPlayer() {
        QVERIFY(showPicture(m_fx->content->state().channels.first()->icon));
        QVERIFY(!m_desktop->hasName(SERVICE));
        auto screen = channelScreen();
        MediaPlayer* player = screen->channelPlayer()->player();
        QVERIFY(playing(player));
        QVERIFY(m_desktop->hasName(SERVICE));
        QCOMPARE(m_desktop->get("PlaybackStatus").toString(), QStringLiteral("Playing"));
        QVariantMap metadata = m_desktop->metadata();
        QCOMPARE(metadata.value("xesam:title").toString(), QStringLiteral("First"));
        QCOMPARE(artCopy(metadata), QString());
        QVERIFY(!carriesTheAccount(metadata));
        QVERIFY(!metadata.contains("mpris:length")); // live: no length
        QCOMPARE(m_desktop->get("CanSeek").toBool(), false);
        QCOMPARE(m_desktop->get("CanGoNext").toBool(), true);
        const QString firstTrack = BusClient::trackId(metadata);
        QVERIFY(firstTrack.startsWith("/app/velmora/track/"));

        m_desktop->statusChanges.clear();
        m_desktop->call(PLAYER, "PlayPause");
        QTRY_VERIFY(player->isPaused());
        QVERIFY(screen->channelPlayer()->controlBar()->pausedMark());
        QCOMPARE(m_desktop->get("PlaybackStatus").toString(), QStringLiteral("Paused"));
        QTRY_COMPARE(m_desktop->statusChanges.value(0), QStringLiteral("Paused"));
        m_desktop->call(PLAYER, "PlayPause");
        QTRY_VERIFY(player->isPlaying());
        QTRY_COMPARE(m_desktop->statusChanges.value(1), QStringLiteral("Playing"));

        m_desktop->call(PLAYER, "Next");
        QCOMPARE(screen->channelIndex(), 1);
        QTRY_VERIFY(player->currentUrl().endsWith("/second.mkv"));
        metadata = m_desktop->metadata();
        QCOMPARE(metadata.value("xesam:title").toString(), QStringLiteral("Second"));
        QVERIFY(!metadata.contains("mpris:artUrl"));
        QVERIFY(!carriesTheAccount(metadata));
        QVERIFY(BusClient::trackId(metadata) != firstTrack);
        m_desktop->call(PLAYER, "Previous");
        QCOMPARE(screen->channelIndex(), 0);

        screen.reset();
        QTRY_VERIFY(!m_desktop->hasName(SERVICE));
    }

    // A movie: its length, a seek to a position of this item only (Seeked is announced),
    // Stop rewinds and shows "Stopped" until Play; a picture that is not a web address is not
    // handed to the desktop.
    void moviePlayer() {
        auto screen = movieScreen("file:///etc/hostname");
        MediaPlayer* player = screen->player();
        QVERIFY(playing(player));
        m_desktop->call(PLAYER, "Pause");
        QTRY_VERIFY(player->isPaused());
        QVariantMap metadata = m_desktop->metadata();
        QCOMPARE(metadata.value("xesam:title").toString(), QStringLiteral("The Clip"));
        // MPRIS counts in microseconds and the player in seconds, so a duration of 2.5 s must
        // appear as 2500000.
        QCOMPARE(metadata.value("mpris:length").toLongLong(),
                 qlonglong(std::llround(player->duration() * 1e6)));
        QVERIFY(!metadata.contains("mpris:artUrl"));
        QCOMPARE(m_desktop->get("CanSeek").toBool(), true);
        const QString track = BusClient::trackId(metadata);

        // Another item's id: nothing moves (a last report may still land after the pause).
        const double before = player->position();
        // Picks a target at least 1.5 s from the current position: from 1.0 s it is 3.5 s, from
        // 2.0 s it is 0.5 s. A wrongly accepted seek would thus clearly break the 0.5 s tolerance
        // below.
        const qlonglong far = before < 2.0 ? 3'500'000 : 500'000;
        m_desktop->call(PLAYER, "SetPosition",
                        {QVariant::fromValue(QDBusObjectPath("/app/velmora/track/999999")), far});
        // Nothing signals that a request was ignored, so a wrong seek gets a fixed time to show
        // itself.
        QTest::qWait(300);
        QVERIFY(std::abs(player->position() - before) < 0.5);
        m_desktop->call(PLAYER, "SetPosition",
                        {QVariant::fromValue(QDBusObjectPath(track)), qlonglong(3'000'000)});
        QTRY_VERIFY(std::abs(player->position() - 3.0) < 0.2);
        QTRY_VERIFY(!m_desktop->seeks.isEmpty());
        QVERIFY(std::abs(m_desktop->seeks.last() - 3'000'000) < 200'000);
        QVERIFY(std::abs(m_desktop->get("Position").toLongLong() - 3'000'000) < 200'000);
        // Seek takes an offset, unlike SetPosition: 3.0 s minus 1.0 s gives the 2.0 s expected
        // below.
        m_desktop->call(PLAYER, "Seek", {qlonglong(-1'000'000)});
        QTRY_VERIFY(std::abs(player->position() - 2.0) < 0.2);

        m_desktop->call(PLAYER, "Stop");
        QTRY_VERIFY(player->position() < 0.2);
        // The player itself is merely paused at the start, so "Stopped" has to be remembered apart
        // from the player's own state.
        QVERIFY(player->isPaused());
        QCOMPARE(m_desktop->get("PlaybackStatus").toString(), QStringLiteral("Stopped"));
        m_desktop->call(PLAYER, "Play");
        QTRY_VERIFY(player->isPlaying());
        QCOMPARE(m_desktop->get("PlaybackStatus").toString(), QStringLiteral("Playing"));
    }

    // Players on top of one another: the newest answers, the one below takes over when it
    // closes, and the name stays on the bus until the last one goes.
    void newestPlayerHasTheControls() {
        auto channels = channelScreen();
        QVERIFY(playing(channels->channelPlayer()->player()));
        const QString poster = url("poster.png");
        QVERIFY(showPicture(poster));
        auto movie = movieScreen(poster);
        QVERIFY(playing(movie->player()));
        QVariantMap metadata = m_desktop->metadata();
        QCOMPARE(metadata.value("xesam:title").toString(), QStringLiteral("The Clip"));
        QCOMPARE(artCopy(metadata), QString());
        const QString movieArt = metadata.value("mpris:artUrl").toString();
        m_desktop->call(PLAYER, "Pause");
        QTRY_VERIFY(movie->player()->isPaused());
        QVERIFY(channels->channelPlayer()->player()->isPlaying());

        movie.reset();
        QVERIFY(m_desktop->hasName(SERVICE));
        metadata = m_desktop->metadata();
        QCOMPARE(metadata.value("xesam:title").toString(), QStringLiteral("First"));
        QVERIFY(metadata.value("mpris:artUrl").toString() != movieArt);
        QCOMPARE(m_desktop->get("PlaybackStatus").toString(), QStringLiteral("Playing"));
        channels.reset();
        QTRY_VERIFY(!m_desktop->hasName(SERVICE));
    }

    // The root interface names the program and its menu entry.
    // A poster whose address carries the panel account reaches the desktop only as a copy
    // the image cache holds, and never as an address with the account in it.
    void pictureAddressesWithTheAccount_data() {
        QTest::addColumn<QString>("path"); // on the local server
        QTest::addColumn<bool>("shown");   // the picture was shown before playing
        QTest::addColumn<bool>("copied");
        QTest::newRow("account in the path, shown")
            << USER + "/" + PASSWORD + "/movie.png" << true << true;
        QTest::newRow("account in the query, shown")
            << "movie.png?username=" + USER + "&password=" + PASSWORD << true << true;
        QTest::newRow("account as user info, shown") << "movie.png" << true << true;
        QTest::newRow("account in the path, never shown")
            << USER + "/" + PASSWORD + "/other.png" << false << false;
        QTest::newRow("not a raster picture, shown")
            << USER + "/" + PASSWORD + "/disguised.png" << true << false;
    }
    void pictureAddressesWithTheAccount() {
        QFETCH(QString, path);
        QFETCH(bool, shown);
        QFETCH(bool, copied);
        QString address = url(path);
        if (QTest::currentDataTag() == QByteArray("account as user info, shown"))
            address.replace("http://", "http://" + USER + ":" + PASSWORD + "@");
        if (shown)
            QCOMPARE(showPicture(address), copied);
        auto screen = movieScreen(address);
        QVERIFY(playing(screen->player()));
        const QVariantMap metadata = m_desktop->metadata();
        QCOMPARE(metadata.value("xesam:title").toString(), QStringLiteral("The Clip"));
        QVERIFY(!carriesTheAccount(metadata));
        if (copied)
            QCOMPARE(artCopy(metadata), QString());
        else
            QVERIFY(!metadata.contains("mpris:artUrl"));
        // Nothing of the account in the art folder's names either.
        for (const QString& name : QDir(m_art->folder()).entryList(QDir::Files))
            QVERIFY(!name.contains(USER) && !name.contains(PASSWORD));
    }

    // The art folder keeps the newest copies only, and a copy gone is made again.
    void artFolderKeepsTheNewestCopies() {
        QStringList copies;
        for (int i = 0; i <= MediaArtCache::MAX_COPIES; ++i) {
            const QString address = url(QString("zap%1.png").arg(i));
            QVERIFY(showPicture(address));
            copies << m_art->fileFor(address);
            QVERIFY(copies.last().startsWith("file:"));
        }
        QCOMPARE(QDir(m_art->folder()).entryList(QDir::Files).size(), MediaArtCache::MAX_COPIES);
        QVERIFY(!QFile::exists(QUrl(copies.first()).toLocalFile()));
        QVERIFY(QFile::exists(QUrl(copies.last()).toLocalFile()));
        QCOMPARE(m_art->fileFor(url("zap1.png")), copies[1]);
        const QString again = m_art->fileFor(url("zap0.png"));
        QVERIFY(QFile::exists(QUrl(again).toLocalFile()));
        QCOMPARE(QDir(m_art->folder()).entryList(QDir::Files).size(), MediaArtCache::MAX_COPIES);
        // Another run names its copies differently and starts with an empty folder.
        m_controls->setArtCache(nullptr);
        m_art = std::make_unique<MediaArtCache>(imageCache());
        m_controls->setArtCache(m_art.get());
        QVERIFY(QDir(m_art->folder()).entryList(QDir::Files).isEmpty());
        QVERIFY(m_art->fileFor(url("zap2.png")) != copies[2]);
    }

    // The root interface names the program and its menu entry.
    void identity() {
        // Held only to keep the MPRIS name on the bus, which no one owns while there is no player.
        auto screen = channelScreen();
        QDBusMessage reply =
            m_desktop->call(PROPERTIES, "GetAll", {QStringLiteral("org.mpris.MediaPlayer2")});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QVariantMap all;
        reply.arguments().first().value<QDBusArgument>() >> all;
        QCOMPARE(all.value("Identity").toString(), QStringLiteral("Velmora"));
        QCOMPARE(all.value("DesktopEntry").toString(), QStringLiteral("app.velmora.Velmora"));
        QCOMPARE(all.value("CanRaise").toBool(), true);
        // The spy has to exist before the call, as it records only signals sent after it was made.
        QSignalSpy raised(m_controls.get(), &SystemMediaControls::raiseRequested);
        m_desktop->call("org.mpris.MediaPlayer2", "Raise");
        QTRY_COMPARE(raised.size(), 1);
    }
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestMediaControls)
#include "tst_media_controls.moc"
