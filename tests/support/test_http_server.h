#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <map>
#include <memory>

namespace test_support {

// What the server does to an answer instead of sending it plainly.
enum class Fault {
    None,
    Status500,            // status 500 with a small body
    NeverAnswer,          // reads the request, never answers, keeps the socket open
    SlowDrip,             // right headers, then one body byte every 100 ms
    SteadyDrip,           // right headers, then the body in pieces of kSteadyDripBytes every 100 ms
    Truncated,            // announces the whole body, sends half of it, closes
    StallHalfway,         // announces the whole body, sends half of it, keeps the socket open
    TextPlain,            // the normal body labelled text/plain; charset=utf-8
    ObjectInsteadOfArray, // the body becomes {"user_info":{"auth":0}}
    Oversize,             // 300 MiB of JSON array text, streamed
    Endless,              // no length, then zeros for as long as the client reads
};

struct HttpRequest {
    QByteArray method;
    QByteArray path;     // as sent, without the query
    QByteArray rawQuery; // as sent, without the '?'
    QUrlQuery query;
    QUrl url;
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;

    // A query value decoded the way PHP does it: '+' is a space, then percent-decoding.
    // Clients that leave '+' or '&' unencoded therefore get a different value, as on a real panel.
    QString param(const QString& key) const;
    bool hasParam(const QString& key) const;
};

struct HttpResponse {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    Fault fault = Fault::None;
    QList<std::pair<QByteArray, QByteArray>> headers; // extra headers, e.g. Location
    bool ranges = false; // a "Range: bytes=..." request gets 206 with that slice of the body
    int delayMs = 0;     // the answer goes out this much later (if the client is still there)
};

// A loopback HTTP/1.1 server for tests that can misbehave on the byte level.
// Every answer carries "Connection: close" and the socket closes after it.
class TestHttpServer : public QObject {
    Q_OBJECT
public:
    using Request = HttpRequest;
    using Response = HttpResponse;
    using Handler = std::function<Response(const Request&)>;

    static constexpr qint64 kOversizeBytes = 300LL * 1024 * 1024;
    static constexpr int kDripIntervalMs = 100;
    static constexpr qsizetype kSteadyDripBytes = 2048;

    // Listens on 127.0.0.1 at a free port; without a handler every request gets 404.
    explicit TestHttpServer(Handler handler = {}, QObject* parent = nullptr);
    ~TestHttpServer() override;

    void setHandler(Handler handler);

    // A handler answering GET /<name> with the file of that name in `folder` (plain names
    // only, with byte ranges, as media players seek), and 404 otherwise.
    static Handler serveFiles(const QString& folder);

    quint16 port() const;
    QString baseUrl() const; // "http://127.0.0.1:<port>"

    // Applies to requests whose Xtream "action" value (or, without one, URL path) equals key.
    void setFault(const QString& key, Fault fault);
    void clearFaults();

    QList<Request> requests() const { return m_requests; }
    int requestCount() const { return int(m_requests.size()); }
    void clearRequests() { m_requests.clear(); }
    // Off for long runs (benchmarks) that would otherwise keep every request they serve.
    void setKeepRequests(bool keep) { m_keepRequests = keep; }

    // Connections still open (e.g. held by NeverAnswer or SlowDrip).
    int openConnections() const { return int(m_connections.size()); }
    // Bytes of endless bodies handed to the network so far, over all connections.
    qint64 endlessBytesSent() const { return m_endlessBytes; }

signals:
    void requestReceived();

private:
    struct Connection;

    void accept();
    void readFrom(Connection& connection);
    void answer(Connection& connection, const Request& request);
    void send(Connection& connection, const Request& request, Response response);
    void drip(Connection& connection);
    void feedOversize(Connection& connection);
    void feedEndless(Connection& connection);
    void drop(QTcpSocket* socket);

    QTcpServer m_server;
    Handler m_handler;
    QHash<QString, Fault> m_faults;
    QList<Request> m_requests;
    bool m_keepRequests = true;
    std::map<QTcpSocket*, std::unique_ptr<Connection>> m_connections;
    qint64 m_endlessBytes = 0;
};

} // namespace test_support
