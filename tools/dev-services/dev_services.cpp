#include "dev_services.h"

#include "device_api.h"
#include "device_store.h"
#include "devices_page.h"
#include "media_store.h"
#include "tmdb_stand_in.h"
#include "xtream_panel.h"

#include <QDir>

DevServices::DevServices(Options options)
    : m_options(std::move(options))
    , m_server([this](const HttpRequest& request, const HttpResponder& responder) {
        route(request, responder);
    }) {}

// Defined here, where the service classes are complete, because the header only declares them and
// std::unique_ptr needs the full type to delete one.
DevServices::~DevServices() {
    stop();
}

QString DevServices::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.port());
}

bool DevServices::start(QString* error) {
    const QDir dir(m_options.dataDir);
    if (!dir.mkpath(QStringLiteral("media"))) {
        *error = QStringLiteral("cannot create the data folder %1").arg(dir.absolutePath());
        return false;
    }
    m_store = std::make_unique<DeviceStore>();
    if (!m_store->open(dir.filePath(QStringLiteral("devices.db")), error))
        return false;
    // A port of 0 lets the system choose, so the number in the options may not be the one in use;
    // baseUrl() asks the server instead. The message wraps the reason that listen() left in
    // *error.
    if (!m_server.listen(m_options.port, error)) {
        *error =
            QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(m_options.port).arg(*error);
        return false;
    }
    const QString base = baseUrl();
    // The services are handed references to the store, the catalogue, the pictures and the media
    // store. Members are destroyed in reverse order of declaration, so each service goes before
    // what it was given.
    m_api = std::make_unique<DeviceApi>(
        *m_store, m_options.scrambler,
        DeviceApi::Settings{base, TmdbStandIn::API_KEY, QStringLiteral(VELMORA_VERSION)});
    m_page = std::make_unique<DevicesPage>(*m_store, base);
    m_media = std::make_unique<MediaStore>(dir.filePath(QStringLiteral("media")));
    m_panel = std::make_unique<XtreamPanel>(m_catalog, *m_media, m_pictures, base, m_server.port());
    m_tmdb = std::make_unique<TmdbStandIn>(m_catalog, m_pictures);
    return true;
}

QList<std::pair<QString, QString>> DevServices::addresses() const {
    const QString base = baseUrl();
    return {
        {"device", base + "/api/"},
        {"panel", base + "/"},
        {"xtream", base + "/get.php?username=" + XtreamPanel::USERNAME +
                       "&password=" + XtreamPanel::PASSWORD + "&type=m3u_plus"},
        {"m3u", base + "/demo.m3u"},
        {"tmdb", base + "/tmdb"},
        {"tmdb-image", base + "/tmdb-image"},
        {"web", base + "/devices"},
    };
}

QByteArray DevServices::configText() const {
    const QString base = baseUrl();
    QString text = QStringLiteral(
        "# Written by velmora-dev-services: start the player with --config and this file to\n"
        "# use the local device service, demo panel and TMDB stand-in.\n");
    text += QStringLiteral("API_URL=%1/api/\n").arg(base);
    text += QStringLiteral("APP_VERSION=%1\n").arg(QStringLiteral(VELMORA_VERSION));
    text += QStringLiteral("TMDB_KEY=%1\n").arg(TmdbStandIn::API_KEY);
    text += QStringLiteral("TMDB_API_URL=%1/tmdb\n").arg(base);
    text += QStringLiteral("TMDB_IMAGE_URL=%1/tmdb-image\n").arg(base);
    // The playlist screen points at the device service's own management page.
    text += QStringLiteral("WEBSITE_URL=%1/devices\n").arg(base);
    const QHash<QString, QString> scrambler = m_options.scrambler.toValues();
    for (const QString& key : {ScramblerSettings::KEY_ALPHABET, ScramblerSettings::KEY_SPLIT_OFFSET,
                               ScramblerSettings::KEY_MARKER_OFFSET, ScramblerSettings::KEY_N_MIN,
                               ScramblerSettings::KEY_N_MAX})
        text += key + QLatin1Char('=') + scrambler.value(key) + QLatin1Char('\n');
    return text.toUtf8();
}

// m_media is null when start() failed or never ran, and the destructor calls this in that case
// too.
void DevServices::stop() {
    if (m_media)
        m_media->stopAll();
}

HttpResponse DevServices::indexPage() const {
    QString rows;
    for (const auto& [name, address] : addresses())
        rows += QStringLiteral("<tr><td>%1</td><td><a href=\"%2\">%2</a></td></tr>")
                    .arg(name.toHtmlEscaped(), address.toHtmlEscaped());
    return HttpResponse::html(
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                       "<title>Velmora dev services</title></head><body style=\"font-family:"
                       "sans-serif\"><h1>Velmora dev services</h1><p>Demo panel account: "
                       "user name <b>%1</b>, password <b>%2</b>.</p><table>%3</table>"
                       "</body></html>\n")
            .arg(XtreamPanel::USERNAME, XtreamPanel::PASSWORD, rows));
}

void DevServices::route(const HttpRequest& request, const HttpResponder& responder) {
    const QStringList segments = request.segments();
    const QString first = segments.value(0);
    // The order matters: the panel is asked last and takes or refuses whatever is left.
    // /api/playlists/delete reaches the device service as "playlists/delete", while a bare /api
    // and paths below /devices fall through to the panel.
    if (segments.isEmpty()) {
        responder.send(request.isGetOrHead() ? indexPage() : HttpResponse::notFound());
    } else if (first == QLatin1String("api") && segments.size() >= 2) {
        m_api->handle(segments.mid(1).join(QLatin1Char('/')), request, responder);
    } else if (segments == QStringList{"devices"}) {
        m_page->handle(request, responder);
    } else if (first == QLatin1String("tmdb")) {
        m_tmdb->handleApi(segments.mid(1), request, responder);
    } else if (first == QLatin1String("tmdb-image")) {
        m_tmdb->handleImage(segments.mid(1), responder);
    } else if (!m_panel->handle(request, responder)) {
        responder.send(HttpResponse::notFound());
    }
}
