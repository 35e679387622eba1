#pragma once

#include "models/play_list_model.h"
#include "shared/screen_context.h"

#include <QList>
#include <QString>

struct UpdatePlayLists {
    QList<PlayListModel> playlists;
};
struct SelectPlayList {
    ScreenContext context;
    QString playlistId;
    bool skip = false; // the choice is already made: only record it
};
