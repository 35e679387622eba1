#pragma once

#include <QString>

// Settings of the program itself (not of the user): shipped in the settings resource and
// overridable from the configuration file.
struct AppSettings {
    QString defaultPin;
    QString storeUrl;
    QString tmdbApiUrl;
    QString tmdbImageUrl;
};

AppSettings& appSettings();
