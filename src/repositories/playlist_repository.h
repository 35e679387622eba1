#pragma once

#include "models/play_list_model.h"
#include "shared/screen_context.h"

#include <qcoro/qcorotask.h>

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
    StorageRepository& m_storage;
    UtilRepository* m_util;
    DataEncodeRepository* m_encoder;
    std::unique_ptr<HttpClient> m_http;
};
