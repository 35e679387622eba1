#pragma once

#include "blocs/guide/reminder_service.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

class DesktopNotifier;
class UtilRepository;

// The reminders shown now, over whatever screen is open: each one due is added (two due
// together are both shown) and also offered on the desktop; "Switch" plays its channel,
// "Dismiss" takes it away, in the window and on the desktop alike.
class ReminderNoticeModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role { TitleRole = Qt::UserRole + 1, ChannelNameRole, TimeTextRole, ChannelKeyRole };
    // How a channel is played when the user switches: by default the channel player screen
    // on the content state's channel with that key.
    using OpenChannel = std::function<void(const QString& channelKey)>;

    // From QML: the program's reminders and the desktop's notification service.
    explicit ReminderNoticeModel(QObject* parent = nullptr);
    ReminderNoticeModel(ReminderService* reminders, UtilRepository* util, OpenChannel open,
                        DesktopNotifier* desktop, QObject* parent = nullptr);
    ~ReminderNoticeModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void switchAt(int row);
    Q_INVOKABLE void dismissAt(int row);

signals:
    void countChanged();

private:
    void show(const Reminder& r);
    int rowOf(const QString& key) const;
    void takeAway(int row);
    static QString keyOf(const Reminder& r);
    QString timeText(const Reminder& r) const;

    QPointer<ReminderService> m_reminders;
    UtilRepository* m_util = nullptr;
    OpenChannel m_open;
    DesktopNotifier* m_desktop = nullptr;
    QList<Reminder> m_shown;
};
