#pragma once

#include "app_constants.h"

#include <QString>

// What the selected playlist's content requests need: its panel account, the panel's clock
// offset and the user agent. Built whole on each selection and replaced in one step, so a
// load never mixes two playlists' accounts.
struct PlaylistSession {
    QString xtreamServer;
    QString xtreamUsername;
    QString xtreamPassword;
    QString xtreamLoginUrl;
    qint64 serverTimeOffset = 0;
    bool isM3uPlaylist = false;
    QString USER_AGENT = AppConstants::USER_AGENT_DEFAULT;
};
