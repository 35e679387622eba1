/*
 * Listens on the loopback address and gives each accepted socket its own HttpConnection.
 */
#include "http_server.h"

#include <QTcpSocket>

HttpServer::HttpServer(HttpConnection::Handler handler, QObject* parent)
    : QObject(parent)
    , m_handler(std::move(handler)) {
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal may cover several waiting sockets, so the queue is drained until null.
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            new HttpConnection(socket, m_handler, this);
    });
}

bool HttpServer::listen(quint16 port, QString* error) {
    if (m_server.listen(QHostAddress::LocalHost, port))
        return true;
    *error = m_server.errorString();
    return false;
}
