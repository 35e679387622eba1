#include "views/widgets/reminder_notice_model.h"

#include "blocs/content/content_bloc.h"
#include "blocs/guide/reminder_service.h"
#include "platform/desktop_notifier.h"
#include "repositories/util_repository.h"
#include "shared/app_localizations.h"
#include "views/navigation/channel_play_request.h"
#include "views/navigation/page_opening.h"

#include <QDateTime>

namespace {
ReminderNoticeModel::OpenChannel channelPlayerOpener() {
    return [](const QString& channelKey) {
        const ScreenContext context = AppServices::current().screenContext();
        if (!context.contentBloc || !context.navigator)
            return;
        const ChannelList& channels = context.contentBloc->state().channels;
        for (int i = 0; i < channels.size(); ++i) {
            if (channels.at(i)->id.toString() == channelKey) {
                openPage(*context.navigator, ChannelPlayRequest{i, nullptr, {}});
                return;
            }
        }
    };
}
} // namespace

ReminderNoticeModel::ReminderNoticeModel(QObject* parent)
    : ReminderNoticeModel(AppServices::current().reminders(), &AppServices::current().util(),
                          channelPlayerOpener(), new DesktopNotifier, parent) {}

ReminderNoticeModel::ReminderNoticeModel(ReminderService* reminders, UtilRepository* util,
                                         OpenChannel open, DesktopNotifier* desktop,
                                         QObject* parent)
    : QAbstractListModel(parent)
    , m_reminders(reminders)
    , m_util(util)
    , m_open(std::move(open))
    , m_desktop(desktop) {
    if (m_desktop) {
        if (!m_desktop->parent())
            m_desktop->setParent(this);
        connect(m_desktop, &DesktopNotifier::switchChosen, this,
                [this](const QString& key) { switchAt(rowOf(key)); });
        connect(m_desktop, &DesktopNotifier::dismissed, this,
                [this](const QString& key) { takeAway(rowOf(key)); });
    }
    if (!m_reminders)
        return;
    connect(m_reminders, &ReminderService::due, this, &ReminderNoticeModel::show);
    connect(m_reminders, &ReminderService::switchRequested, this, [this](const QString& key) {
        if (m_open)
            m_open(key);
    });
    // One due before the window was made (at start-up) is shown too.
    for (const Reminder& r : m_reminders->shownSinceStart())
        show(r);
}

ReminderNoticeModel::~ReminderNoticeModel() = default;

int ReminderNoticeModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant ReminderNoticeModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Reminder& r = m_shown.at(index.row());
    switch (role) {
    case TitleRole:
        return r.title;
    case ChannelNameRole:
        return r.channelName;
    case TimeTextRole:
        return timeText(r);
    case ChannelKeyRole:
        return r.channelKey;
    default:
        return {};
    }
}

QHash<int, QByteArray> ReminderNoticeModel::roleNames() const {
    return {{TitleRole, "title"},
            {ChannelNameRole, "channelName"},
            {TimeTextRole, "timeText"},
            {ChannelKeyRole, "channelKey"}};
}

void ReminderNoticeModel::switchAt(int row) {
    if (row < 0 || row >= m_shown.size())
        return;
    const QString channelKey = m_shown.at(row).channelKey;
    takeAway(row);
    if (m_reminders)
        m_reminders->switchTo(channelKey);
}

void ReminderNoticeModel::dismissAt(int row) {
    takeAway(row);
}

void ReminderNoticeModel::show(const Reminder& r) {
    if (rowOf(keyOf(r)) >= 0)
        return;
    const int row = int(m_shown.size());
    beginInsertRows(QModelIndex(), row, row);
    m_shown.append(r);
    endInsertRows();
    emit countChanged();
    if (m_desktop) {
        m_desktop->show(
            keyOf(r), r.title,
            AppLocalizations::text("reminder_on_channel").arg(r.channelName, timeText(r)),
            AppLocalizations::text("reminder_switch"), AppLocalizations::text("reminder_dismiss"));
    }
}

int ReminderNoticeModel::rowOf(const QString& key) const {
    for (int i = 0; i < m_shown.size(); ++i) {
        if (keyOf(m_shown.at(i)) == key)
            return i;
    }
    return -1;
}

void ReminderNoticeModel::takeAway(int row) {
    if (row < 0 || row >= m_shown.size())
        return;
    const QString key = keyOf(m_shown.at(row));
    beginRemoveRows(QModelIndex(), row, row);
    m_shown.removeAt(row);
    endRemoveRows();
    emit countChanged();
    if (m_desktop)
        m_desktop->close(key);
}

QString ReminderNoticeModel::keyOf(const Reminder& r) {
    return r.channelKey + QLatin1Char('@') + QString::number(r.start);
}

QString ReminderNoticeModel::timeText(const Reminder& r) const {
    const QString pattern = m_util ? m_util->getTimeFormat() : QStringLiteral("HH:mm");
    return UtilRepository::formatDateTime(QDateTime::fromSecsSinceEpoch(r.start), pattern);
}
