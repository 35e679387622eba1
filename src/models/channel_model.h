#pragma once

#include "json_reader.h"
#include "program_model.h"

#include <QList>
#include <QString>

#include <memory>

// A live channel. `programs`, `currentProgram`, `liked` and `watched` change in place.
class ChannelModel {
public:
    SharedText id;
    SharedText title;
    SharedText icon;
    SharedText extension;
    bool tvArchived = false;
    SharedText categoryId;
    SharedText m3uUrl;
    // The guide channel it names: the panel's epg_channel_id, an M3U entry's tvg-id.
    SharedText epgId;
    // An M3U entry's tvg-name (empty for a panel's channel).
    SharedText tvgName;
    // tvg-shift in seconds: the entry's, else the playlist header's.
    qint64 shiftSeconds = 0;
    QList<std::shared_ptr<ProgramModel>> programs;
    std::shared_ptr<ProgramModel> currentProgram;
    bool liked = false;
    bool watched = false;

    // Texts longer than a few bytes go into `pool`, shared with the other records it makes.
    static std::shared_ptr<ChannelModel> fromJson(const JsonMap& map, SharedTextPool& pool);
    static std::shared_ptr<ChannelModel> fromJson(const JsonMap& map);
};
