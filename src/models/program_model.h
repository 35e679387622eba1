#pragma once

#include "json_reader.h"

#include <QString>

#include <memory>

// One programme-guide entry, the same record for the panel's guide and an XMLTV guide. Its
// texts are plain text, decoded once where the record is built (the panel sends title and
// description as base64).
class ProgramModel {
public:
    QString id;
    QString title;
    QString start; // unix seconds
    QString stop;  // unix seconds
    QString description;
    QString subTitle;
    QString category;
    QString episode; // as shown: the guide's on-screen form, else "S1 E5"
    QString icon;    // picture address
    bool hasArchive = false;
    // The two times as numbers, read once when the record is built (0 when not a number):
    // the guide compares them with the clock every second.
    qint64 startTime = 0;
    qint64 stopTime = 0;

    // Both forms of the times at once.
    void setTimes(qint64 startSeconds, qint64 stopSeconds);

    static std::shared_ptr<ProgramModel> fromJson(const JsonMap& map);
};
