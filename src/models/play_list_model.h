#pragma once

#include "json_reader.h"

#include <QList>
#include <QString>

// One of the device's playlists, as the device service lists it. A value: compared by content.
class PlayListModel {
public:
    QString id;
    QString url;
    QString name;
    bool isProtected = false;
    bool isDemo = false;

    // Throws RecordError when "url" is not a text.
    static PlayListModel fromJson(const JsonMap& map);
    // Every element of a JSON array text; throws RecordError when the text is not an array of
    // objects or a record fails.
    static QList<PlayListModel> listFromJson(const QByteArray& arrayText);

    bool operator==(const PlayListModel&) const = default;
};
