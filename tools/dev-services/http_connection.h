#pragma once

#include "http_response.h"

#include <QObject>
#include <QTimer>

#include <functional>

class QTcpSocket;
class HttpResponder;
struct HttpRequest;

// One client connection: reads requests one at a time (HTTP/1.1 with keep-alive) and hands
// each to the handler; the next request is read once the current one has been answered.
class HttpConnection : public QObject {
public:
    using Handler = std::function<void(const HttpRequest&, const HttpResponder&)>;

    static constexpr qsizetype MAX_HEADER_BYTES = 64 * 1024;
    static constexpr qsizetype MAX_BODY_BYTES = 1024 * 1024;
    static constexpr int IDLE_TIMEOUT_MS = 120 * 1000;

    HttpConnection(QTcpSocket* socket, Handler handler, QObject* parent);

    void respond(quint64 serial, const HttpResponse& response, bool headOnly);

private:
    void readRequests();
    // False when the buffer does not hold a whole request yet or the connection is closing.
    bool takeRequest();
    void fail(int status, const QString& message);

    QTcpSocket* m_socket;
    Handler m_handler;
    QByteArray m_buffer;
    QTimer m_idle;
    quint64 m_serial = 0;
    bool m_busy = false;
    bool m_keepAlive = true;
    bool m_closing = false;
};
