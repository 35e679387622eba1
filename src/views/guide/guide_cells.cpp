#include "guide_cells.h"

#include "models/program_model.h"

namespace {

// Cells compare by place: row, then start, then stop.
int compare(const GuideCells::Cell& a, const GuideCells::Cell& b) {
    if (a.row != b.row)
        return a.row < b.row ? -1 : 1;
    if (a.start != b.start)
        return a.start < b.start ? -1 : 1;
    if (a.stop != b.stop)
        return a.stop < b.stop ? -1 : 1;
    return 0;
}

} // namespace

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
    const qsizetype oldCount = m_cells.size();
    // A merge of the two sorted lists: runs of old cells the new page lacks go, runs of new
    // ones come in, and a cell in both keeps its delegate (its texts and marks updated).
    qsizetype i = 0; // into m_cells, as it changes
    qsizetype j = 0; // into cells
    while (i < m_cells.size() || j < cells.size()) {
        if (j >= cells.size() || (i < m_cells.size() && compare(m_cells[i], cells[j]) < 0)) {
            qsizetype end = i + 1;
            while (end < m_cells.size() &&
                   (j >= cells.size() || compare(m_cells[end], cells[j]) < 0))
                ++end;
            beginRemoveRows({}, int(i), int(end - 1));
            m_cells.remove(i, end - i);
            endRemoveRows();
        } else if (i >= m_cells.size() || compare(m_cells[i], cells[j]) > 0) {
            qsizetype end = j + 1;
            while (end < cells.size() &&
                   (i >= m_cells.size() || compare(m_cells[i], cells[end]) > 0))
                ++end;
            beginInsertRows({}, int(i), int(i + (end - j) - 1));
            for (qsizetype k = j; k < end; ++k)
                m_cells.insert(i + (k - j), std::move(cells[k]));
            endInsertRows();
            i += end - j;
            j = end;
        } else {
            const bool sameTitle = m_cells[i].title == cells[j].title;
            updateCell(int(i), cells[j]);
            if (!sameTitle) {
                m_cells[i].title = cells[j].title;
                emit dataChanged(index(int(i)), index(int(i)), {TitleRole, GapRole});
            }
            m_cells[i].programme = std::move(cells[j].programme);
            ++i;
            ++j;
        }
    }
    if (m_cells.size() != oldCount)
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
