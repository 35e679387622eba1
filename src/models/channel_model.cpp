#include "channel_model.h"

using namespace json_read;

namespace {
// The title without its '=' signs; "Unknown" when it reads empty before that.
SharedText channelTitle(const JsonMap& map, SharedTextPool& pool) {
    SharedText title = textOf(map, "name", pool, JsonField::of(std::string_view("Unknown")));
    if (title.isEmpty())
        return pool.copy("Unknown");
    if (!title.utf8().contains('='))
        return title;
    // Through UTF-16, so that bytes around a removed sign never merge into a new character.
    QString kept = title.toString();
    // The emptiness test came earlier, so a title of "==" ends up empty here, not "Unknown".
    kept.remove(QLatin1Char('='));
    return pool.copy(kept.toUtf8().toStdString());
}
} // namespace

std::shared_ptr<ChannelModel> ChannelModel::fromJson(const JsonMap& map, SharedTextPool& pool) {
    auto c = std::make_shared<ChannelModel>();
    c->id = textOf(map, "stream_id", pool);
    c->title = channelTitle(map, pool);
    c->icon = text(map, "stream_icon", SharedText(), pool);
    c->extension = text(map, "container_extension", pool.copy("ts"), pool);
    const JsonField archive = map.get("tv_archive");
    c->tvArchived = (archive.kind == JsonField::Kind::Int && archive.integer == 1) ||
                    (archive.kind == JsonField::Kind::Real && archive.real == 1.0);
    c->categoryId = textOf(map, "category_id", pool, JsonField::of(std::string_view()));
    c->m3uUrl = text(map, "m3u_url", SharedText(), pool);
    // Panels send null or a number where a channel has no guide id: only a text names one.
    if (const JsonField epg = map.get("epg_channel_id"); epg.isText())
        c->epgId = render(epg, pool);
    c->liked = flag(map, "liked");
    c->watched = flag(map, "watched");
    droppedText(map, "stream_type");
    return c;
}

std::shared_ptr<ChannelModel> ChannelModel::fromJson(const JsonMap& map) {
    SharedTextPool pool;
    return fromJson(map, pool);
}
