#pragma once

#include <QString>

// One entry of the main menu: the catalogue key of its title and its icon file.
struct MenuEntry {
    QString titleKey;
    QString icon;
};
