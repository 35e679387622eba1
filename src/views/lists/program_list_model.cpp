#include "program_list_model.h"

#include "repositories/util_repository.h"

namespace {

using R = ProgramModel;
const RecordRole<R> kRoles[] = {
    {"recordId", [](const R& r) -> QVariant { return r.id; }},
    {"title", [](const R& r) -> QVariant { return UtilRepository::decodeBase64(r.title); },
     RoleUse::Title},
    {"description",
     [](const R& r) -> QVariant { return UtilRepository::decodeBase64(r.description); }},
    {"start", [](const R& r) -> QVariant { return r.startTime; }},
    {"stop", [](const R& r) -> QVariant { return r.stopTime; }},
    {"hasArchive", [](const R& r) -> QVariant { return r.hasArchive; }},
};

} // namespace

ProgramListModel::ProgramListModel(QObject* parent)
    : RecordList(ContentsType::none, kRoles, parent) {}
