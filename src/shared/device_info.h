#pragma once

#include <QString>

// Facts about this installation: read from the configuration and the data folder at start-up,
// completed by the device service's registration answer.
struct DeviceInfo {
    QString appType;
    QString appVersion;
    QString latestVersion;
    QString apiUrl;
    QString tmdbKey;
    QString localDataPath;
    QString deviceId;
    QString macAddress;
    QString deviceKey;

    // The configuration names no device service on the web ("local:" or nothing): the
    // program answers the device service's requests itself from its store.
    bool builtInDeviceService() const {
        const QString url = apiUrl.trimmed();
        return url.isEmpty() || url == QLatin1String("local:");
    }
};
