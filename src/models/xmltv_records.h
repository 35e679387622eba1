#pragma once

#include <QString>
#include <QStringList>

// What an XMLTV guide holds, as the reader hands it on: texts decoded, times in UTC.
struct XmltvChannel {
    QString id;
    QStringList displayNames;
    QString icon;
};

struct XmltvProgramme {
    QString channelId;
    qint64 start = 0; // UTC unix seconds
    // UTC unix seconds; a missing stop is the channel's next start (or start when none)
    qint64 stop = 0;
    QString title, subTitle, description, category;
    // episode-num: the onscreen form when given, else xmltv_ns shown as "S1 E5"
    QString episode;
    QString icon;
};

enum class GuideReadError { None, NotAGuide, TooLarge, CutShort, BadCompression, Cancelled };
