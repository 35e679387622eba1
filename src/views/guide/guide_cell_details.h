#pragma once

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The guide's details panel for the focused cell, its texts as shown (plain text); a gap
// has the channel's name as its title and nothing else.
struct GuideCellDetails {
    Q_GADGET
    QML_VALUE_TYPE(guideCellDetails)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString timeText MEMBER timeText CONSTANT) // "20:00 - 21:30", in the time format
    Q_PROPERTY(QString subTitle MEMBER subTitle CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString category MEMBER category CONSTANT)
    Q_PROPERTY(QString episode MEMBER episode CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString channelName MEMBER channelName CONSTANT)
    Q_PROPERTY(bool gap MEMBER gap CONSTANT) // no programme known for that time
    Q_PROPERTY(bool onAir MEMBER onAir CONSTANT)
    Q_PROPERTY(bool past MEMBER past CONSTANT)
    Q_PROPERTY(bool archive MEMBER archive CONSTANT) // past and playable through catch-up
    Q_PROPERTY(bool future MEMBER future CONSTANT)
    Q_PROPERTY(bool reminder MEMBER reminder CONSTANT)
public:
    QString title;
    QString timeText;
    QString subTitle;
    QString description;
    QString category;
    QString episode;
    QString icon;
    QString channelName;
    bool gap = false;
    bool onAir = false;
    bool past = false;
    bool archive = false;
    bool future = false;
    bool reminder = false;

    friend bool operator==(const GuideCellDetails&, const GuideCellDetails&) = default;
};
