#pragma once

#include "json_reader.h"
#include "program_model.h"

#include <QList>
#include <QString>

#include <memory>

// A live channel. `programs`, `currentProgram`, `liked` and `watched` change in place.
class ChannelModel {
public:
    QString id;
    QString title;
    QString icon;
    QString extension;
    bool tvArchived = false;
    QString categoryId;
    QString m3uUrl;
    QList<std::shared_ptr<ProgramModel>> programs;
    std::shared_ptr<ProgramModel> currentProgram;
    bool liked = false;
    bool watched = false;

    static std::shared_ptr<ChannelModel> fromJson(const JsonMap& map);
};
