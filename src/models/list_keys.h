#pragma once

#include <QMultiHash>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// What a list screen searches and sorts one list of records by: the lower-cased titles, the
// record -> position lookup and the list's positions in each order. Made for one list, of
// plain data, so that the keys of a long list can be made on a worker thread with the list and
// handed to the screens ready; a screen uses them only for the very list they were made for.
class ListKeys {
public:
    // Equal keys keep the list's order in each.
    enum class Order { Source, TitleAscending, TitleDescending, IntegerDescending, RealDescending };
    static constexpr std::size_t ORDER_COUNT = 5;

    // The list the keys are read from, position by position. `integer` and `real` give the keys
    // of Order::IntegerDescending and Order::RealDescending (a NaN counts as 0).
    struct Source {
        int count = 0;
        std::function<const void*(int)> record;
        std::function<QString(int)> title;
        std::function<qint64(int)> integer;
        std::function<double(int)> real;
    };

    // The record lookup only; the other keys are made on first use.
    explicit ListKeys(const Source& source);
    // Every key of `source`.
    static std::shared_ptr<const ListKeys> complete(const Source& source);

    int count() const { return int(m_records.size()); }
    const void* record(int index) const { return m_records[std::size_t(index)]; }
    // Whether these are the keys of the records `source` lists, in that order.
    bool belongsTo(const Source& source) const;
    // Positions of `record` in the list.
    const QMultiHash<const void*, int>& positions() const { return m_positions; }

    bool hasTitles() const { return m_titlesReady; }
    void makeTitles(const Source& source);
    bool hasOrder(Order order) const { return m_orderReady[std::size_t(order)]; }
    // Makes the titles first when the order needs them.
    void makeOrder(Order order, const Source& source);

    // Per position: whether its lower-cased title contains `needle` (lower-cased, not empty).
    // Needs the titles.
    std::vector<char> matching(const QString& needle) const;
    // The positions in `order`; needs it made.
    const std::vector<int>& order(Order order) const { return m_orders[std::size_t(order)]; }

private:
    QStringView title(std::size_t index) const;
    std::vector<int> sortedByTitle() const;
    std::vector<int> reversedByTitle() const;
    std::vector<int> sortedByInteger(const Source& source) const;
    std::vector<int> sortedByReal(const Source& source) const;

    std::vector<const void*> m_records;
    QMultiHash<const void*, int> m_positions;
    // Lower-cased titles in one buffer: title i spans [m_titleStart[i], m_titleStart[i + 1] - 1)
    // and is followed by a U+0000 separator.
    QString m_titles;
    std::vector<qsizetype> m_titleStart;
    bool m_titlesReady = false;
    std::array<std::vector<int>, ORDER_COUNT> m_orders;
    std::array<bool, ORDER_COUNT> m_orderReady{};
};
