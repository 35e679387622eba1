#pragma once

#include "device_service.h"
#include "models/content_lists.h"
#include "models/play_list_model.h"

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class StorageRepository;
class DataEncodeRepository;
class HttpClient;

// The device service's requests (registration, PIN report, playlist changes), through the
// service chosen at start-up, and the Xtream panel's sign-in. Only I/O: what follows from an
// answer is the playlist flow's business.
class PlaylistRepository {
public:
    PlaylistRepository(StorageRepository& storage, std::unique_ptr<DeviceService> service);
    // With the device service on the web.
    PlaylistRepository(StorageRepository& storage, DataEncodeRepository* encoder);
    ~PlaylistRepository();

    using Registration = DeviceService::Registration;
    QCoro::Task<Registration> authenticate();
    // True when the service took the PIN.
    QCoro::Task<bool> updatePin(QString pin);
    // True once the service confirmed; the playlist's store is then closed.
    QCoro::Task<bool> deletePlaylist(QString playlistId);
    // An empty id adds a playlist. The saved record, or why there is none.
    QCoro::Task<DeviceService::SavedPlaylist> editPlaylist(QString playlistId, QString name,
                                                           QString url);
    // Signs in at an Xtream panel's player API address; the panel clock's offset from ours in
    // seconds, none when the answer is not a panel's.
    QCoro::Task<std::optional<qint64>> signIn(QString loginUrl);
    // What a sign-in said: the clock offset of a panel that signed in, whether the panel
    // accepted the login ("user_info"."auth"), and otherwise why it failed.
    struct SignInAnswer {
        std::optional<qint64> offset;
        bool accepted = false;
        LoadProblem problem = LoadProblem::none;
    };
    QCoro::Task<SignInAnswer> checkSignIn(QString loginUrl);
    // The same read from a sign-in answer's body.
    static SignInAnswer signInAnswerOf(const QByteArray& body);
    // The clock offset a sign-in answer gives; none when it is not a panel's answer.
    static std::optional<qint64> clockOffsetOf(const QByteArray& answer);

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
    StorageRepository& m_storage;
    std::unique_ptr<DeviceService> m_service;
    std::unique_ptr<HttpClient> m_http;
};
