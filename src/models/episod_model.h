#pragma once

#include "json_reader.h"

#include <QString>

#include <memory>

// One episode. `liked`, `watched` and `progress` change in place.
class EpisodModel {
public:
    QString id;
    QString seriesId;
    QString title;
    QString icon;
    QString season;
    QString extension;
    QString duration;
    QString overview;
    QString m3uUrl;
    bool liked = false;
    bool watched = false;
    double progress = 0;

    static std::shared_ptr<EpisodModel> fromJson(const JsonMap& map);
};
