#pragma once

#include "models/content_model.h"

#include <QMetaType>
#include <QString>

#include <memory>

// The series the series detail screen is pushed to show.
struct SeriesDetailRequest {
    static QString screen() { return QStringLiteral("SeriesDetailScreen"); }

    std::shared_ptr<ContentModel> series;
};

Q_DECLARE_METATYPE(SeriesDetailRequest)
