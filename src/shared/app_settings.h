#pragma once

#include "scrambler_settings.h"

#include <QString>

// Settings of the program itself (not of the user): shipped in the settings resource and
// overridable from the configuration file.
struct AppSettings {
    QString defaultPin;
    QString storeUrl;
    // The maker's page where the device's playlists are managed.
    QString websiteUrl;
    QString tmdbApiUrl;
    QString tmdbImageUrl;
    // The video site whose watch page plays trailers (scheme, host and "/").
    QString videoSiteUrl;
    ScramblerSettings scrambler = ScramblerSettings::defaults();
};

AppSettings& appSettings();
