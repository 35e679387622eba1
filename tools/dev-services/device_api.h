#pragma once

#include "http_responder.h"
#include "repositories/data_encode_repository.h"

#include <QJsonObject>

class DeviceStore;

// The reference device service: "authenticate", "parent-control/update", "playlists/delete"
// and "playlists", each a POST of {"data": scrambled payload} below /api/.
class DeviceApi {
public:
    struct Settings {
        QString baseUrl;       // "http://127.0.0.1:PORT", replaces "{{base}}" in stored URLs
        QString tmdbKey;       // handed to every device
        QString latestVersion; // "windows.version" of the registration answer
    };

    DeviceApi(DeviceStore& store, ScramblerSettings scrambler, Settings settings);

    // `action` is the path below /api/, e.g. "playlists/delete".
    void handle(const QString& action, const HttpRequest& request, const HttpResponder& responder);

    // The address a stored playlist URL stands for.
    static QString shownUrl(const QString& storedUrl, const QString& baseUrl);
    // Why a playlist cannot be saved, or empty: a name, and an http or https address.
    static QString playlistProblem(const QString& name, const QString& url);
    // The two playlists of a new device: the demo panel (id "0") and the demo M3U file.
    static QList<std::pair<QString, QString>> demoPlaylists(); // name, stored URL

private:
    HttpResponse authenticate(const JsonDocument& payload);
    HttpResponse updatePin(const JsonDocument& payload);
    HttpResponse deletePlaylist(const JsonDocument& payload);
    HttpResponse savePlaylist(const JsonDocument& payload);
    QJsonObject record(const QString& id, const QString& name, const QString& storedUrl,
                       bool isProtected) const;

    DeviceStore& m_store;
    DataEncodeRepository m_encoder;
    Settings m_settings;
};
