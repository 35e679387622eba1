#include "views/lists/reminder_list_model.h"

#include "blocs/guide/reminder_service.h"
#include "repositories/util_repository.h"
#include "shared/app_localizations.h"
#include "views/app_services.h"

#include <QDateTime>

ReminderListModel::ReminderListModel(QObject* parent)
    : ReminderListModel(AppServices::current().reminders(), &AppServices::current().util(),
                        parent) {}

ReminderListModel::ReminderListModel(ReminderService* reminders, UtilRepository* util,
                                     QObject* parent)
    : QAbstractListModel(parent)
    , m_reminders(reminders)
    , m_util(util) {
    if (!m_reminders)
        return;
    m_items = m_reminders->list();
    connect(m_reminders, &ReminderService::changed, this, &ReminderListModel::reread);
    connect(m_reminders, &ReminderService::settingsChanged, this,
            &ReminderListModel::leadIndexChanged);
}

int ReminderListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ReminderListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Reminder& r = m_items.at(index.row());
    switch (role) {
    case TitleRole:
        return r.title;
    case ChannelNameRole:
        return r.channelName;
    case TimeTextRole: {
        const QString pattern =
            m_util ? m_util->getTimeFormat(true) : QStringLiteral("MMM dd . HH:mm");
        return UtilRepository::formatDateTime(QDateTime::fromSecsSinceEpoch(r.start), pattern);
    }
    case ChannelKeyRole:
        return r.channelKey;
    case StartRole:
        return r.start;
    case NotifiedRole:
        return r.notified;
    default:
        return {};
    }
}

QHash<int, QByteArray> ReminderListModel::roleNames() const {
    return {{TitleRole, "title"},       {ChannelNameRole, "channelName"},
            {TimeTextRole, "timeText"}, {ChannelKeyRole, "channelKey"},
            {StartRole, "start"},       {NotifiedRole, "notified"}};
}

QStringList ReminderListModel::leadLabels() const {
    QStringList labels;
    for (int minutes : ReminderService::leadChoices()) {
        labels << (minutes == 0 ? AppLocalizations::text("reminder_at_start")
                                : AppLocalizations::text("reminder_minutes_before").arg(minutes));
    }
    return labels;
}

int ReminderListModel::leadIndex() const {
    return m_reminders ? int(ReminderService::leadChoices().indexOf(m_reminders->leadMinutes()))
                       : -1;
}

void ReminderListModel::setLeadIndex(int index) {
    const QList<int> choices = ReminderService::leadChoices();
    if (m_reminders && index >= 0 && index < choices.size())
        m_reminders->setLeadMinutes(choices.at(index));
}

void ReminderListModel::removeAt(int row) {
    if (!m_reminders || row < 0 || row >= m_items.size())
        return;
    const Reminder r = m_items.at(row);
    m_reminders->remove(r.channelKey, r.start);
}

void ReminderListModel::reread() {
    const QList<Reminder> now = m_reminders->list();
    if (now == m_items)
        return;
    // One added or removed (what a user does) keeps the list's place; anything else resets.
    qsizetype at = 0;
    while (at < now.size() && at < m_items.size() && now.at(at) == m_items.at(at))
        ++at;
    if (now.size() + 1 == m_items.size() && now.mid(at) == m_items.mid(at + 1)) {
        beginRemoveRows(QModelIndex(), int(at), int(at));
        m_items.removeAt(at);
        endRemoveRows();
    } else if (now.size() == m_items.size() + 1 && now.mid(at + 1) == m_items.mid(at)) {
        beginInsertRows(QModelIndex(), int(at), int(at));
        m_items.insert(at, now.at(at));
        endInsertRows();
    } else {
        beginResetModel();
        m_items = now;
        endResetModel();
    }
    emit countChanged();
}
