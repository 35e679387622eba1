#pragma once

#include "json_reader.h"

#include <QString>

#include <memory>

// One episode. `liked`, `watched` and `progress` change in place.
class EpisodModel {
public:
    SharedText id;
    SharedText seriesId;
    SharedText title;
    SharedText icon;
    SharedText season;
    SharedText extension;
    SharedText duration;
    SharedText overview;
    SharedText m3uUrl;
    bool liked = false;
    bool watched = false;
    double progress = 0;

    // Texts longer than a few bytes go into `pool`, shared with the other records it makes.
    static std::shared_ptr<EpisodModel> fromJson(const JsonMap& map, SharedTextPool& pool);
    static std::shared_ptr<EpisodModel> fromJson(const JsonMap& map);
};
