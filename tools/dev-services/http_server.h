#pragma once

#include "http_connection.h"

#include <QObject>
#include <QTcpServer>

// A small HTTP/1.1 server on 127.0.0.1: keep-alive, request bodies with a Content-Length,
// answers that may come later. Written for the dev services because they answer media
// requests only after ffmpeg has made the file, and serve byte ranges to the player.
class HttpServer : public QObject {
public:
    explicit HttpServer(HttpConnection::Handler handler, QObject* parent = nullptr);

    bool listen(quint16 port, QString* error);
    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
    HttpConnection::Handler m_handler;
};
