#pragma once

#include "app_constants.h"
#include "models/content_lists.h"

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
    // Why the panel's sign-in failed for an account kept as a panel's (down or refusing): its
    // load shows the stored lists instead of asking the panel again.
    LoadProblem signInProblem = LoadProblem::none;
};
