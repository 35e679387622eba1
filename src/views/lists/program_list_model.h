#pragma once

#include "models/program_model.h"
#include "record_list.h"

#include <QtQml/qqmlregistration.h>

// Programme-guide entries (a channel's guide, the catch-up list), texts as the records hold
// them (plain text); the filter searches titles.
class ProgramListModel : public RecordList<ProgramModel> {
    Q_OBJECT
public:
    explicit ProgramListModel(QObject* parent = nullptr);
};
