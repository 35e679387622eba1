#include "blocs/content/content_bloc.h"
#include "blocs/playlist/play_list_bloc.h"
#include "blocs/playlist/playlist_flow.h"
#include "platform/window_controller.h"
#include "repositories/content_repository.h"
#include "repositories/key_value_store.h"
#include "repositories/player_repository.h"
#include "repositories/playlist_repository.h"
#include "repositories/storage_repository.h"
#include "shared/app_globals.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/app_fixture.h"
#include "support/fake_peers.h"
#include "support/manual_clock.h"
#include "support/test_support.h"

#include <QtTest>

using test_support::await;
using test_support::M3uHost;
using test_support::XtreamPanel;

namespace {

// Fills the model directly, without the JSON parser, so only id, address and name are set and the
// other fields keep their defaults.
PlayListModel playlist(const QString& id, const QString& url) {
    PlayListModel p;
    p.id = id;
    p.url = url;
    p.name = id;
    return p;
}

} // namespace

Q_DECLARE_METATYPE(LoadProblem)

class TestPlaylistSelection : public QObject {
    Q_OBJECT

    // The flow's fixed waits run on it, so the start-up selection's splash wait is stepped over.
    test_support::ManualClock m_clock;
    std::unique_ptr<test_support::AppFixture> m_app;
    // Copies of the playlist states in the order they were published. Tests read last(), which
    // needs at least one entry, so they call updatePlayLists() first.
    QList<PlayListState> m_published;

    ScreenContext context() { return m_app->context(); }

private slots:
    // Runs once, and the time zone then holds for the whole process, so all tests here run in New
    // York time.
    void initTestCase() {
        test_support::installEnglishCatalogue();
        // The panel's clock reads London time; here it is read as New York time.
        qputenv("TZ", "America/New_York");
    }

    void init() {
        m_app = std::make_unique<test_support::AppFixture>(QString(), m_clock);
        m_published.clear();
        connect(m_app->playLists.get(), &BlocBase::stateChanged, this,
                [this] { m_published << m_app->playLists->state(); });
    }
    // Loads outlive the selection that asked for them; the fixture waits for them.
    void cleanup() {
        m_clock.runOut();
        m_app.reset();
    }

    // Server, user name and password are expected in the form in which they go into an address,
    // percent-encoded. loginUrl is the server followed by "/player_api.php" and the two values.
    void detection_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("loginUrl");
        // The host is put into lower case and the port 8080 is kept. Other parameters such as type
        // play no part in the account.
        QTest::newRow("port 8080")
            << "http://Panel.Example:8080/get.php?username=u1&password=p1&type=m3u_plus"
            << "http://panel.example:8080"
            << "u1"
            << "p1"
            << "http://panel.example:8080/player_api.php?username=u1&password=p1";
        // With a folder before get.php the server keeps that path and its closing slash. Appending
        // "/player_api.php" then gives the double slash, which is expected here.
        QTest::newRow("two path segments")
            << "http://panel.example:8080/live/get.php?username=u1&password=p1&output=ts"
            << "http://panel.example:8080/live/"
            << "u1"
            << "p1"
            << "http://panel.example:8080/live//player_api.php?username=u1&password=p1";
        // Parameter names match whatever their case, so UserName=u1 replaces the empty username
        // before it. Port 80 is the default for http and is left out of the server.
        QTest::newRow("default port, UserName")
            << "http://panel.example:80/get.php?username=&UserName=u1&password=p1"
            << "http://panel.example"
            << "u1"
            << "p1"
            << "http://panel.example/player_api.php?username=u1&password=p1";
        QTest::newRow("https default port")
            << "https://panel.example:443/get.php?username=u1&password=p1"
            << "https://panel.example"
            << "u1"
            << "p1"
            << "https://panel.example/player_api.php?username=u1&password=p1";
        QTest::newRow("empty user name")
            << "http://panel.example/get.php?username=&password=p1"
            << "http://panel.example"
            << ""
            << "p1"
            << "http://panel.example/player_api.php?username=&password=p1";
        // Two rules meet: of the same spelling the first value counts, so "a" beats "b", but a
        // later different spelling replaces it, so "c" wins.
        QTest::newRow("first value of a name, later name wins")
            << "http://p.example/get.php?username=a&username=b&USERNAME=c&password=p"
            << "http://p.example"
            << "c"
            << "p"
            << "http://p.example/player_api.php?username=c&password=p";
        // What is already encoded must not be encoded again: %2B stays as it is and does not turn
        // into %252B.
        QTest::newRow("encoded password kept as written")
            << "http://p.example/get.php?username=a&password=s%2B%26x"
            << "http://p.example"
            << "a"
            << "s%2B%26x"
            << "http://p.example/player_api.php?username=a&password=s%2B%26x";
        // Accounts as panels hand them out, unencoded; "+" in a query value is a space.
        QTest::newRow("space in the password")
            << "http://tv.example.net:8080/get.php?username=maria&password=abc def&type=m3u_plus"
            << "http://tv.example.net:8080"
            << "maria"
            << "abc%20def"
            << "http://tv.example.net:8080/player_api.php?username=maria&password=abc%20def";
        QTest::newRow("pipe and braces")
            << "http://line.example.tv/get.php?username=k|9{x}&password=Zz}7|q&type=m3u&output=ts"
            << "http://line.example.tv"
            << "k%7C9%7Bx%7D"
            << "Zz%7D7%7Cq"
            << "http://line.example.tv/player_api.php?username=k%7C9%7Bx%7D&password=Zz%7D7%7Cq";
        // The order of decoding matters: "+" is a space and becomes %20, while %2B is a real plus
        // and stays. So p%2Bw+1 means "p+w 1" and is written p%2Bw%201.
        QTest::newRow("plus is a space, encoded plus a plus")
            << "http://iptv.example.org:25461/get.php?username=john+doe&password=p%2Bw+1"
            << "http://iptv.example.org:25461"
            << "john%20doe"
            << "p%2Bw%201"
            << "http://iptv.example.org:25461/"
               "player_api.php?username=john%20doe&password=p%2Bw%201";
        QTest::newRow("quotes, angles, caret, backslash")
            << "http://p.example/get.php?username=a\"b&password=<c>^\\d`"
            << "http://p.example"
            << "a%22b"
            << "%3Cc%3E%5E%5Cd%60"
            << "http://p.example/player_api.php?username=a%22b&password=%3Cc%3E%5E%5Cd%60";
        // "%of" is not a valid escape, so its percent sign is taken literally and becomes %25.
        // "@", "!" and the brackets are left as they are.
        QTest::newRow("lone percent, at sign and other characters paths allow")
            << "https://p.example:8443/get.php?username=tom@home&password=50%off!(x)"
            << "https://p.example:8443"
            << "tom@home"
            << "50%25off!(x)"
            << "https://p.example:8443/player_api.php?username=tom@home&password=50%25off!(x)";
        // Such letters are encoded byte by byte from UTF-8, so one letter gives two escapes: é
        // becomes %C3%A9.
        QTest::newRow("letters beyond ASCII")
            << QString::fromUtf8(
                   "http://p.example/get.php?username=jos\u00e9&password=gr\u00fc\u00df")
            << "http://p.example"
            << "jos%C3%A9"
            << "gr%C3%BC%C3%9F"
            << "http://p.example/player_api.php?username=jos%C3%A9&password=gr%C3%BC%C3%9F";
        // Here the account stands in the path: the two segments after "playlist" are the user name
        // and the password, and the server is what comes before them.
        QTest::newRow("playlist path with account")
            << "http://p.example:25461/playlist/u1/p1/m3u_plus"
            << "http://p.example:25461"
            << "u1"
            << "p1"
            << "http://p.example:25461/player_api.php?username=u1&password=p1";
        // One segment after "playlist" is too little for an account, so the whole address is taken
        // as the server, as for a plain file.
        QTest::newRow("playlist path with one segment")
            << "http://p.example/playlist/abc"
            << "http://p.example/playlist/abc"
            << ""
            << ""
            << "http://p.example/playlist/abc/player_api.php?username=&password=";
        // Even a plain file yields an account, one with empty user name and password. Whether the
        // address belongs to a panel is settled by the sign-in and not by this function.
        QTest::newRow("plain file")
            << "http://p.example/lists/tv.m3u"
            << "http://p.example/lists/tv.m3u"
            << ""
            << ""
            << "http://p.example/lists/tv.m3u/player_api.php?username=&password=";
    }
    void detection() {
        QFETCH(QString, url);
        const auto account = PlaylistRepository::xtreamAccountOf(url);
        // Only an address that cannot be parsed gives no account, so it is verified before the
        // lines below use it.
        QVERIFY(account);
        QTEST(account->server, "server");
        QTEST(account->username, "username");
        QTEST(account->password, "password");
        QTEST(account->loginUrl(), "loginUrl");
    }

    // The sign-in answer's clock offset: the panel's timestamp minus its local time text.
    void signInAnswer_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("timeNow"); // empty: the answer is refused
        QTest::addColumn<qint64>("timestamp");
        const auto answer = [](const char* user, const char* timestamp, const char* time) {
            return QByteArray("{\"user_info\":") + user +
                   ",\"server_info\":{\"timestamp_now\":" + timestamp + ",\"time_now\":\"" + time +
                   "\"}}";
        };
        QTest::newRow("number") << answer("{}", "1767225600", "2026-01-01 02:00:00")
                                << "2026-01-01 02:00:00" << qint64(1767225600);
        QTest::newRow("text") << answer("{\"auth\":1}", "\"1767225600\"", "2026-01-01 00:00:00")
                              << "2026-01-01 00:00:00" << qint64(1767225600);
        QTest::newRow("no user") << answer("null", "1", "2026-01-01 00:00:00") << "" << qint64(0);
        QTest::newRow("no date") << answer("{}", "1", "yesterday") << "" << qint64(0);
        QTest::newRow("not a number")
            << answer("{}", "\"soon\"", "2026-01-01 00:00:00") << "" << qint64(0);
        // Offsets that no 64-bit number holds.
        QTest::newRow("far below the clock")
            << answer("{}", "\"-9223372036854775808\"", "2026-01-01 00:00:00") << "" << qint64(0);
        QTest::newRow("far above a clock before 1970")
            << answer("{}", "\"9223372036854775807\"", "1960-01-01 00:00:00") << "" << qint64(0);
    }
    void signInAnswer() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, timeNow);
        QFETCH(qint64, timestamp);
        const std::optional<qint64> offset = PlaylistRepository::clockOffsetOf(answer);
        if (timeNow.isEmpty()) {
            QVERIFY2(!offset, qPrintable(QString::number(offset.value_or(0))));
            return;
        }
        const qint64 local = QDateTime::fromString(timeNow, QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                 .toSecsSinceEpoch();
        QCOMPARE(offset, std::optional<qint64>(timestamp - local));
    }

    // An address that cannot be parsed is loaded as a file; the previous playlist's panel
    // account does not follow it into the new session.
    void unparsableAddressIsAPlaylistFile() {
        // Leaves the data of an earlier panel in the global session, so that the checks at the end
        // can tell clearing it from never having set it.
        test_support::updateSession([&](PlaylistSession& s) {
            s.xtreamServer = "http://previous.example";
            s.xtreamPassword = "previous-secret";
            s.isM3uPlaylist = false;
        });
        // A port cannot be higher than 65535, which makes the whole address invalid although its
        // user name and password look complete.
        QVERIFY(!PlaylistRepository::xtreamAccountOf(
            "http://p.example:99999999/get.php?username=a&password=b"));
        QVERIFY(!await(m_app->playlistFlow->checkIsXtreme(
            context(), "http://p.example:99999999/get.php?username=a&password=b")));
        // The session is switched to playlist file mode and the old server and password are gone,
        // so later requests cannot be built from them.
        QVERIFY(appGlobals().session().isM3uPlaylist);
        QVERIFY(appGlobals().session().xtreamServer.isEmpty());
        QVERIFY(appGlobals().session().xtreamPassword.isEmpty());
    }

    void records_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isProtected");
        QTest::addColumn<bool>("isDemo");
        // The id may come as a number and is kept as text: 0 becomes "0", and that text marks the
        // demo playlist.
        QTest::newRow("demo by number") << QByteArray(R"({"id":0,"url":"u","name":"Demo"})") << "0"
                                        << "Demo" << false << true;
        // The comparison is made on the text, not on the numeric value, so "00" is an ordinary
        // playlist.
        QTest::newRow("00 is not the demo")
            << QByteArray(R"({"id":"00","url":"u","name":"N"})") << "00"
            << "N" << false << false;
        QTest::newRow("empty name") << QByteArray(R"({"id":"5","url":"u","name":""})") << "5"
                                    << "Unknown" << false << false;
        // A missing id becomes the text "null" and a missing name "Unknown"; neither makes the
        // record invalid.
        QTest::newRow("absent id and name, protected")
            << QByteArray(R"({"url":"u","is_protected":1})") << "null"
            << "Unknown" << true << false;
        QTest::newRow("protected as text")
            << QByteArray(R"({"id":9,"url":"u","is_protected":"1"})") << "9"
            << "Unknown" << true << false;
    }
    void records() {
        QFETCH(QByteArray, json);
        // The parser expects a list, so the single record is wrapped in brackets.
        const QList<PlayListModel> list = PlayListModel::listFromJson("[" + json + "]");
        QCOMPARE(list.size(), 1);
        QTEST(list.first().id, "id");
        QTEST(list.first().name, "name");
        QTEST(list.first().isProtected, "isProtected");
        QTEST(list.first().isDemo, "isDemo");
    }
    // The address is the one field that must be there as text: a number or a missing one raises
    // RecordError. So does a lone object where a list is expected.
    void recordWithoutTextUrlFails() {
        QVERIFY_THROWS_EXCEPTION(RecordError, PlayListModel::listFromJson(R"([{"id":1,"url":7}])"));
        QVERIFY_THROWS_EXCEPTION(RecordError, PlayListModel::listFromJson(R"([{"id":1}])"));
        QVERIFY_THROWS_EXCEPTION(RecordError, PlayListModel::listFromJson(R"({"id":1})"));
    }

    void startUpSelectionOfAPanel() {
        XtreamPanel panel;
        const QString url = panel.baseUrl() + "/get.php?username=alice&password=" +
                            QUrl::toPercentEncoding(XtreamPanel::kPassword) + "&type=m3u_plus";
        m_app->playLists->updatePlayLists({playlist("7", url), playlist("8", "http://x.example/")});
        QCOMPARE(m_published.last().status, PlayListProcessStatus::UPDATED);
        QVERIFY(await(m_app->storage->initDataStroage("7")));
        m_app->storage->saveStringData("user-agent", "Custom/1.0");

        QList<ContentProcessStatus> content;
        connect(m_app->content.get(), &BlocBase::stateChanged, this,
                [&] { content << m_app->content->state().status; });
        test_support::awaitSkippingWaits(m_clock,
                                         m_app->playlistFlow->select(context(), QString(), true));

        QCOMPARE(m_app->storage->getCoreData("recent-playlist-id"), QString("7"));
        QCOMPARE(m_published.last().status, PlayListProcessStatus::SELECTED);
        QCOMPARE(m_published.last().selectedPlaylistId, std::optional<QString>("7"));
        QCOMPARE(appGlobals().session().USER_AGENT, QString("Custom/1.0"));
        QVERIFY(!appGlobals().session().isM3uPlaylist);
        QCOMPARE(appGlobals().session().xtreamUsername, XtreamPanel::kUsername);
        // London's clock read as New York's: five hours in December.
        QCOMPARE(appGlobals().session().serverTimeOffset, qint64(-5 * 3600));
        QCOMPARE(content.value(0), ContentProcessStatus::LOADING);
        // The home screen comes after the wait, whatever the content is doing.
        QCOMPARE(Navigator::instance().currentScreen(), QString("HomeScreen"));
        QCOMPARE(Navigator::instance().screens().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(content.value(1), ContentProcessStatus::LOADED, 10000);
        QVERIFY(!m_app->content->state().channels.isEmpty());
        QCOMPARE(m_app->playlistFlow->getCurrentPlaylst(context())->id, QString("7"));
    }

    // An account written unencoded in the playlist's address, with a space, "|" and braces, is
    // still the panel's: it signs in and loads, and its stream addresses carry the account.
    void unencodedAccountSignsIn() {
        // The server is given the plain account, while the address below writes it the way users
        // receive it: "+" for the space in the user name and a bare space in the password.
        XtreamPanel panel;
        panel.setAccount("john doe", "a|b{c} d");
        const QString url =
            panel.baseUrl() + "/get.php?username=john+doe&password=a|b{c} d&type=m3u_plus";
        m_app->playLists->updatePlayLists({playlist("5", url)});
        m_app->playLists->selectPlayList(context(), "5", false);
        QTRY_COMPARE(m_published.last().status, PlayListProcessStatus::SELECTED);
        QVERIFY(!appGlobals().session().isM3uPlaylist);
        QCOMPARE(panel.count(""), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_app->content->state().status, ContentProcessStatus::LOADED,
                                  10000);
        QVERIFY(!m_app->content->state().channels.isEmpty());
        // getPlayUrl() is not handed the account, so it has to come from the session. Both parts
        // must be encoded as path segments: "a|b{c} d" becomes a%7Cb%7Bc%7D%20d.
        QCOMPARE(PlayerRepository::getPlayUrl("live", "7", "ts"),
                 panel.baseUrl() + "/live/john%20doe/a%7Cb%7Bc%7D%20d/7.ts");
    }

    void failedSignInLoadsThePlaylistFile() {
        M3uHost host;
        // A recognisable value: a sign-in that fails must leave the time offset alone, so 4242 has
        // to be there afterwards.
        test_support::updateSession([&](PlaylistSession& s) { s.serverTimeOffset = 4242; });
        m_app->playLists->updatePlayLists({playlist("3", host.url("/playlist.m3u"))});
        QSignalSpy navigated(&Navigator::instance(), &Navigator::replacedAll);
        m_app->playLists->selectPlayList(context(), "3", false);
        QTRY_COMPARE(m_published.last().status, PlayListProcessStatus::SELECTED);
        QVERIFY(appGlobals().session().isM3uPlaylist);
        QCOMPARE(appGlobals().session().serverTimeOffset, qint64(4242));
        // For a file the whole address counts as the server, so the sign-in is tried below the
        // file's own path and without a user name or password.
        QCOMPARE(appGlobals().session().xtreamLoginUrl,
                 host.url("/playlist.m3u") + "/player_api.php?username=&password=");
        QTRY_COMPARE_WITH_TIMEOUT(m_app->content->state().status, ContentProcessStatus::LOADED,
                                  10000);
        QVERIFY(!m_app->content->state().channels.isEmpty());
        // Leaves a late navigation 100 ms to turn up before the count is checked.
        QTest::qWait(100);
        QCOMPARE(navigated.count(), 0); // only the start-up selection navigates
    }

    // The sign-in tells a refused login, an address that is not there, a server that is down and
    // an answer that is no panel's apart. A refused or unreachable panel stays the account's
    // panel (its stored lists are shown with the reason); the others are tried as a file.
    void signInSaysWhy_data() {
        QTest::addColumn<QString>("peer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<LoadProblem>("problem");
        QTest::addColumn<bool>("panel");
        QTest::newRow("accepted") << "panel" << true << LoadProblem::none << true;
        QTest::newRow("wrong password, auth 0") << "wrong" << false << LoadProblem::refused << true;
        QTest::newRow("status 403") << "403" << false << LoadProblem::refused << true;
        QTest::newRow("status 401") << "401" << false << LoadProblem::refused << true;
        QTest::newRow("status 404") << "404" << false << LoadProblem::notFound << false;
        QTest::newRow("server down") << "down" << false << LoadProblem::unreachable << true;
        QTest::newRow("an HTML page") << "html" << false << LoadProblem::notPlaylist << false;
        QTest::newRow("JSON of something else")
            << "json" << false << LoadProblem::notPlaylist << false;
    }
    void signInSaysWhy() {
        QFETCH(QString, peer);
        XtreamPanel xtream;
        test_support::TestHttpServer other([peer](const test_support::HttpRequest&) {
            if (peer == "html")
                return test_support::HttpResponse{200, "text/html", "<html>Welcome</html>"};
            if (peer == "json")
                return test_support::HttpResponse{200, "application/json", R"({"ok":true})"};
            return test_support::HttpResponse{peer.toInt(), "text/plain", "no"};
        });
        QString base = peer == "panel" || peer == "wrong" ? xtream.baseUrl() : other.baseUrl();
        if (peer == "down")
            base = test_support::TestHttpServer().baseUrl();
        const QString password = peer == "wrong" ? "not-it" : XtreamPanel::kPassword;
        const QString url =
            base + "/get.php?username=alice&password=" + QUrl::toPercentEncoding(password) +
            "&type=m3u_plus";

        const auto answer = await(m_app->playlistFlow->checkLogin(url));
        QTEST(answer.accepted, "accepted");
        QTEST(answer.problem, "problem");
        QCOMPARE(answer.offset.has_value(), peer == "panel");

        QTEST(await(m_app->playlistFlow->checkIsXtreme(context(), url)), "panel");
        const PlaylistSession session = appGlobals().session();
        QCOMPARE(session.signInProblem, session.isM3uPlaylist ? LoadProblem::none : answer.problem);
    }

    // A panel that is down, for a playlist whose store holds a downloaded playlist file only,
    // is tried as that file: the stored file is what there is to show.
    void anUnreachableAddressWithAStoredFileStaysAFile() {
        m_app->storage->saveStringData("saved-m3u-data", "#EXTM3U\n");
        const QString url = test_support::TestHttpServer().baseUrl() +
                            "/get.php?username=alice&password=pw&type=m3u_plus";
        QVERIFY(!await(m_app->playlistFlow->checkIsXtreme(context(), url)));
        QVERIFY(appGlobals().session().isM3uPlaylist);
        m_app->storage->saveStringData("saved-channels", "[]");
        QVERIFY(await(m_app->playlistFlow->checkIsXtreme(context(), url)));
        QCOMPARE(appGlobals().session().signInProblem, LoadProblem::unreachable);
    }

    // A playlist store that cannot be used: the user is told which file and why, the playlist
    // loads all the same and what it remembers is kept in memory; the file is left alone.
    void unusablePlaylistStoreIsToldAndTheSelectionGoesOn_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a database") << "text"
                                        << "not a valid store";
        QTest::newRow("half a database") << "truncated"
                                         << "not a valid store";
        QTest::newRow("a folder") << "folder"
                                  << "not a regular file";
    }
    void unusablePlaylistStoreIsToldAndTheSelectionGoesOn() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString file = m_app->dir.filePath(KeyValueStore::fileName("tam-5"));
        QByteArray before;
        if (kind == "folder") {
            QVERIFY(QDir().mkpath(file));
        } else {
            QByteArray bytes(5000, 'x');
            if (kind == "truncated") {
                // A used store cut off after its first page.
                QTemporaryDir elsewhere;
                QString error;
                auto store = KeyValueStore::open(elsewhere.path(), "tam-5", &error);
                QVERIFY2(store, qPrintable(error));
                store->setValue("big", QString(40000, 'b'));
                store.reset();
                QFile whole(elsewhere.filePath(KeyValueStore::fileName("tam-5")));
                QVERIFY(whole.open(QIODevice::ReadOnly));
                bytes = whole.readAll().left(5000);
            }
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.write(bytes);
            f.seek(0);
            before = f.readAll();
        }
        M3uHost host;
        m_app->playLists->updatePlayLists({playlist("5", host.url("/playlist.m3u"))});
        m_app->playLists->selectPlayList(context(), "5", false);
        QTRY_COMPARE(m_published.last().status, PlayListProcessStatus::SELECTED);

        const QList<DialogSpec> open = DialogService::instance().dialogs();
        QCOMPARE(open.size(), 1);
        const QString message = open.first().properties.value("message").toString();
        QVERIFY2(message.contains(file), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY2(message.contains("kept only until Velmora closes"), qPrintable(message));

        QTRY_COMPARE_WITH_TIMEOUT(m_app->content->state().status, ContentProcessStatus::LOADED,
                                  10000);
        QVERIFY(!m_app->content->state().channels.isEmpty());
        QVERIFY(m_app->storage->isDataStoreInMemory());
        m_app->storage->saveStringData("favorite-channels", "1");
        QCOMPARE(m_app->storage->getStringData("favorite-channels"), QString("1"));
        m_app->storage->flush();
        if (kind == "folder") {
            QVERIFY(QFileInfo(file).isDir());
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), before);
        }
    }

    // An asked id goes before the recent one, and an id that is not in the list gives way to the
    // first playlist. An empty text means that there is no such id.
    void choiceOfPlaylist_data() {
        QTest::addColumn<QString>("recent");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("asked id") << ""
                                  << "b"
                                  << "b";
        QTest::newRow("recent id") << "b"
                                   << ""
                                   << "b";
        QTest::newRow("stale id falls back to the first") << ""
                                                          << "gone"
                                                          << "a";
        QTest::newRow("stale recent id") << "gone"
                                         << ""
                                         << "a";
    }
    void choiceOfPlaylist() {
        QFETCH(QString, recent);
        QFETCH(QString, asked);
        // Closed ports: detection fails fast and the selection still completes.
        QString dead;
        {
            // The server lives only inside this block. It supplies a local address on which
            // nothing listens once the block has ended.
            test_support::TestHttpServer gone;
            dead = gone.baseUrl();
        }
        m_app->storage->saveCoreData("recent-playlist-id", recent);
        m_app->playLists->updatePlayLists(
            {playlist("a", dead + "/a.m3u"), playlist("b", dead + "/b.m3u")});
        await(m_app->playlistFlow->select(context(), asked, false));
        // The selection stores the playlist it really took, so a stale "gone" is replaced by "a".
        QTEST(m_app->storage->getCoreData("recent-playlist-id"), "chosen");
        // The playlist's store is opened even when its address cannot be reached.
        QVERIFY(m_app->storage->hasDataStore());
    }

    void emptyListStopsTheSelection() {
        m_app->storage->saveCoreData("recent-playlist-id", "x");
        test_support::awaitSkippingWaits(m_clock,
                                         m_app->playlistFlow->select(context(), QString(), true));
        QCOMPARE(m_app->storage->getCoreData("recent-playlist-id"), QString("x"));
        QCOMPARE(m_app->content->state().status, ContentProcessStatus::INIT);
        QVERIFY(!m_app->playlistFlow->getCurrentPlaylst(context()));
    }
};

// Creates a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestPlaylistSelection)
#include "tst_playlist_selection.moc"
