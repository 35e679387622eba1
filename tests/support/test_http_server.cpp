/*
 * Serves HTTP on loopback and can spoil its answers on demand, so tests can see how a client
 * copes. Each accepted socket gets a Connection in m_connections; readFrom() collects bytes there
 * until one request is complete, answer() asks the handler for a response, and send() cuts it to a
 * range, applies a fault and writes it. Timers or the socket's bytesWritten signal carry long
 * bodies on from there. It all runs in callbacks, so the server's thread needs a running event
 * loop. Several callbacks hold raw pointers into m_connections, so signals must be cut before an
 * entry is freed.
 */
#include "test_http_server.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <utility>

namespace test_support {

namespace {

constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
constexpr qsizetype kOversizeChunk = 256 * 1024;
// Pieces are added while less than this is waiting, so a socket's queue peaks at about 1 MiB plus
// one 256 KiB piece.
constexpr qint64 kOversizeBacklog = 1024 * 1024;
// An endless body comes at most this much per tick: 256 MiB a second.
constexpr qsizetype kEndlessChunk = 256 * 1024;
constexpr int kEndlessIntervalMs = 1;
// A dripped body lasts at least this many bytes (one minute), so short bodies still crawl.
constexpr qsizetype kMinDripBytes = 600;

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 416:
        return "Range Not Satisfiable";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// The length is passed apart from the body because some faults announce more bytes than they send.
// The blank line must stay last, since the client takes whatever follows it as body.
QByteArray head(int status, const QByteArray& contentType, qint64 contentLength,
                const QList<std::pair<QByteArray, QByteArray>>& extra = {}) {
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    out += "Content-Type: " + contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(contentLength) + "\r\n";
    out += "Connection: close\r\n";
    for (const auto& [name, value] : extra)
        out += name + ": " + value + "\r\n";
    out += "\r\n";
    return out;
}

// Same as PHP's urldecode for one query component.
QString formDecode(QByteArray component) {
    // Plus signs go first: after percent-decoding, a real plus sent as %2B would be turned into a
    // blank too. So "a%2Bb+c" becomes "a+b c".
    component.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(component));
}

// Writes a well-formed JSON array of exactly kOversizeBytes bytes piece by piece.
class OversizeBody {
public:
    OversizeBody() {
        // With n items, the items, n - 1 commas and two brackets take n * (itemBytes + 1) + 1
        // bytes, hence the - 1 and + 1 in the division. An item is 112 bytes, so 314572800 bytes
        // hold 2783830 items and leave 9 blanks of padding.
        const qint64 itemBytes = item(0).size();
        m_items = (TestHttpServer::kOversizeBytes - 1) / (itemBytes + 1);
        m_padding = TestHttpServer::kOversizeBytes - 2 - m_items * itemBytes - (m_items - 1);
    }

    bool done() const { return m_done; }

    // Call this only while done() is false; afterwards it would append the padding and the closing
    // bracket again.
    QByteArray next() {
        QByteArray chunk;
        // A piece can overshoot by one item with its comma (113 bytes), and the last one also
        // takes the padding and bracket; the spare 256 bytes cover that without reallocation.
        chunk.reserve(kOversizeChunk + 256);
        if (m_index == 0)
            chunk += '[';
        while (chunk.size() < kOversizeChunk && m_index < m_items) {
            if (m_index > 0)
                chunk += ',';
            chunk += item(m_index++);
        }
        if (m_index == m_items) {
            chunk += QByteArray(m_padding, ' ');
            chunk += ']';
            m_done = true;
        }
        return chunk;
    }

private:
    // The constructor measures item 0 and relies on every item being as long, so the index is
    // zero-padded to ten digits.
    static QByteArray item(qint64 index) {
        char text[192];
        const int n = std::snprintf(
            text, sizeof text,
            R"({"num":"%010lld","name":"Filler %010lld","stream_type":"movie","stream_id":"%010lld","category_id":"1"})",
            static_cast<long long>(index), static_cast<long long>(index),
            static_cast<long long>(index));
        return QByteArray(text, n);
    }

    qint64 m_items = 0;
    qint64 m_padding = 0;
    qint64 m_index = 0;
    bool m_done = false;
};

// Applies "Range: bytes=first-[last]" to a body that allows it (one range; suffix ranges and
// lists are answered with the whole body, which clients accept).
void applyRange(HttpResponse& response, const HttpRequest& request) {
    // Answers such as 404 pass unchanged, so a missing file does not turn into a 206 or 416.
    if (!response.ranges || response.status != 200)
        return;
    const qint64 total = response.body.size();
    response.headers.emplaceBack("Accept-Ranges", "bytes");
    static const QRegularExpression pattern(QStringLiteral("^bytes=(\\d+)-(\\d*)$"));
    const auto match = pattern.match(QString::fromLatin1(request.headers.value("range")).trimmed());
    if (!match.hasMatch())
        return;
    const qint64 first = match.captured(1).toLongLong();
    // Both ends are inclusive. For 1000 bytes, "bytes=900-" means 900 to 999, a slice of last -
    // first + 1 = 100 bytes.
    qint64 last = match.captured(2).isEmpty() ? total - 1 : match.captured(2).toLongLong();
    // An empty body ends up here for every matching range, as first cannot be below a total of 0.
    if (first >= total || last < first) {
        response.status = 416;
        response.body.clear();
        response.headers.emplaceBack("Content-Range", "bytes */" + QByteArray::number(total));
        return;
    }
    // A range that reaches past the end is shortened, not refused: "bytes=900-4999" of 1000 bytes
    // also gives 900 to 999.
    last = std::min(last, total - 1);
    response.status = 206;
    response.headers.emplaceBack("Content-Range", "bytes " + QByteArray::number(first) + '-' +
                                                      QByteArray::number(last) + '/' +
                                                      QByteArray::number(total));
    response.body = response.body.mid(first, last - first + 1);
}

} // namespace

// The returned handler keeps its own copy of the folder and reads the file anew for each request,
// so files may be added or replaced while the server runs. The whole file is loaded even when a
// small range is asked for.
TestHttpServer::Handler TestHttpServer::serveFiles(const QString& folder) {
    return [folder](const Request& request) {
        static const QRegularExpression plainName(QStringLiteral("^/[A-Za-z0-9._-]+$"));
        const QString path = QString::fromUtf8(request.path);
        Response response{404, "text/plain", "Not Found", Fault::None, {}, false};
        // The check runs on the path as sent, so a percent-encoded name does not match and gets
        // 404, as does a path with a second slash.
        if (request.method != "GET" || !plainName.match(path).hasMatch() || path.contains(".."))
            return response;
        QFile file(QDir(folder).filePath(path.mid(1)));
        if (!file.open(QIODevice::ReadOnly))
            return response;
        response.status = 200;
        response.contentType = path.endsWith(QLatin1String(".mkv"))  ? "video/x-matroska"
                               : path.endsWith(QLatin1String(".ts")) ? "video/mp2t"
                               : path.endsWith(QLatin1String(".m3u8"))
                                   ? "application/vnd.apple.mpegurl"
                                   : "application/octet-stream";
        response.body = file.readAll();
        response.ranges = true;
        return response;
    };
}

QString HttpRequest::param(const QString& key) const {
    QString found;
    // Splitting before decoding keeps an encoded %26 or %3D inside its name or value. "a=1&a=2"
    // yields "2". A key without '=' yields a null string, the same as an absent key; hasParam()
    // tells the two apart.
    for (const QByteArray& pair : rawQuery.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        if (formDecode(pair.left(eq < 0 ? pair.size() : eq)) == key)
            found = eq < 0 ? QString() : formDecode(pair.mid(eq + 1)); // PHP keeps the last one
    }
    return found;
}

bool HttpRequest::hasParam(const QString& key) const {
    for (const QByteArray& pair : rawQuery.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        if (formDecode(pair.left(eq < 0 ? pair.size() : eq)) == key)
            return true;
    }
    return false;
}

// State of one socket, owned by m_connections. Its address stays the same until drop() erases it,
// which lets callbacks capture a raw pointer. The fields from timer on serve the faults that go on
// sending after send() has returned.
struct TestHttpServer::Connection {
    QTcpSocket* socket = nullptr;
    QByteArray buffer;
    // Set once the request is settled, possibly long before the answer goes out; later input is
    // read and thrown away.
    bool answered = false;
    QTimer* timer = nullptr; // child of the socket
    QByteArray body;         // left to drip
    qsizetype sent = 0;
    qsizetype dripBytes = 1; // per tick
    std::unique_ptr<OversizeBody> oversize;
};

TestHttpServer::TestHttpServer(Handler handler, QObject* parent)
    : QObject(parent)
    , m_handler(std::move(handler)) {
    connect(&m_server, &QTcpServer::newConnection, this, &TestHttpServer::accept);
    // Port 0 lets the system pick a free port, which port() and baseUrl() then report. A failed
    // listen only logs a warning.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qWarning("TestHttpServer: cannot listen: %s", qPrintable(m_server.errorString()));
}

TestHttpServer::~TestHttpServer() {
    m_server.close();
    for (auto& [socket, connection] : m_connections) {
        if (connection->timer)
            connection->timer->stop();
        // Cut before abort(), whose disconnected signal would otherwise queue a drop() for an
        // entry that is being freed here. Deleting the socket also deletes its child timer.
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
    m_connections.clear();
}

void TestHttpServer::setHandler(Handler handler) {
    m_handler = std::move(handler);
}

quint16 TestHttpServer::port() const {
    return m_server.serverPort();
}

QString TestHttpServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

// An entry here overrides the fault in the handler's response. None removes the entry, so the
// handler's own fault counts again; it does not force a plain answer.
void TestHttpServer::setFault(const QString& key, Fault fault) {
    if (fault == Fault::None)
        m_faults.remove(key);
    else
        m_faults.insert(key, fault);
}

void TestHttpServer::clearFaults() {
    m_faults.clear();
}

void TestHttpServer::accept() {
    // One signal may stand for several waiting sockets, so the queue is emptied.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        auto connection = std::make_unique<Connection>();
        connection->socket = socket;
        Connection* raw = connection.get();
        m_connections.emplace(socket, std::move(connection));
        connect(socket, &QTcpSocket::readyRead, this, [this, raw] { readFrom(*raw); });
        // Queued, so that no member function still uses the connection when it goes.
        connect(
            socket, &QTcpSocket::disconnected, this, [this, socket] { drop(socket); },
            Qt::QueuedConnection);
        // Bytes may have arrived before readyRead was connected; without this a short request
        // could wait forever.
        if (socket->bytesAvailable() > 0)
            readFrom(*raw);
    }
}

// Timer and socket are unhooked before erase() because their callbacks point into the Connection.
// The socket goes later, through deleteLater(), and takes its child timer along. A socket that is
// no longer in the map is ignored.
void TestHttpServer::drop(QTcpSocket* socket) {
    const auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    if (QTimer* timer = it->second->timer) {
        timer->stop();
        timer->disconnect(this);
    }
    socket->disconnect(this);
    socket->deleteLater();
    m_connections.erase(it);
}

void TestHttpServer::readFrom(Connection& connection) {
    const QByteArray incoming = connection.socket->readAll();
    if (connection.answered)
        return;
    connection.buffer += incoming;
    const qsizetype end = connection.buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        // The limit only matters while the end of the headers has not been seen; it keeps a client
        // that never sends the blank line from growing the buffer without end.
        if (connection.buffer.size() > kMaxHeaderBytes) {
            connection.answered = true;
            connection.socket->write(head(431, "text/plain", 0));
            connection.socket->disconnectFromHost();
        }
        return;
    }

    const QList<QByteArray> lines = connection.buffer.left(end).split('\n');
    // Lines are split at '\n' alone, so trimming removes the '\r' left on each.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
        connection.answered = true;
        connection.socket->write(head(400, "text/plain", 0));
        connection.socket->disconnectFromHost();
        return;
    }

    Request request;
    request.method = requestLine[0];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = lines[i].left(colon).trimmed().toLower();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        // Repeated headers are joined in order of arrival: values a and b become "a, b".
        const auto existing = request.headers.constFind(name);
        request.headers.insert(name, existing == request.headers.cend() ? value
                                                                        : *existing + ", " + value);
    }
    // A body (POST) is read whole before the answer.
    const qsizetype length = request.headers.value("content-length").toLongLong();
    if (length > 0 && connection.buffer.size() < end + 4 + length)
        return;
    request.body = connection.buffer.mid(end + 4, length);
    // Set before the handler is asked, so bytes that come in during a delayed answer cannot start
    // a second one.
    connection.answered = true;
    QByteArray target = requestLine[1];
    if (target.startsWith("http://")) // absolute form, as sent to a proxy
        target = QUrl::fromEncoded(target).toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    request.url = QUrl::fromEncoded(baseUrl().toUtf8() + target);
    const qsizetype question = target.indexOf('?');
    request.path = question < 0 ? target : target.left(question);
    request.rawQuery = question < 0 ? QByteArray() : target.mid(question + 1);
    request.query = QUrlQuery(request.url);

    // Stored before the signal, so a slot finds the request in requests(). A directly connected
    // slot can still change the handler or fault for this request, as both are looked up
    // afterwards.
    if (m_keepRequests)
        m_requests.append(request);
    emit requestReceived();
    answer(connection, request);
}

void TestHttpServer::answer(Connection& connection, const Request& request) {
    Response response = m_handler
                            ? m_handler(request)
                            : Response{404, "text/plain", "Not Found", Fault::None, {}, false};
    if (response.delayMs <= 0) {
        send(connection, request, std::move(response));
        return;
    }
    const int delay = std::exchange(response.delayMs, 0);
    // The client may leave during the delay and drop() would free the Connection, so the timer
    // holds a guarded socket pointer and looks the entry up again. The guard also rules out a new
    // socket that happens to reuse the old address.
    QPointer<QTcpSocket> socket = connection.socket;
    QTimer::singleShot(delay, this, [this, socket, request, response] {
        const auto it = socket ? m_connections.find(socket.data()) : m_connections.end();
        if (it != m_connections.end())
            send(*it->second, request, response);
    });
}

void TestHttpServer::send(Connection& connection, const Request& request, Response response) {
    // The range comes first, so faults work on the slice: half a body then means half of the
    // requested part.
    applyRange(response, request);
    const QString key = request.hasParam(QStringLiteral("action"))
                            ? request.param(QStringLiteral("action"))
                            : QString::fromUtf8(request.path);
    if (const auto it = m_faults.constFind(key); it != m_faults.cend())
        response.fault = *it;

    QTcpSocket* socket = connection.socket;
    switch (response.fault) {
    case Fault::None:
        break;
    case Fault::Status500:
        response.status = 500;
        response.contentType = "text/html";
        response.body = "<html><body><h1>500 Internal Server Error</h1></body></html>";
        break;
    // The socket stays open and counts in openConnections() until the client hangs up.
    case Fault::NeverAnswer:
        return;
    case Fault::SlowDrip:
    case Fault::SteadyDrip: {
        connection.body = response.body;
        // SteadyDrip sends 2048 bytes per 100 ms, about 20 KiB a second. SlowDrip keeps the
        // default of one byte, and a 5-byte body gets 595 blanks. Padding has to happen before
        // head() so that the announced length includes it.
        if (response.fault == Fault::SteadyDrip)
            connection.dripBytes = kSteadyDripBytes;
        else if (connection.body.size() < kMinDripBytes) // trailing blanks keep JSON valid
            connection.body += QByteArray(kMinDripBytes - connection.body.size(), ' ');
        socket->write(
            head(response.status, response.contentType, connection.body.size(), response.headers));
        connection.timer = new QTimer(socket);
        connection.timer->setInterval(kDripIntervalMs);
        Connection* raw = &connection;
        connect(connection.timer, &QTimer::timeout, this, [this, raw] { drip(*raw); });
        connection.timer->start();
        return;
    }
    case Fault::Truncated: {
        // Half of 0 or 1 byte is nothing, and an empty body would even look complete. The
        // substitute has 30 bytes, of which 15 are sent.
        if (response.body.size() < 2)
            response.body = R"([{"num":1,"name":"Cut short"}])";
        socket->write(
            head(response.status, response.contentType, response.body.size(), response.headers));
        socket->write(response.body.left(response.body.size() / 2));
        socket->disconnectFromHost();
        return;
    }
    case Fault::StallHalfway:
        socket->write(
            head(response.status, response.contentType, response.body.size(), response.headers));
        socket->write(response.body.left(response.body.size() / 2));
        return;
    case Fault::TextPlain:
        response.contentType = "text/plain; charset=utf-8";
        break;
    case Fault::ObjectInsteadOfArray:
        response.contentType = "application/json";
        response.body = R"({"user_info":{"auth":0}})";
        break;
    case Fault::Endless: {
        // Without a Content-Length the client can only take the closing of the connection as the
        // end of the body.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + response.contentType +
                      "\r\nConnection: close\r\n\r\n");
        connect(socket, &QTcpSocket::bytesWritten, this,
                [this](qint64 written) { m_endlessBytes += written; });
        Connection* raw = &connection;
        // The timer must be in place before the first feedEndless() call, which stops it if the
        // client is already gone.
        connection.timer = new QTimer(socket);
        connection.timer->setTimerType(Qt::PreciseTimer);
        connection.timer->setInterval(kEndlessIntervalMs);
        connect(connection.timer, &QTimer::timeout, this, [this, raw] { feedEndless(*raw); });
        connection.timer->start();
        feedEndless(connection);
        return;
    }
    case Fault::Oversize: {
        socket->write(head(200, "application/json", kOversizeBytes, response.headers));
        connection.oversize = std::make_unique<OversizeBody>();
        Connection* raw = &connection;
        // Each time the socket passes bytes on, the queue is topped up; the direct call below
        // starts the cycle.
        connect(socket, &QTcpSocket::bytesWritten, this, [this, raw] { feedOversize(*raw); });
        feedOversize(connection);
        return;
    }
    }
    socket->write(
        head(response.status, response.contentType, response.body.size(), response.headers));
    socket->write(response.body);
    // Qt sends what is still queued before it closes, so the body is not cut off here.
    socket->disconnectFromHost();
}

void TestHttpServer::drip(Connection& connection) {
    if (connection.socket->state() != QAbstractSocket::ConnectedState) {
        connection.timer->stop();
        return;
    }
    // Near the end mid() returns just what is left. An empty body writes nothing on its first tick
    // and then closes.
    connection.socket->write(connection.body.mid(connection.sent, connection.dripBytes));
    connection.sent += connection.dripBytes;
    if (connection.sent >= connection.body.size()) {
        connection.timer->stop();
        connection.socket->disconnectFromHost();
    }
}

void TestHttpServer::feedEndless(Connection& connection) {
    // The filler is the digit '0', not a null byte, and one copy serves all connections.
    static const QByteArray zeros(kEndlessChunk, '0');
    QTcpSocket* socket = connection.socket;
    if (socket->state() != QAbstractSocket::ConnectedState) {
        connection.timer->stop();
        return;
    }
    // One piece per tick, never as fast as the socket takes them: Qt's network thread reads
    // on while bytes are waiting, and a sender in this process that kept the socket full
    // would keep it from ever handling the client's abort.
    if (socket->bytesToWrite() < kEndlessChunk)
        socket->write(zeros);
}

void TestHttpServer::feedOversize(Connection& connection) {
    QTcpSocket* socket = connection.socket;
    // Only a little is queued at a time, so memory stays small and a gone client stops it.
    while (socket->state() == QAbstractSocket::ConnectedState && !connection.oversize->done() &&
           socket->bytesToWrite() < kOversizeBacklog)
        socket->write(connection.oversize->next());
    if (connection.oversize->done() && socket->state() == QAbstractSocket::ConnectedState) {
        // Bytes still queued would raise bytesWritten again and lead back into this block, so the
        // signals are cut first. That also removes the link to drop(), which must be made again or
        // the entry would stay in the map after the close.
        socket->disconnect(this, nullptr);
        connect(
            socket, &QTcpSocket::disconnected, this, [this, socket] { drop(socket); },
            Qt::QueuedConnection);
        socket->disconnectFromHost();
    }
}

} // namespace test_support
