#include "content_model.h"

using namespace json_read;

std::shared_ptr<ContentModel> ContentModel::fromJson(const JsonMap& map) {
    auto c = std::make_shared<ContentModel>();
    c->id = textOf(map, "id");
    c->categoryId = textOf(map, "category_id", JsonField::of(std::string_view()));
    c->title = textOf(map, "title", JsonField::of(std::string_view("Unknown")));
    if (c->title.isEmpty())
        c->title = QStringLiteral("Unknown");
    c->icon = text(map, "icon", QString());
    c->rating = text(map, "rating", QStringLiteral("0.0"));
    c->extension = text(map, "extension", QString());
    c->added = textOf(map, "added", JsonField::of(std::string_view()));
    if (c->added.isEmpty())
        c->added = QStringLiteral("0");
    c->m3uUrl = text(map, "m3u_url", QString());
    c->trailer = text(map, "trailer", QString());
    c->tmdb = textOf(map, "tmdb", JsonField::of(std::string_view()));
    c->liked = flag(map, "liked");
    c->watched = flag(map, "watched");
    c->progress = real(map, "progress");
    droppedText(map, "rating5");
    return c;
}
