#pragma once

#include "json_reader.h"

#include <QString>

#include <memory>

// One cast member of a movie, from TMDB.
class CastModel {
public:
    QString id;
    QString name;
    QString icon;

    // `imageBase` is the scheme and host of TMDB's image service.
    static std::shared_ptr<CastModel> fromJson(const JsonMap& map, const QString& imageBase);
};

// The picture size every TMDB picture of the program uses.
inline const QString TMDB_PICTURE_PATH = QStringLiteral("/t/p/w220_and_h330_face");
