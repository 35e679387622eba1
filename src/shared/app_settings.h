#pragma once

#include "scrambler_settings.h"

#include <QString>

// Settings of the program itself (not of the user): shipped in the settings resource and
// overridable from the configuration file.
struct AppSettings {
    QString defaultPin;
    QString storeUrl;
    QString tmdbApiUrl;
    QString tmdbImageUrl;
    ScramblerSettings scrambler = ScramblerSettings::defaults();
};

AppSettings& appSettings();
