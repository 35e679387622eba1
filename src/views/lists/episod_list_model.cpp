#include "episod_list_model.h"

namespace {

using R = EpisodModel;
const RecordRole<R> kRoles[] = {
    {"recordId", [](const R& r) -> QVariant { return r.id.toString(); }},
    {"seriesId", [](const R& r) -> QVariant { return r.seriesId.toString(); }},
    {"title", [](const R& r) -> QVariant { return r.title.toString(); }, RoleUse::Title},
    {"icon", [](const R& r) -> QVariant { return r.icon.toString(); }},
    {"season", [](const R& r) -> QVariant { return r.season.toString(); }},
    {"duration", [](const R& r) -> QVariant { return r.duration.toString(); }},
    {"overview", [](const R& r) -> QVariant { return r.overview.toString(); }},
    {"liked", [](const R& r) -> QVariant { return r.liked; }, RoleUse::Mark},
    {"watched", [](const R& r) -> QVariant { return r.watched; }, RoleUse::Mark},
    {"progress", [](const R& r) -> QVariant { return r.progress; }, RoleUse::Mark},
};

} // namespace

EpisodListModel::EpisodListModel(QObject* parent)
    : RecordList(ContentsType::episod, kRoles, parent) {}
