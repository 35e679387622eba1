#pragma once

#include "menu_entry.h"
#include "views/lists/record_list.h"

#include <QtQml/qqmlregistration.h>

// The main menu's entries, the rows of the menu table; the delegate translates `titleKey`
// itself, so a language change re-titles the menu without touching the model.
class MenuEntryListModel : public RecordList<MenuEntry::Row> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the home screen")
public:
    explicit MenuEntryListModel(QObject* parent = nullptr);
};
