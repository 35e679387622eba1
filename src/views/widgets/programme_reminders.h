#pragma once

#include "blocs/guide/reminder_service.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

// Setting and reading reminders from a screen's guide lines: a future programme can be
// reminded of; `revision` moves whenever the reminders change, so bindings read them again.
class ProgrammeReminders : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
public:
    // From QML: the program's reminders and wall clock.
    explicit ProgrammeReminders(QObject* parent = nullptr);
    ProgrammeReminders(ReminderService* reminders, std::function<qint64()> nowSeconds,
                       QObject* parent = nullptr);

    int revision() const { return m_revision; }
    Q_INVOKABLE bool has(const QString& channelKey, qint64 start) const;
    // Only a programme that has not started yet.
    Q_INVOKABLE bool canRemind(qint64 start) const;
    // True when the reminder is set afterwards.
    Q_INVOKABLE bool toggle(const QString& channelKey, const QString& channelName,
                            const QString& title, qint64 start, qint64 stop);

signals:
    void changed();

private:
    QPointer<ReminderService> m_reminders;
    std::function<qint64()> m_now;
    int m_revision = 0;
};
