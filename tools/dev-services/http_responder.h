#pragma once

#include "http_request.h"
#include "http_response.h"

#include <QPointer>

#include <memory>

class HttpConnection;

// Answers one request, now or later (media may first have to be made). Copies share the
// request; an answer to a connection that has gone away is dropped.
class HttpResponder {
public:
    HttpResponder(HttpConnection* connection, std::shared_ptr<const HttpRequest> request,
                  quint64 serial);

    const HttpRequest& request() const { return *m_request; }
    bool isConnected() const { return !m_connection.isNull(); }

    void send(const HttpResponse& response) const;
    // A file, honouring a single byte range ("Range: bytes=a-b", "a-", "-n") with 206 or 416.
    void sendFile(const QString& path, const QByteArray& contentType) const;

private:
    QPointer<HttpConnection> m_connection;
    std::shared_ptr<const HttpRequest> m_request;
    quint64 m_serial = 0;
};
