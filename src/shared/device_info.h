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
};
