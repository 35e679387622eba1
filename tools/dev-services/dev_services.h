#pragma once

#include "demo_catalog.h"
#include "http_server.h"
#include "picture_maker.h"
#include "shared/scrambler_settings.h"

#include <memory>

class DeviceStore;
class DeviceApi;
class DevicesPage;
class MediaStore;
class TmdbStandIn;
class XtreamPanel;

// Everything the player talks to, on one port of 127.0.0.1: the device service (/api/), its
// web page (/devices), the demo panel and playlists, media, and the TMDB stand-in.
class DevServices {
public:
    struct Options {
        quint16 port = 0; // 0: any free port
        QString dataDir;
        ScramblerSettings scrambler = ScramblerSettings::defaults();
    };

    explicit DevServices(Options options);
    ~DevServices();

    bool start(QString* error);
    QString baseUrl() const;
    // "name" and address, in the order they are printed.
    QList<std::pair<QString, QString>> addresses() const;
    // A configuration file for the player's --config option that points it here.
    QByteArray configText() const;
    // Stops the ffmpeg processes.
    void stop();

private:
    void route(const HttpRequest& request, const HttpResponder& responder);
    HttpResponse indexPage() const;

    Options m_options;
    DemoCatalog m_catalog;
    PictureMaker m_pictures;
    HttpServer m_server;
    std::unique_ptr<DeviceStore> m_store;
    std::unique_ptr<DeviceApi> m_api;
    std::unique_ptr<DevicesPage> m_page;
    std::unique_ptr<MediaStore> m_media;
    std::unique_ptr<XtreamPanel> m_panel;
    std::unique_ptr<TmdbStandIn> m_tmdb;
};
