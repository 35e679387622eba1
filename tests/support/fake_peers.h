#pragma once

#include "test_http_server.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

namespace test_support {

// A file below tests/support/fixtures, e.g. "xtream/vod_streams.json".
QByteArray peerFixture(const QString& relativePath);

// Fake peers serve "{{base}}" inside any body as their own base URL, so fixture links (pictures,
// streams) stay on the loopback server. Every peer answers "/images/..." with a small PNG.

// An Xtream Codes panel at "/player_api.php" with one account.
class XtreamPanel {
public:
    static inline const QString kUsername = QStringLiteral("alice");
    static inline const QString kPassword = QStringLiteral("s3cr3t+&/pw");
    static inline const QByteArray kApiPath = QByteArrayLiteral("/player_api.php");

    XtreamPanel();
    XtreamPanel(const XtreamPanel&) = delete;
    XtreamPanel& operator=(const XtreamPanel&) = delete;

    TestHttpServer& server() { return m_server; }
    QString baseUrl() const { return m_server.baseUrl(); }
    // The sign-in address of the panel's own account, as a playlist names it.
    QString loginUrl() const {
        return baseUrl() + QString::fromLatin1(kApiPath) + QStringLiteral("?username=") +
               kUsername + QStringLiteral("&password=") +
               QString::fromLatin1(QUrl::toPercentEncoding(kPassword));
    }

    // Another account in place of kUsername and kPassword (as the panel reads them, decoded).
    void setAccount(QString username, QString password);

    // The whole answer of an action, replacing the fixture. For get_vod_info, get_series_info
    // and get_simple_data_table it answers every id not given to setInfo or setPrograms.
    void setList(const QString& action, QByteArray json);
    // The answer of get_vod_info or get_series_info for one id only.
    void setInfo(const QString& action, const QString& id, QByteArray json);
    // The "epg_listings" of get_simple_data_table for one stream id.
    void setPrograms(const QString& streamId, QJsonArray listings);

    // The full guide at "/xmltv.php" for the account (404 until set), with `etag` as its ETag:
    // a request with that If-None-Match gets 304.
    void setGuide(QByteArray xmltv, QByteArray etag = {});
    // Requests for that action, with any credentials; "" counts sign-ins.
    int count(const QString& action) const;

    // One EPG listing as the panel sends it (title and description in base64).
    static QJsonObject listing(const QString& epgChannelId, const QString& title,
                               const QDateTime& start, const QDateTime& end,
                               const QString& description = {}, bool hasArchive = false);

private:
    HttpResponse handle(const HttpRequest& request) const;
    QByteArray signIn() const;
    QByteArray vodInfo(const QString& id) const;
    QByteArray seriesInfo(const QString& id) const;
    QByteArray programs(const QString& streamId) const;

    TestHttpServer m_server;
    QString m_username = kUsername;
    QString m_password = kPassword;
    QHash<QString, QByteArray> m_lists;
    QHash<QString, QByteArray> m_infos; // "action/id" -> answer set by a test
    QJsonObject m_vodInfoFixture;       // id -> "info"
    QJsonObject m_seriesInfoFixture;    // id -> whole answer
    QHash<QString, QJsonArray> m_programs;
    QByteArray m_guide, m_guideEtag;
};

// Serves M3U playlists; "/playlist.m3u" and "/playlist_crlf_bom.m3u" hold the fixture at first.
class M3uHost {
public:
    M3uHost();
    M3uHost(const M3uHost&) = delete;
    M3uHost& operator=(const M3uHost&) = delete;

    TestHttpServer& server() { return m_server; }
    QString baseUrl() const { return m_server.baseUrl(); }
    QString url(const QString& path) const { return baseUrl() + path; }

    void setPlaylist(const QString& path, QByteArray text);
    int count(const QString& path) const;

private:
    TestHttpServer m_server;
    QHash<QString, QByteArray> m_playlists;
};

// The two TMDB calls the program makes; a wrong api_key gets 401, an unknown id 404.
// Fixtures: credits of movie 550 and movie credits of person 819.
class TmdbStub {
public:
    explicit TmdbStub(QString apiKey);
    TmdbStub(const TmdbStub&) = delete;
    TmdbStub& operator=(const TmdbStub&) = delete;

    TestHttpServer& server() { return m_server; }
    QString baseUrl() const { return m_server.baseUrl(); }

    void setMovieCredits(int movieId, QByteArray json);        // /3/movie/{id}/credits
    void setPersonMovieCredits(int personId, QByteArray json); // /3/person/{id}/movie_credits
    int count(const QString& path) const;

private:
    TestHttpServer m_server;
    QString m_apiKey;
    QHash<QString, QByteArray> m_bodies; // path -> answer
};

} // namespace test_support
