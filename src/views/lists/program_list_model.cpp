#include "program_list_model.h"

namespace {

using R = ProgramModel;
const RecordRole<R> kRoles[] = {
    {"id", [](const R& r) -> QVariant { return r.id; }},
    {"title", [](const R& r) -> QVariant { return r.title; }, RoleUse::Title},
    {"description", [](const R& r) -> QVariant { return r.description; }},
    {"subTitle", [](const R& r) -> QVariant { return r.subTitle; }},
    {"category", [](const R& r) -> QVariant { return r.category; }},
    {"episode", [](const R& r) -> QVariant { return r.episode; }},
    {"icon", [](const R& r) -> QVariant { return r.icon; }},
    {"start", [](const R& r) -> QVariant { return r.startTime; }},
    {"stop", [](const R& r) -> QVariant { return r.stopTime; }},
    {"hasArchive", [](const R& r) -> QVariant { return r.hasArchive; }},
};

} // namespace

ProgramListModel::ProgramListModel(QObject* parent)
    : RecordList(ContentsType::none, kRoles, parent) {}
