#pragma once

#include "models/program_model.h"
#include "record_list.h"

#include <QtQml/qqmlregistration.h>

// Programme-guide entries (a channel's guide, the catch-up list). Titles and descriptions are
// decoded from the panel's base64 as they are read; the filter searches decoded titles.
class ProgramListModel : public RecordList<ProgramModel> {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ProgramListModel(QObject* parent = nullptr);
};
