#include "guide_cells.h"

GuideCells::GuideCells(QObject* parent)
    : QAbstractListModel(parent) {}

int GuideCells::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_cells.size());
}

QVariant GuideCells::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Cell& cell = m_cells.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return cell.title;
    case RowRole:
        return cell.row;
    case StartRole:
        return cell.start;
    case StopRole:
        return cell.stop;
    case OnAirRole:
        return cell.onAir;
    case PastRole:
        return cell.past;
    case ArchiveRole:
        return cell.archive;
    case FutureRole:
        return cell.future;
    case ReminderRole:
        return cell.reminder;
    case FocusedRole:
        return cell.focused;
    case GapRole:
        return cell.gap();
    default:
        return {};
    }
}

QHash<int, QByteArray> GuideCells::roleNames() const {
    return {{RowRole, "row"},         {StartRole, "start"},   {StopRole, "stop"},
            {TitleRole, "title"},     {OnAirRole, "onAir"},   {PastRole, "past"},
            {ArchiveRole, "archive"}, {FutureRole, "future"}, {ReminderRole, "reminder"},
            {FocusedRole, "focused"}, {GapRole, "gap"}};
}

void GuideCells::setCells(QList<Cell> cells) {
    const bool countChanges = cells.size() != m_cells.size();
    beginResetModel();
    m_cells = std::move(cells);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

void GuideCells::updateCell(int index, const Cell& cell) {
    if (index < 0 || index >= m_cells.size())
        return;
    Cell& old = m_cells[index];
    QList<int> roles;
    if (old.onAir != cell.onAir)
        roles << OnAirRole;
    if (old.past != cell.past)
        roles << PastRole;
    if (old.archive != cell.archive)
        roles << ArchiveRole;
    if (old.future != cell.future)
        roles << FutureRole;
    if (old.reminder != cell.reminder)
        roles << ReminderRole;
    if (old.focused != cell.focused)
        roles << FocusedRole;
    old = cell;
    if (!roles.isEmpty())
        emit dataChanged(this->index(index), this->index(index), roles);
}
