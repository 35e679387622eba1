#pragma once

#include "models/content_model.h"

#include <QMetaType>
#include <QString>

#include <memory>

// The movie the movie detail screen is pushed to show.
struct MovieDetailRequest {
    static QString screen() { return QStringLiteral("ContentDetailScreen"); }

    std::shared_ptr<ContentModel> movie;
};

Q_DECLARE_METATYPE(MovieDetailRequest)
