#include "menu_entry_list_model.h"

namespace {

using R = MenuEntry::Row;
const RecordRole<R> kRoles[] = {
    {"titleKey", [](const R& r) -> QVariant { return QString::fromLatin1(r.titleKey); },
     RoleUse::Title},
    {"icon", [](const R& r) -> QVariant { return QString::fromLatin1(r.icon); }},
};

} // namespace

MenuEntryListModel::MenuEntryListModel(QObject* parent)
    : RecordList(ContentsType::none, kRoles, parent) {
    List rows;
    for (const MenuEntry::Row& row : MenuEntry::rows())
        rows.append(std::make_shared<R>(row));
    setRecords(std::move(rows));
}
