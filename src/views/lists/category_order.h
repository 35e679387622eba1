#pragma once

#include "models/content_lists.h"

#include <QStringList>

namespace category_order {

// `categories` in the user's `stored` order of ids when it names the same ids (order ignored);
// otherwise as they are. `inForce` receives the order of ids that applies.
CategoryList apply(const CategoryList& categories, const QStringList& stored, QStringList* inForce);

} // namespace category_order
