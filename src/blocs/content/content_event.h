#pragma once

#include "content_state.h"
#include "models/contents_type.h"
#include "shared/playlist_session.h"

#include <QString>

struct LoadContents {
    QString m3uUrl;
    PlaylistSession session;
    // The stored lists alone, without asking the panel.
    bool storedOnly = false;
};
struct SearchContentTitle {
    QString title;
};
struct ClearContentSearch {
    /* False empties the search text; true keeps it and sets the selected live category and channel
       to -1. */
    bool flag = false;
};
struct LikedContent {
    ContentsType contentType = ContentsType::none;
    QString id;
    bool liked = false;
};
struct WatchedContent {
    ContentsType contentType = ContentsType::none;
    QString id;
};
struct AddToContinueMovies {
    QString id;
    double progress = 0;
};
struct RemoveFromContinueMovies {
    QString id;
};
struct ClearLocalContent {
    ContentsType contentType = ContentsType::none;
};
struct SelectChannel {
    bool isCategory = false;
    int index = -1;
};
struct UpdatePrograms {
    ProgramList programs;
};
struct SelectProgram {
    int index = -1;
};
struct ClearContents {};
