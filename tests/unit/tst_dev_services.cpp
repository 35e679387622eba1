// The dev services program, started as it is for `make run`: the device service with the
// program's own scrambler, its web page, the demo panel read through the program's content
// client, the M3U playlist through the program's loader, the TMDB stand-in and media.

#include "models/episod_model.h"
#include "models/m3u_parser.h"
#include "models/season_model.h"
#include "repositories/content_repository.h"
#include "repositories/data_encode_repository.h"
#include "repositories/storage_repository.h"
#include "shared/app_globals.h"
#include "shared/app_settings.h"
#include "shared/config_file.h"
#include "support/child_process.h"
#include "support/test_support.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#ifndef DEV_SERVICES_BINARY
#error "DEV_SERVICES_BINARY must name the dev services program"
#endif

using test_support::await;

namespace {

// One finished HTTP exchange, detached from the QNetworkReply it came from. A status of 0 means
// that no HTTP answer arrived, for example after a timeout. object() yields an empty object when
// the body is not JSON or is not an object, so a missing field then reads as its default value.
struct Reply {
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    QHash<QByteArray, QByteArray> headers; // lower-case names
    QJsonObject object() const { return QJsonDocument::fromJson(body).object(); }
};

// The program with its address lines read; stopped politely when it goes.
class ServicesProcess {
public:
    bool start(const QString& dataDir, const QStringList& extraArgs = {},
               const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        test_support::endWithTest(m_process);
        m_process.start(DEV_SERVICES_BINARY,
                        QStringList{"--port", "0", "--data-dir", dataDir} + extraArgs);
        if (!m_process.waitForStarted(10000))
            return false;
        QElapsedTimer timer;
        timer.start();
        QByteArray out;
        while (!addresses.contains("web") && timer.elapsed() < 20000) {
            m_process.waitForReadyRead(200);
            out += m_process.readAllStandardOutput();
            for (const QByteArray& line : out.split('\n')) {
                const qsizetype colon = line.indexOf(": ");
                if (colon > 0)
                    addresses.insert(QString::fromUtf8(line.left(colon)),
                                     QString::fromUtf8(line.mid(colon + 2)));
            }
        }
        return addresses.contains("web");
    }
    // SIGTERM, as a person's Ctrl+C or `make run` ending; the exit code.
    int stop() {
        if (m_process.state() == QProcess::NotRunning)
            return m_process.exitCode();
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished();
            return -1;
        }
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }
    ~ServicesProcess() { stop(); }

    // Address by label, as printed: "device" and "panel" end in a slash, the others do not.
    // Callers append paths with that in mind.
    QHash<QString, QString> addresses;

private:
    QProcess m_process;
};

// Processes whose command line mentions `text` (ffmpeg writes into the data folder).
int processesMentioning(const QString& text) {
    int n = 0;
    QDirIterator it("/proc", QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        QFile cmdline(it.next() + "/cmdline");
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(text.toUtf8()))
            ++n;
    }
    return n;
}

// Device ids travel as Base64 of their UTF-8 bytes, inside the payload that is then scrambled as a
// whole.
QString base64(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toBase64());
}

} // namespace

class TestDevServices : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir so that it is destroyed first: the program has ended before its data
    // folder is removed.
    ServicesProcess m_services;
    QNetworkAccessManager m_network;
    // Uses the default scrambler settings, which have to be the ones the service runs with.
    // addressesAndConfiguration checks that the written configuration holds the same.
    DataEncodeRepository m_encoder{ScramblerSettings::defaults()};
    QString m_base; // http://127.0.0.1:PORT

    // Sends one request and blocks in a local event loop until it has finished, so that tests read
    // as plain sequences. Every HTTP helper of this class ends up here, and error statuses come
    // back as ordinary replies for the tests to compare.
    Reply request(const QByteArray& method, const QString& url, const QByteArray& body = {},
                  const QByteArray& contentType = {},
                  const QList<std::pair<QByteArray, QByteArray>>& headers = {}) {
        QNetworkRequest req{QUrl(url)};
        // Sixty seconds without progress abort the transfer. An abort also emits finished, so the
        // loop below ends and the status reads as 0.
        req.setTransferTimeout(60000);
        // Redirects are handed back as they are. Followed automatically, the 302 of the live
        // channel test and its location header would never be seen.
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
        if (!contentType.isEmpty())
            req.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        for (const auto& [name, value] : headers)
            req.setRawHeader(name, value);
        QNetworkReply* reply = m_network.sendCustomRequest(req, method, body);
        QEventLoop loop;
        // The signal is delivered through the event loop, so connecting after the request was sent
        // cannot miss it.
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        Reply r;
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        r.body = reply->readAll();
        r.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        // Names are lowered so that a lookup such as "content-range" does not depend on the
        // spelling the server uses. If a name comes twice, the later value stays.
        for (const auto& [name, value] : reply->rawHeaderPairs())
            r.headers.insert(name.toLower(), value);
        // The reply is released later by the event loop; all that the tests need has been copied
        // into r by now.
        reply->deleteLater();
        return r;
    }
    // Takes a path on the shared program or a full address. Full ones are needed for addresses
    // found in answers and for the second program that withoutFfmpegMediaIsUnavailable starts.
    Reply get(const QString& pathOrUrl,
              const QList<std::pair<QByteArray, QByteArray>>& headers = {}) {
        const QString url = pathOrUrl.startsWith("http") ? pathOrUrl : m_base + pathOrUrl;
        return request("GET", url, {}, {}, headers);
    }
    // A device service request with the payload scrambled as the program scrambles it.
    Reply api(const QString& path, const QJsonObject& payload) {
        // The payload becomes compact JSON, is scrambled to one text, and travels as the "data"
        // field of an outer JSON object. Only the payload is scrambled, not the outer object. If
        // encoding fails, an empty text is sent.
        const auto data = m_encoder.customEncode(
            QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact)));
        // The device address ends in "/api/", so `path` must have no leading slash: "playlists"
        // becomes /api/playlists.
        return request("POST", m_services.addresses["device"] + path,
                       QJsonDocument(QJsonObject{{"data", data.value_or(QString())}}).toJson(),
                       "application/json");
    }
    // The unscrambled registration answer.
    QJsonObject authenticate(const QString& deviceId) {
        const Reply r = api(
            "authenticate",
            {{"app_device_id", base64(deviceId)}, {"app_type", "Windows"}, {"version", "0.1.0"}});
        if (r.status != 200)
            return {};
        // Only the registration answer is unscrambled here; the tests read the answers of the
        // playlist and PIN requests as plain JSON.
        const JsonDocument decoded = m_encoder.customDecode(r.object().value("data").toString());
        if (!decoded.isObject())
            return {};
        // The decoder yields a simdjson document, so it is written out as text and parsed again to
        // give the tests the same Qt JSON types as elsewhere.
        return QJsonDocument::fromJson(QByteArray::fromStdString(simdjson::minify(decoded.root())))
            .object();
    }
    // The id decides what the request does: empty adds a playlist, "0" changes the demo panel
    // entry, and another number changes the entry with that id. The device id and the MAC must
    // belong to the same device.
    QJsonObject playlistPayload(const QString& deviceId, const QString& mac, const QString& id,
                                const QString& name, const QString& url) {
        return {{"app_device_id", base64(deviceId)},
                {"playlist_id", id},
                {"playlist_name", name},
                {"playlist_url", url},
                {"playlist_type", "general"},
                {"app_type", "Windows"},
                {"version", "0.1.0"},
                {"mac_address", mac}};
    }
    // Posts to the web page the way a browser form does. Names and values are percent-encoded as
    // UTF-8, so a "&", "=" or "<" in a value cannot split or alter the fields: the key "mac" with
    // "02:00" is sent as mac=02%3A00.
    Reply form(const QList<std::pair<QString, QString>>& fields) {
        QByteArray body;
        for (const auto& [name, value] : fields)
            body += (body.isEmpty() ? "" : "&") + QUrl::toPercentEncoding(name) + '=' +
                    QUrl::toPercentEncoding(value);
        return request("POST", m_services.addresses["web"], body,
                       "application/x-www-form-urlencoded");
    }
    // The order of the answer is kept, so comparing the list also checks the positions.
    static QStringList playlistNames(const QJsonObject& answer) {
        QStringList names;
        for (const QJsonValue& p : answer.value("urls").toArray())
            names << p.toObject().value("name").toString();
        return names;
    }

private slots:
    // Runs before the tests; if a check fails here, none of them are run.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_services.start(m_dir.filePath("data"),
                                 {"--write-config", m_dir.filePath("player.env")}));
        m_base = m_services.addresses["panel"];
        m_base.chop(1);
        QVERIFY(m_base.startsWith("http://127.0.0.1:"));
    }

    void cleanupTestCase() {
        // SIGTERM ends the program cleanly, and its ffmpeg children with it.
        QCOMPARE(m_services.stop(), 0);
        // Child processes may need a moment longer than the program, so the count is tried again
        // for up to five seconds. The program's own command line holds this folder too, so 0 also
        // shows that it is gone.
        QTRY_COMPARE_WITH_TIMEOUT(processesMentioning(m_dir.filePath("data")), 0, 5000);
    }

    void addressesAndConfiguration() {
        const QHash<QString, QString> expected{
            {"device", m_base + "/api/"},
            {"panel", m_base + "/"},
            {"xtream", m_base + "/get.php?username=demo&password=demo&type=m3u_plus"},
            {"m3u", m_base + "/demo.m3u"},
            {"tmdb", m_base + "/tmdb"},
            {"tmdb-image", m_base + "/tmdb-image"},
            {"web", m_base + "/devices"}};
        QCOMPARE(m_services.addresses, expected);

        QString error;
        const auto values = config_file::load(m_dir.filePath("player.env"), &error);
        QVERIFY2(values, qPrintable(error));
        QCOMPARE(values->value("API_URL"), m_base + "/api/");
        QCOMPARE(values->value("TMDB_API_URL"), m_base + "/tmdb");
        QCOMPARE(values->value("TMDB_IMAGE_URL"), m_base + "/tmdb-image");
        QCOMPARE(values->value("WEBSITE_URL"), m_base + "/devices");
        QVERIFY(!values->value("TMDB_KEY").isEmpty());
        QStringList warnings;
        QCOMPARE(ScramblerSettings::fromValues(*values, &warnings), ScramblerSettings::defaults());
        QVERIFY(warnings.isEmpty());
    }

    void registrationGivesAStableIdentityAndTheDemoPlaylists() {
        // The letters outside ASCII check that the id survives UTF-8, Base64 and scrambling, and
        // is recognised when it comes again.
        const QJsonObject first = authenticate(QStringLiteral("gerät-ü-1"));
        QVERIFY(!first.isEmpty());
        QVERIFY(QRegularExpression("^[0-9]{6}$")
                    .match(first.value("device_key").toString())
                    .hasMatch());
        QVERIFY(QRegularExpression("^([0-9a-f]{2}:){5}[0-9a-f]{2}$")
                    .match(first.value("mac_address").toString())
                    .hasMatch());
        QCOMPARE(first.value("windows").toObject().value("version").toString(),
                 QString(VELMORA_VERSION));
        QVERIFY(!first.value("tmdbKey").toString().isEmpty());
        // The default of -1 tells a field that is missing or not a number apart from a real 0. The
        // same is done wherever 0 is the expected value.
        QCOMPARE(first.value("parent_synced").toInt(-1), 0);
        const QJsonArray urls = first.value("urls").toArray();
        QCOMPARE(urls.size(), 2);
        // A new device starts with two playlists: the demo panel, with the fixed id "0", and the
        // plain M3U address, with an id that is not "0".
        const QJsonObject demo = urls[0].toObject();
        QCOMPARE(demo.value("id").toString(), QString("0"));
        QCOMPARE(demo.value("url").toString(),
                 m_base + "/get.php?username=demo&password=demo&type=m3u_plus");
        QCOMPARE(demo.value("is_protected").toInt(-1), 0);
        QCOMPARE(urls[1].toObject().value("url").toString(), m_base + "/demo.m3u");
        QVERIFY(urls[1].toObject().value("id").toString() != "0");

        // A second registration with the same id must change nothing: same key, same MAC, and the
        // playlists with the same ids in the same order.
        const QJsonObject again = authenticate(QStringLiteral("gerät-ü-1"));
        QCOMPARE(again.value("device_key"), first.value("device_key"));
        QCOMPARE(again.value("mac_address"), first.value("mac_address"));
        QCOMPARE(again.value("urls"), first.value("urls"));
        const QJsonObject other = authenticate(QStringLiteral("device-2"));
        QVERIFY(other.value("mac_address") != first.value("mac_address"));
    }

    void pinReportMarksTheDeviceSynced() {
        const QJsonObject device = authenticate("pin-device");
        const QString mac = device.value("mac_address").toString();
        const Reply r = api("parent-control/update", {{"mac_address", mac},
                                                      {"parent_control", "4321"},
                                                      {"app_type", "Windows"},
                                                      {"version", "0.1.0"}});
        QCOMPARE(r.status, 200);
        QCOMPARE(r.object().value("status"), QJsonValue(true));
        // The flag was 0 for a new device in the registration test; reporting a PIN turns it to 1,
        // and registering again shows that it was stored.
        QCOMPARE(authenticate("pin-device").value("parent_synced").toInt(), 1);
        // The MAC alone names the device in this request, so one that no device has is answered
        // with 404.
        QCOMPARE(api("parent-control/update", {{"mac_address", "02:00:00:00:00:00"},
                                               {"parent_control", "1"},
                                               {"app_type", "Windows"},
                                               {"version", "0.1.0"}})
                     .status,
                 404);
    }

    void playlistsAreAddedEditedAndDeleted() {
        const QString id = "playlist-device";
        const QString mac = authenticate(id).value("mac_address").toString();

        // An empty id asks for a new playlist. The name with letters outside ASCII must come back
        // unchanged.
        Reply added = api("playlists", playlistPayload(id, mac, "", "Family Ünïcode",
                                                       "http://example.com/list.m3u"));
        QCOMPARE(added.status, 200);
        const QString newId = added.object().value("id").toString();
        QVERIFY(!newId.isEmpty() && newId != "0");
        QCOMPARE(added.object().value("name").toString(), QString("Family Ünïcode"));
        QCOMPARE(added.object().value("url").toString(), QString("http://example.com/list.m3u"));
        QCOMPARE(added.object().value("is_protected").toInt(-1), 0);

        // Sending the id that the first answer gave changes that entry in place, so the id stays
        // the same.
        Reply edited = api("playlists", playlistPayload(id, mac, newId, "Renamed",
                                                        "https://example.com/other.m3u"));
        QCOMPARE(edited.status, 200);
        QCOMPARE(edited.object().value("id").toString(), newId);
        QCOMPARE(edited.object().value("name").toString(), QString("Renamed"));
        QCOMPARE(api("playlists", playlistPayload(id, mac, "0", "My demo", m_base + "/demo.m3u"))
                     .object()
                     .value("name")
                     .toString(),
                 QString("My demo"));
        // Editing keeps positions: the renamed demo panel stays first, the untouched demo M3U
        // second, and the added playlist last.
        QCOMPARE(playlistNames(authenticate(id)), (QStringList{"My demo", "Demo M3U", "Renamed"}));

        // Refused: an unknown id, an address that is not http(s), another device's MAC.
        QCOMPARE(api("playlists", playlistPayload(id, mac, "99999", "x", "http://h/x")).status,
                 404);
        QCOMPARE(api("playlists", playlistPayload(id, mac, "", "x", "file:///etc/passwd")).status,
                 422);
        // A name of nothing but a space counts as missing and gets the same status as a bad
        // address.
        QCOMPARE(api("playlists", playlistPayload(id, mac, "", " ", "http://h/x")).status, 422);
        const QString otherMac = authenticate("someone-else").value("mac_address").toString();
        // The MAC is that of a registered device, just not of the one whose id is sent, hence 403
        // and not 404.
        QCOMPARE(api("playlists", playlistPayload(id, otherMac, "", "x", "http://h/x")).status,
                 403);

        const auto remove = [&](const QString& playlistId) {
            return api("playlists/delete", {{"app_device_id", base64(id)},
                                            {"app_type", "Windows"},
                                            {"version", "0.1.0"},
                                            {"mac_address", mac},
                                            {"playlist_id", playlistId}});
        };
        // The first deletion reports true and a repeat reports false, because nothing is left to
        // delete. An id that is not a number is treated like one that does not exist.
        QCOMPARE(remove(newId).object().value("status"), QJsonValue(true));
        QCOMPARE(remove(newId).object().value("status"), QJsonValue(false));
        QCOMPARE(remove("not-a-number").object().value("status"), QJsonValue(false));
        // The demo panel can be deleted like any other entry. The registration that follows must
        // not bring it back, which leaves "Demo M3U" alone.
        QCOMPARE(remove("0").object().value("status"), QJsonValue(true));
        QCOMPARE(playlistNames(authenticate(id)), QStringList{"Demo M3U"});
    }

    // Each row breaks one layer, from the outside in: method, outer JSON, type of "data",
    // unscrambling, and last the fields of the payload. The later rows have to be correct in all
    // the earlier layers.
    void malformedDeviceRequests_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("GET") << QByteArray("GET") << QByteArray() << 405;
        QTest::newRow("body not JSON") << QByteArray("POST") << QByteArray("data=x") << 400;
        QTest::newRow("data not a text") << QByteArray("POST") << QByteArray("{\"data\":5}") << 400;
        QTest::newRow("data does not unscramble")
            << QByteArray("POST") << QByteArray("{\"data\":\"eyJhIjoxfQ==ab\"}") << 400;
        // Builds a body that unscrambles properly, so the rows using it reach the checks on the
        // device id instead of failing earlier.
        const auto scrambled = [this](const QByteArray& json) {
            return "{\"data\":\"" + m_encoder.customEncode(QString::fromUtf8(json))->toLatin1() +
                   "\"}";
        };
        QTest::newRow("device id not Base64")
            << QByteArray("POST")
            << scrambled("{\"app_device_id\":\"not base64!\",\"app_type\":\"Windows\"}") << 400;
        QTest::newRow("device id missing")
            << QByteArray("POST") << scrambled("{\"app_type\":\"Windows\",\"version\":\"1\"}")
            << 400;
    }
    void malformedDeviceRequests() {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        const Reply r = request(method, m_services.addresses["device"] + "authenticate", body,
                                "application/json");
        QCOMPARE(r.status, status);
        // Refusals carry a JSON body with "status" false, also for the wrong method, so a client
        // can parse each of these answers alike.
        QCOMPARE(r.object().value("status"), QJsonValue(false));
    }

    void webPageManagesPlaylistsWithTheRightKey() {
        const QJsonObject device = authenticate("web-device");
        const QString mac = device.value("mac_address").toString();
        const QString key = device.value("device_key").toString();
        // Picks a key that surely differs from the real one, even if that happens to be "000000".
        const QString wrongKey = key == "000000" ? "000001" : "000000";

        const Reply page = get("/devices");
        QCOMPARE(page.status, 200);
        QVERIFY(page.contentType.startsWith("text/html"));
        QVERIFY(page.body.contains("name=\"mac\""));

        // This text must be escaped in the page but stored as typed; both sides are checked below.
        const QString hostile = "<script>alert(1)</script> & \"quoted\"";
        Reply refused = form({{"mac", mac},
                              {"key", wrongKey},
                              {"action", "add"},
                              {"name", "Nope"},
                              {"url", "http://example.com/a.m3u"}});
        QCOMPARE(refused.status, 403);
        QVERIFY(refused.body.contains("Wrong MAC address or device key."));
        // A valid key with a MAC that is not its own is refused with the same status as a wrong
        // key.
        QCOMPARE(form({{"mac", "02:00:00:00:00:99"}, {"key", key}, {"action", "open"}}).status,
                 403);

        // The MAC is sent in capitals although the service hands it out in lower case, since a
        // person may type it either way.
        Reply added = form({{"mac", mac.toUpper()},
                            {"key", key},
                            {"action", "add"},
                            {"name", hostile},
                            {"url", "http://example.com/a.m3u?x=<b>"}});
        QCOMPARE(added.status, 200);
        QVERIFY(added.body.contains("Playlist added."));
        // The raw text must be absent and the escaped text present: checking only one would also
        // pass if the page left the name out or showed it twice.
        QVERIFY(!added.body.contains("<script>alert"));
        QVERIFY(
            added.body.contains("&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;quoted&quot;"));
        QVERIFY(!added.body.contains("x=<b>"));
        QJsonArray urls = authenticate("web-device").value("urls").toArray();
        // Two demo playlists and the added one. The refused request with the wrong key must not
        // have left an entry, which would make four.
        QCOMPARE(urls.size(), 3);
        const QJsonObject saved = urls.last().toObject();
        // The stored values are unescaped, because escaping belongs to the page alone; the player
        // has to get the name and address exactly as entered.
        QCOMPARE(saved.value("name").toString(), hostile);
        QCOMPARE(saved.value("url").toString(), QString("http://example.com/a.m3u?x=<b>"));
        const QString savedId = saved.value("id").toString();

        // Only the scheme is wrong here. The web form refuses it with 422, as the device service
        // does for a file address.
        QCOMPARE(form({{"mac", mac},
                       {"key", key},
                       {"action", "add"},
                       {"name", "Bad"},
                       {"url", "javascript:alert(1)"}})
                     .status,
                 422);
        Reply edited = form({{"mac", mac},
                             {"key", key},
                             {"action", "edit"},
                             {"id", savedId},
                             {"name", "Edited"},
                             {"url", "http://example.com/b.m3u"},
                             {"protected", "1"}});
        QCOMPARE(edited.status, 200);
        urls = authenticate("web-device").value("urls").toArray();
        QCOMPARE(urls.last().toObject().value("name").toString(), QString("Edited"));
        // "protected" is sent as the form's "1" and comes back from registration as the number 1.
        QCOMPARE(urls.last().toObject().value("is_protected").toInt(), 1);

        QCOMPARE(
            form({{"mac", mac}, {"key", wrongKey}, {"action", "delete"}, {"id", savedId}}).status,
            403);
        // The status alone would not show that the refused deletion left the playlist in place, so
        // the list is read again.
        QCOMPARE(authenticate("web-device").value("urls").toArray().size(), 3);
        QCOMPARE(form({{"mac", mac}, {"key", key}, {"action", "delete"}, {"id", savedId}}).status,
                 200);
        QCOMPARE(authenticate("web-device").value("urls").toArray().size(), 2);
    }

    void panelSignIn() {
        // Comparing the whole object checks that a failed sign-in reveals nothing beyond auth 0,
        // such as server details.
        QCOMPARE(get("/player_api.php?username=demo&password=wrong").object(),
                 QJsonDocument::fromJson("{\"user_info\":{\"auth\":0}}").object());
        const QJsonObject answer = get("/player_api.php?username=demo&password=demo").object();
        QCOMPARE(answer.value("user_info").toObject().value("auth").toInt(), 1);
        const QJsonObject server = answer.value("server_info").toObject();
        const QDateTime local =
            QDateTime::fromString(server.value("time_now").toString(), "yyyy-MM-dd HH:mm:ss");
        QVERIFY(local.isValid());
        QVERIFY(server.value("timestamp_now").isDouble());
        QCOMPARE(server.value("port").toString(), m_base.section(':', -1));
        // A plain M3U address is tried as a panel first; that must fail.
        QCOMPARE(get("/demo.m3u/player_api.php?username=&password=").status, 404);
    }

    // The program's own content client reads every list, the guide and the details.
    void panelThroughTheContentClient() {
        test_support::TempDataDir dir;
        const auto storage = dir.openStorage();
        QVERIFY(await(storage->initDataStroage("1")));
        PlaylistSession session;
        session.xtreamLoginUrl = m_base + "/player_api.php?username=demo&password=demo";
        const QJsonObject server = get("/player_api.php?username=demo&password=demo")
                                       .object()
                                       .value("server_info")
                                       .toObject();
        // The server sends its clock both as a timestamp and as local time without a zone. The
        // text is read in the zone of this machine, so the difference shows how far the two clocks
        // lie apart: timestamp 12:00 UTC and text 14:00, read on a machine in UTC, give -7200
        // seconds.
        session.serverTimeOffset =
            server.value("timestamp_now").toInteger() -
            QDateTime::fromString(server.value("time_now").toString(), "yyyy-MM-dd HH:mm:ss")
                .toSecsSinceEpoch();
        ContentRepository content(*storage);
        // The session carries the sign-in address and the clock offset, so both have to be set
        // before the load starts.
        content.startLoad(session);

        QCOMPARE(await(content.getCategories(ContentsType::movie)).size(), 3 + 5);
        QCOMPARE(await(content.getCategories(ContentsType::series)).size(), 3 + 4);

        const CategoryList liveCategories = await(content.getCategories(ContentsType::channel));
        QCOMPARE(liveCategories.size(), 3 + 5);
        // At least one live category must have this text in its title, in capitals or not.
        QVERIFY(std::any_of(liveCategories.begin(), liveCategories.end(),
                            [](const auto& c) { return c->title.toLower().contains("xxx"); }));
        const ContentList movies = await(content.getContents(ContentsType::movie));
        QCOMPARE(movies.size(), 10);
        QCOMPARE(movies[0]->id, QString("201"));
        QCOMPARE(movies[0]->extension, QString("mkv"));
        QCOMPARE(movies[0]->tmdb, QString("9001"));
        QCOMPARE(movies[0]->rating, QString("7.4"));
        QVERIFY(movies[0]->icon.startsWith(m_base + "/images/"));
        const ContentList series = await(content.getContents(ContentsType::series));
        QCOMPARE(series.size(), 5);
        const ChannelList channels = await(content.getChannels());
        QCOMPARE(channels.size(), 10);
        // Half of the ten channels offer catch-up. 101 is used below as one of them, and 102 as
        // one without.
        QCOMPARE(std::count_if(channels.begin(), channels.end(),
                               [](const auto& c) { return c->tvArchived; }),
                 5);

        const auto guide = await(content.getPrograms("101"));
        QVERIFY(guide && !guide->programs.isEmpty());
        QVERIFY(guide->currentProgram);
        const auto archive = await(content.getPrograms("101", true));
        // 3 * 24 - 1 = 71 is a lower bound, so a longer archive passes as well.
        QVERIFY(archive && archive->programs.size() >= 3 * 24 - 1);
        QVERIFY(std::all_of(archive->programs.begin(), archive->programs.end(),
                            [](const auto& p) { return p->hasArchive; }));
        const auto noArchive = await(content.getPrograms("102", true));
        // For a channel without archive the client still returns a guide object: its list is
        // empty, but the current programme is set. Code that uses it cannot take an empty list to
        // mean that nothing is on.
        QVERIFY(noArchive && noArchive->programs.isEmpty() && noArchive->currentProgram);

        const JsonDocument movie = await(content.getDetails(ContentsType::movie, "201"));
        QVERIFY(movie.isObject());
        // The view points into the memory of `movie`, so it may be used only while that document
        // lives. A missing key anywhere on the path comes out as an error code other than SUCCESS.
        std::string_view duration;
        QCOMPARE(movie.root()["info"]["duration"].get_string().get(duration), simdjson::SUCCESS);
        QVERIFY(duration.find(':') != std::string_view::npos);
        std::string_view codec;
        QCOMPARE(movie.root()["info"]["video"]["codec_name"].get_string().get(codec),
                 simdjson::SUCCESS);

        // Series details: seasons and episodes keyed by season number build the records.
        const JsonDocument details = await(content.getDetails(ContentsType::series, "301"));
        simdjson::dom::array seasons;
        QCOMPARE(details.root()["seasons"].get_array().get(seasons), simdjson::SUCCESS);
        QCOMPARE(seasons.size(), size_t(2));
        for (simdjson::dom::element season : seasons)
            QCOMPARE(SeasonModel::fromJson(JsonMap(season.get_object().value()))->title.left(7),
                     QString("Season "));
        simdjson::dom::object episodes;
        QCOMPARE(details.root()["episodes"].get_object().get(episodes), simdjson::SUCCESS);
        int count = 0;
        // "episodes" is an object with the season number as key and a list as value, unlike
        // "seasons", which is an array. Walking its pairs reaches the episodes of all seasons.
        for (auto [seasonKey, list] : episodes) {
            simdjson::dom::array ofSeason;
            QCOMPARE(list.get_array().get(ofSeason), simdjson::SUCCESS);
            for (simdjson::dom::element e : ofSeason) {
                const auto episode = EpisodModel::fromJson(JsonMap(e.get_object().value()));
                // The season inside each episode must agree with the key it is filed under. The
                // key is a view with no closing zero, so its length is passed along.
                QCOMPARE(episode->season, QString::fromUtf8(seasonKey.data(), seasonKey.size()));
                QVERIFY(!episode->extension.isEmpty());
                ++count;
            }
        }
        QCOMPARE(count, 5);
    }

    void tmdbThroughTheContentClient() {
        test_support::TempDataDir dir;
        const auto storage = dir.openStorage();
        ContentRepository content(*storage);
        appSettings().tmdbApiUrl = m_services.addresses["tmdb"];
        appSettings().tmdbImageUrl = m_services.addresses["tmdb-image"];
        appGlobals().device.tmdbKey = authenticate("tmdb-device").value("tmdbKey").toString();

        const auto cast = await(content.getCasts("9001"));
        QCOMPARE(cast.size(), 3);
        QCOMPARE(cast[0]->name, QString("Ada Marsh"));
        QCOMPARE(cast[0]->icon,
                 m_services.addresses["tmdb-image"] + "/t/p/w220_and_h330_face/person-5001.png");
        const Reply photo = get(cast[0]->icon);
        QCOMPARE(photo.status, 200);
        // Data that is not a picture gives a null image with width 0, so this needs a body that
        // really decodes.
        QVERIFY(QImage::fromData(photo.body).width() > 0);

        // Follows the link back: the films of the first cast member must begin with 9001, the film
        // whose cast was asked for.
        const auto movies = await(content.getMoviesOfCast(cast[0]->id));
        QCOMPARE(movies.size(), 3);
        QCOMPARE(movies[0]->id, QString("9001"));
        QVERIFY(!movies[0]->releaseDate.isEmpty() && !movies[0]->overview.isEmpty());
        QCOMPARE(get(movies[0]->icon).status, 200);

        QVERIFY(await(content.getCasts("")).isEmpty()); // a movie without TMDB id
        QCOMPARE(get("/tmdb/3/tv/9101/credits?api_key=" + appGlobals().device.tmdbKey).status, 200);
        appGlobals().device.tmdbKey = "wrong";
        QVERIFY(await(content.getCasts("9001")).isEmpty());
    }

    void m3uThroughTheProgramsLoader() {
        QCOMPARE(get("/get.php?username=demo&password=wrong&type=m3u_plus").status, 403);
        // The playlist made by the panel and the plain M3U file must give the same contents, and
        // in the same numbers as the panel test gets through the content client.
        for (const QString& address :
             {m_services.addresses["xtream"], m_services.addresses["m3u"]}) {
            const Reply r = get(address);
            QCOMPARE(r.status, 200);
            const ContentLists lists = parseM3uText(r.body, {});
            QCOMPARE(lists.channels.size(), 10);
            QCOMPARE(lists.movies.size(), 10);
            QCOMPARE(lists.series.size(), 5);
            QCOMPARE(lists.channelCategories.size(), 3 + 5);
            QCOMPARE(lists.movieCategories.size(), 3 + 5);
            QCOMPARE(lists.seriesCategories.size(), 3 + 4);
            for (const auto& s : lists.series) {
                QCOMPARE(s->seasons.size(), 2);
                QVERIFY(s->episods.size() >= 4);
            }
            // Taken from an M3U, a series has a text as its id, not a panel number such as 301.
            QCOMPARE(lists.series[0]->id, QString("PixelStreet"));
            // The check stops at the dot, so the extension of the live address is left open; for
            // the film below it is part of the check.
            QVERIFY(lists.channels[0]->m3uUrl.startsWith(m_base + "/live/demo/demo/101."));
            QVERIFY(lists.movies[0]->m3uUrl.startsWith(m_base + "/movie/demo/demo/201.mkv"));
        }
    }

    void picturesOfThePanel() {
        const Reply logo = get("/images/channel-101.png");
        QCOMPARE(logo.status, 200);
        QCOMPARE(logo.contentType, QByteArray("image/png"));
        QCOMPARE(QImage::fromData(logo.body).size(), QSize(256, 256));
        // The same kind of picture is also served below a size folder, as in /images/w1280/.
        QCOMPARE(get("/images/w1280/backdrop-201.png").status, 200);
        QCOMPARE(get("/images/movie-999.png").status, 404);
        // A path that climbs out of the picture folder must not deliver a file of the data folder.
        QCOMPARE(get("/images/../devices.db").status, 404);
    }

    // Refusals are checked without skipping when ffmpeg is missing, so the service has to give
    // them before it needs to make any media. A wrong password gives 403, something that does not
    // exist 404, and a value that cannot be read 400.
    void streamsRefuseWrongAddresses_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("wrong password") << "/movie/demo/wrong/201.mkv" << 403;
        // Film 201 exists, but as mkv. The extension is part of the address, so another one does
        // not find it.
        QTest::newRow("wrong extension") << "/movie/demo/demo/201.mp4" << 404;
        QTest::newRow("unknown movie") << "/movie/demo/demo/999.mkv" << 404;
        QTest::newRow("episode with the wrong extension") << "/series/demo/demo/30111.mp4" << 404;
        QTest::newRow("catch-up of a channel without archive")
            << "/streaming/timeshift.php?username=demo&password=demo&stream=102&start=2024-05-01:"
               "20-00&duration=60"
            << 404;
        // Channel 101 does have an archive, so the start time is the only thing wrong here, and
        // that is told apart by 400.
        QTest::newRow("catch-up with a malformed start")
            << "/streaming/timeshift.php?username=demo&password=demo&stream=101&start=yesterday&"
               "duration=60"
            << 400;
        // Catch-up also has an address form with everything in the path: user, password, duration,
        // start and channel.
        QTest::newRow("catch-up, wrong password")
            << "/timeshift/demo/x/60/2024-05-01:20-00/101.ts" << 403;
        // No test starts channel 104. Asking for a segment must not start it either, so there is
        // nothing to serve.
        QTest::newRow("segment of a stream not running")
            << "/live/demo/demo/104/seg00001.ts" << 404;
    }
    void streamsRefuseWrongAddresses() {
        QFETCH(QString, path);
        QFETCH(int, status);
        QCOMPARE(get(path).status, status);
    }

    void movieIsServedWithRanges() {
        if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
            QSKIP("ffmpeg is not installed; the services cannot make media");
        // Both ends of a range count, so 100-1099 is 1099 - 100 + 1 = 1000 bytes.
        const Reply part = get("/movie/demo/demo/201.mkv", {{"Range", "bytes=100-1099"}});
        QCOMPARE(part.status, 206);
        QCOMPARE(part.contentType, QByteArray("video/x-matroska"));
        QCOMPARE(part.body.size(), 1000);
        // The full size is what follows the slash in "bytes 100-1099/SIZE". It is unknown
        // beforehand and is checked below against the length of the whole file.
        const QString total =
            QString::fromLatin1(part.headers.value("content-range")).section('/', -1);
        QCOMPARE(QString::fromLatin1(part.headers.value("content-range")),
                 "bytes 100-1099/" + total);
        const Reply whole = get("/movie/demo/demo/201.mkv");
        QCOMPARE(whole.status, 200);
        QCOMPARE(QString::number(whole.body.size()), total);
        // The part must equal the same stretch of the whole, which also shows that the film is not
        // made anew with other bytes for the second request.
        QCOMPARE(whole.body.mid(100, 1000), part.body);
        // A range with no start means the last bytes, here the final ten.
        QCOMPARE(get("/movie/demo/demo/201.mkv", {{"Range", "bytes=-10"}}).body,
                 whole.body.right(10));
        // A start beyond the end of the file cannot be met and gets 416 instead of an empty part.
        QCOMPARE(get("/movie/demo/demo/201.mkv", {{"Range", "bytes=999999999-"}}).status, 416);

        // Two audio and two subtitle tracks, in English and German.
        const QString ffprobe = QStandardPaths::findExecutable("ffprobe");
        // Without ffprobe only the track check is dropped. It returns instead of skipping, because
        // the range checks above have already run and should count as passed.
        if (ffprobe.isEmpty())
            return;
        QProcess probe;
        // Reads the file from the data folder, where the requests above have left it. The csv
        // format without section names prints one line per stream, such as "audio,eng"; the video
        // has no language and gives just "video".
        probe.start(ffprobe,
                    {"-v", "error", "-show_entries", "stream=codec_type:stream_tags=language",
                     "-of", "csv=p=0", m_dir.filePath("data/media/movie-201.mkv")});
        QVERIFY(probe.waitForFinished(20000));
        const QStringList streams =
            QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(streams,
                 (QStringList{"video", "audio,eng", "audio,deu", "subtitle,eng", "subtitle,deu"}));
    }

    void liveChannelIsAnHlsStream() {
        if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
            QSKIP("ffmpeg is not installed; the services cannot make media");
        // The player asks for ID.ts and is sent on to the HLS playlist.
        const Reply redirect = get("/live/demo/demo/103.ts");
        QCOMPARE(redirect.status, 302);
        QCOMPARE(QString::fromLatin1(redirect.headers.value("location")),
                 m_base + "/live/demo/demo/103.m3u8");
        // The first answer must already list a segment, so the request may take until ffmpeg has
        // written one.
        const Reply playlist = get(QString::fromLatin1(redirect.headers.value("location")));
        QCOMPARE(playlist.status, 200);
        QCOMPARE(playlist.contentType, QByteArray("application/vnd.apple.mpegurl"));
        QVERIFY(playlist.body.startsWith("#EXTM3U"));
        // Multiline mode lets ^ and $ match at each line, so the first segment line is found among
        // the tags. The name is relative to the playlist's address, which is why /live/demo/demo/
        // is put before it below.
        const QRegularExpressionMatch segment =
            QRegularExpression("^(103/seg[0-9]{5}\\.ts)$", QRegularExpression::MultilineOption)
                .match(QString::fromLatin1(playlist.body));
        QVERIFY2(segment.hasMatch(), playlist.body.constData());
        const Reply ts = get("/live/demo/demo/" + segment.captured(1));
        QCOMPARE(ts.status, 200);
        QCOMPARE(ts.contentType, QByteArray("video/mp2t"));
        QVERIFY(ts.body.size() > 1000 && ts.body.at(0) == 0x47); // MPEG-TS sync byte
        // Three requests for the channel must share one ffmpeg. The longer path matters: the
        // services program itself is started with the data folder, but not with this folder below
        // it.
        QCOMPARE(processesMentioning(m_dir.filePath("data/media/live/103")), 1);
    }

    void withoutFfmpegMediaIsUnavailable() {
        QTemporaryDir dir;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The folder is never created, so a search of PATH finds no ffmpeg even on a machine that
        // has it.
        env.insert("PATH", dir.filePath("empty"));
        // A second program beside the shared one, with its own port and data folder. It is
        // declared after `dir`, so it ends before that folder is removed.
        ServicesProcess services;
        QVERIFY(services.start(dir.filePath("data"), {}, env));
        // This address keeps its closing slash, unlike m_base, so the paths below begin without
        // one.
        const QString base = services.addresses["panel"];
        const Reply movie = get(base + "movie/demo/demo/202.mp4");
        QCOMPARE(movie.status, 503);
        // The body has to name ffmpeg, so that whoever sees the 503 learns what is lacking.
        QVERIFY(movie.body.contains("ffmpeg"));
        QCOMPARE(get(base + "live/demo/demo/101.m3u8").status, 503);
        // Lists need no media, so the panel must go on answering them without ffmpeg.
        QCOMPARE(
            get(base + "player_api.php?username=demo&password=demo&action=get_vod_streams").status,
            200);
        QCOMPARE(services.stop(), 0);
    }
};

// Runs the tests with a core application and no display. Decoding pictures with QImage works
// without a GUI application.
QTEST_GUILESS_MAIN(TestDevServices)
#include "tst_dev_services.moc"
