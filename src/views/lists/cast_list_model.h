#pragma once

#include "models/cast_model.h"
#include "record_list.h"

#include <QtQml/qqmlregistration.h>

// The cast row of a movie's detail screen.
class CastListModel : public RecordList<CastModel> {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit CastListModel(QObject* parent = nullptr);
};
