#include "channel_list_model.h"

namespace {

using R = ChannelModel;
const RecordRole<R> kRoles[] = {
    {"recordId", [](const R& r) -> QVariant { return r.id.toString(); }},
    {"title", [](const R& r) -> QVariant { return r.title.toString(); }, RoleUse::Title},
    {"icon", [](const R& r) -> QVariant { return r.icon.toString(); }},
    {"categoryId", [](const R& r) -> QVariant { return r.categoryId.toString(); }},
    {"tvArchived", [](const R& r) -> QVariant { return r.tvArchived; }},
    {"liked", [](const R& r) -> QVariant { return r.liked; }, RoleUse::Mark},
    {"watched", [](const R& r) -> QVariant { return r.watched; }, RoleUse::Mark},
};

} // namespace

ChannelListModel::ChannelListModel(QObject* parent)
    : RecordList(ContentsType::channel, kRoles, parent) {}

void ChannelListModel::setSortType(const QString& sortType) {
    const QString type = sortType == QLatin1String("a-z") || sortType == QLatin1String("z-a")
                             ? sortType
                             : QStringLiteral("default");
    if (type == m_sortType)
        return;
    m_sortType = type;
    setOrder(type == QLatin1String("a-z")   ? Order::TitleAscending
             : type == QLatin1String("z-a") ? Order::TitleDescending
                                            : Order::Source);
    emit sortTypeChanged();
}
