#include "guide_days.h"

GuideDays::GuideDays(QObject* parent)
    : QAbstractListModel(parent) {}

int GuideDays::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_days.size());
}

QVariant GuideDays::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Day& day = m_days.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case LabelRole:
        return day.label;
    case DayStartRole:
        return day.dayStart;
    case TodayRole:
        return day.today;
    default:
        return {};
    }
}

QHash<int, QByteArray> GuideDays::roleNames() const {
    return {{LabelRole, "label"}, {DayStartRole, "dayStart"}, {TodayRole, "today"}};
}

void GuideDays::setDays(QList<Day> days) {
    const bool countChanges = days.size() != m_days.size();
    beginResetModel();
    m_days = std::move(days);
    endResetModel();
    if (countChanges)
        emit countChanged();
}
