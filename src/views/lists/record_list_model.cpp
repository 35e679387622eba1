#include "record_list_model.h"

#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"

#include <algorithm>

RecordListModel::RecordListModel(ContentsType kind, QObject* parent)
    : QAbstractListModel(parent)
    , m_kind(kind)
    , m_keys(std::make_shared<const ListKeys>(ListKeys::Source{})) {}

int RecordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

void RecordListModel::setFilterText(const QString& text) {
    if (text == m_filter)
        return;
    const bool sameRows = text.toLower() == m_filter.toLower();
    m_filter = text;
    if (!sameRows)
        showRows(rowsFor());
    emit filterTextChanged();
}

void RecordListModel::setOrder(Order order) {
    if (order == m_order)
        return;
    m_order = order;
    showRows(rowsFor());
}

void RecordListModel::setLeadingRecord(const void* record) {
    if (record == m_leading)
        return;
    m_leading = record;
    showRows(rowsFor());
}

int RecordListModel::sourceIndex(int row) const {
    return row >= 0 && row < count() ? m_rows[std::size_t(row)] : -1;
}

int RecordListModel::rowOfSource(int index) const {
    return index >= 0 && std::size_t(index) < m_rowOfSource.size()
               ? m_rowOfSource[std::size_t(index)]
               : -1;
}

int RecordListModel::rowOfRecord(const void* record) const {
    int first = -1;
    const auto& positions = m_keys->positions();
    for (auto it = positions.constFind(record); it != positions.cend() && it.key() == record;
         ++it) {
        const int row = rowOfSource(it.value());
        if (row >= 0 && (first < 0 || row < first))
            first = row;
    }
    return first;
}

void RecordListModel::recordChanged(ContentsType kind, const void* record) {
    if (kind != m_kind)
        return;
    // A list may hold a record twice: each row showing it repaints.
    const auto& positions = m_keys->positions();
    for (auto it = positions.constFind(record); it != positions.cend() && it.key() == record;
         ++it) {
        const int row = rowOfSource(it.value());
        if (row >= 0) {
            const QModelIndex at = index(row);
            emit dataChanged(at, at, markRoles());
        }
    }
}

void RecordListModel::recordsChanged(ContentsType kind) {
    if (kind != m_kind || m_rows.empty())
        return;
    emit dataChanged(index(0), index(count() - 1), markRoles());
}

void RecordListModel::follow(const ContentBloc* bloc) {
    connect(bloc, &ContentBloc::recordChanged, this, &RecordListModel::recordChanged);
    connect(bloc, &ContentBloc::recordsChanged, this, &RecordListModel::recordsChanged);
}

void RecordListModel::follow(const EpisodsBloc* bloc) {
    connect(bloc, &EpisodsBloc::recordChanged, this, &RecordListModel::recordChanged);
}

ListKeys::Source RecordListModel::keySource() const {
    return {sourceCount(), [this](int i) { return sourceRecord(i); },
            [this](int i) { return sourceTitle(i); }, [this](int i) { return sourceInteger(i); },
            [this](int i) { return sourceReal(i); }};
}

void RecordListModel::sourceReplaced(std::shared_ptr<const ListKeys> keys) {
    const ListKeys::Source source = keySource();
    // Keys made for another list (the list changed again meanwhile) are not used.
    if (keys && keys->belongsTo(source)) {
        m_keys = std::move(keys);
        m_ownKeys.reset();
    } else {
        m_ownKeys = std::make_shared<ListKeys>(source);
        m_keys = m_ownKeys;
    }
    m_matchedReady = false;
    m_matched = {};
}

ListKeys& RecordListModel::ownKeys() {
    // Keys handed over lack nothing; should they, a copy is completed here.
    if (!m_ownKeys) {
        m_ownKeys = std::make_shared<ListKeys>(*m_keys);
        m_keys = m_ownKeys;
    }
    return *m_ownKeys;
}

const ListKeys& RecordListModel::keysWithTitles() {
    if (!m_keys->hasTitles())
        ownKeys().makeTitles(keySource());
    return *m_keys;
}

const std::vector<int>& RecordListModel::ordered(Order order) {
    if (!m_keys->hasOrder(order))
        ownKeys().makeOrder(order, keySource());
    return m_keys->order(order);
}

std::vector<int> RecordListModel::rowsFor() {
    const int n = sourceCount();
    const QString needle = m_filter.toLower();
    const bool all = needle.isEmpty();
    // A new order over the same filter reuses its matches.
    if (!all && (!m_matchedReady || needle != m_matchedNeedle)) {
        m_matched = keysWithTitles().matching(needle);
        m_matchedNeedle = needle;
        m_matchedReady = true;
    }
    std::vector<int> rows;
    auto keep = [&](int i) {
        if (all || m_matched[std::size_t(i)])
            rows.push_back(i);
    };
    if (m_order == Order::Source) {
        rows.reserve(all ? std::size_t(n) : 0);
        for (int i = 0; i < n; ++i)
            keep(i);
    } else {
        for (int i : ordered(m_order))
            keep(i);
    }
    if (m_leading) {
        const auto first = std::find_if(rows.begin(), rows.end(),
                                        [this](int i) { return sourceRecord(i) == m_leading; });
        std::rotate(rows.begin(), first, first == rows.end() ? first : first + 1);
    }
    return rows;
}

void RecordListModel::indexRows() {
    m_rowOfSource.assign(std::size_t(sourceCount()), -1);
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        m_rowOfSource[std::size_t(m_rows[row])] = int(row);
}

void RecordListModel::showRows(std::vector<int> rows) {
    // The rows a view already shows keep their delegates and read their new records (a reset
    // would make every visible delegate anew); only the difference in length is removed or
    // inserted, at the end. Each step leaves the rows consistent with what was announced.
    const int before = count();
    const int after = int(rows.size());
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_rows.resize(std::size_t(after));
        endRemoveRows();
    }
    holdShownSource(false);
    if (after > before) {
        std::copy(rows.begin(), rows.begin() + before, m_rows.begin());
        if (before > 0)
            emit dataChanged(index(0), index(before - 1));
        beginInsertRows({}, before, after - 1);
        m_rows = std::move(rows);
        indexRows();
        endInsertRows();
        emit countChanged();
        emit rowsReplaced();
        return;
    }
    m_rows = std::move(rows);
    indexRows();
    if (after > 0)
        emit dataChanged(index(0), index(after - 1));
    if (after != before)
        emit countChanged();
    emit rowsReplaced();
}
