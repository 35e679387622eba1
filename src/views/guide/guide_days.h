#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The days the guide can show, for the day strip: "Today", then "Sat 4" and so on, each from
// its local midnight.
class GuideDays : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the guide grid")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        LabelRole = Qt::UserRole + 1,
        DayStartRole,
        TodayRole,
    };

    struct Day {
        QString label;
        qint64 dayStart = 0; // UTC seconds of the day's local midnight
        bool today = false;
    };

    explicit GuideDays(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_days.size()); }
    const Day& at(int index) const { return m_days.at(index); }
    void setDays(QList<Day> days);

signals:
    void countChanged();

private:
    QList<Day> m_days;
};
