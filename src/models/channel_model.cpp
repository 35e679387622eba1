#include "channel_model.h"

using namespace json_read;

std::shared_ptr<ChannelModel> ChannelModel::fromJson(const JsonMap& map) {
    auto c = std::make_shared<ChannelModel>();
    c->id = textOf(map, "stream_id");
    c->title = textOf(map, "name", JsonField::of(std::string_view("Unknown")));
    if (c->title.isEmpty())
        c->title = QStringLiteral("Unknown");
    c->title.remove(QLatin1Char('='));
    c->icon = text(map, "stream_icon", QString());
    c->extension = text(map, "container_extension", QStringLiteral("ts"));
    const JsonField archive = map.get("tv_archive");
    c->tvArchived = (archive.kind == JsonField::Kind::Int && archive.integer == 1) ||
                    (archive.kind == JsonField::Kind::Real && archive.real == 1.0);
    c->categoryId = textOf(map, "category_id", JsonField::of(std::string_view()));
    c->m3uUrl = text(map, "m3u_url", QString());
    c->liked = flag(map, "liked");
    c->watched = flag(map, "watched");
    droppedText(map, "stream_type");
    return c;
}
