#pragma once

#include "models/content_model.h"
#include "models/json_document.h"
#include "shared/screen_context.h"

#include <QString>

#include <memory>

struct LoadEpisods {
    ScreenContext context;
    std::shared_ptr<ContentModel> series;
    JsonDocument details; // the panel's series details; none for an empty object
};
struct SelectEpisod {
    bool isSeason = false;
    int index = -1;
};
struct WatchedEpisod {
    ScreenContext context;
    QString key; // series id, "-", episode id
};
struct AddToContinueEpisods {
    QString key; // series id, ":", episode id
    double progress = 0;
};
struct ClearEpisods {};
