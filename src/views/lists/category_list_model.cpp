#include "category_list_model.h"

#include <utility>

namespace {

using R = CategoryModel;
// The count is read through the model (see data()); its slot here only names the role.
const RecordRole<R> kRoles[] = {
    {"recordId", [](const R& r) -> QVariant { return r.id; }},
    {"title", [](const R& r) -> QVariant { return r.title; }, RoleUse::Title},
    {"itemCount", [](const R&) -> QVariant { return {}; }},
};
constexpr int kCountRole = Qt::UserRole + 2;

} // namespace

CategoryListModel::CategoryListModel(QObject* parent)
    : RecordList(ContentsType::none, kRoles, parent) {}

void CategoryListModel::setRecords(List records, Counts counts) {
    // Read only through data(), which the reset below makes every view ask again.
    m_counts = std::move(counts);
    RecordList::setRecords(std::move(records));
}

CategoryListModel::Counts CategoryListModel::byText(const CountsByText& counts) {
    Counts out;
    out.reserve(counts.size());
    // Two spellings may read as the same text (invalid UTF-8): their counts add up.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        out[it.key().isEmpty() ? QString() : QString::fromUtf8(it.key())] += it.value();
    return out;
}

void CategoryListModel::setCounts(Counts counts) {
    Counts before = std::exchange(m_counts, std::move(counts));
    for (int row = 0; row < count(); ++row) {
        const auto category = recordAt(row);
        if (category && before.value(category->id) != m_counts.value(category->id)) {
            const QModelIndex at = index(row);
            emit dataChanged(at, at, {kCountRole});
        }
    }
}

QVariant CategoryListModel::data(const QModelIndex& index, int role) const {
    if (role != kCountRole)
        return RecordList::data(index, role);
    const auto category =
        index.isValid() && !index.parent().isValid() ? recordAt(index.row()) : nullptr;
    return category ? QVariant(countOf(category->id)) : QVariant();
}
