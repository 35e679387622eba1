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
    SharedText id;
    SharedText categoryId;
    SharedText title;
    SharedText icon;
    SharedText rating;
    SharedText extension;
    SharedText added;
    SharedText m3uUrl;
    SharedText trailer;
    SharedText tmdb;
    bool liked = false;
    bool watched = false;
    double progress = 0;
    QList<std::shared_ptr<SeasonModel>> seasons;
    QList<std::shared_ptr<EpisodModel>> episods;

    // Texts longer than a few bytes go into `pool`, shared with the other records it makes.
    static std::shared_ptr<ContentModel> fromJson(const JsonMap& map, SharedTextPool& pool);
    static std::shared_ptr<ContentModel> fromJson(const JsonMap& map);
};
