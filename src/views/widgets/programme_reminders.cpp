#include "views/widgets/programme_reminders.h"

#include "views/app_services.h"

#include <QDateTime>

ProgrammeReminders::ProgrammeReminders(QObject* parent)
    : ProgrammeReminders(AppServices::current().reminders(), {}, parent) {}

ProgrammeReminders::ProgrammeReminders(ReminderService* reminders,
                                       std::function<qint64()> nowSeconds, QObject* parent)
    : QObject(parent)
    , m_reminders(reminders)
    , m_now(nowSeconds ? std::move(nowSeconds) : std::function<qint64()>([] {
        return QDateTime::currentSecsSinceEpoch();
    })) {
    if (m_reminders) {
        connect(m_reminders, &ReminderService::changed, this, [this] {
            ++m_revision;
            emit changed();
        });
    }
}

bool ProgrammeReminders::has(const QString& channelKey, qint64 start) const {
    return m_reminders && m_reminders->has(channelKey, start);
}

bool ProgrammeReminders::canRemind(qint64 start) const {
    return m_reminders && start > m_now();
}

bool ProgrammeReminders::toggle(const QString& channelKey, const QString& channelName,
                                const QString& title, qint64 start, qint64 stop) {
    if (!m_reminders || channelKey.isEmpty())
        return false;
    if (!has(channelKey, start) && !canRemind(start))
        return false;
    Reminder r;
    r.channelKey = channelKey;
    r.channelName = channelName;
    r.title = title;
    r.start = start;
    r.stop = stop;
    return m_reminders->toggle(r);
}
