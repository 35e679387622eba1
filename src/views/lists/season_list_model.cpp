/*
 * Binds season records to the shared list model through one role table, whose title is the text
 * searched and sorted by.
 */
#include "season_list_model.h"

namespace {

using R = SeasonModel;
const RecordRole<R> kRoles[] = {
    {"title", [](const R& r) -> QVariant { return r.title.toString(); }, RoleUse::Title},
    {"icon", [](const R& r) -> QVariant { return r.icon.toString(); }},
    {"seasonNumber", [](const R& r) -> QVariant { return r.seasonNumber.toString(); }},
};

} // namespace

SeasonListModel::SeasonListModel(QObject* parent)
    : RecordList(ContentsType::none, kRoles, parent) {}
