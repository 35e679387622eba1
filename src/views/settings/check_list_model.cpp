/*
 * Keeps the checked values beside a fixed set of entries and shows both, with the cursor, through
 * the roles of a flat list model. Checks are held by value rather than by row, which lets a
 * multiple list carry values it has no entry for. choose() and moveCursor() change the state and
 * report the touched rows through rowChanged(); accept() passes the values on.
 */
#include "check_list_model.h"

#include <algorithm>

CheckListModel::CheckListModel(QList<Entry> entries, bool multiple, const QStringList& checked,
                               Accept accept, QObject* parent)
    : QAbstractListModel(parent)
    , m_entries(std::move(entries))
    , m_multiple(multiple)
    , m_accept(std::move(accept)) {
    for (const QString& value : checked)
        if (!value.isEmpty() && !m_checked.contains(value))
            m_checked << value;
    if (!m_multiple) {
        // A choice holds one value, and only one the list offers.
        const auto offered =
            std::find_if(m_checked.begin(), m_checked.end(), [&](const QString& v) {
                return std::any_of(m_entries.begin(), m_entries.end(),
                                   [&](const Entry& e) { return e.value == v; });
            });
        // With entries a, b and c, the checked values x, c, a leave just c, the first one offered.
        // If none is offered, nothing is checked and the cursor stays at -1.
        m_checked = offered == m_checked.end() ? QStringList() : QStringList{*offered};
        for (int row = 0; row < count() && m_cursor < 0; ++row)
            if (isChecked(row))
                m_cursor = row;
    } else if (count() > 0) {
        m_cursor = 0;
    }
}

int CheckListModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children, so a valid parent has a count of 0.
    return parent.isValid() ? 0 : count();
}

QVariant CheckListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry& entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case LabelRole:
        return entry.label;
    case ValueRole:
        return entry.value;
    case CheckedRole:
        return isChecked(index.row());
    case CurrentRole:
        return index.row() == m_cursor;
    }
    return {};
}

QHash<int, QByteArray> CheckListModel::roleNames() const {
    return {{LabelRole, "label"},
            {ValueRole, "value"},
            {CheckedRole, "checked"},
            {CurrentRole, "current"}};
}

bool CheckListModel::isChecked(int row) const {
    return row >= 0 && row < count() && m_checked.contains(m_entries.at(row).value);
}

void CheckListModel::rowChanged(int row, const QList<int>& roles) {
    // Callers pass -1 when there was no earlier cursor or checked row; it is dropped here.
    if (row >= 0 && row < count())
        emit dataChanged(index(row), index(row), roles);
}

void CheckListModel::setCursor(int row) {
    if (row < 0 || row >= count() || row == m_cursor)
        return;
    const int before = m_cursor;
    m_cursor = row;
    rowChanged(before, {CurrentRole});
    rowChanged(row, {CurrentRole});
    emit cursorChanged();
}

void CheckListModel::moveCursor(int step) {
    if (count() == 0)
        return;
    // With 4 entries and the cursor on 3, a step down is clamped back to 3, and setCursor() then
    // does nothing.
    setCursor(m_cursor < 0 ? 0 : std::clamp(m_cursor + step, 0, count() - 1));
}

void CheckListModel::choose(int row) {
    if (row < 0 || row >= count())
        return;
    const QString& value = m_entries.at(row).value;
    if (m_multiple) {
        // Nothing removed means the value was unchecked. It is appended, which keeps the list in
        // checking order.
        if (!m_checked.removeOne(value))
            m_checked << value;
        rowChanged(row, {CheckedRole});
    } else if (!isChecked(row)) {
        // The old row has to be found before m_checked is overwritten, or its check mark would
        // stay on screen.
        int before = -1;
        for (int r = 0; r < count() && before < 0; ++r)
            if (isChecked(r))
                before = r;
        m_checked = {value};
        rowChanged(before, {CheckedRole});
        rowChanged(row, {CheckedRole});
    }
    setCursor(row);
}

int CheckListModel::firstRowShown() const {
    if (m_multiple || m_checked.isEmpty())
        return -1;
    // A cursor on row 6 returns 3, leaving three rows above it; on row 5 the list stays at its
    // start.
    return m_cursor > SCROLL_AFTER_INDEX ? m_cursor - ROWS_ABOVE_CHECKED : -1;
}

bool CheckListModel::accept() {
    // A choice needs a value before the callback is asked, while a multiple list may hand over an
    // empty one. Without a callback the values count as taken.
    if (!m_multiple && m_checked.isEmpty())
        return false;
    return !m_accept || m_accept(m_checked);
}
