/*
 * Answers TMDB style requests for credits and pictures out of the demo catalogue. An API request
 * passes the method check, then the key check, and then one of three builders matched on the path;
 * a builder reports an unknown id with an empty byte array, which becomes the 404 body. Image
 * requests carry no key check: the file name gives the kind and id, the catalogue gives the title,
 * and PictureMaker draws or recalls the picture.
 */
#include "tmdb_stand_in.h"

#include "picture_maker.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// One cast member as both the movie and the TV credits list it. `order` counts from 0 and also
// feeds cast_id, gender and credit_id, so person 7 at order 2 gets cast_id 3 and credit_id
// "demo7c2".
QJsonObject castEntry(const DemoCatalog::Person& p, int order, const QString& character) {
    QJsonObject entry{
        {"adult", false},
        {"gender", order % 2 ? 1 : 2},
        {"id", p.id},
        {"known_for_department", "Acting"},
        {"name", p.name},
        {"original_name", p.name},
        {"popularity", p.popularity},
        {"cast_id", order + 1},
        {"character", character},
        {"credit_id", QStringLiteral("demo%1c%2").arg(p.id).arg(order)},
        {"order", order},
    };
    if (p.hasPicture) // a person without a photo has no profile_path at all here
        entry.insert("profile_path", QStringLiteral("/person-%1.png").arg(p.id));
    return entry;
}

QByteArray compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Sent for an unknown id and equally for a path that matches none of the endpoints.
const QByteArray kNotFound = "{\"success\":false,\"status_code\":34,\"status_message\":"
                             "\"The resource you requested could not be found.\"}";

} // namespace

// Both arguments are kept as references, so the catalogue and the picture maker must outlive this
// object.
TmdbStandIn::TmdbStandIn(const DemoCatalog& catalog, PictureMaker& pictures)
    : m_catalog(catalog)
    , m_pictures(pictures) {}

// An empty result means that no movie has this TMDB id. A movie without cast still yields a JSON
// object, so the two cases stay apart.
QByteArray TmdbStandIn::movieCredits(const QString& tmdbId) const {
    const DemoCatalog::Movie* movie = m_catalog.movieByTmdb(tmdbId);
    if (!movie)
        return {};
    QJsonArray cast;
    int order = 0;
    for (const DemoCatalog::Person* p : m_catalog.castOf(movie->id)) {
        cast.append(castEntry(*p, order, QStringLiteral("Role %1").arg(order + 1)));
        ++order;
    }
    const QJsonArray crew{QJsonObject{
        {"id", 5900}, {"name", movie->director}, {"department", "Directing"}, {"job", "Director"}}};
    return compact({{"id", tmdbId.toInt()}, {"cast", cast}, {"crew", crew}});
}

// Series have no cast of their own here: three neighbours in the people list are taken, starting
// at the series id modulo the list's size and wrapping at its end. With 10 people, series 309 gets
// entries 9, 0 and 1. The size is the divisor, so the list must not be empty.
QByteArray TmdbStandIn::tvCredits(const QString& tmdbId) const {
    const DemoCatalog::Series* series = m_catalog.seriesByTmdb(tmdbId);
    if (!series)
        return {};
    QJsonArray cast;
    const auto& people = m_catalog.people();
    for (int i = 0; i < 3; ++i)
        cast.append(castEntry(people[(series->id + i) % people.size()], i,
                              QStringLiteral("Character %1").arg(i + 1)));
    return compact({{"id", tmdbId.toInt()}, {"cast", cast}, {"crew", QJsonArray()}});
}

QByteArray TmdbStandIn::personMovieCredits(const QString& personId) const {
    bool ok = false;
    // `ok` is read only after the lookup; a text that is no number converts to 0, and the check
    // below rejects it whatever the lookup found.
    const DemoCatalog::Person* person = m_catalog.person(personId.toInt(&ok));
    if (!ok || !person)
        return {};
    QJsonArray cast;
    int order = 0;
    for (int movieId : person->movieIds) {
        const DemoCatalog::Movie* m = m_catalog.movie(movieId);
        // The entry's id and both picture names are made from the TMDB id, so a movie without one
        // is left out. `order` advances only for movies that are kept, which leaves no gaps in the
        // numbering.
        if (!m || m->tmdb.isEmpty())
            continue;
        cast.append(QJsonObject{
            {"adult", false},
            {"backdrop_path", QStringLiteral("/backdrop-%1.png").arg(m->tmdb)},
            {"genre_ids", QJsonArray{18}},
            {"id", m->tmdb.toInt()},
            {"original_language", "en"},
            {"original_title", m->name},
            {"overview", m->plot},
            {"popularity", person->popularity + order},
            {"poster_path", QStringLiteral("/movie-%1.png").arg(m->tmdb)},
            {"release_date", m->releaseDate},
            {"title", m->name},
            {"video", false},
            {"vote_average", m->rating.toDouble()},
            {"vote_count", 100 + movieId},
            {"character", QStringLiteral("Role %1").arg(order + 1)},
            {"credit_id", QStringLiteral("demo%1m%2").arg(person->id).arg(movieId)},
            {"order", order},
        });
        ++order;
    }
    return compact({{"id", person->id}, {"cast", cast}, {"crew", QJsonArray()}});
}

void TmdbStandIn::handleApi(const QStringList& segments, const HttpRequest& request,
                            const HttpResponder& responder) {
    if (!request.isGetOrHead()) {
        responder.send(HttpResponse::text(405, QStringLiteral("use GET")));
        return;
    }
    // The key is checked before the path is looked at, so a wrong key gets 401 even for an address
    // that does not exist.
    if (request.param(QStringLiteral("api_key")) != API_KEY) {
        responder.send(HttpResponse::json(
            "{\"status_code\":7,\"status_message\":\"Invalid API key: You must be granted a "
            "valid key.\",\"success\":false}",
            401));
        return;
    }
    // Stays empty when no endpoint matches or a builder finds nothing; both end in the 404 below.
    QByteArray body;
    // The four segments are version, kind, id and list, as in 3/movie/ID/credits.
    if (segments.size() == 4 && segments[0] == QLatin1String("3")) {
        if (segments[1] == QLatin1String("movie") && segments[3] == QLatin1String("credits"))
            body = movieCredits(segments[2]);
        else if (segments[1] == QLatin1String("tv") && segments[3] == QLatin1String("credits"))
            body = tvCredits(segments[2]);
        else if (segments[1] == QLatin1String("person") &&
                 segments[3] == QLatin1String("movie_credits"))
            body = personMovieCredits(segments[2]);
    }
    responder.send(body.isEmpty() ? HttpResponse::json(kNotFound, 404) : HttpResponse::json(body));
}

void TmdbStandIn::handleImage(const QStringList& segments, const HttpResponder& responder) {
    // /t/p/SIZE/NAME.png
    static const QRegularExpression pattern(
        QStringLiteral("^(person|movie|backdrop)-([0-9]+)\\.png$"));
    // A path of another shape gets a default match object, which has no match, so one check covers
    // both a wrong path and a wrong file name. The SIZE segment is accepted as it comes and has no
    // effect on the picture.
    const QRegularExpressionMatch match = segments.size() == 4 &&
                                                  segments[0] == QLatin1String("t") &&
                                                  segments[1] == QLatin1String("p")
                                              ? pattern.match(segments[3])
                                              : QRegularExpressionMatch();
    if (!match.hasMatch()) {
        responder.send(HttpResponse::notFound());
        return;
    }
    QString title;
    const QString id = match.captured(2);
    if (match.captured(1) == QLatin1String("person")) {
        if (const DemoCatalog::Person* p = m_catalog.person(id.toInt()))
            title = p->name;
    } else if (const DemoCatalog::Movie* m = m_catalog.movieByTmdb(id)) {
        // Reached for "movie" and "backdrop" alike: both carry a movie's TMDB id.
        title = m->name;
    }
    // An empty title doubles as the sign that the catalogue has no such entry.
    if (title.isEmpty()) {
        responder.send(HttpResponse::notFound());
        return;
    }
    // The "tmdb-" prefix gives these pictures keys of their own, since XtreamPanel passes bare
    // file names of the same pattern, such as movie-201.png, with ids of another kind. The size is
    // 220 by 330 for backdrops too.
    responder.send({200,
                    "image/png",
                    m_pictures.png(QStringLiteral("tmdb-") + segments[3], title, QSize(220, 330)),
                    {{"Cache-Control", "max-age=86400"}}});
}
