#pragma once

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The catch-up panel's header for one programme, its texts as shown; all empty without one.
struct ProgramDetails {
    Q_GADGET
    QML_VALUE_TYPE(programDetails)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    // Start and end in the date-and-time format, and the length ("1h 30min").
    Q_PROPERTY(QString start MEMBER start CONSTANT)
    Q_PROPERTY(QString stop MEMBER stop CONSTANT)
    Q_PROPERTY(QString duration MEMBER duration CONSTANT)
public:
    QString title;
    QString description;
    QString start;
    QString stop;
    QString duration;

    friend bool operator==(const ProgramDetails&, const ProgramDetails&) = default;
};
