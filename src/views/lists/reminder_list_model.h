#pragma once

#include "blocs/guide/reminder_service.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class UtilRepository;

// The selected playlist's reminders, soonest first, for the reminders dialog: each can be
// removed. Also offers the reminder settings, so that the dialog needs one model.
class ReminderListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ReminderService* service READ service CONSTANT)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    // The lead times offered ("When it starts", "1 min before", ...) and the chosen one.
    Q_PROPERTY(QStringList leadLabels READ leadLabels CONSTANT)
    Q_PROPERTY(int leadIndex READ leadIndex WRITE setLeadIndex NOTIFY leadIndexChanged)
public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        ChannelNameRole,
        TimeTextRole,
        ChannelKeyRole,
        StartRole,
        NotifiedRole
    };

    // From QML: the program's reminders.
    explicit ReminderListModel(QObject* parent = nullptr);
    ReminderListModel(ReminderService* reminders, UtilRepository* util, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    ReminderService* service() const { return m_reminders; }
    QStringList leadLabels() const;
    int leadIndex() const;
    void setLeadIndex(int index);

    Q_INVOKABLE void removeAt(int row);

signals:
    void countChanged();
    void leadIndexChanged();

private:
    void reread();

    QPointer<ReminderService> m_reminders;
    UtilRepository* m_util = nullptr;
    QList<Reminder> m_items;
};
