/*
 * Reads HTTP/1.x requests from one socket and answers them strictly one at a time. Arriving bytes
 * collect in m_buffer; takeRequest() cuts off one complete request and hands it to the handler,
 * whose answer comes back through respond(), at once or later. m_busy holds back further requests
 * until then, and m_closing ends reading for good. The object deletes itself once the socket is
 * disconnected.
 */
#include "http_connection.h"

#include "http_request.h"
#include "http_responder.h"

#include <QTcpSocket>

HttpConnection::HttpConnection(QTcpSocket* socket, Handler handler, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_handler(std::move(handler)) {
    socket->setParent(this);
    m_idle.setSingleShot(true);
    m_idle.setInterval(IDLE_TIMEOUT_MS);
    // A single shot that fires during a slow handler does nothing; respond() starts the timer
    // again.
    connect(&m_idle, &QTimer::timeout, this, [this] {
        if (!m_busy)
            m_socket->disconnectFromHost();
    });
    connect(socket, &QTcpSocket::readyRead, this, &HttpConnection::readRequests);
    connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    connect(socket, &QTcpSocket::errorOccurred, this, [this] {
        if (m_socket->state() == QAbstractSocket::UnconnectedState)
            deleteLater();
    });
    m_idle.start();
    // Bytes may have arrived before readyRead was connected, and no further signal would announce
    // them.
    readRequests();
}

void HttpConnection::readRequests() {
    m_buffer += m_socket->readAll();
    m_idle.start();
    while (!m_busy && !m_closing && takeRequest()) {
    }
}

// Returns true when a request was handed over. False means more bytes are needed or the connection
// is being closed after an error. An incomplete request stays in the buffer and is parsed from its
// start next time.
bool HttpConnection::takeRequest() {
    const qsizetype headerEnd = m_buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        if (m_buffer.size() > MAX_HEADER_BYTES)
            fail(431, QStringLiteral("request header too large"));
        return false;
    }
    if (headerEnd > MAX_HEADER_BYTES) {
        fail(431, QStringLiteral("request header too large"));
        return false;
    }
    const QList<QByteArray> lines = m_buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[1].startsWith('/') ||
        !requestLine[2].startsWith("HTTP/1.")) {
        fail(400, QStringLiteral("malformed request line"));
        return false;
    }
    auto request = std::make_shared<HttpRequest>();
    request->method = requestLine[0];
    const QByteArray target = requestLine[1];
    const qsizetype question = target.indexOf('?');
    // "/a?b=1" gives the path "/a" and the query "b=1".
    request->path = question < 0 ? target : target.left(question);
    request->rawQuery = question < 0 ? QByteArray() : target.mid(question + 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            fail(400, QStringLiteral("malformed header line"));
            return false;
        }
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        // Repeated headers are joined, so two Content-Length lines of 5 become "5, 5", which fails
        // as a number below and is answered with 400.
        auto it = request->headers.find(name);
        if (it == request->headers.end())
            request->headers.insert(name, value);
        else
            *it += ", " + value;
    }
    if (request->headers.contains("transfer-encoding")) {
        fail(501, QStringLiteral("request bodies must carry a Content-Length"));
        return false;
    }
    qsizetype length = 0;
    if (request->headers.contains("content-length")) {
        bool ok = false;
        length = request->header("content-length").toLongLong(&ok);
        if (!ok || length < 0) {
            fail(400, QStringLiteral("bad Content-Length"));
            return false;
        }
        if (length > MAX_BODY_BYTES) {
            fail(413, QStringLiteral("request body too large"));
            return false;
        }
    }
    // The 4 is the blank line's "\r\n\r\n": a header ending at 60 with a body of 10 needs 74
    // bytes. Anything beyond belongs to the next request.
    const qsizetype total = headerEnd + 4 + length;
    if (m_buffer.size() < total)
        return false;
    request->body = m_buffer.mid(headerEnd + 4, length);
    m_buffer.remove(0, total);

    const QByteArray connection = request->header("connection").toLower();
    // HTTP/1.1 keeps the connection open unless told to close; other versions close it unless
    // asked to keep it.
    m_keepAlive = requestLine[2] == "HTTP/1.1" ? !connection.contains("close")
                                               : connection.contains("keep-alive");
    // Set before the handler runs, because respond() drops an answer when no request is pending
    // and the handler may answer immediately.
    m_busy = true;
    const HttpResponder responder(this, request, ++m_serial);
    m_handler(*request, responder);
    return true;
}

// Marks the connection busy only so that respond() accepts the answer, and turns keep-alive off
// because the position of the next request is no longer known.
void HttpConnection::fail(int status, const QString& message) {
    m_keepAlive = false;
    m_busy = true;
    respond(m_serial, HttpResponse::text(status, message), false);
}

void HttpConnection::respond(quint64 serial, const HttpResponse& response, bool headOnly) {
    // Drops a second answer to the same request and a late one whose serial has been overtaken.
    if (serial != m_serial || !m_busy || m_closing)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                      HttpResponse::reasonPhrase(response.status) + "\r\n";
    head += "Server: velmora-dev-services\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    for (const auto& [name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    head += m_keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    m_socket->write(head);
    // A head-only answer still states the length of the body it leaves out.
    if (!headOnly)
        m_socket->write(response.body);
    m_busy = false;
    m_idle.start();
    if (!m_keepAlive) {
        m_closing = true;
        m_socket->disconnectFromHost();
        return;
    }
    // Requests that arrived meanwhile are read on the next turn of the event loop.
    if (!m_buffer.isEmpty())
        QTimer::singleShot(0, this, [this] {
            // The state is checked again because another request may have started, or the
            // connection begun to close, before this turn came.
            if (!m_busy && !m_closing)
                readRequests();
        });
}
