#pragma once

#include "device_service.h"
#include "platform/http_fetch.h"

#include <QList>

#include <memory>
#include <utility>

class DataEncodeRepository;
class HttpClient;

// The device service on the web at the configured base address: every request a POST of
// {"data": scrambled payload}, the registration answer scrambled too.
class HttpDeviceService : public DeviceService {
public:
    explicit HttpDeviceService(DataEncodeRepository* encoder);
    ~HttpDeviceService() override;

    QCoro::Task<Registration> authenticate() override;
    QCoro::Task<bool> updatePin(QString pin) override;
    QCoro::Task<bool> deletePlaylist(QString playlistId) override;
    QCoro::Task<SavedPlaylist> editPlaylist(QString playlistId, QString name, QString url) override;

    // What the service's answers say, read without a request: the registration (its "data"
    // unscrambled by `encoder`), a deletion's confirmation, and a saved playlist.
    static Registration registrationOf(const JsonDocument& answer,
                                       const DataEncodeRepository* encoder);
    static bool deletionConfirmed(const JsonDocument& answer);
    static std::optional<PlayListModel> savedPlaylistOf(const JsonDocument& answer);
    // Why a POST that got no usable answer failed (none: no answer came at all).
    static SaveProblem saveProblemOf(const std::optional<http_fetch::Result>& failure);

private:
    // POSTs {"data": scrambled payload}; the answer's body, none on any failure (a status
    // outside 2xx included), which `failure` then receives when given.
    QCoro::Task<std::optional<QByteArray>>
    post(QString path, QList<std::pair<QString, QString>> payload,
         std::optional<http_fetch::Result>* failure = nullptr);
    // The same, with the answer read as JSON: invalid on any failure.
    QCoro::Task<JsonDocument> send(QString path, QList<std::pair<QString, QString>> payload);
    QString appDeviceId() const;

    DataEncodeRepository* m_encoder;
    std::unique_ptr<HttpClient> m_http;
};
