#pragma once

#include "json_reader.h"

#include <QString>

#include <memory>

// One season of a series; matched to episodes by `seasonNumber` as text.
class SeasonModel {
public:
    QString title;
    QString icon;
    QString seasonNumber;

    static std::shared_ptr<SeasonModel> fromJson(const JsonMap& map);
};
