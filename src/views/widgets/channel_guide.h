#pragma once

#include "models/program_model.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <utility>

// One programme line of the channel rows: its start time and title, and whether it is on air.
class GuideProgramme {
    Q_GADGET
    QML_VALUE_TYPE(guideProgramme)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(bool onAir MEMBER onAir CONSTANT)
public:
    QString text;
    bool onAir = false;

    friend bool operator==(const GuideProgramme&, const GuideProgramme&) = default;
};

// What the channel rows of the bottom bar show: the channel's picture and name, the programme
// on air and the next one, and how far the one on air has gone.
class ChannelGuide {
    Q_GADGET
    QML_VALUE_TYPE(channelGuide)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(GuideProgramme current MEMBER current CONSTANT)
    Q_PROPERTY(GuideProgramme next MEMBER next CONSTANT)
    Q_PROPERTY(bool hasCurrent MEMBER hasCurrent CONSTANT)
    Q_PROPERTY(bool onAir MEMBER onAir CONSTANT)
    Q_PROPERTY(double progress MEMBER progress CONSTANT)
    Q_PROPERTY(QString startText MEMBER startText CONSTANT)
    Q_PROPERTY(QString stopText MEMBER stopText CONSTANT)
public:
    using Programme = std::shared_ptr<ProgramModel>;
    // A programme time (unix seconds as text) as the time of day shown; empty when unreadable.
    using TimeText = std::function<QString(const QString& unixSeconds)>;

    QString icon;
    QString title;
    GuideProgramme current;
    GuideProgramme next;
    bool hasCurrent = false;
    // The current programme runs now (start <= now <= stop): the progress line and its times.
    bool onAir = false;
    // Elapsed part of the current programme, 0..1.
    double progress = 0;
    QString startText;
    QString stopText;

    // In a channel's own guide: the first programme on air at `now` and the one after it; with
    // none on air, no current one and the list's second as the next.
    static std::pair<Programme, Programme> onAirIn(const QList<Programme>& programs, qint64 now);
    // The rows for the given current and next programme at `now`.
    static ChannelGuide make(const QString& icon, const QString& title, const Programme& current,
                             const Programme& next, qint64 now, const TimeText& timeText);

    friend bool operator==(const ChannelGuide&, const ChannelGuide&) = default;
};
