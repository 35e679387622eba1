/*
 * Builds a movie record from a JSON map: the id and vote are rendered as text whatever their type,
 * while title, overview, date and key must be texts or the build throws RecordError.
 */
#include "cast_movie_model.h"

#include "cast_model.h"

using namespace json_read;

std::shared_ptr<CastMovieModel> CastMovieModel::fromJson(const JsonMap& map,
                                                         const QString& imageBase) {
    auto m = std::make_shared<CastMovieModel>();
    m->id = textOf(map, "id");
    m->title = text(map, "title", QString());
    // TMDB sends null for a missing poster; it means the same as an absent one.
    JsonField poster = map.get("poster_path");
    if (poster.kind == JsonField::Kind::Null)
        poster = JsonField::absent();
    m->icon = imageBase + TMDB_PICTURE_PATH +
              (poster.kind == JsonField::Kind::Absent ? QString() : render(poster));
    m->overview = text(map, "overview", QString());
    m->releaseDate = text(map, "release_date", QString());
    m->key = text(map, "key", QString());
    // An integer 7 reads "7", a real 7.0 reads "7.0" and an absent vote "0.0"; a null becomes the
    // text "null".
    m->voteAverage = textOf(map, "vote_average", JsonField::of(std::string_view("0.0")));
    return m;
}
