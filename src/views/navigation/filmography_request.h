#pragma once

#include "models/cast_model.h"

#include <QMetaType>
#include <QString>

#include <memory>

// The cast member whose filmography the filmography screen is pushed to show.
struct FilmographyRequest {
    static QString screen() { return QStringLiteral("CastMoviesScreen"); }

    std::shared_ptr<CastModel> member;
};

Q_DECLARE_METATYPE(FilmographyRequest)
