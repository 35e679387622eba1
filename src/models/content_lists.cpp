#include "models/content_lists.h"

namespace special_categories {

void prepend(CategoryList& list, const QString& firstId, const QString& firstTitle) {
    list.insert(0, CategoryModel::make(firstId, firstTitle));
    list.insert(1, CategoryModel::make(special_category::ALL, QStringLiteral("ALL")));
    list.insert(2, CategoryModel::make(special_category::FAVORITES, QStringLiteral("Favorites")));
}

void prependForMovies(CategoryList& list) {
    prepend(list, special_category::CONTINUE_WATCHING, QStringLiteral("Resume to Watch"));
}

void prependForSeriesOrChannels(CategoryList& list) {
    prepend(list, special_category::RECENT, QStringLiteral("Recently Viewed"));
}

} // namespace special_categories
