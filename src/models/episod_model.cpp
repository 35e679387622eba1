#include "episod_model.h"

using namespace json_read;

std::shared_ptr<EpisodModel> EpisodModel::fromJson(const JsonMap& map) {
    auto e = std::make_shared<EpisodModel>();
    e->id = textOf(map, "id");
    e->seriesId = textOf(map, "series_id");
    e->title = textOf(map, "title", JsonField::of(std::string_view("Unknown")));
    if (e->title.isEmpty())
        e->title = QStringLiteral("Unknown");
    e->icon = text(map, "movie_image", QString());
    e->season = textOf(map, "season", JsonField::of(1));
    e->extension = text(map, "container_extension", QStringLiteral("mp4"));
    e->duration = text(map, "duration", QStringLiteral("0"));
    e->overview = text(map, "overview", QString());
    e->m3uUrl = text(map, "m3u_url", QString());
    e->liked = flag(map, "liked");
    e->watched = flag(map, "watched");
    e->progress = real(map, "progress");
    return e;
}
