/*
 * Carries a chosen language code, in whatever case the caller gave.
 */
#pragma once

#include <QString>

struct SelectLanguage {
    QString code;
};
