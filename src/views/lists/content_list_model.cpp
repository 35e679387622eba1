#include "content_list_model.h"

namespace {

using R = ContentModel;
const RecordRole<R> kRoles[] = {
    {"id", [](const R& r) -> QVariant { return r.id.toString(); }},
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

void ContentListModel::setRecords(List records, ContentsType kind) {
    setKind(kind);
    RecordList::setRecords(std::move(records));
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
    const R* record = source(index);
    bool ok = false;
    const qint64 added = record ? record->added.toLongLong(&ok) : 0;
    return ok ? added : 0;
}

double ContentListModel::sourceReal(int index) const {
    const R* record = source(index);
    bool ok = false;
    const double rating = record ? record->rating.toDouble(&ok) : 0;
    return ok ? rating : 0;
}
