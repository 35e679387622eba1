#pragma once

#include "repositories/data_encode_repository.h"
#include "test_http_server.h"

#include <QJsonObject>

namespace test_support {

// The device service's side of the exchange, with the program's own scrambler: it records
// every unscrambled payload and answers the four requests.
class DeviceServiceStub {
public:
    DeviceServiceStub();
    DeviceServiceStub(const DeviceServiceStub&) = delete;
    DeviceServiceStub& operator=(const DeviceServiceStub&) = delete;

    // What `apiUrl` is set to.
    QString apiUrl() const { return m_server.baseUrl() + "/api/"; }
    TestHttpServer& server() { return m_server; }

    QJsonObject answer;       // the unscrambled authenticate answer
    bool deleteStatus = true; // "status" of playlists/delete
    int failStatus = 0;       // answer every request with this status when set
    // The "parent-control/update" answer: a 200 with this body and type when set (a plain
    // "OK" text is no JSON); "{}" otherwise.
    QByteArray pinAnswerBody;
    QByteArray pinAnswerType = "text/plain";
    QList<std::pair<QString, QJsonObject>> received; // path, unscrambled payload

    int count(const QString& path) const;
    // The last payload sent to that path; empty when none.
    QJsonObject last(const QString& path) const;

private:
    TestHttpServer::Response handle(const TestHttpServer::Request& request);

    TestHttpServer m_server;
    DataEncodeRepository m_encoder;
};

} // namespace test_support
