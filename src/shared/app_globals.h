#pragma once

#include <QString>

// The process-wide values: written during start-up and playlist selection, read everywhere.
// Held in memory only; what must survive a restart is also written to the core store.
struct AppGlobals {
    QString appType;
    QString appVersion;
    QString latestVersion;
    QString apiUrl;
    QString tmdbKey;
    QString localDataPath;
    QString deviceId;
    QString macAddress;
    QString deviceKey;
    QString xtreamServer;
    QString xtreamUsername;
    QString xtreamPassword;
    QString xtreamLoginUrl;
    qint64 serverTimeOffset = 0;
    bool isM3uPlaylist = false;
    QString USER_AGENT;
    bool visibleArchiveIcon = false;
    bool channelAutoPlay = false;
    int playRetryCount = 0;
    int playStallCount = 0;

    AppGlobals();
    void reset() { *this = AppGlobals(); }
};

AppGlobals& appGlobals();
