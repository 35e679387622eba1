/*
 * Sends real HTTP requests to the fake servers that other tests rely on, and checks their faults,
 * answers and request records. fetch() sends one request and spins a local event loop until the
 * answer ends, enough bytes have come or the watch runs out, then returns what it saw as an
 * Outcome. at() picks a single value out of a JSON body by path. Each test makes its own server,
 * so its request counts start at zero and can be compared exactly, while the client is shared by
 * the whole class.
 */
#include "support/fake_peers.h"
#include "support/test_http_server.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using test_support::Fault;
using test_support::HttpRequest;
using test_support::HttpResponse;
using test_support::M3uHost;
using test_support::TestHttpServer;
using test_support::TmdbStub;
using test_support::XtreamPanel;

// Lets Fault be stored in a QVariant, which is how addColumn() and QFETCH carry row values. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(test_support::Fault)

namespace {

// Typed as qint64 so that products such as 20 * kMiB have the type of the byte columns.
constexpr qint64 kMiB = 1024 * 1024;

// The defaults describe an answer that never began: status 0, no type and length -1, just what the
// "never answer" row expects. The byte count covers the whole answer while the body keeps only its
// start, so a 20 MiB answer isn't held in memory.
struct Outcome {
    bool finished = false; // ended by itself before the watch ran out
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray contentType;
    qint64 contentLength = -1;
    QByteArray body; // the first 64 KiB
    qint64 bytes = 0;
    // Counts reads that brought data, which tells a steady trickle from one burst with the same
    // total.
    int reads = 0;
};

// Reads an answer as it arrives; gives up after watchMs, or once abortAfter bytes came.
Outcome fetch(QNetworkAccessManager& client, const QNetworkRequest& request, int watchMs = 5000,
              qint64 abortAfter = -1) {
    Outcome out;
    std::unique_ptr<QNetworkReply> reply(client.get(request));
    QEventLoop loop;
    // Called for each readyRead and once more after the end, since the last bytes may still be
    // waiting then.
    auto take = [&] {
        if (!reply->isOpen())
            return; // a time-out closed it
        const QByteArray data = reply->readAll();
        if (data.isEmpty())
            return;
        ++out.reads;
        out.bytes += data.size();
        // Adds only what still fits: with 60 KiB held and 10 KiB arriving, 4 KiB are kept while
        // the byte count grows by 10 KiB. Once the body is full, left(0) adds nothing.
        out.body += data.left(64 * 1024 - out.body.size());
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        take();
        // Checked after the read, so the count may pass the limit by up to one piece. A negative
        // limit switches this off.
        if (abortAfter >= 0 && out.bytes >= abortAfter)
            loop.quit();
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, [&] {
        out.finished = true;
        loop.quit();
    });
    // With the loop as context, the timer dies with it and can't fire after an early return.
    QTimer::singleShot(watchMs, &loop, &QEventLoop::quit);
    loop.exec();
    // abort() below emits finished, which would mark a cut-off answer as ended by itself. Cutting
    // the connections first keeps that flag false.
    reply->disconnect(&loop);
    if (out.finished)
        take();
    // Must be read before the abort, which would turn the error of a healthy but unfinished answer
    // from NoError into OperationCanceledError.
    out.error = reply->error();
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.contentType = reply->rawHeader("Content-Type");
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // An absent header converts to 0, which would look like a declared empty body, so it is
    // reported as -1.
    out.contentLength = length.isValid() ? length.toLongLong() : -1;
    if (!out.finished)
        reply->abort();
    return out;
}

Outcome fetch(QNetworkAccessManager& client, const QString& url) {
    // The text counts as already encoded: "%26" stays part of a value, while a bare '&' separates
    // parameters. The sign-in rows depend on this difference.
    return fetch(client, QNetworkRequest(QUrl::fromEncoded(url.toUtf8())));
}

// "a/0/b" walks objects by key and arrays by index; a missing step gives undefined.
QJsonValue at(const QByteArray& body, const QString& path) {
    // A body that isn't JSON gives an empty object here, so a path into it ends as undefined and
    // the comparison fails without a crash.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    QJsonValue value =
        document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    for (const QString& step : path.split('/', Qt::SkipEmptyParts)) {
        // The value decides how a step is read, not the step: in "episodes/2/0/id" the "2" is an
        // object key and the "0" an array index.
        if (value.isArray())
            value = value.toArray().at(step.toInt());
        else
            value = value.toObject().value(step);
    }
    return value;
}

// Forty entries make about 1.3 KB. That is below the 2 KiB piece of the steady drip, yet far more
// than the slow drip can send during its watch. The Cyrillic names make the byte count differ from
// the character count.
QByteArray sampleBody() {
    QJsonArray items;
    for (int i = 1; i <= 40; ++i)
        items.append(QJsonObject{{"num", i}, {"name", QStringLiteral("Канал %1").arg(i)}});
    return QJsonDocument(items).toJson(QJsonDocument::Compact);
}

// Joins the parts as they are. The caller must percent-encode the password, and some sign-in rows
// leave that out on purpose.
QString signInQuery(const QByteArray& user, const QByteArray& password) {
    return QString::fromLatin1("/player_api.php?username=" + user + "&password=" + password);
}

} // namespace

class TestFakePeers : public QObject {
    Q_OBJECT

    QNetworkAccessManager m_client;

private slots:
    // The columns from the time-out to the byte limit steer the client, and the rest is what it
    // must see. The byte count is a range because for some faults timing decides how much arrives.
    void faultsAsTheClientSeesThem_data() {
        QTest::addColumn<Fault>("fault");
        // Zero switches the client's own time-out off.
        QTest::addColumn<int>("transferTimeoutMs");
        QTest::addColumn<int>("watchMs");
        QTest::addColumn<qint64>("abortAfter");
        QTest::addColumn<bool>("finishes");
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<qint64>("contentLength");
        QTest::addColumn<qint64>("minBytes");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<QByteArray>("bodyStart");

        const QByteArray full = sampleBody();
        // Qt Test checks at run time that each value has exactly its column's type, hence the
        // qint64 casts and the LL suffixes in the rows.
        const qint64 size = full.size();
        const QByteArray page = "<html><body><h1>500 Internal Server Error</h1></body></html>";
        const QByteArray object = R"({"user_info":{"auth":0}})";
        const qint64 huge = TestHttpServer::kOversizeBytes;

        // The baseline: the handler's answer unchanged, against which the fault rows can be read.
        QTest::newRow("none") << Fault::None << 0 << 5000 << -1LL << true << QNetworkReply::NoError
                              << 200 << QByteArray("application/json") << size << size << size
                              << full;
        QTest::newRow("status 500")
            << Fault::Status500 << 0 << 5000 << -1LL << true << QNetworkReply::InternalServerError
            << 500 << QByteArray("text/html") << qint64(page.size()) << qint64(page.size())
            << qint64(page.size()) << page;
        // Only the client's own time-out ends it.
        QTest::newRow("never answer") << Fault::NeverAnswer << 500 << 5000 << -1LL << true
                                      << QNetworkReply::OperationCanceledError << 0 << QByteArray()
                                      << -1LL << 0LL << 0LL << QByteArray();
        // A byte every 100 ms keeps a 500 ms inactivity time-out quiet for the whole watch.
        QTest::newRow("slow drip")
            << Fault::SlowDrip << 500 << 2000 << -1LL << false << QNetworkReply::NoError << 200
            << QByteArray("application/json") << size << 10LL << 30LL << full.left(10);
        // Pieces of 2 KiB every 100 ms: the sample body comes in the first one.
        QTest::newRow("steady drip")
            << Fault::SteadyDrip << 500 << 5000 << -1LL << true << QNetworkReply::NoError << 200
            << QByteArray("application/json") << size << size << size << full;
        // The header promises the full size but the connection closes after half of it, which the
        // client reports as an error although the status is 200.
        QTest::newRow("truncated")
            << Fault::Truncated << 0 << 5000 << -1LL << true << QNetworkReply::RemoteHostClosedError
            << 200 << QByteArray("application/json") << size << size / 2 << size / 2
            << full.left(size / 2);
        // Only the content type changes; the body is still the same JSON.
        QTest::newRow("text plain")
            << Fault::TextPlain << 0 << 5000 << -1LL << true << QNetworkReply::NoError << 200
            << QByteArray("text/plain; charset=utf-8") << size << size << size << full;
        // Well-formed JSON with status 200 but the wrong top-level type, so only code that looks
        // at the shape will notice.
        QTest::newRow("object instead of array")
            << Fault::ObjectInsteadOfArray << 0 << 5000 << -1LL << true << QNetworkReply::NoError
            << 200 << QByteArray("application/json") << qint64(object.size())
            << qint64(object.size()) << qint64(object.size()) << object;
        // 20 MiB must arrive well within the watch; the rest is never sent.
        QTest::newRow("oversize") << Fault::Oversize << 0 << 5000 << 20 * kMiB << false
                                  << QNetworkReply::NoError << 200 << QByteArray("application/json")
                                  << huge << 20 * kMiB << huge - 1
                                  << QByteArray(
                                         R"([{"num":"0000000000","name":"Filler 0000000000",)");
        // No length: it goes on until the client stops reading.
        QTest::newRow("endless") << Fault::Endless << 0 << 5000 << 20 * kMiB << false
                                 << QNetworkReply::NoError << 200 << QByteArray("application/json")
                                 << -1LL << 20 * kMiB << 40 * kMiB << QByteArray("0000000000");
    }

    void faultsAsTheClientSeesThem() {
        QFETCH(Fault, fault);
        QFETCH(int, transferTimeoutMs);
        QFETCH(int, watchMs);
        QFETCH(qint64, abortAfter);

        // The handler gives the same good answer for each row, so a difference in the outcome
        // comes from the fault alone.
        TestHttpServer server([](const HttpRequest&) {
            return HttpResponse{200, "application/json", sampleBody(), Fault::None, {}};
        });
        // Port 0 means that the server isn't listening, and the requests below would then fail for
        // the wrong reason.
        QVERIFY(server.port() != 0);
        // The request has no action parameter, so its path is the key that the fault is looked up
        // by.
        server.setFault(QStringLiteral("/list"), fault);

        QNetworkRequest request(QUrl(server.baseUrl() + "/list"));
        request.setTransferTimeout(transferTimeoutMs);
        const Outcome out = fetch(m_client, request, watchMs, abortAfter);

        QTEST(out.finished, "finishes");
        QTEST(out.error, "error");
        QTEST(out.status, "status");
        QTEST(out.contentType, "contentType");
        QTEST(out.contentLength, "contentLength");
        QFETCH(qint64, minBytes);
        QFETCH(qint64, maxBytes);
        // For a whole body both bounds are its size, so the check is exact. For the slow drip, a
        // byte per 100 ms over 2 s gives about 20, and 10 to 30 leaves room for a busy machine.
        QVERIFY2(out.bytes >= minBytes && out.bytes <= maxBytes,
                 qPrintable(QStringLiteral("%1 bytes").arg(out.bytes)));
        QFETCH(QByteArray, bodyStart);
        // Rows that expect a whole body pass all of it as the start; together with the exact byte
        // count this compares the full content.
        QCOMPARE(out.body.left(bodyStart.size()), bodyStart);
        if (fault == Fault::SlowDrip)
            QVERIFY2(out.reads >= 10, "bytes should arrive steadily, not in one burst");
        // Bytes may still be on their way when the client stops, so the server's count can be
        // higher but not lower.
        if (fault == Fault::Endless)
            QVERIFY(server.endlessBytesSent() >= out.bytes);

        // The client didn't quietly repeat the request after a broken answer.
        QCOMPARE(server.requestCount(), 1);
        // Whoever ended the exchange, the server lets go of the socket.
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, 10000);
    }

    // Three ways an answer can still be open: nothing sent yet, a few bytes at a time, and a large
    // body under way.
    void destroyingTheServerEndsOpenAnswers_data() {
        QTest::addColumn<Fault>("fault");
        QTest::newRow("never answer") << Fault::NeverAnswer;
        QTest::newRow("slow drip") << Fault::SlowDrip;
        QTest::newRow("oversize") << Fault::Oversize;
    }

    void destroyingTheServerEndsOpenAnswers() {
        QFETCH(Fault, fault);
        // Repeated with the same client, to show that a server's sudden end doesn't spoil the next
        // exchange.
        for (int round = 0; round < 3; ++round) {
            auto server = std::make_unique<TestHttpServer>([](const HttpRequest&) {
                return HttpResponse{200, "application/json", "[]"};
            });
            server->setFault(QStringLiteral("/hold"), fault);
            std::unique_ptr<QNetworkReply> reply(
                m_client.get(QNetworkRequest(QUrl(server->baseUrl() + "/hold"))));
            // A client that stops reading would never see the close behind the unread data.
            QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(),
                             [r = reply.get()] { r->skip(r->bytesAvailable()); });
            // Set up after the request is started but before the event loop runs again, so the
            // signal can't be missed.
            QSignalSpy received(server.get(), &TestHttpServer::requestReceived);
            // The server must already hold the request when it is destroyed; otherwise the test
            // would only show a refused connection.
            QVERIFY(received.wait(3000));
            QSignalSpy finished(reply.get(), &QNetworkReply::finished);
            QTest::qWait(200);
            // The answer has to be still open at this point, or the end seen below would prove
            // nothing about the destructor.
            QCOMPARE(finished.count(), 0);

            server.reset();
            QVERIFY(finished.wait(3000));
            // The client must see a broken answer, not a short one that looks complete.
            QVERIFY(reply->error() != QNetworkReply::NoError);
        }
    }

    // A request with an action is matched by that action alone, and one without by its path. So a
    // fault on "/player_api.php" hits the plain sign-in but none of the list requests.
    void faultsApplyToTheirKeyOnly_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("status");

        const QString auth = signInQuery("alice", QUrl::toPercentEncoding(XtreamPanel::kPassword));
        QTest::newRow("action hit") << "get_vod_streams" << auth + "&action=get_vod_streams" << 500;
        QTest::newRow("other action")
            << "get_vod_streams" << auth + "&action=get_live_streams" << 200;
        QTest::newRow("action wins over path")
            << "/player_api.php" << auth + "&action=get_live_streams" << 200;
        QTest::newRow("path without action") << "/player_api.php" << auth << 500;
        // Needs no sign-in, and shows that a fault on the API path leaves the images alone.
        QTest::newRow("other path")
            << "/player_api.php" << QStringLiteral("/images/101.jpg") << 200;
    }

    void faultsApplyToTheirKeyOnly() {
        QFETCH(QString, key);
        QFETCH(QString, request);
        XtreamPanel panel;
        panel.server().setFault(key, Fault::Status500);
        QTEST(fetch(m_client, panel.baseUrl() + request).status, "status");
        // The same request then succeeds, so the 500 came from the fault and not from the request
        // itself.
        panel.server().clearFaults();
        QCOMPARE(fetch(m_client, panel.baseUrl() + request).status, 200);
    }

    void signIn_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("auth");

        const QByteArray encoded = QUrl::toPercentEncoding(XtreamPanel::kPassword);
        QTest::newRow("percent-encoded password") << signInQuery("alice", encoded) << 1;
        // '&' splits the value and '+' reads as a space, as on a PHP panel.
        QTest::newRow("raw password") << signInQuery("alice", XtreamPanel::kPassword.toUtf8()) << 0;
        // Only the '+' is wrong here; the other special characters are encoded, so this row tests
        // the space rule by itself.
        QTest::newRow("'+' left unencoded") << signInQuery("alice", "s3cr3t+%26%2Fpw") << 0;
        QTest::newRow("wrong password") << signInQuery("alice", "s3cr3t") << 0;
        QTest::newRow("wrong user") << signInQuery("bob", encoded) << 0;
        QTest::newRow("wrong user, list action")
            << signInQuery("bob", encoded) + "&action=get_vod_streams" << 0;
    }

    void signIn() {
        QFETCH(QString, query);
        QFETCH(int, auth);
        XtreamPanel panel;
        const Outcome out = fetch(m_client, panel.baseUrl() + query);
        // A refused sign-in is still a 200 answer; the client learns of it from the auth member
        // alone.
        QCOMPARE(out.status, 200);
        // The default of -1 keeps a missing member from passing as the 0 of a refusal.
        QCOMPARE(at(out.body, "user_info/auth").toInt(-1), auth);
        if (auth == 0) {
            // The whole body is compared, so nothing about the account or server is given with a
            // refusal, nor a list when an action was asked for.
            QCOMPARE(out.body, QByteArray(R"({"user_info":{"auth":0}})"));
            return;
        }
        QCOMPARE(at(out.body, "user_info/username").toString(), XtreamPanel::kUsername);
        QCOMPARE(at(out.body, "user_info/password").toString(), XtreamPanel::kPassword);
        QCOMPARE(at(out.body, "user_info/status").toString(), QStringLiteral("Active"));
        QCOMPARE(at(out.body, "user_info/exp_date").toString(), QStringLiteral("1893456000"));
        // The port is a text in the JSON, while the time stamp below is a number.
        QCOMPARE(at(out.body, "server_info/port").toString(),
                 QString::number(panel.server().port()));
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Allows a minute of difference, as the clock is read again after the answer was made.
        QVERIFY(qAbs(at(out.body, "server_info/timestamp_now").toInteger() - now) < 60);
        QVERIFY(QRegularExpression(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$)")
                    .match(at(out.body, "server_info/time_now").toString())
                    .hasMatch());
        // An empty action counts the requests that named none.
        QCOMPARE(panel.count(QString()), 1);
    }

    // The second entry of each key list must be the member that holds the name, because the test
    // looks for someName under keys.at(1).
    void listsHaveTheirShape_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("someName");

        const QStringList category{"category_id", "category_name", "parent_id"};
        QTest::newRow("vod categories") << "get_vod_categories" << 4 << category << "XXX Adults";
        QTest::newRow("series categories")
            << "get_series_categories" << 3 << category << "电视剧 & 动画";
        QTest::newRow("live categories") << "get_live_categories" << 3 << category << "Новости";
        QTest::newRow("vod streams")
            << "get_vod_streams" << 10
            << QStringList{"num",        "name",          "stream_type",
                           "stream_id",  "stream_icon",   "rating_5based",
                           "added",      "category_id",   "container_extension",
                           "custom_sid", "direct_source", "tmdb"}
            << "千と千尋の神隠し";
        QTest::newRow("series") << "get_series" << 9 << QStringList{"num",
                                                                    "name",
                                                                    "series_id",
                                                                    "cover",
                                                                    "plot",
                                                                    "cast",
                                                                    "director",
                                                                    "genre",
                                                                    "releaseDate",
                                                                    "last_modified",
                                                                    "rating",
                                                                    "rating_5based",
                                                                    "backdrop_path",
                                                                    "youtube_trailer",
                                                                    "episode_run_time",
                                                                    "category_id",
                                                                    "tmdb"}
                                << "Мастер и Маргарита";
        QTest::newRow("live streams")
            << "get_live_streams" << 10
            << QStringList{"num",         "name",           "stream_type",   "stream_id",
                           "stream_icon", "epg_channel_id", "added",         "category_id",
                           "custom_sid",  "tv_archive",     "direct_source", "tv_archive_duration"}
            << "CCTV-5 体育";
    }

    void listsHaveTheirShape() {
        QFETCH(QString, action);
        QFETCH(QStringList, keys);
        QFETCH(QString, someName);
        XtreamPanel panel;
        const QByteArray encoded = QUrl::toPercentEncoding(XtreamPanel::kPassword);
        const Outcome out =
            fetch(m_client, panel.baseUrl() + signInQuery("alice", encoded) + "&action=" + action);
        QCOMPARE(out.status, 200);
        // "{{base}}" is replaced by the server's address when the answer is made; one left over
        // would give the client a useless picture address.
        QVERIFY(!out.body.contains("{{base}}"));
        // A body that isn't an array turns into an empty one here, so the size check below fails
        // before the loop could pass with nothing to look at.
        const QJsonArray items = QJsonDocument::fromJson(out.body).array();
        QTEST(int(items.size()), "size");
        bool named = false;
        for (const QJsonValue& item : items) {
            for (const QString& key : keys)
                QVERIFY2(item.toObject().contains(key), qPrintable(key));
            // One entry with the name is enough. The names mix scripts and an '&', so text damaged
            // on its way would not match.
            named = named || item.toObject().value(keys.at(1)) == someName;
        }
        QVERIFY2(named, qPrintable(someName));
        QCOMPARE(panel.count(action), 1);
        // A request with an action isn't also counted as a plain sign-in.
        QCOMPARE(panel.count(QString()), 0);
    }

    void detailsFollowTheLists_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("path");
        // QJsonValue keeps number and text apart: the stream id must be the number 104, while the
        // episode id must be the text "20402".
        QTest::addColumn<QJsonValue>("expected");

        QTest::newRow("vod info from fixture") << "get_vod_info&vod_id=101"
                                               << "info/name" << QJsonValue("Fight Club");
        QTest::newRow("vod movie data") << "get_vod_info&vod_id=104"
                                        << "movie_data/stream_id" << QJsonValue(104);
        // This id has no details of its own, so the answer is built from its entry in the list.
        QTest::newRow("vod info made from the list") << "get_vod_info&vod_id=103"
                                                     << "info/name" << QJsonValue("The Matrix");
        // An unknown id gives an empty array where an object is usual, so a client must cope with
        // both types.
        QTest::newRow("vod info of an unknown id") << "get_vod_info&vod_id=999"
                                                   << "info" << QJsonValue(QJsonArray());
        QTest::newRow("series episode from fixture") << "get_series_info&series_id=201"
                                                     << "episodes/2/0/id" << QJsonValue("20111");
        // The path takes season key "1" and then index 1, the second episode, whose id is the
        // series id 204 followed by 02.
        QTest::newRow("series episode made from the list")
            << "get_series_info&series_id=204"
            << "episodes/1/1/id" << QJsonValue("20402");
        QTest::newRow("epg of a channel") << "get_simple_data_table&stream_id=301"
                                          << "epg_listings/0/channel_id" << QJsonValue("bbc1.uk");
        QTest::newRow("archive only when the channel has one")
            << "get_simple_data_table&stream_id=302"
            << "epg_listings/0/has_archive" << QJsonValue(0);
        // Without a guide id there is nothing to list, yet the member is still there as an empty
        // array.
        QTest::newRow("epg of a channel without guide id")
            << "get_simple_data_table&stream_id=306"
            << "epg_listings" << QJsonValue(QJsonArray());
    }

    void detailsFollowTheLists() {
        QFETCH(QString, query);
        QFETCH(QString, path);
        XtreamPanel panel;
        const QByteArray encoded = QUrl::toPercentEncoding(XtreamPanel::kPassword);
        const Outcome out =
            fetch(m_client, panel.baseUrl() + signInQuery("alice", encoded) + "&action=" + query);
        QCOMPARE(out.status, 200);
        QTEST(at(out.body, path), "expected");
    }

    void testsReplaceAnswers() {
        XtreamPanel panel;
        const QString auth = panel.baseUrl() +
                             signInQuery("alice", QUrl::toPercentEncoding(XtreamPanel::kPassword)) +
                             "&action=";

        // A list set by a test comes back byte for byte, which lets a test send odd or broken
        // JSON.
        panel.setList("get_vod_streams", R"([{"num":1,"name":"Only","stream_id":7}])");
        QCOMPARE(fetch(m_client, auth + "get_vod_streams").body,
                 QByteArray(R"([{"num":1,"name":"Only","stream_id":7}])"));
        // Details made from the list follow the replaced list.
        QCOMPARE(at(fetch(m_client, auth + "get_vod_info&vod_id=7").body, "info/name"),
                 QJsonValue("Only"));

        // Replaces the details of this one id for this action.
        panel.setInfo("get_series_info", "201", R"({"seasons":[],"info":{},"episodes":{}})");
        QCOMPARE(fetch(m_client, auth + "get_series_info&series_id=201").body,
                 QByteArray(R"({"seasons":[],"info":{},"episodes":{}})"));

        // A fixed moment in UTC, so the expected texts don't depend on the machine's time zone:
        // 1700000000 is 2023-11-14 22:13:20, and 1800 seconds later is 1700001800.
        const QDateTime start = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
        panel.setPrograms("301", {XtreamPanel::listing("bbc1.uk", "Новости 21:00", start,
                                                       start.addSecs(1800), "Итоги дня", true)});
        const QByteArray epg = fetch(m_client, auth + "get_simple_data_table&stream_id=301").body;
        QCOMPARE(at(epg, "epg_listings").toArray().size(), 1);
        // Titles travel as Base64 of their UTF-8 bytes, so both steps have to be undone before
        // comparing.
        QCOMPARE(QString::fromUtf8(
                     QByteArray::fromBase64(at(epg, "epg_listings/0/title").toString().toLatin1())),
                 QStringLiteral("Новости 21:00"));
        QCOMPARE(at(epg, "epg_listings/0/start_timestamp"), QJsonValue("1700000000"));
        QCOMPARE(at(epg, "epg_listings/0/stop_timestamp"), QJsonValue("1700001800"));
        QCOMPARE(at(epg, "epg_listings/0/start"), QJsonValue("2023-11-14 22:13:20"));
        // The last argument of listing(), true, comes out as the number 1.
        QCOMPARE(at(epg, "epg_listings/0/has_archive"), QJsonValue(1));
        QCOMPARE(panel.count("get_simple_data_table"), 1);
    }

    void requestsAreRecorded() {
        XtreamPanel panel;
        // Built from bytes that are already encoded, so the password's special characters reach
        // the server as one value.
        QNetworkRequest request(QUrl::fromEncoded(
            panel.baseUrl().toUtf8() + "/player_api.php?username=alice&password=" +
            QUrl::toPercentEncoding(XtreamPanel::kPassword) + "&action=get_live_categories"));
        request.setHeader(QNetworkRequest::UserAgentHeader, "VelmoraTest/2.0");
        QCOMPARE(fetch(m_client, request).status, 200);

        const QList<HttpRequest> seen = panel.server().requests();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].method, QByteArray("GET"));
        QCOMPARE(seen[0].path, XtreamPanel::kApiPath);
        // Header names are kept in lower case, so they have to be looked up that way whatever the
        // client sent.
        QCOMPARE(seen[0].headers.value("user-agent"), QByteArray("VelmoraTest/2.0"));
        // param() gives the decoded value, which can be compared with the plain password.
        QCOMPARE(seen[0].param("password"), XtreamPanel::kPassword);
        QCOMPARE(seen[0].query.queryItemValue("action"), QStringLiteral("get_live_categories"));
        panel.server().clearRequests();
        QCOMPARE(panel.server().requestCount(), 0);
        // The counts per action come from the same record, so clearing it resets them too.
        QCOMPARE(panel.count("get_live_categories"), 0);
    }

    void m3uHostServesPlaylists() {
        M3uHost host;
        const Outcome fixture = fetch(m_client, host.url("/playlist.m3u"));
        QCOMPARE(fixture.status, 200);
        QCOMPARE(fixture.contentType, QByteArray("audio/x-mpegurl"));
        QVERIFY(fixture.body.startsWith("#EXTM3U"));
        // The port is known only at run time, so playlists hold a placeholder that is filled in
        // when they are served.
        QVERIFY(fixture.body.contains(host.baseUrl().toUtf8() + "/live/alice/pw/301.ts\n"));
        QVERIFY(!fixture.body.contains("{{base}}"));
        // The three bytes of the UTF-8 mark must come through before the header line, so that
        // readers can be tested with them.
        QVERIFY(fetch(m_client, host.url("/playlist_crlf_bom.m3u"))
                    .body.startsWith("\xEF\xBB\xBF#EXTM3U url-tvg=\"" + host.baseUrl().toUtf8()));

        // A playlist set by a test gets the same replacement as the ready-made ones.
        host.setPlaylist("/mine.m3u", "#EXTM3U\n#EXTINF:-1,Один\n{{base}}/1.ts\n");
        QCOMPARE(fetch(m_client, host.url("/mine.m3u")).body,
                 "#EXTM3U\n#EXTINF:-1,Один\n" + host.baseUrl().toUtf8() + "/1.ts\n");
        // A path without a playlist gives 404, not an empty 200 that would look like a playlist
        // with no entries.
        QCOMPARE(fetch(m_client, host.url("/missing.m3u")).status, 404);
        QCOMPARE(host.count("/playlist.m3u"), 1);
        QCOMPARE(host.count("/mine.m3u"), 1);
    }

    void tmdbStubAnswers_data() {
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("expected");

        QTest::newRow("movie credits")
            << "/3/movie/550/credits?api_key=k3y" << 200 << "cast/0/id" << QJsonValue(819);
        // Null differs from undefined in this comparison, so the member has to be present and hold
        // null.
        QTest::newRow("profile may be null")
            << "/3/movie/550/credits?api_key=k3y" << 200 << "cast/2/profile_path"
            << QJsonValue(QJsonValue::Null);
        QTest::newRow("director in crew")
            << "/3/movie/550/credits?api_key=k3y" << 200 << "crew/0/job" << QJsonValue("Director");
        QTest::newRow("person movie credits")
            << "/3/person/819/movie_credits?language=en-US&api_key=k3y" << 200
            << "cast/0/release_date" << QJsonValue("1999-10-15");
        QTest::newRow("replaced body")
            << "/3/movie/42/credits?api_key=k3y" << 200 << "id" << QJsonValue(42);
        // The error rows also carry a JSON body whose status_code is separate from the HTTP
        // status: 7 comes with 401, and 34 with 404.
        QTest::newRow("wrong key")
            << "/3/movie/550/credits?api_key=nope" << 401 << "status_code" << QJsonValue(7);
        QTest::newRow("no key") << "/3/movie/550/credits" << 401 << "status_code" << QJsonValue(7);
        QTest::newRow("unknown movie")
            << "/3/movie/1/credits?api_key=k3y" << 404 << "status_code" << QJsonValue(34);
    }

    void tmdbStubAnswers() {
        QFETCH(QString, request);
        QFETCH(QString, path);
        TmdbStub tmdb("k3y");
        // Set before the request in each row, though only the row for movie 42 reads it. The other
        // rows thus also show that it doesn't disturb other movies.
        tmdb.setMovieCredits(42, R"({"id":42,"cast":[],"crew":[]})");
        const Outcome out = fetch(m_client, tmdb.baseUrl() + request);
        QTEST(out.status, "status");
        QTEST(at(out.body, path), "expected");
        // The count goes by path alone, so the query is cut off at the '?'. Refused and unknown
        // requests are counted as well.
        QCOMPARE(tmdb.count(request.section('?', 0, 0)), 1);
    }
};

// Creates the application object that the network client and its event loops need.
QTEST_MAIN(TestFakePeers)
#include "tst_fake_peers.moc"
