#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <span>

// The home menu: its entries top to bottom, what each shows and how. QML names the entries
// by their index (MenuEntry.LiveTv); a new entry is a row below and its page.
namespace MenuEntry {
Q_NAMESPACE
QML_ELEMENT

enum Index { Home, LiveTv, CatchUp, Guide, Movies, Series, Settings, Reload };
Q_ENUM_NS(Index)

struct Row {
    Index index;
    const char* titleKey; // catalogue key of its title
    const char* icon;     // picture file
    // Screen table name of the page it shows in the content area; none for the reload action.
    const char* page;
    // The page's types are read as soon as the home screen shows, so that it opens at once.
    bool preload;
    // Moving between entries that show this page keeps the page and only changes its entry.
    bool keepsPage;
    // The page shows the playlist's lists, which the load problem banner is about.
    bool showsLists;
};

std::span<const Row> rows();
// The row of `index`; null when there is none.
const Row* row(int index);

} // namespace MenuEntry
