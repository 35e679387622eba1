#pragma once

#include "json_reader.h"

#include <QString>

#include <memory>

// A category of channels, movies or series.
class CategoryModel {
public:
    QString id;
    QString title;

    static std::shared_ptr<CategoryModel> fromJson(const JsonMap& map);
    // The special categories are made directly.
    static std::shared_ptr<CategoryModel> make(const QString& id, const QString& title);
};

namespace special_category {
inline const QString CONTINUE_WATCHING = QStringLiteral("continue-watching");
inline const QString RECENT = QStringLiteral("recent");
inline const QString ALL = QStringLiteral("all");
inline const QString FAVORITES = QStringLiteral("favorites");
} // namespace special_category
