#include "content_list_model.h"

#include "models/content_lists.h"

namespace {

using R = ContentModel;
const RecordRole<R> kRoles[] = {
    {"recordId", [](const R& r) -> QVariant { return r.id.toString(); }},
    {"categoryId", [](const R& r) -> QVariant { return r.categoryId.toString(); }},
    {"title", [](const R& r) -> QVariant { return r.title.toString(); }, RoleUse::Title},
    {"icon", [](const R& r) -> QVariant { return r.icon.toString(); }},
    {"rating", [](const R& r) -> QVariant { return r.rating.toString(); }},
    {"added", [](const R& r) -> QVariant { return r.added.toString(); }},
    {"extension", [](const R& r) -> QVariant { return r.extension.toString(); }},
    {"liked", [](const R& r) -> QVariant { return r.liked; }, RoleUse::Mark},
    {"watched", [](const R& r) -> QVariant { return r.watched; }, RoleUse::Mark},
    {"progress", [](const R& r) -> QVariant { return r.progress; }, RoleUse::Mark},
};

} // namespace

ContentListModel::ContentListModel(QObject* parent)
    : RecordList(ContentsType::movie, kRoles, parent) {}

void ContentListModel::setRecords(List records, ContentsType kind,
                                  std::shared_ptr<const ListKeys> keys) {
    setKind(kind);
    RecordList::setRecords(std::move(records), std::move(keys));
}

void ContentListModel::setRecords(List records, ContentsType kind,
                                  std::shared_ptr<const ListKeys> keys, const QString& filter,
                                  const void* leading) {
    setKind(kind);
    RecordList::setRecords(std::move(records), std::move(keys), filter, leading);
}

void ContentListModel::setSortOrder(int sortOrder) {
    if (sortOrder == m_sortOrder)
        return;
    m_sortOrder = sortOrder;
    switch (sortOrder) {
    case 0:
        setOrder(Order::IntegerDescending);
        break;
    case 2:
        setOrder(Order::RealDescending);
        break;
    case 3:
        setOrder(Order::TitleAscending);
        break;
    case 4:
        setOrder(Order::TitleDescending);
        break;
    default:
        setOrder(Order::Source);
        break;
    }
    emit sortOrderChanged();
}

qint64 ContentListModel::sourceInteger(int index) const {
    return content_keys::added(source(index));
}

double ContentListModel::sourceReal(int index) const {
    return content_keys::rating(source(index));
}
