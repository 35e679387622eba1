#pragma once

#include "models/episod_model.h"
#include "record_list.h"

#include <QtQml/qqmlregistration.h>

// Episodes of a series (a season's, or all of them). Watched marks and resume positions set
// by the episodes state repaint their row.
class EpisodListModel : public RecordList<EpisodModel> {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit EpisodListModel(QObject* parent = nullptr);
};
