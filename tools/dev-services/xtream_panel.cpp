#include "xtream_panel.h"

#include "media_store.h"
#include "picture_maker.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>

#include <zlib.h>

namespace {

// QJsonDocument needs to be told whether its root is an array or an object. A value that is
// neither turns into an empty object.
QByteArray compact(const QJsonValue& value) {
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// Encodes the UTF-8 bytes, so titles in Cyrillic or Japanese survive the trip.
QString base64(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// Pads each part to two digits: 5400 seconds read "01:30:00". Hours do not wrap at 24, so 90000
// seconds read "25:00:00".
QString clock(int seconds) {
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Derives a stable time of adding from the id, one hour per step: id 201 lies 201 * 3600 = 723600
// seconds after the base. Ids that differ by a multiple of 1000 share a time.
QString added(int id) {
    return QString::number(DemoCatalog::ADDED_BASE + (id % 1000) * 3600);
}

// "201.mkv" -> 201 and "mkv"; nothing for anything else.
std::optional<std::pair<int, QString>> idAndExtension(const QString& name) {
    // At most nine digits, so the number fits an int and toInt() cannot overflow.
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,9})\\.([a-z0-9]{2,4})$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    return std::pair{match.captured(1).toInt(), match.captured(2)};
}

// The returned reference points into static data and stays valid. The list is never empty, which
// programmes() relies on when it divides by its size.
const QStringList& programmeTitles(const QString& categoryId) {
    static const QHash<QString, QStringList> titles = {
        {"1",
         {"Morning Briefing", "World at Noon", QStringLiteral("Новости дня"), "Business Hour",
          "Weather Watch", "Evening Headlines", QStringLiteral("Débat du soir"), "Late Edition"}},
        {"2",
         {"Match Day Live", "Goals of the Week", "Training Ground", "The Big Race",
          QStringLiteral("Fußball heute"), "Extra Time"}},
        {"3",
         {"Cartoon Parade", "Puzzle Pals", "Story Time", "Science for Kids",
          QStringLiteral("アニメの時間"), "Family Quiz"}},
        {"4",
         {"Top Twenty", "Jazz Standards", "Unplugged Session", "Vinyl Hour",
          QStringLiteral("Música en vivo"), "Night Grooves"}},
        {"5", {"Late Test Card", "After Midnight Bars", "Night Pattern"}},
    };
    static const QStringList fallback{"Programme"};
    const auto it = titles.constFind(categoryId);
    return it == titles.cend() ? fallback : *it;
}

// The guide in gzip form, as guide hosts serve it.
QByteArray gzip(const QByteArray& data) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&z, uLong(data.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

QString xmlEscaped(const QString& text) {
    return text.toHtmlEscaped();
}

// The guide's id and display-name of a demo channel. Most carry the playlist's id; two are
// found by name only and one not at all, so the coverage report has every kind of line.
struct GuideName {
    QString id;
    QString name;
};
std::optional<GuideName> guideNameOf(const DemoCatalog::Channel& c) {
    if (c.id == 102)
        return GuideName{QStringLiteral("wr.example"), c.name}; // by name
    if (c.id == 103)
        return GuideName{QStringLiteral("arena.example"), QStringLiteral("Sports Arena")}; // looser
    if (c.id == 110)
        return std::nullopt; // no guide
    return GuideName{c.epgId, c.name};
}

QByteArray httpDate(qint64 seconds) {
    return QLocale::c()
        .toString(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC),
                  QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"))
        .toLatin1();
}

} // namespace

XtreamPanel::XtreamPanel(const DemoCatalog& catalog, MediaStore& media, PictureMaker& pictures,
                         QString baseUrl, quint16 port)
    : m_catalog(catalog)
    , m_media(media)
    , m_pictures(pictures)
    , m_baseUrl(std::move(baseUrl))
    , m_port(port) {}

QTimeZone XtreamPanel::serverZone() {
    // Another zone than most test machines', so that the player's clock offset matters.
    const QTimeZone london("Europe/London");
    // The named zone is invalid where the system's time zone data lacks it. signIn() and
    // programmes() both ask here, so the announced zone and the programme times stay in step.
    return london.isValid() ? london : QTimeZone::utc();
}

// image("movie-201") gives BASE/images/movie-201.png; with the size "w1280" a further segment goes
// in front of the name. picture() accepts both forms, and a new name prefix has to be added to its
// pattern as well.
QString XtreamPanel::image(const QString& name, const QString& size) const {
    return m_baseUrl + QStringLiteral("/images/") + (size.isEmpty() ? QString() : size + '/') +
           name + QStringLiteral(".png");
}

bool XtreamPanel::handle(const HttpRequest& request, const HttpResponder& responder) {
    const QStringList segments = request.segments();
    if (segments.isEmpty())
        return false;
    const QString first = segments.first();
    if (segments == QStringList{"player_api.php"}) {
        responder.send(playerApi(request));
        return true;
    }
    if (segments == QStringList{"get.php"} || segments == QStringList{"demo.m3u"}) {
        const bool demo = first == QLatin1String("demo.m3u");
        if (!demo && (request.param(QStringLiteral("username")) != USERNAME ||
                      request.param(QStringLiteral("password")) != PASSWORD)) {
            responder.send(HttpResponse::text(403, QStringLiteral("Forbidden")));
            return true;
        }
        const bool hls = request.param(QStringLiteral("output")) == QLatin1String("m3u8") ||
                         request.param(QStringLiteral("output")) == QLatin1String("hls");
        responder.send({200,
                        "audio/x-mpegurl; charset=utf-8",
                        m3u(hls ? QStringLiteral("m3u8") : QStringLiteral("ts")),
                        {{"Content-Disposition", "inline; filename=\"playlist.m3u\""}}});
        return true;
    }
    if (segments == QStringList{"xmltv.php"} || segments == QStringList{"demo-guide.xml.gz"}) {
        const bool panel = first == QLatin1String("xmltv.php");
        if (panel && (request.param(QStringLiteral("username")) != USERNAME ||
                      request.param(QStringLiteral("password")) != PASSWORD)) {
            responder.send(HttpResponse::text(403, QStringLiteral("Forbidden")));
            return true;
        }
        responder.send(guide(request, !panel));
        return true;
    }
    if (first == QLatin1String("images")) {
        picture(segments, responder);
        return true;
    }
    if (segments == QStringList{"streaming", "timeshift.php"}) {
        if (request.param(QStringLiteral("username")) != USERNAME ||
            request.param(QStringLiteral("password")) != PASSWORD)
            responder.send(HttpResponse::text(403, QStringLiteral("Forbidden")));
        else
            catchUp(request.param(QStringLiteral("stream")), request.param(QStringLiteral("start")),
                    request.param(QStringLiteral("duration")), responder);
        return true;
    }
    static const QStringList streamKinds{"live", "movie", "series", "timeshift"};
    if (streamKinds.contains(first) && segments.size() >= 4) {
        stream(segments, request, responder);
        return true;
    }
    return false;
}

// ---- player_api.php ----

HttpResponse XtreamPanel::playerApi(const HttpRequest& request) const {
    // A failed sign-in is told in the JSON with auth 0, unlike the 403 text that the playlist and
    // stream paths send.
    if (request.param(QStringLiteral("username")) != USERNAME ||
        request.param(QStringLiteral("password")) != PASSWORD)
        return HttpResponse::json("{\"user_info\":{\"auth\":0}}");
    const QString action = request.param(QStringLiteral("action"));
    QJsonValue answer;
    // No action at all is the sign-in request.
    if (action.isEmpty())
        answer = signIn();
    else if (action == QLatin1String("get_live_categories"))
        answer = categories(m_catalog.liveCategories());
    else if (action == QLatin1String("get_vod_categories"))
        answer = categories(m_catalog.vodCategories());
    else if (action == QLatin1String("get_series_categories"))
        answer = categories(m_catalog.seriesCategories());
    else if (action == QLatin1String("get_live_streams"))
        answer = liveStreams();
    else if (action == QLatin1String("get_vod_streams"))
        answer = vodStreams();
    else if (action == QLatin1String("get_series"))
        answer = seriesList();
    else if (action == QLatin1String("get_vod_info"))
        answer = vodInfo(request.param(QStringLiteral("vod_id")));
    else if (action == QLatin1String("get_series_info"))
        answer = seriesInfo(request.param(QStringLiteral("series_id")));
    else if (action == QLatin1String("get_simple_data_table"))
        answer = programmes(request.param(QStringLiteral("stream_id")));
    else
        answer = QJsonArray(); // what panels answer to an action they do not know
    return HttpResponse::json(compact(answer));
}

QJsonObject XtreamPanel::signIn() const {
    // Taken once, so that timestamp_now and time_now below describe the same instant, first as
    // seconds since the epoch and then as wall-clock time in the server's zone. The expiry is
    // always a year from the request, so the account never runs out.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QJsonObject user{
        {"username", USERNAME},
        {"password", PASSWORD},
        {"message", "Welcome to the Velmora demo panel"},
        {"auth", 1},
        {"status", "Active"},
        {"exp_date", QString::number(now.addYears(1).toSecsSinceEpoch())},
        {"is_trial", "0"},
        {"active_cons", "0"},
        {"created_at", QString::number(DemoCatalog::ADDED_BASE)},
        {"max_connections", "2"},
        {"allowed_output_formats", QJsonArray{"m3u8", "ts"}},
    };
    const QJsonObject server{
        {"url", "127.0.0.1"},
        {"port", QString::number(m_port)},
        {"https_port", ""},
        {"server_protocol", "http"},
        {"rtmp_port", ""},
        {"timezone", QString::fromLatin1(serverZone().id())},
        {"timestamp_now", now.toSecsSinceEpoch()},
        {"time_now", now.toTimeZone(serverZone()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
    };
    return {{"user_info", user}, {"server_info", server}};
}

// Shared by live, movie and series categories. A parent_id of 0 throughout makes the list flat.
QJsonArray XtreamPanel::categories(const QList<DemoCatalog::Category>& list) const {
    QJsonArray array;
    for (const DemoCatalog::Category& c : list)
        array.append(
            QJsonObject{{"category_id", c.id}, {"category_name", c.name}, {"parent_id", 0}});
    return array;
}

// The stream_id given here is the id that comes back in /live/ addresses, in catch-up requests and
// in get_simple_data_table. tv_archive and its duration both come from archiveDays, so a channel
// with 0 days is never offered with an archive, in line with catchUp(), which refuses it.
QJsonArray XtreamPanel::liveStreams() const {
    QJsonArray array;
    int num = 0;
    for (const DemoCatalog::Channel& c : m_catalog.channels())
        array.append(QJsonObject{
            {"num", ++num},
            {"name", c.name},
            {"stream_type", "live"},
            {"stream_id", c.id},
            {"stream_icon", image(QStringLiteral("channel-%1").arg(c.id))},
            {"epg_channel_id", c.epgId},
            {"added", added(c.id)},
            {"category_id", c.categoryId},
            {"custom_sid", ""},
            {"tv_archive", c.archiveDays > 0 ? 1 : 0},
            {"direct_source", ""},
            {"tv_archive_duration", c.archiveDays},
        });
    return array;
}

// container_extension must be the catalogue's own, since the client builds the stream address from
// it and stream() answers 404 for a different one. The rating is text on a scale of ten; halving
// it gives the five-point value, so "7.8" becomes 3.9.
QJsonArray XtreamPanel::vodStreams() const {
    QJsonArray array;
    int num = 0;
    for (const DemoCatalog::Movie& m : m_catalog.movies())
        array.append(QJsonObject{
            {"num", ++num},
            {"name", m.name},
            {"stream_type", "movie"},
            {"stream_id", m.id},
            {"stream_icon", image(QStringLiteral("movie-%1").arg(m.id))},
            {"rating", m.rating},
            {"rating_5based", m.rating.toDouble() / 2},
            {"added", added(m.id)},
            {"category_id", m.categoryId},
            {"container_extension", m.extension},
            {"custom_sid", ""},
            {"direct_source", ""},
            {"tmdb", m.tmdb},
            {"trailer", ""},
        });
    return array;
}

// Carries no episodes; they come from seriesInfo() when asked for by series_id. The w1280 in the
// backdrop's address is only a path segment, as picture() draws every backdrop at 640 by 360.
QJsonArray XtreamPanel::seriesList() const {
    QJsonArray array;
    int num = 0;
    for (const DemoCatalog::Series& s : m_catalog.series())
        array.append(QJsonObject{
            {"num", ++num},
            {"name", s.name},
            {"series_id", s.id},
            {"cover", image(QStringLiteral("series-%1").arg(s.id))},
            {"plot", s.plot},
            {"cast", "Ada Marsh, Leo Brandt"},
            {"director", "Ines Kohl"},
            {"genre", s.genre},
            {"releaseDate", s.releaseDate},
            {"last_modified", added(s.id)},
            {"rating", s.rating},
            {"rating_5based", s.rating.toDouble() / 2},
            {"backdrop_path",
             QJsonArray{image(QStringLiteral("backdrop-%1").arg(s.id), QStringLiteral("w1280"))}},
            {"youtube_trailer", ""},
            {"episode_run_time", "45"},
            {"category_id", s.categoryId},
            {"tmdb", s.tmdb},
        });
    return array;
}

QJsonObject XtreamPanel::vodInfo(const QString& id) const {
    // A text that is not a number converts to 0 and is looked up as id 0.
    const DemoCatalog::Movie* m = m_catalog.movie(id.toInt());
    if (!m)
        return {{"info", QJsonArray()}, {"movie_data", QJsonArray()}}; // as panels answer
    QStringList cast;
    // The names are joined into one string below, and both "actors" and "cast" carry it.
    for (const DemoCatalog::Person* p : m_catalog.castOf(m->id))
        cast << p->name;
    const QString poster = image(QStringLiteral("movie-%1").arg(m->id));
    // The lengths all derive from the catalogue's durationSecs: 5400 seconds appear as 90 minutes,
    // "01:30:00" and a runtime of "90", with part minutes dropped. They do not describe the clip
    // that is played, as MediaStore::Clip has no field for a length.
    const QJsonObject info{
        {"kinopoisk_url", ""},
        {"tmdb_id", m->tmdb},
        {"name", m->name},
        {"o_name", m->name},
        {"cover_big", poster},
        {"movie_image", poster},
        {"releasedate", m->releaseDate},
        {"episode_run_time", m->durationSecs / 60},
        {"youtube_trailer", ""},
        {"director", m->director},
        {"actors", cast.join(QStringLiteral(", "))},
        {"cast", cast.join(QStringLiteral(", "))},
        {"description", m->plot},
        {"plot", m->plot},
        {"age", ""},
        {"mpaa_rating", ""},
        {"country", m->country},
        {"genre", m->genre},
        {"backdrop_path",
         QJsonArray{image(QStringLiteral("backdrop-%1").arg(m->id), QStringLiteral("w1280"))}},
        {"duration_secs", m->durationSecs},
        {"duration", clock(m->durationSecs)},
        {"video",
         QJsonObject{{"index", 0}, {"codec_name", "h264"}, {"width", 640}, {"height", 360}}},
        {"audio", QJsonObject{{"index", 1}, {"codec_name", "aac"}, {"channels", 1}}},
        {"bitrate", 900},
        {"rating", m->rating},
        {"status", "Released"},
        {"runtime", QString::number(m->durationSecs / 60)},
    };
    const QJsonObject data{
        {"stream_id", m->id},
        {"name", m->name},
        {"added", added(m->id)},
        {"category_id", m->categoryId},
        {"container_extension", m->extension},
        {"custom_sid", ""},
        {"direct_source", ""},
    };
    return {{"info", info}, {"movie_data", data}};
}

// Groups the flat episode list by season in one pass. `episodes` maps the season number, as text,
// to an array, and `seasons` gets its entry when the first episode of a season turns up. Seasons
// therefore appear in the order of first sight, and one without episodes does not appear at all.
QJsonObject XtreamPanel::seriesInfo(const QString& id) const {
    const DemoCatalog::Series* s = m_catalog.seriesById(id.toInt());
    if (!s)
        return {{"seasons", QJsonArray()}, {"info", QJsonArray()}, {"episodes", QJsonArray()}};
    QJsonArray seasons;
    QJsonObject episodes;
    for (const DemoCatalog::Episode& e : s->episodes) {
        const QString key = QString::number(e.season);
        // The insert at the end of the loop body makes this true just once per season.
        if (!episodes.contains(key)) {
            const QString cover = image(QStringLiteral("season-%1-%2").arg(s->id).arg(e.season));
            // Counted over the whole list, because later episodes of this season have not been
            // visited yet.
            int count = 0;
            for (const DemoCatalog::Episode& other : s->episodes)
                count += other.season == e.season ? 1 : 0;
            // Each season is dated one year after the one before: with a release on 2019-03-01,
            // season 3 airs on 2021-03-01. The id joins series and season, so series 301 with
            // season 2 gives 3012; seasons have to stay below 10, or ids run into those of the
            // next series.
            seasons.append(QJsonObject{
                {"air_date", QDate::fromString(s->releaseDate, Qt::ISODate)
                                 .addYears(e.season - 1)
                                 .toString(Qt::ISODate)},
                {"episode_count", count},
                {"id", s->id * 10 + e.season},
                {"name", QStringLiteral("Season %1").arg(e.season)},
                {"overview", ""},
                {"season_number", e.season},
                {"cover", cover},
                {"cover_big", cover},
            });
        }
        // value() returns a copy, so the array has to be put back with insert() after the append.
        // For a new season it starts out empty.
        QJsonArray list = episodes.value(key).toArray();
        // The episode id is text here, and it is the number that /series/ addresses carry.
        list.append(QJsonObject{
            {"id", QString::number(e.id)},
            {"episode_num", e.number},
            {"title", e.title},
            {"container_extension", e.extension},
            {"info", QJsonObject{{"movie_image", image(QStringLiteral("episode-%1").arg(e.id))},
                                 {"duration_secs", e.durationSecs},
                                 {"duration", clock(e.durationSecs)},
                                 {"overview", e.overview},
                                 {"releasedate", s->releaseDate},
                                 {"rating", s->rating}}},
            {"custom_sid", ""},
            {"added", added(e.id)},
            {"season", e.season},
            {"direct_source", ""},
        });
        episodes.insert(key, list);
    }
    const QJsonObject info{
        {"name", s->name},
        {"cover", image(QStringLiteral("series-%1").arg(s->id))},
        {"plot", s->plot},
        {"cast", "Ada Marsh, Leo Brandt"},
        {"director", "Ines Kohl"},
        {"genre", s->genre},
        {"releaseDate", s->releaseDate},
        {"last_modified", added(s->id)},
        {"rating", s->rating},
        {"rating_5based", s->rating.toDouble() / 2},
        {"backdrop_path",
         QJsonArray{image(QStringLiteral("backdrop-%1").arg(s->id), QStringLiteral("w1280"))}},
        {"youtube_trailer", ""},
        {"episode_run_time", "45"},
        {"duration", "00:45:00"},
        {"country", "United Kingdom"},
        {"category_id", s->categoryId},
        {"tmdb", s->tmdb},
    };
    return {{"seasons", seasons}, {"info", info}, {"episodes", episodes}};
}

// Makes the guide up from the clock, in programmes of one hour that start on full UTC hours. An
// unknown stream gets an empty listing, not an error.
QJsonObject XtreamPanel::programmes(const QString& streamId) const {
    const DemoCatalog::Channel* c = m_catalog.channel(streamId.toInt());
    QJsonArray listings;
    if (c) {
        constexpr qint64 hour = 3600;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Integer division cuts down to the full hour: 1000000 / 3600 * 3600 = 997200.
        const qint64 thisHour = now / hour * hour;
        // The archive window slides with the current second, not with the hour. At 1000000 with
        // one archive day it opens at 913600.
        const qint64 archiveFrom = now - qint64(c->archiveDays) * 24 * hour;
        // An archive channel starts at the full hour at or before the window's opening, so 913600
        // becomes 910800. Other channels start three hours back, at 986400 in the same example.
        const qint64 first = c->archiveDays > 0 ? archiveFrom / hour * hour : thisHour - 3 * hour;
        const QStringList& titles = programmeTitles(c->categoryId);
        const QTimeZone zone = serverZone();
        // The bound is exclusive, so the last programme starts eleven hours after the current one.
        for (qint64 start = first; start < thisHour + 12 * hour; start += hour) {
            const qint64 end = start + hour;
            // Depends only on the hour and the channel, so repeated requests name a programme
            // alike, and the id shifts the sequence between channels. Hour 277 on channel 101 with
            // eight titles gives 378 % 8 = 2.
            const QString title = titles[int((start / hour + c->id) % titles.size())];
            // Wall-clock text in the server's zone. When the clocks go back two programmes share
            // the same text, and only the timestamps tell them apart.
            const auto at = [&zone](qint64 t) {
                return QDateTime::fromSecsSinceEpoch(t, zone).toString(
                    QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            };
            // Needs a programme that has ended and that began inside the window. In the example
            // above the one from 910800 began before 913600 and is not archived, while the next,
            // from 914400, is.
            const bool archived = c->archiveDays > 0 && end <= now && start >= archiveFrom;
            // The id joins channel and hour number, so it stays the same from one request to the
            // next. Title and description go out as base64, and the end is exclusive for
            // now_playing, so at a full hour only the programme that is starting counts.
            listings.append(QJsonObject{
                {"id", QStringLiteral("%1%2").arg(c->id).arg(start / hour)},
                {"epg_id", "1"},
                {"title", base64(title)},
                {"lang", "en"},
                {"start", at(start)},
                {"end", at(end)},
                {"description", base64(QStringLiteral("%1 on %2: a demo programme of one hour.")
                                           .arg(title, c->name))},
                {"channel_id", c->epgId},
                {"start_timestamp", QString::number(start)},
                {"stop_timestamp", QString::number(end)},
                {"now_playing", start <= now && now < end ? 1 : 0},
                {"has_archive", archived ? 1 : 0},
            });
        }
    }
    return {{"epg_listings", listings}};
}

// ---- XMLTV ----

QByteArray XtreamPanel::xmltv(qint64 thisHour) const {
    constexpr qint64 hour = 3600;
    const QTimeZone zone = serverZone();
    // Each programme in the panel's zone with its own offset, as real guides write them.
    const auto at = [&zone](qint64 t) {
        const QDateTime time = QDateTime::fromSecsSinceEpoch(t, zone);
        const int offset = time.offsetFromUtc() / 60;
        return time.toString(QStringLiteral("yyyyMMddHHmmss")) +
               QStringLiteral(" %1%2%3")
                   .arg(offset < 0 ? '-' : '+')
                   .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                   .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    };
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<tv generator-info-name=\"velmora-dev-services\">\n");
    for (const DemoCatalog::Channel& c : m_catalog.channels()) {
        const auto name = guideNameOf(c);
        if (!name)
            continue;
        text += QStringLiteral("  <channel id=\"%1\"><display-name>%2</display-name>"
                               "<icon src=\"%3\"/></channel>\n")
                    .arg(xmlEscaped(name->id), xmlEscaped(name->name),
                         xmlEscaped(image(QStringLiteral("channel-%1").arg(c.id))));
    }
    for (const DemoCatalog::Channel& c : m_catalog.channels()) {
        const auto name = guideNameOf(c);
        if (!name)
            continue;
        const QStringList& titles = programmeTitles(c.categoryId);
        for (qint64 start = thisHour - 24 * hour; start < thisHour + 48 * hour; start += hour) {
            const QString title = titles[int((start / hour + c.id) % titles.size())];
            const qint64 number = (start / hour) % 40 + 1;
            text += QStringLiteral("  <programme start=\"%1\" stop=\"%2\" channel=\"%3\">"
                                   "<title lang=\"en\">%4</title>"
                                   "<sub-title>Part %5</sub-title>"
                                   "<desc>%6</desc><category>%7</category>"
                                   "<episode-num system=\"onscreen\">E%5</episode-num>"
                                   "<icon src=\"%8\"/></programme>\n")
                        .arg(at(start), at(start + hour), xmlEscaped(name->id), xmlEscaped(title))
                        .arg(number)
                        .arg(xmlEscaped(QStringLiteral("%1 on %2: a demo programme of one hour.")
                                            .arg(title, c.name)),
                             xmlEscaped(DemoCatalog::categoryName(m_catalog.liveCategories(),
                                                                  c.categoryId)),
                             xmlEscaped(image(QStringLiteral("channel-%1").arg(c.id))));
        }
    }
    text += QStringLiteral("</tv>\n");
    return text.toUtf8();
}

HttpResponse XtreamPanel::guide(const HttpRequest& request, bool gzipped) const {
    constexpr qint64 hour = 3600;
    // The guide changes on the hour; until then a conditional request gets 304.
    const qint64 thisHour = QDateTime::currentSecsSinceEpoch() / hour * hour;
    const QByteArray etag =
        '"' + QByteArray(gzipped ? "gz-" : "xml-") + QByteArray::number(thisHour) + '"';
    const QByteArray modified = httpDate(thisHour);
    const QList<std::pair<QByteArray, QByteArray>> validators{{"ETag", etag},
                                                              {"Last-Modified", modified}};
    const QByteArray ifNoneMatch = request.header("if-none-match");
    const QByteArray ifModifiedSince = request.header("if-modified-since");
    if ((!ifNoneMatch.isEmpty() && ifNoneMatch == etag) ||
        (ifNoneMatch.isEmpty() && !ifModifiedSince.isEmpty() && ifModifiedSince == modified))
        return {304, "application/xml", {}, validators};
    const QByteArray xml = xmltv(thisHour);
    // Served as guide hosts do: the gzipped file labelled as a download, the panel's as XML.
    if (gzipped)
        return {200, "application/octet-stream", gzip(xml), validators};
    return {200, "application/xml; charset=utf-8", xml, validators};
}

// ---- M3U ----

QByteArray XtreamPanel::m3u(const QString& liveExtension) const {
    const QString account = USERNAME + '/' + PASSWORD + '/';
    QString text = QStringLiteral("#EXTM3U x-tvg-url=\"%1/demo-guide.xml.gz\"\n").arg(m_baseUrl);
    const auto entry = [&text](const QString& tvgId, const QString& name, const QString& logo,
                               const QString& group, const QString& url) {
        text += QStringLiteral("#EXTINF:-1 tvg-id=\"%1\" tvg-name=\"%2\" tvg-logo=\"%3\" "
                               "group-title=\"%4\",%2\n%5\n")
                    .arg(tvgId, name, logo, group, url);
    };
    for (const DemoCatalog::Channel& c : m_catalog.channels())
        entry(c.epgId, c.name, image(QStringLiteral("channel-%1").arg(c.id)),
              DemoCatalog::categoryName(m_catalog.liveCategories(), c.categoryId),
              m_baseUrl + QStringLiteral("/live/") + account + QString::number(c.id) + '.' +
                  liveExtension);
    for (const DemoCatalog::Movie& m : m_catalog.movies())
        entry(QString(), m.name, image(QStringLiteral("movie-%1").arg(m.id)),
              DemoCatalog::categoryName(m_catalog.vodCategories(), m.categoryId),
              m_baseUrl + QStringLiteral("/movie/") + account + QString::number(m.id) + '.' +
                  m.extension);
    for (const DemoCatalog::Series& s : m_catalog.series())
        for (const DemoCatalog::Episode& e : s.episodes)
            entry(QString(),
                  QStringLiteral("%1 S%2 E%3")
                      .arg(s.name)
                      .arg(e.season, 2, 10, QLatin1Char('0'))
                      .arg(e.number, 2, 10, QLatin1Char('0')),
                  image(QStringLiteral("episode-%1").arg(e.id)),
                  DemoCatalog::categoryName(m_catalog.seriesCategories(), s.categoryId),
                  m_baseUrl + QStringLiteral("/series/") + account + QString::number(e.id) + '.' +
                      e.extension);
    return text.toUtf8();
}

// ---- streams ----

void XtreamPanel::stream(const QStringList& segments, const HttpRequest& request,
                         const HttpResponder& responder) {
    if (!request.isGetOrHead()) {
        responder.send(HttpResponse::text(405, QStringLiteral("use GET")));
        return;
    }
    const QString& kind = segments[0];
    if (segments[1] != USERNAME || segments[2] != PASSWORD) {
        responder.send(HttpResponse::text(403, QStringLiteral("Forbidden")));
        return;
    }
    if (kind == QLatin1String("timeshift")) {
        // /timeshift/USER/PASS/DURATION/START/ID.ts
        const auto file = segments.size() == 6 ? idAndExtension(segments[5]) : std::nullopt;
        // Tests for a missing value before reading the extension; a path with another number of
        // segments arrives here without one.
        if (!file || file->second != QLatin1String("ts")) {
            responder.send(HttpResponse::notFound());
            return;
        }
        // The path has the duration before the start, while catchUp() takes the start first, so
        // the indexes 4 and 3 are meant to be in this order.
        catchUp(QString::number(file->first), segments[4], segments[3], responder);
        return;
    }
    // Five segments are /live/USER/PASS/ID/SEGMENT, where the id stands alone without an
    // extension. This has to come before the four-segment rule below, which would answer 404.
    if (kind == QLatin1String("live") && segments.size() == 5) {
        bool ok = false;
        const int id = segments[3].toInt(&ok);
        if (!ok || !m_catalog.channel(id)) {
            responder.send(HttpResponse::notFound());
            return;
        }
        m_media.serveLiveSegment(id, segments[4], responder);
        return;
    }
    const auto file = segments.size() == 4 ? idAndExtension(segments[3]) : std::nullopt;
    if (!file) {
        responder.send(HttpResponse::notFound());
        return;
    }
    // Copies the pair, so both names stay usable independently of `file`.
    const auto [id, extension] = *file;
    if (kind == QLatin1String("live")) {
        const DemoCatalog::Channel* c = m_catalog.channel(id);
        if (!c) {
            responder.send(HttpResponse::notFound());
        } else if (extension == QLatin1String("m3u8")) {
            m_media.serveLivePlaylist(id, c->source, c->tone, responder);
        } else if (extension == QLatin1String("ts")) {
            // The player asks for .ts; the live streams are HLS.
            QByteArray location = m_baseUrl.toUtf8() + request.path;
            // Takes off "ts" and leaves the dot, so .../101.ts becomes .../101.m3u8. The extension
            // was compared just above, so these are the last two characters.
            location.chop(2);
            responder.send(HttpResponse::redirect(location + "m3u8"));
        } else {
            responder.send(HttpResponse::notFound());
        }
        return;
    }
    if (kind == QLatin1String("movie")) {
        const DemoCatalog::Movie* m = m_catalog.movie(id);
        // A movie exists under its catalogue extension only; 201.mp4 is a 404 when the catalogue
        // says mkv.
        if (!m || m->extension != extension) {
            responder.send(HttpResponse::notFound());
            return;
        }
        // The name is the file's name in the media store, so it has to be unique for each movie.
        // The tone follows the last digit of the id: 201 gives 300 + 1 * 40 = 340, and the range
        // is 300 to 660.
        m_media.serveClip(
            {QStringLiteral("movie-%1").arg(id), extension, m->name, m->source, 300 + id % 10 * 40},
            responder);
        return;
    }
    // The lookup gives the episode together with its series, because the video source belongs to
    // the series and the title to the episode.
    const auto [series, episode] = m_catalog.episode(id);
    if (kind != QLatin1String("series") || !episode || episode->extension != extension) {
        responder.send(HttpResponse::notFound());
        return;
    }
    // The "episode-" prefix keeps the file apart from a movie with the same id. Tones run from 350
    // to 620 in steps of 30, so id 3012 gives 410.
    m_media.serveClip({QStringLiteral("episode-%1").arg(id), extension, episode->title,
                       series->source, 350 + id % 10 * 30},
                      responder);
}

// Common end of the query and the path form. Start and duration are checked but not passed on, as
// the recording is the same for each programme.
void XtreamPanel::catchUp(const QString& streamId, const QString& start, const QString& duration,
                          const HttpResponder& responder) {
    // Both address forms carry the start as "yyyy-MM-dd:HH-mm" and the duration in minutes.
    // Every programme of an archive channel plays the channel's one recording.
    static const QRegularExpression startPattern(
        QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}:[0-9]{2}-[0-9]{2}$"));
    bool ok = false;
    // The result is judged further down, after the channel: an unknown stream or one without an
    // archive gets 404 even when the duration is bad too.
    const int minutes = duration.toInt(&ok);
    const DemoCatalog::Channel* c = m_catalog.channel(streamId.toInt());
    if (!c || c->archiveDays == 0) {
        responder.send(HttpResponse::text(404, QStringLiteral("no archive for that stream")));
        return;
    }
    // The pattern looks at the shape only, digits and separators, and not at whether the date
    // exists.
    if (!startPattern.match(start).hasMatch() || !ok || minutes <= 0) {
        responder.send(HttpResponse::text(
            400, QStringLiteral("start must read yyyy-MM-dd:HH-mm and duration be minutes")));
        return;
    }
    // Built from the channel id alone, so repeated requests for any start name the same file.
    m_media.serveClip({QStringLiteral("archive-%1").arg(c->id), QStringLiteral("ts"),
                       c->name + QStringLiteral(" (catch-up)"), c->source, c->tone},
                      responder);
}

// Finds a title and a size for the file name and has the picture drawn. Only the last segment
// counts; the SIZE segment may be anything and changes nothing.
void XtreamPanel::picture(const QStringList& segments, const HttpResponder& responder) {
    // /images/NAME.png or /images/SIZE/NAME.png
    static const QRegularExpression pattern(QStringLiteral(
        "^(channel|movie|series|episode|backdrop|season)-([0-9]+)(?:-([0-9]+))?\\.png$"));
    const QRegularExpressionMatch match = segments.size() >= 2 && segments.size() <= 3
                                              ? pattern.match(segments.last())
                                              : QRegularExpressionMatch();
    if (!match.hasMatch()) {
        responder.send(HttpResponse::notFound());
        return;
    }
    const QString kind = match.captured(1);
    const int id = match.captured(2).toInt();
    // Remains empty when the catalogue has no such id, which the check at the end turns into 404
    // for every kind at once.
    QString title;
    // The upright poster format, kept by movies, series and seasons; the other kinds replace it.
    QSize size(240, 360);
    if (kind == QLatin1String("channel")) {
        if (const auto* c = m_catalog.channel(id))
            title = c->name;
        size = QSize(256, 256);
    } else if (kind == QLatin1String("movie")) {
        if (const auto* m = m_catalog.movie(id))
            title = m->name;
    } else if (kind == QLatin1String("series") || kind == QLatin1String("season")) {
        // The line break puts the season on a line of its own: season-301-2.png shows the series
        // name with "Season 2" below it. The number comes straight from the file name and is not
        // compared with the episodes.
        if (const auto* s = m_catalog.seriesById(id))
            title = kind == QLatin1String("season")
                        ? s->name + QStringLiteral("\nSeason ") + match.captured(3)
                        : s->name;
    } else if (kind == QLatin1String("episode")) {
        if (const auto* e = m_catalog.episode(id).second)
            title = e->title;
        size = QSize(320, 180);
    } else { // backdrop of a movie or a series
        // The file name does not say which of the two it means and movies are tried first, so a
        // series needs an id that no movie has for its own backdrop to appear.
        if (const auto* m = m_catalog.movie(id))
            title = m->name;
        else if (const auto* s = m_catalog.seriesById(id))
            title = s->name;
        size = QSize(640, 360);
    }
    if (title.isEmpty()) {
        responder.send(HttpResponse::notFound());
        return;
    }
    // The file name is the key for colours and cache, so movie-201.png and backdrop-201.png look
    // different though they share a title. Clients may keep the picture for 86400 seconds, one
    // day.
    responder.send({200,
                    "image/png",
                    m_pictures.png(segments.last(), title, size),
                    {{"Cache-Control", "max-age=86400"}}});
}
