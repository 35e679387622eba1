#include "list_keys.h"

#include <QStringMatcher>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

ListKeys::ListKeys(const Source& source) {
    const int n = source.count;
    m_records.reserve(std::size_t(n));
    m_positions.reserve(n);
    for (int i = 0; i < n; ++i) {
        m_records.push_back(source.record(i));
        m_positions.insert(m_records.back(), i);
    }
}

std::shared_ptr<const ListKeys> ListKeys::complete(const Source& source) {
    auto keys = std::make_shared<ListKeys>(source);
    keys->makeTitles(source);
    // The source order needs no key.
    for (Order order : {Order::TitleAscending, Order::TitleDescending, Order::IntegerDescending,
                        Order::RealDescending})
        keys->makeOrder(order, source);
    return keys;
}

bool ListKeys::belongsTo(const Source& source) const {
    if (source.count != count())
        return false;
    for (int i = 0; i < source.count; ++i)
        if (source.record(i) != m_records[std::size_t(i)])
            return false;
    return true;
}

void ListKeys::makeTitles(const Source& source) {
    if (m_titlesReady)
        return;
    const int n = count();
    m_titleStart.resize(std::size_t(n) + 1);
    QString all;
    all.reserve(qsizetype(n) * 24);
    for (int i = 0; i < n; ++i) {
        m_titleStart[std::size_t(i)] = all.size();
        all += source.title(i).toLower();
        all += QChar(0);
    }
    m_titleStart[std::size_t(n)] = all.size();
    m_titles = std::move(all);
    m_titlesReady = true;
}

QStringView ListKeys::title(std::size_t index) const {
    const qsizetype at = m_titleStart[index];
    return QStringView(m_titles).sliced(at, m_titleStart[index + 1] - 1 - at);
}

std::vector<char> ListKeys::matching(const QString& needle) const {
    const std::size_t n = m_records.size();
    std::vector<char> matched(n, 0);
    if (needle.contains(QChar(0))) {
        // Could span a separator: search title by title.
        for (std::size_t i = 0; i < n; ++i)
            matched[i] = title(i).contains(needle);
        return matched;
    }
    // One search through all titles; a hit lies within one title since the separator is not
    // in the needle. After a hit the search goes on at the next title.
    const QStringView all(m_titles);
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

void ListKeys::makeOrder(Order order, const Source& source) {
    const std::size_t slot = std::size_t(order);
    if (m_orderReady[slot])
        return;
    switch (order) {
    case Order::Source:
        m_orders[slot].resize(m_records.size());
        std::iota(m_orders[slot].begin(), m_orders[slot].end(), 0);
        break;
    case Order::TitleAscending:
        makeTitles(source);
        m_orders[slot] = sortedByTitle();
        break;
    case Order::TitleDescending:
        makeOrder(Order::TitleAscending, source);
        m_orders[slot] = reversedByTitle();
        break;
    case Order::IntegerDescending:
        m_orders[slot] = sortedByInteger(source);
        break;
    case Order::RealDescending:
        m_orders[slot] = sortedByReal(source);
        break;
    }
    m_orderReady[slot] = true;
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
std::vector<int> ListKeys::sortedByTitle() const {
    const int n = count();
    std::vector<Keyed<std::uint64_t>> keyed(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        keyed[std::size_t(i)] = {prefixKey(title(std::size_t(i))), i};
    std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        if (a.key != b.key)
            return a.key < b.key;
        const int c = title(std::size_t(a.index)).compare(title(std::size_t(b.index)));
        return c != 0 ? c < 0 : a.index < b.index;
    });
    return indicesOf(keyed);
}

// The ascending order with its runs of equal titles reversed as wholes, so that equal titles
// still keep their source order.
std::vector<int> ListKeys::reversedByTitle() const {
    const std::vector<int>& ascending = order(Order::TitleAscending);
    auto at = [&](std::size_t i) { return title(std::size_t(ascending[i])); };
    std::vector<int> out;
    out.reserve(ascending.size());
    std::size_t end = ascending.size();
    while (end > 0) {
        std::size_t begin = end - 1;
        while (begin > 0 && at(begin - 1) == at(end - 1))
            --begin;
        out.insert(out.end(), ascending.begin() + qsizetype(begin),
                   ascending.begin() + qsizetype(end));
        end = begin;
    }
    return out;
}

// Largest first; equal keys keep their source order.
std::vector<int> ListKeys::sortedByInteger(const Source& source) const {
    const int n = count();
    std::vector<Keyed<qint64>> keyed(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        keyed[std::size_t(i)] = {source.integer ? source.integer(i) : 0, i};
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.key > b.key; });
    return indicesOf(keyed);
}

std::vector<int> ListKeys::sortedByReal(const Source& source) const {
    const int n = count();
    std::vector<Keyed<double>> keyed(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double key = source.real ? source.real(i) : 0;
        // NaN would break the ordering; it is not a number, so it reads as 0.
        keyed[std::size_t(i)] = {std::isnan(key) ? 0.0 : key, i};
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.key > b.key; });
    return indicesOf(keyed);
}
