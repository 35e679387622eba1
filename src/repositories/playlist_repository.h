#pragma once

#include "models/json_document.h"
#include "models/play_list_model.h"

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class StorageRepository;
class DataEncodeRepository;
class HttpClient;

// The device service's requests (registration, PIN report, playlist changes) and the Xtream
// panel's sign-in. Only I/O: what follows from an answer is the playlist flow's business.
class PlaylistRepository {
public:
    PlaylistRepository(StorageRepository& storage, DataEncodeRepository* encoder);
    ~PlaylistRepository();

    // What the registration answer says; `registered` is false on any failure, `answered`
    // when a readable answer came (it may still lack the registration).
    struct Registration {
        bool answered = false;
        bool registered = false;
        QString deviceKey;
        QString macAddress;
        QString latestVersion;
        std::optional<QString> tmdbKey;
        bool parentSynced = false;
        // The decoded answer, with the device's playlists under "urls".
        JsonDocument data;
    };
    QCoro::Task<Registration> authenticate();
    // True when the service took the request (any 2xx answer).
    QCoro::Task<bool> updatePin(QString pin);
    // True once the service confirmed; the playlist's store is then closed.
    QCoro::Task<bool> deletePlaylist(QString playlistId);
    // An empty id adds a playlist. The saved record, none on any failure.
    QCoro::Task<std::optional<PlayListModel>> editPlaylist(QString playlistId, QString name,
                                                           QString url);
    // Signs in at an Xtream panel's player API address; the panel clock's offset from ours in
    // seconds, none when the answer is not a panel's.
    QCoro::Task<std::optional<qint64>> signIn(QString loginUrl);

    // The server, user name and password an address gives, the two percent-encoded as they go
    // into addresses; none when it cannot be parsed.
    struct XtreamAccount {
        QString server;
        QString username;
        QString password;
        QString loginUrl() const;
    };
    static std::optional<XtreamAccount> xtreamAccountOf(const QString& url);

    HttpClient& http() const { return *m_http; }

private:
    // POSTs {"data": scrambled payload}; the answer's body, none on any failure (a status
    // outside 2xx included).
    QCoro::Task<std::optional<QByteArray>> post(QString path,
                                                QList<std::pair<QString, QString>> payload);
    // The same, with the answer read as JSON: invalid on any failure.
    QCoro::Task<JsonDocument> send(QString path, QList<std::pair<QString, QString>> payload);
    QString appDeviceId() const;

    StorageRepository& m_storage;
    DataEncodeRepository* m_encoder;
    std::unique_ptr<HttpClient> m_http;
};
