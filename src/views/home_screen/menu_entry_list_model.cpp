#include "menu_entry_list_model.h"

namespace {

using R = MenuEntry;
const RecordRole<R> kRoles[] = {
    {"titleKey", [](const R& r) -> QVariant { return r.titleKey; }, RoleUse::Title},
    {"icon", [](const R& r) -> QVariant { return r.icon; }},
};

} // namespace

MenuEntryListModel::MenuEntryListModel(QObject* parent)
    : RecordList(ContentsType::none, kRoles, parent) {}
