#pragma once

#include "models/cast_movie_model.h"
#include "record_list.h"

#include <QtQml/qqmlregistration.h>

// A cast member's filmography.
class CastMovieListModel : public RecordList<CastMovieModel> {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit CastMovieListModel(QObject* parent = nullptr);
};
