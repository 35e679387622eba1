#include "season_model.h"

using namespace json_read;

std::shared_ptr<SeasonModel> SeasonModel::fromJson(const JsonMap& map) {
    auto s = std::make_shared<SeasonModel>();
    s->title = textOf(map, "name", JsonField::of(std::string_view("Unknown")));
    if (s->title.isEmpty())
        s->title = QStringLiteral("Unknown");
    s->icon = text(map, "cover", QString());
    s->seasonNumber = textOf(map, "season_number");
    droppedText(map, "releaseDate");
    droppedText(map, "cover_big");
    return s;
}
