#include "device_service_stub.h"

#include <QJsonDocument>

#include <algorithm>

namespace test_support {

DeviceServiceStub::DeviceServiceStub() {
    // The handler keeps `this`, so the stub must stay at one address.
    m_server.setHandler([this](const TestHttpServer::Request& r) { return handle(r); });
}

int DeviceServiceStub::count(const QString& path) const {
    return int(std::count_if(received.begin(), received.end(),
                             [&](const auto& r) { return r.first == path; }));
}

QJsonObject DeviceServiceStub::last(const QString& path) const {
    // Searches from the newest entry back, so a repeated path yields its latest payload.
    for (auto it = received.rbegin(); it != received.rend(); ++it)
        if (it->first == path)
            return it->second;
    return {};
}

TestHttpServer::Response DeviceServiceStub::handle(const TestHttpServer::Request& request) {
    const QString path = QString::fromUtf8(request.path).mid(5); // after "/api/"
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const JsonDocument payload = m_encoder.customDecode(body.value("data").toString());
    received.append({path, payload.isValid()
                               ? QJsonDocument::fromJson(
                                     QByteArray::fromStdString(simdjson::minify(payload.root())))
                                     .object()
                               : QJsonObject()});
    if (failStatus)
        return {failStatus, "text/plain", "down", {}, {}};
    QJsonObject out;
    if (path == "authenticate") {
        const auto scrambled = m_encoder.customEncode(
            QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
        // An answer too short to scramble (none set: "{}") is sent as no data.
        if (scrambled)
            out.insert("data", *scrambled);
    } else if (path == "parent-control/update" && !pinAnswerBody.isEmpty()) {
        return {200, pinAnswerType, pinAnswerBody, {}, {}};
    } else if (path == "playlists/delete") {
        out.insert("status", deleteStatus);
    } else if (path == "playlists") {
        const QJsonObject p = received.last().second;
        out = {{"id", p.value("playlist_id").toString().isEmpty() ? "new" : p.value("playlist_id")},
               {"name", p.value("playlist_name")},
               {"url", p.value("playlist_url")},
               {"is_protected", 0}};
    }
    return {200, "application/json", QJsonDocument(out).toJson(QJsonDocument::Compact), {}, {}};
}

} // namespace test_support
