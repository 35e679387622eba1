#include "cast_model.h"

using namespace json_read;

std::shared_ptr<CastModel> CastModel::fromJson(const JsonMap& map, const QString& imageBase) {
    auto c = std::make_shared<CastModel>();
    c->id = textOf(map, "id");
    c->name = text(map, "name", QString());
    // TMDB sends null for a missing photo; it means the same as an absent one.
    JsonField photo = map.get("profile_path");
    if (photo.kind == JsonField::Kind::Null)
        photo = JsonField::absent();
    c->icon = imageBase + TMDB_PICTURE_PATH +
              (photo.kind == JsonField::Kind::Absent ? QString() : render(photo));
    return c;
}
