#pragma once

#include "json_reader.h"

#include <QString>

#include <memory>

// One season of a series; matched to episodes by `seasonNumber` as text.
class SeasonModel {
public:
    SharedText title;
    SharedText icon;
    SharedText seasonNumber;

    static std::shared_ptr<SeasonModel> fromJson(const JsonMap& map, SharedTextPool& pool);
    static std::shared_ptr<SeasonModel> fromJson(const JsonMap& map);
};
