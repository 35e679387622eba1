/*
 * Turns one JSON object into a season record, reading its texts through a pool shared by the
 * caller or made for the call.
 */
#include "season_model.h"

using namespace json_read;

std::shared_ptr<SeasonModel> SeasonModel::fromJson(const JsonMap& map, SharedTextPool& pool) {
    auto s = std::make_shared<SeasonModel>();
    s->title = textOf(map, "name", pool, JsonField::of(std::string_view("Unknown")));
    if (s->title.isEmpty())
        s->title = pool.copy("Unknown");
    s->icon = text(map, "cover", SharedText(), pool);
    s->seasonNumber = textOf(map, "season_number", pool);
    droppedText(map, "releaseDate");
    droppedText(map, "cover_big");
    return s;
}

std::shared_ptr<SeasonModel> SeasonModel::fromJson(const JsonMap& map) {
    // Texts that point into the pool's blocks hold their own references, so the season outlives
    // it.
    SharedTextPool pool;
    return fromJson(map, pool);
}
