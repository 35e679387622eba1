/*
 * Builds a movie or series record from a JSON map, with its texts in the given pool. Seasons and
 * episodes are left empty here.
 */
#include "content_model.h"

using namespace json_read;

std::shared_ptr<ContentModel> ContentModel::fromJson(const JsonMap& map, SharedTextPool& pool) {
    auto c = std::make_shared<ContentModel>();
    c->id = textOf(map, "id", pool);
    c->categoryId = textOf(map, "category_id", pool, JsonField::of(std::string_view()));
    c->title = textOf(map, "title", pool, JsonField::of(std::string_view("Unknown")));
    // An absent title is already "Unknown"; this replaces a present but empty one.
    if (c->title.isEmpty())
        c->title = pool.copy("Unknown");
    c->icon = text(map, "icon", SharedText(), pool);
    // Must be a text: a numeric rating throws RecordError, whereas the added value below may be a
    // number.
    c->rating = text(map, "rating", pool.copy("0.0"), pool);
    c->extension = text(map, "extension", SharedText(), pool);
    c->added = textOf(map, "added", pool, JsonField::of(std::string_view()));
    if (c->added.isEmpty())
        c->added = pool.copy("0");
    c->m3uUrl = text(map, "m3u_url", SharedText(), pool);
    c->trailer = text(map, "trailer", SharedText(), pool);
    c->tmdb = textOf(map, "tmdb", pool, JsonField::of(std::string_view()));
    c->liked = flag(map, "liked");
    c->watched = flag(map, "watched");
    // An integer such as 1 fails the record; 1.0 passes.
    c->progress = real(map, "progress");
    droppedText(map, "rating5");
    return c;
}

std::shared_ptr<ContentModel> ContentModel::fromJson(const JsonMap& map) {
    SharedTextPool pool;
    return fromJson(map, pool);
}
