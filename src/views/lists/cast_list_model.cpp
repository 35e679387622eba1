#include "cast_list_model.h"

namespace {

using R = CastModel;
const RecordRole<R> kRoles[] = {
    {"recordId", [](const R& r) -> QVariant { return r.id; }},
    {"name", [](const R& r) -> QVariant { return r.name; }, RoleUse::Title},
    {"icon", [](const R& r) -> QVariant { return r.icon; }},
};

} // namespace

CastListModel::CastListModel(QObject* parent)
    : RecordList(ContentsType::none, kRoles, parent) {}
