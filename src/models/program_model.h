#pragma once

#include "json_reader.h"

#include <QString>

#include <memory>

// One programme-guide entry. Title and description stay base64 as the panel sends them.
class ProgramModel {
public:
    QString id;
    QString title;
    QString start; // unix seconds
    QString stop;  // unix seconds
    QString description;
    bool hasArchive = false;

    static std::shared_ptr<ProgramModel> fromJson(const JsonMap& map);
};
