#include "fake_peers.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimeZone>

#ifndef VELMORA_PEER_FIXTURES
#error "VELMORA_PEER_FIXTURES must name the fixtures folder"
#endif

namespace test_support {

namespace {

// A value that is neither array nor object comes out as {}, because toObject() gives an empty
// object for it.
QByteArray json(const QJsonValue& value) {
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// A body that does not parse, or holds an object, gives an empty array, so a lookup in it finds
// nothing instead of failing.
QJsonArray arrayOf(const QByteArray& body) {
    return QJsonDocument::fromJson(body).array();
}

QJsonObject objectOf(const QByteArray& body) {
    return QJsonDocument::fromJson(body).object();
}

// Panels mix numbers and texts for ids.
QString idText(const QJsonValue& value) {
    // The number 12 and the text "12" both become "12", so ids from JSON compare equal to ids
    // taken from a query. Null gives an empty text.
    return value.isDouble() ? QString::number(value.toInteger()) : value.toString();
}

// The first match wins when ids repeat, and an empty object means not found, which callers test
// with isEmpty().
QJsonObject findById(const QJsonArray& items, const char* key, const QString& id) {
    for (const QJsonValue& item : items)
        if (idText(item.toObject().value(QLatin1String(key))) == id)
            return item.toObject();
    return {};
}

// London is an hour ahead of UTC in summer, so local texts and timestamps differ for part of the
// year. UTC steps in where the system has no data for the zone.
QTimeZone serverZone() {
    const QTimeZone london("Europe/London");
    return london.isValid() ? london : QTimeZone::utc();
}

// Noon UTC on a July day reads 13:00:00 here, while in January it reads 12:00:00.
QString serverTime(const QDateTime& at) {
    return at.toTimeZone(serverZone()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QByteArray picture() {
    // Encoded once, on the first call; later calls share the same bytes. The lambda returns the
    // bytes by value, so they outlive its local buffer.
    static const QByteArray png = [] {
        QImage image(8, 12, QImage::Format_RGB32);
        image.fill(QColor(40, 90, 160));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return buffer.data();
    }();
    return png;
}

// The response is taken by value, so the stored body keeps its placeholder and can be filled in
// again for the next request.
HttpResponse withBase(HttpResponse response, const QString& baseUrl) {
    response.body.replace("{{base}}", baseUrl.toUtf8());
    return response;
}

HttpResponse notFound() {
    return {404, "text/plain", "Not Found", Fault::None, {}};
}

int countRequests(const TestHttpServer& server,
                  const std::function<bool(const HttpRequest&)>& matches) {
    int n = 0;
    for (const HttpRequest& request : server.requests())
        n += matches(request) ? 1 : 0;
    return n;
}

} // namespace

// A missing fixture ends the test program at once; an empty body would instead look like a valid
// but empty catalogue.
QByteArray peerFixture(const QString& relativePath) {
    QFile file(QStringLiteral(VELMORA_PEER_FIXTURES "/") + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(file.fileName()));
    return file.readAll();
}

// ---- XtreamPanel ----

XtreamPanel::XtreamPanel() {
    // Keys are the action names of the query, which handle() looks up directly. The info actions
    // and get_simple_data_table are left out on purpose: finding one of them in m_lists tells the
    // methods below that a test replaced the whole action.
    m_lists.insert(QStringLiteral("get_vod_categories"), peerFixture("xtream/vod_categories.json"));
    m_lists.insert(QStringLiteral("get_series_categories"),
                   peerFixture("xtream/series_categories.json"));
    m_lists.insert(QStringLiteral("get_live_categories"),
                   peerFixture("xtream/live_categories.json"));
    m_lists.insert(QStringLiteral("get_vod_streams"), peerFixture("xtream/vod_streams.json"));
    m_lists.insert(QStringLiteral("get_series"), peerFixture("xtream/series.json"));
    m_lists.insert(QStringLiteral("get_live_streams"), peerFixture("xtream/live_streams.json"));
    m_vodInfoFixture = objectOf(peerFixture("xtream/vod_info.json"));
    m_seriesInfoFixture = objectOf(peerFixture("xtream/series_info.json"));

    // The handler keeps a pointer to this object, which therefore must not be copied or moved.
    // Wrapping handle() here fills in the base URL for bodies set by tests as well as for
    // fixtures.
    m_server.setHandler(
        [this](const HttpRequest& request) { return withBase(handle(request), baseUrl()); });
}

void XtreamPanel::setAccount(QString username, QString password) {
    m_username = std::move(username);
    m_password = std::move(password);
}

// The text is stored unparsed, so a test can also serve malformed JSON. Replacing get_vod_streams,
// get_series or get_live_streams also changes what the info and programme answers are derived
// from.
void XtreamPanel::setList(const QString& action, QByteArray json) {
    m_lists.insert(action, std::move(json));
}

// Stored under a joined key such as "get_vod_info/17". Only vodInfo() and seriesInfo() read this
// hash, so other actions have no effect here.
void XtreamPanel::setInfo(const QString& action, const QString& id, QByteArray json) {
    m_infos.insert(action + '/' + id, std::move(json));
}

// An empty array counts as set: the stream then has no programmes, rather than the generated ones.
void XtreamPanel::setPrograms(const QString& streamId, QJsonArray listings) {
    m_programs.insert(streamId, std::move(listings));
}

void XtreamPanel::setGuide(QByteArray xmltv, QByteArray etag) {
    m_guide = std::move(xmltv);
    m_guideEtag = std::move(etag);
}

// The path is compared too, so that picture requests do not count as sign-ins when the action is
// empty.
int XtreamPanel::count(const QString& action) const {
    return countRequests(m_server, [&](const HttpRequest& request) {
        return request.path == kApiPath && request.param(QStringLiteral("action")) == action;
    });
}

QJsonObject XtreamPanel::listing(const QString& epgChannelId, const QString& title,
                                 const QDateTime& start, const QDateTime& end,
                                 const QString& description, bool hasArchive) {
    // now_playing is fixed when the listing is built and does not follow the clock afterwards. The
    // end is exclusive, so of two adjoining programmes only the later one is running at the moment
    // they meet.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return QJsonObject{
        {"id", QString::number(start.toSecsSinceEpoch())},
        {"epg_id", "1"},
        {"title", QString::fromLatin1(title.toUtf8().toBase64())},
        {"lang", "en"},
        {"start", serverTime(start)},
        {"end", serverTime(end)},
        {"description", QString::fromLatin1(description.toUtf8().toBase64())},
        {"channel_id", epgChannelId},
        {"start_timestamp", QString::number(start.toSecsSinceEpoch())},
        {"stop_timestamp", QString::number(end.toSecsSinceEpoch())},
        {"now_playing", start <= now && now < end ? 1 : 0},
        {"has_archive", hasArchive ? 1 : 0},
    };
}

HttpResponse XtreamPanel::handle(const HttpRequest& request) const {
    if (request.path.startsWith("/images/"))
        return {200, "image/png", picture(), Fault::None, {}};
    if (request.path == "/xmltv.php") {
        if (m_guide.isEmpty() || request.param(QStringLiteral("username")) != m_username ||
            request.param(QStringLiteral("password")) != m_password)
            return notFound();
        QList<std::pair<QByteArray, QByteArray>> headers;
        if (!m_guideEtag.isEmpty()) {
            headers.append({"ETag", m_guideEtag});
            if (request.headers.value("if-none-match") == m_guideEtag)
                return {304, "application/xml", {}, Fault::None, headers};
        }
        return {200, "application/xml", m_guide, Fault::None, headers};
    }
    if (request.path != kApiPath)
        return notFound();

    if (request.param(QStringLiteral("username")) != m_username ||
        request.param(QStringLiteral("password")) != m_password)
        return {200, "application/json", R"({"user_info":{"auth":0}})", Fault::None, {}};

    const QString action = request.param(QStringLiteral("action"));
    HttpResponse response{200, "application/json", {}, Fault::None, {}};
    if (action.isEmpty())
        response.body = signIn();
    else if (action == QLatin1String("get_vod_info"))
        response.body = vodInfo(request.param(QStringLiteral("vod_id")));
    else if (action == QLatin1String("get_series_info"))
        response.body = seriesInfo(request.param(QStringLiteral("series_id")));
    else if (action == QLatin1String("get_simple_data_table"))
        response.body = programs(request.param(QStringLiteral("stream_id")));
    else
        response.body = m_lists.value(action, "[]"); // panels answer unknown actions with []
    return response;
}

QByteArray XtreamPanel::signIn() const {
    // One reading of the clock serves both timestamp_now and time_now, so they cannot disagree by
    // a second.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QJsonObject user{
        {"username", m_username},
        {"password", m_password},
        {"message", "Welcome to the test panel"},
        {"auth", 1},
        {"status", "Active"},
        {"exp_date", "1893456000"},
        {"is_trial", "0"},
        {"active_cons", "0"},
        {"created_at", "1700000000"},
        {"max_connections", "1"},
        {"allowed_output_formats", QJsonArray{"m3u8", "ts"}},
    };
    // The timezone named here is the one serverTime() writes in, which lets a client turn the
    // local texts back into the right moments.
    const QJsonObject server{
        {"url", "127.0.0.1"},
        {"port", QString::number(m_server.port())},
        {"https_port", ""},
        {"server_protocol", "http"},
        {"rtmp_port", ""},
        {"timezone", serverZone().id().constData()},
        {"timestamp_now", now.toSecsSinceEpoch()},
        {"time_now", serverTime(now)},
    };
    return json(QJsonObject{{"user_info", user}, {"server_info", server}});
}

// Looks for an answer from the narrowest source to the widest: this id, the whole action, then one
// built from the list of films.
QByteArray XtreamPanel::vodInfo(const QString& id) const {
    if (const auto it = m_infos.constFind("get_vod_info/" + id); it != m_infos.cend())
        return *it;
    if (m_lists.contains("get_vod_info"))
        return m_lists.value("get_vod_info");

    // Reads the current list, so a film added through setList() has details without further setup,
    // and one removed from it becomes unknown even if the fixture describes it.
    const QJsonObject stream = findById(arrayOf(m_lists.value("get_vod_streams")), "stream_id", id);
    if (stream.isEmpty())
        return R"({"info":[],"movie_data":[]})"; // what panels send for an unknown id
    // The fixture supplies only the "info" half. A film without an entry gets plain defaults,
    // whose two durations must agree: 5400 seconds is 01:30:00.
    QJsonObject info = m_vodInfoFixture.value(id).toObject();
    if (info.isEmpty())
        info = QJsonObject{
            {"tmdb_id", stream.value("tmdb")},
            {"name", stream.value("name")},
            {"o_name", stream.value("name")},
            {"cover_big", stream.value("stream_icon")},
            {"movie_image", stream.value("stream_icon")},
            {"releasedate", ""},
            {"youtube_trailer", ""},
            {"director", ""},
            {"actors", ""},
            {"cast", ""},
            {"description", ""},
            {"plot", ""},
            {"genre", ""},
            {"backdrop_path", QJsonArray{}},
            {"duration_secs", 5400},
            {"duration", "01:30:00"},
            {"rating", stream.value("rating")},
        };
    // Copied from the list entry so that both answers agree. A key the entry lacks is left out
    // here too, since Qt drops undefined values on insertion.
    const QJsonObject movie{
        {"stream_id", stream.value("stream_id")},
        {"name", stream.value("name")},
        {"added", stream.value("added")},
        {"category_id", stream.value("category_id")},
        {"container_extension", stream.value("container_extension")},
        {"custom_sid", stream.value("custom_sid")},
        {"direct_source", stream.value("direct_source")},
    };
    return json(QJsonObject{{"info", info}, {"movie_data", movie}});
}

QByteArray XtreamPanel::seriesInfo(const QString& id) const {
    if (const auto it = m_infos.constFind("get_series_info/" + id); it != m_infos.cend())
        return *it;
    if (m_lists.contains("get_series_info"))
        return m_lists.value("get_series_info");
    // Unlike a film, a series with a fixture is answered without being in the get_series list.
    if (m_seriesInfoFixture.contains(id))
        return json(m_seriesInfoFixture.value(id));

    const QJsonObject series = findById(arrayOf(m_lists.value("get_series")), "series_id", id);
    if (series.isEmpty())
        return R"({"seasons":[],"info":[],"episodes":[]})";
    // Keeps generated episode ids apart between series: series 12 gets season id 1200 and episodes
    // 1201 and 1202. An id that is not a number gives base 0.
    const qint64 base = id.toLongLong() * 100;
    QJsonArray episodes;
    // The title has a literal zero before the number, so it suits episodes up to 9. The season's
    // episode_count below must follow this bound.
    for (int n = 1; n <= 2; ++n)
        episodes.append(QJsonObject{
            {"id", QString::number(base + n)},
            {"episode_num", n},
            {"title", QStringLiteral("%1 - S01E0%2").arg(series.value("name").toString()).arg(n)},
            {"container_extension", "mkv"},
            {"info", QJsonObject{{"movie_image", series.value("cover")},
                                 {"duration_secs", 2700},
                                 {"duration", "00:45:00"},
                                 {"overview", ""}}},
            {"custom_sid", ""},
            {"added", series.value("last_modified")},
            {"season", 1},
            {"direct_source", ""},
        });
    const QJsonArray seasons{QJsonObject{{"air_date", series.value("releaseDate")},
                                         {"episode_count", 2},
                                         {"id", base},
                                         {"name", "Season 1"},
                                         {"overview", ""},
                                         {"season_number", 1},
                                         {"cover", series.value("cover")},
                                         {"cover_big", series.value("cover")}}};
    // Episodes are grouped under the season number as text; the key "1" has to match season_number
    // above.
    return json(QJsonObject{
        {"seasons", seasons}, {"info", series}, {"episodes", QJsonObject{{"1", episodes}}}});
}

QByteArray XtreamPanel::programs(const QString& streamId) const {
    if (const auto it = m_programs.constFind(streamId); it != m_programs.cend())
        return json(QJsonObject{{"epg_listings", *it}});
    if (m_lists.contains("get_simple_data_table"))
        return m_lists.value("get_simple_data_table");

    // An unknown stream gives an empty object and so an empty channel, which ends in the same
    // empty listing as a channel without a guide id.
    const QJsonObject stream =
        findById(arrayOf(m_lists.value("get_live_streams")), "stream_id", streamId);
    const QString channel = stream.value("epg_channel_id").toString();
    QJsonArray listings;
    if (!channel.isEmpty()) {
        // Five one-hour slots around now: two over, one running, two to come.
        const qint64 hour = 3600;
        // Integer division cuts the time down to the full hour: at 10:25 UTC the first slot starts
        // at 08:00, and the third, from 10:00 to 11:00, is the running one.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const QDateTime first =
            QDateTime::fromSecsSinceEpoch(now / hour * hour - 2 * hour, Qt::UTC);
        // Only the number 1 counts; toInt() gives 0 for a text such as "1".
        const bool archive = stream.value("tv_archive").toInt() == 1;
        // The number of titles sets the number of slots, so another title at the end adds a later
        // programme. The non-Latin ones put multi-byte UTF-8 through the base64 fields.
        const QStringList titles{"Morning News", "Новости", "体育新闻", "Documentary: Deep Sea",
                                 "Late Show"};
        // Only slots that have ended can be marked as archived, here the first two, and only for a
        // channel that keeps an archive.
        for (int i = 0; i < titles.size(); ++i) {
            const QDateTime start = first.addSecs(i * hour);
            const QDateTime end = start.addSecs(hour);
            listings.append(listing(channel, titles[i], start, end,
                                    QStringLiteral("About %1.").arg(titles[i]),
                                    archive && end.toSecsSinceEpoch() <= now));
        }
    }
    return json(QJsonObject{{"epg_listings", listings}});
}

// ---- M3uHost ----

M3uHost::M3uHost() {
    m_playlists.insert(QStringLiteral("/playlist.m3u"), peerFixture("m3u/channels.m3u"));
    m_playlists.insert(QStringLiteral("/playlist_crlf_bom.m3u"),
                       peerFixture("m3u/channels_crlf_bom.m3u"));
    // Pictures are matched first, so a playlist stored under "/images/" would not be reached.
    // Other paths must equal a key exactly.
    m_server.setHandler([this](const HttpRequest& request) {
        if (request.path.startsWith("/images/"))
            return HttpResponse{200, "image/png", picture(), Fault::None, {}};
        const auto it = m_playlists.constFind(QString::fromUtf8(request.path));
        if (it == m_playlists.cend())
            return notFound();
        return withBase({200, "audio/x-mpegurl", *it, Fault::None, {}}, baseUrl());
    });
}

// The path needs its leading slash, both to match the request and because url() simply appends it
// to the base URL.
void M3uHost::setPlaylist(const QString& path, QByteArray text) {
    m_playlists.insert(path, std::move(text));
}

// Counts requests answered with 404 too, so a test can see that a missing playlist was asked for.
int M3uHost::count(const QString& path) const {
    return countRequests(m_server, [&](const HttpRequest& request) {
        return QString::fromUtf8(request.path) == path;
    });
}

// ---- TmdbStub ----

TmdbStub::TmdbStub(QString apiKey)
    : m_apiKey(std::move(apiKey)) {
    m_bodies.insert(QStringLiteral("/3/movie/550/credits"),
                    peerFixture("tmdb/movie_550_credits.json"));
    m_bodies.insert(QStringLiteral("/3/person/819/movie_credits"),
                    peerFixture("tmdb/person_819_movie_credits.json"));
    m_server.setHandler([this](const HttpRequest& request) {
        // The key is checked before the path, so a wrong key gets 401 even for an unknown id. The
        // test for an empty m_apiKey keeps a stub made without a key from accepting requests with
        // an empty one.
        if (request.param(QStringLiteral("api_key")) != m_apiKey || m_apiKey.isEmpty())
            return HttpResponse{
                401,
                "application/json;charset=utf-8",
                R"({"status_code":7,"status_message":"Invalid API key: You must be granted a valid key.","success":false})",
                Fault::None,
                {}};
        const auto it = m_bodies.constFind(QString::fromUtf8(request.path));
        if (it == m_bodies.cend())
            return HttpResponse{
                404,
                "application/json;charset=utf-8",
                R"({"success":false,"status_code":34,"status_message":"The resource you requested could not be found."})",
                Fault::None,
                {}};
        return HttpResponse{200, "application/json;charset=utf-8", *it, Fault::None, {}};
    });
}

// Builds the very path the handler looks up, so id 550 replaces the fixture and any other id adds
// a movie.
void TmdbStub::setMovieCredits(int movieId, QByteArray json) {
    m_bodies.insert(QStringLiteral("/3/movie/%1/credits").arg(movieId), std::move(json));
}

void TmdbStub::setPersonMovieCredits(int personId, QByteArray json) {
    m_bodies.insert(QStringLiteral("/3/person/%1/movie_credits").arg(personId), std::move(json));
}

// Refused and unknown requests are included, since the log is filtered by path alone.
int TmdbStub::count(const QString& path) const {
    return countRequests(m_server, [&](const HttpRequest& request) {
        return QString::fromUtf8(request.path) == path;
    });
}

} // namespace test_support
