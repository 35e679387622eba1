#pragma once

#include "episod_model.h"
#include "json_reader.h"
#include "season_model.h"

#include <QList>
#include <QString>

#include <memory>

// A movie or a series. `liked`, `watched`, `progress`, `seasons` and `episods` change in place.
class ContentModel {
public:
    QString id;
    QString categoryId;
    QString title;
    QString icon;
    QString rating;
    QString extension;
    QString added;
    QString m3uUrl;
    QString trailer;
    QString tmdb;
    bool liked = false;
    bool watched = false;
    double progress = 0;
    QList<std::shared_ptr<SeasonModel>> seasons;
    QList<std::shared_ptr<EpisodModel>> episods;

    static std::shared_ptr<ContentModel> fromJson(const JsonMap& map);
};
