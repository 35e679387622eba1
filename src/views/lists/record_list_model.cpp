#include "record_list_model.h"

#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"

#include <QStringMatcher>

#include <algorithm>
#include <cmath>
#include <numeric>

RecordListModel::RecordListModel(ContentsType kind, QObject* parent)
    : QAbstractListModel(parent)
    , m_kind(kind) {}

int RecordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

void RecordListModel::setFilterText(const QString& text) {
    if (text == m_filter)
        return;
    const bool sameRows = text.toLower() == m_filter.toLower();
    const int before = count();
    if (sameRows) {
        m_filter = text;
    } else {
        beginResetModel();
        m_filter = text;
        m_matchedReady = false;
        rebuildRows();
        endResetModel();
    }
    emit filterTextChanged();
    if (count() != before)
        emit countChanged();
}

void RecordListModel::setOrder(Order order) {
    if (order == m_order)
        return;
    beginResetModel();
    m_order = order;
    rebuildRows();
    endResetModel();
}

void RecordListModel::setLeadingRecord(const void* record) {
    if (record == m_leading)
        return;
    beginResetModel();
    m_leading = record;
    rebuildRows();
    endResetModel();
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
    for (auto it = m_sourceOfRecord.constFind(record);
         it != m_sourceOfRecord.cend() && it.key() == record; ++it) {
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
    for (auto it = m_sourceOfRecord.constFind(record);
         it != m_sourceOfRecord.cend() && it.key() == record; ++it) {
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

void RecordListModel::sourceReplaced() {
    const int n = sourceCount();
    m_titlesReady = false;
    m_titles = QString();
    m_titleStart = {};
    m_orderReady.fill(false);
    for (auto& order : m_orders)
        order = {};
    m_matchedReady = false;
    m_matched = {};
    m_sourceOfRecord.clear();
    m_sourceOfRecord.reserve(n);
    for (int i = 0; i < n; ++i)
        m_sourceOfRecord.insert(sourceRecord(i), i);
    rebuildRows();
}

void RecordListModel::rebuildRows() {
    const int n = sourceCount();
    const QString needle = m_filter.toLower();
    const bool all = needle.isEmpty();
    // A new order over the same filter reuses its matches.
    if (!all && (!m_matchedReady || needle != m_matchedNeedle)) {
        m_matched = matching(needle);
        m_matchedNeedle = needle;
        m_matchedReady = true;
    }
    m_rows.clear();
    auto keep = [&](int i) {
        if (all || m_matched[std::size_t(i)])
            m_rows.push_back(i);
    };
    if (m_order == Order::Source) {
        m_rows.reserve(all ? std::size_t(n) : 0);
        for (int i = 0; i < n; ++i)
            keep(i);
    } else {
        for (int i : ordered(m_order))
            keep(i);
    }
    if (m_leading) {
        const auto first = std::find_if(m_rows.begin(), m_rows.end(),
                                        [this](int i) { return sourceRecord(i) == m_leading; });
        std::rotate(m_rows.begin(), first, first == m_rows.end() ? first : first + 1);
    }
    m_rowOfSource.assign(std::size_t(n), -1);
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        m_rowOfSource[std::size_t(m_rows[row])] = int(row);
}

void RecordListModel::ensureTitles() {
    if (m_titlesReady)
        return;
    const int n = sourceCount();
    m_titleStart.resize(std::size_t(n) + 1);
    QString all;
    all.reserve(qsizetype(n) * 24);
    for (int i = 0; i < n; ++i) {
        m_titleStart[std::size_t(i)] = all.size();
        all += sourceTitle(i).toLower();
        all += QChar(0);
    }
    m_titleStart[std::size_t(n)] = all.size();
    m_titles = std::move(all);
    m_titlesReady = true;
}

std::vector<char> RecordListModel::matching(const QString& needle) {
    ensureTitles();
    const std::size_t n = std::size_t(sourceCount());
    std::vector<char> matched(n, 0);
    const QStringView all(m_titles);
    auto title = [&](std::size_t i) {
        return all.sliced(m_titleStart[i], m_titleStart[i + 1] - 1 - m_titleStart[i]);
    };
    if (needle.contains(QChar(0))) {
        // Could span a separator: search title by title.
        for (std::size_t i = 0; i < n; ++i)
            matched[i] = title(i).contains(needle);
        return matched;
    }
    // One search through all titles; a hit lies within one title since the separator is not
    // in the needle. After a hit the search goes on at the next title.
    const QStringMatcher matcher(needle);
    const auto starts = m_titleStart.cbegin();
    std::size_t record = 0;
    qsizetype from = 0;
    while (record < n) {
        const qsizetype at =
            needle.size() == 1 ? all.indexOf(needle.front(), from) : matcher.indexIn(all, from);
        if (at < 0)
            break;
        record =
            std::size_t(std::upper_bound(starts + qsizetype(record), starts + qsizetype(n), at) -
                        starts) -
            1;
        matched[record] = 1;
        from = m_titleStart[++record];
    }
    return matched;
}

const std::vector<int>& RecordListModel::ordered(Order order) {
    const std::size_t slot = std::size_t(order);
    if (!m_orderReady[slot]) {
        switch (order) {
        case Order::Source:
            m_orders[slot].resize(std::size_t(sourceCount()));
            std::iota(m_orders[slot].begin(), m_orders[slot].end(), 0);
            break;
        case Order::TitleAscending:
            m_orders[slot] = sortedByTitle();
            break;
        case Order::TitleDescending:
            m_orders[slot] = reversedByTitle();
            break;
        case Order::IntegerDescending:
            m_orders[slot] = sortedByInteger();
            break;
        case Order::RealDescending:
            m_orders[slot] = sortedByReal();
            break;
        }
        m_orderReady[slot] = true;
    }
    return m_orders[slot];
}

namespace {

template <class Key> struct Keyed {
    Key key;
    int index;
};

template <class Key> std::vector<int> indicesOf(const std::vector<Keyed<Key>>& keyed) {
    std::vector<int> out;
    out.reserve(keyed.size());
    for (const auto& k : keyed)
        out.push_back(k.index);
    return out;
}

// The first four UTF-16 units, so that most comparisons of two titles are one integer compare.
// A shorter title pads with zeros and so sorts first, as a prefix does.
std::uint64_t prefixKey(QStringView title) {
    std::uint64_t key = 0;
    for (qsizetype i = 0; i < 4; ++i)
        key = (key << 16) | (i < title.size() ? title[i].unicode() : 0u);
    return key;
}

} // namespace

// Lower-cased titles in code unit order; equal titles keep their source order.
std::vector<int> RecordListModel::sortedByTitle() {
    ensureTitles();
    const int n = sourceCount();
    const QStringView all(m_titles);
    auto title = [&](int i) {
        const auto at = m_titleStart[std::size_t(i)];
        return all.sliced(at, m_titleStart[std::size_t(i) + 1] - 1 - at);
    };
    std::vector<Keyed<std::uint64_t>> keyed(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        keyed[std::size_t(i)] = {prefixKey(title(i)), i};
    std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        if (a.key != b.key)
            return a.key < b.key;
        const int c = title(a.index).compare(title(b.index));
        return c != 0 ? c < 0 : a.index < b.index;
    });
    return indicesOf(keyed);
}

// The ascending order with its runs of equal titles reversed as wholes, so that equal titles
// still keep their source order.
std::vector<int> RecordListModel::reversedByTitle() {
    const std::vector<int>& ascending = ordered(Order::TitleAscending);
    const QStringView all(m_titles);
    auto title = [&](int i) {
        const auto at = m_titleStart[std::size_t(i)];
        return all.sliced(at, m_titleStart[std::size_t(i) + 1] - 1 - at);
    };
    std::vector<int> out;
    out.reserve(ascending.size());
    std::size_t end = ascending.size();
    while (end > 0) {
        std::size_t begin = end - 1;
        while (begin > 0 && title(ascending[begin - 1]) == title(ascending[end - 1]))
            --begin;
        out.insert(out.end(), ascending.begin() + qsizetype(begin),
                   ascending.begin() + qsizetype(end));
        end = begin;
    }
    return out;
}

// Largest first; equal keys keep their source order.
std::vector<int> RecordListModel::sortedByInteger() {
    const int n = sourceCount();
    std::vector<Keyed<qint64>> keyed(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        keyed[std::size_t(i)] = {sourceInteger(i), i};
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return a.key != b.key ? a.key > b.key : a.index < b.index;
    });
    return indicesOf(keyed);
}

std::vector<int> RecordListModel::sortedByReal() {
    const int n = sourceCount();
    std::vector<Keyed<double>> keyed(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double key = sourceReal(i);
        // NaN would break the ordering; it is not a number, so it reads as 0.
        keyed[std::size_t(i)] = {std::isnan(key) ? 0.0 : key, i};
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return a.key != b.key ? a.key > b.key : a.index < b.index;
    });
    return indicesOf(keyed);
}
