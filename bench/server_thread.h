#pragma once

#include "support/test_http_server.h"

#include <QObject>
#include <QThread>

namespace bench {

// A 127.0.0.1 HTTP server on a thread of its own, so that the measured GUI thread never
// delays its answers.
class ServerThread {
public:
    explicit ServerThread(test_support::TestHttpServer::Handler handler) {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            &m_context,
            [this, handler = std::move(handler)] {
                m_server = new test_support::TestHttpServer(handler);
                m_server->setKeepRequests(false); // a benchmark's memory is the program's

                m_base = m_server->baseUrl();
            },
            Qt::BlockingQueuedConnection);
    }
    ~ServerThread() {
        QMetaObject::invokeMethod(
            &m_context, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    ServerThread(const ServerThread&) = delete;
    ServerThread& operator=(const ServerThread&) = delete;

    QString baseUrl() const { return m_base; }

private:
    QThread m_thread;
    QObject m_context;
    test_support::TestHttpServer* m_server = nullptr;
    QString m_base;
};

} // namespace bench
