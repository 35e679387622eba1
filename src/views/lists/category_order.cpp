#include "category_order.h"

#include "repositories/util_repository.h"

#include <QSet>

namespace category_order {

CategoryList apply(const CategoryList& categories, const QStringList& stored,
                   QStringList* inForce) {
    QStringList ids;
    ids.reserve(categories.size());
    for (const auto& category : categories)
        ids.append(category->id);
    if (categories.isEmpty() || stored.isEmpty() || !UtilRepository::isEqualLists(stored, ids)) {
        *inForce = ids;
        return categories;
    }
    CategoryList ordered;
    QSet<QString> placed;
    for (const QString& id : stored) {
        if (placed.contains(id))
            continue;
        placed.insert(id);
        for (const auto& category : categories)
            if (category->id == id)
                ordered.append(category);
    }
    *inForce = stored;
    return ordered;
}

} // namespace category_order
