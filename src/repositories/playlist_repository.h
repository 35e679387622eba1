#pragma once

#include "models/json_document.h"
#include "models/play_list_model.h"
#include "shared/screen_context.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class StorageRepository;
class UtilRepository;
class DataEncodeRepository;
class HttpClient;

// Device registration, the device's playlists and the choice of the current one.
class PlaylistRepository {
public:
    PlaylistRepository();
    PlaylistRepository(StorageRepository& storage, UtilRepository* util,
                       DataEncodeRepository* encoder);
    ~PlaylistRepository();

    // Registers the device with the device service and hands its playlists on; falls back to
    // the stored copy, retries, and shows the no-connection notice after three failures.
    QCoro::Task<void> load(ScreenContext context);
    QCoro::Task<void> loadLocalContents(ScreenContext context);
    // The playlists of an answer (or of the stored copy) to the playlist state, then the
    // start-up selection.
    QCoro::Task<void> loadData(ScreenContext context, bool isFromLocal, JsonDocument data);
    QCoro::Task<bool> updatePin(QString pin);
    QCoro::Task<bool> deletePlaylist(ScreenContext context, QString playlistId);
    // An empty id adds a playlist.
    QCoro::Task<bool> editPlaylist(ScreenContext context, QString playlistId, QString name,
                                   QString url);
    int showNoConnectAlert(ScreenContext context, std::function<void()> retry);
    int loadAttempts() const { return m_loadAttempts; }

    // Chooses the playlist (an empty id: the last one chosen), opens its store, detects its
    // kind and asks the content state to load it. With `notify` (start-up) the home screen
    // follows 2 seconds later. Completes once the load is requested.
    QCoro::Task<void> select(ScreenContext context, QString playlistId, bool notify);
    // True when the address is treated as an Xtream account that signs in.
    QCoro::Task<bool> checkIsXtreme(ScreenContext context, QString url);
    // True when the panel at `xtreamLoginUrl` answers as an Xtream panel; sets the clock offset.
    QCoro::Task<bool> login(ScreenContext context);
    // The selected playlist's record; none when the selection is not in the list.
    std::optional<PlayListModel> getCurrentPlaylst(const ScreenContext& context) const;

    // The server, user name and password an address gives; none when it cannot be parsed.
    struct XtreamAccount {
        QString server;
        QString username;
        QString password;
        QString loginUrl() const;
    };
    static std::optional<XtreamAccount> xtreamAccountOf(const QString& url);

    HttpClient& http() const { return *m_http; }

private:
    // POSTs {"data": scrambled payload}; the answer as JSON, invalid on any failure.
    QCoro::Task<JsonDocument> send(QString path, QList<std::pair<QString, QString>> payload);
    QString appDeviceId() const;

    StorageRepository& m_storage;
    UtilRepository* m_util;
    DataEncodeRepository* m_encoder;
    std::unique_ptr<HttpClient> m_http;
    int m_loadAttempts = 0;
};
