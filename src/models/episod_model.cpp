/*
 * Builds an episode record from a JSON map, with its texts in the given pool and defaults for
 * absent members.
 */
#include "episod_model.h"

using namespace json_read;

std::shared_ptr<EpisodModel> EpisodModel::fromJson(const JsonMap& map, SharedTextPool& pool) {
    auto e = std::make_shared<EpisodModel>();
    e->id = textOf(map, "id", pool);
    e->seriesId = textOf(map, "series_id", pool);
    e->title = textOf(map, "title", pool, JsonField::of(std::string_view("Unknown")));
    if (e->title.isEmpty())
        e->title = pool.copy("Unknown");
    e->icon = text(map, "movie_image", SharedText(), pool);
    // An absent season becomes the text "1"; a number 3 becomes "3".
    e->season = textOf(map, "season", pool, JsonField::of(1));
    e->extension = text(map, "container_extension", pool.copy("mp4"), pool);
    // Must be a text when present, so a bare number of any kind throws RecordError.
    e->duration = text(map, "duration", pool.copy("0"), pool);
    e->overview = text(map, "overview", SharedText(), pool);
    e->m3uUrl = text(map, "m3u_url", SharedText(), pool);
    e->liked = flag(map, "liked");
    e->watched = flag(map, "watched");
    e->progress = real(map, "progress");
    return e;
}

std::shared_ptr<EpisodModel> EpisodModel::fromJson(const JsonMap& map) {
    SharedTextPool pool;
    return fromJson(map, pool);
}
