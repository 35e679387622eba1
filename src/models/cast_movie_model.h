#pragma once

#include "json_reader.h"

#include <QString>

#include <memory>

// One movie of a cast member's filmography, from TMDB.
class CastMovieModel {
public:
    QString id;
    QString title;
    QString icon;
    QString overview;
    QString releaseDate;
    QString key;
    QString voteAverage;

    static std::shared_ptr<CastMovieModel> fromJson(const JsonMap& map, const QString& imageBase);
};
