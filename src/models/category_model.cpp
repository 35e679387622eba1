/*
 * Makes category records from a JSON map or directly from an id and title.
 */
#include "category_model.h"

using namespace json_read;

std::shared_ptr<CategoryModel> CategoryModel::fromJson(const JsonMap& map) {
    auto c = std::make_shared<CategoryModel>();
    c->id = textOf(map, "id");
    c->title = textOf(map, "title", JsonField::of(std::string_view("Unknown")));
    // The default above covers an absent title; this covers one that is present but empty.
    if (c->title.isEmpty())
        c->title = QStringLiteral("Unknown");
    return c;
}

std::shared_ptr<CategoryModel> CategoryModel::make(const QString& id, const QString& title) {
    auto c = std::make_shared<CategoryModel>();
    c->id = id;
    c->title = title;
    return c;
}
