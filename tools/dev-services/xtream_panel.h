#pragma once

#include "demo_catalog.h"
#include "http_responder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

class MediaStore;
class PictureMaker;

// A demo Xtream Codes panel with one account: player_api.php (sign-in, lists, details,
// programme guide), its full XMLTV guide (xmltv.php), the same content as an M3U playlist
// (get.php, demo.m3u) naming a gzipped copy of that guide, pictures, and the stream addresses
// the player builds (live, movie, series, catch-up).
class XtreamPanel {
public:
    static inline const QString USERNAME = QStringLiteral("demo");
    static inline const QString PASSWORD = QStringLiteral("demo");

    XtreamPanel(const DemoCatalog& catalog, MediaStore& media, PictureMaker& pictures,
                QString baseUrl, quint16 port);

    // False when the path is not the panel's.
    bool handle(const HttpRequest& request, const HttpResponder& responder);

    QByteArray m3u(const QString& liveExtension) const;
    // The panel's clock zone; its times are written in it.
    static QTimeZone serverZone();

private:
    HttpResponse playerApi(const HttpRequest& request) const;
    QJsonObject signIn() const;
    QJsonArray categories(const QList<DemoCatalog::Category>& list) const;
    QJsonArray liveStreams() const;
    QJsonArray vodStreams() const;
    QJsonArray seriesList() const;
    QJsonObject vodInfo(const QString& id) const;
    QJsonObject seriesInfo(const QString& id) const;
    QJsonObject programmes(const QString& streamId) const;
    // The live channels' XMLTV guide from a day before `thisHour` to two days after.
    QByteArray xmltv(qint64 thisHour) const;
    // xmltv.php and the M3U's guide file (gzipped), with ETag / Last-Modified and 304.
    HttpResponse guide(const HttpRequest& request, bool gzipped) const;
    void stream(const QStringList& segments, const HttpRequest& request,
                const HttpResponder& responder);
    void catchUp(const QString& streamId, const QString& start, const QString& duration,
                 const HttpResponder& responder);
    void picture(const QStringList& segments, const HttpResponder& responder);
    QString image(const QString& name, const QString& size = {}) const;

    const DemoCatalog& m_catalog;
    MediaStore& m_media;
    PictureMaker& m_pictures;
    QString m_baseUrl;
    quint16 m_port;
};
