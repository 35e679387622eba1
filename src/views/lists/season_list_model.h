#pragma once

#include "models/season_model.h"
#include "record_list.h"

#include <QtQml/qqmlregistration.h>

// The seasons of a series, in the order the episodes state holds them.
class SeasonListModel : public RecordList<SeasonModel> {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SeasonListModel(QObject* parent = nullptr);
};
