#pragma once

#include "models/contents_type.h"

#include <QAbstractListModel>
#include <QHash>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <cstdint>
#include <vector>

class ContentBloc;
class EpisodsBloc;

// The rows of a list screen over a list of shared records. The records are never copied: the
// rows are an index vector into the source list, made by a case-insensitive substring filter
// on each record's title and one of a few orders. The keys those need (lower-cased titles, the
// numbers an order reads, the sorted orders themselves) are computed once per source list, so
// typing in a search field over 100k records costs one pass over the titles.
//
// A mark changed on one record (recordChanged) repaints that record's row alone, found
// through a record -> source index lookup; a record filtered out changes nothing. Replacing
// the source list, the filter or the order resets the model.
//
// RecordList<Record> holds the source list and the role table; the concrete models are small
// subclasses of it.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;

    QString filterText() const { return m_filter; }
    void setFilterText(const QString& text);
    int count() const { return int(m_rows.size()); }
    // The kind of the records shown: a change announced for another kind is not looked up.
    ContentsType kind() const { return m_kind; }

    // Position in the source list of the record shown at `row`; -1 outside the rows.
    int sourceIndex(int row) const;
    // Row showing the source list's `index`th record; -1 when it is filtered out.
    int rowOfSource(int index) const;
    // The first row showing `record`; -1 when it is not in the source list or filtered out.
    int rowOfRecord(const void* record) const;

    // Shows `record` (when it is among the rows) in the first row, ahead of the order; null
    // for none.
    void setLeadingRecord(const void* record);
    const void* leadingRecord() const { return m_leading; }

    // `record`, of kind `kind`, had one of its marks changed in place.
    void recordChanged(ContentsType kind, const void* record);
    // Every record of `kind` may have had its marks changed (a history clear).
    void recordsChanged(ContentsType kind);
    // Hears the containers that change marks on the shared records.
    void follow(const ContentBloc* bloc);
    void follow(const EpisodsBloc* bloc);

signals:
    void filterTextChanged();
    void countChanged();

protected:
    enum class Order { Source, TitleAscending, TitleDescending, IntegerDescending, RealDescending };

    RecordListModel(ContentsType kind, QObject* parent);

    void setKind(ContentsType kind) { m_kind = kind; }
    Order order() const { return m_order; }
    // Re-sorts (a reset) when the order differs.
    void setOrder(Order order);
    // Runs `assign`, which replaces the subclass's source list, inside a model reset, and
    // drops every key computed for the previous list.
    template <class Assign> void replaceSource(Assign&& assign) {
        const int before = count();
        beginResetModel();
        assign();
        sourceReplaced();
        endResetModel();
        if (count() != before)
            emit countChanged();
    }

    virtual int sourceCount() const = 0;
    virtual const void* sourceRecord(int index) const = 0;
    virtual QString sourceTitle(int index) const = 0;
    // The keys of Order::IntegerDescending and Order::RealDescending.
    virtual qint64 sourceInteger(int) const { return 0; }
    virtual double sourceReal(int) const { return 0; }
    // The roles a mark change repaints.
    virtual QList<int> markRoles() const = 0;

private:
    void sourceReplaced();
    void rebuildRows();
    void ensureTitles();
    const std::vector<int>& ordered(Order order);
    std::vector<int> sortedByTitle();
    std::vector<int> reversedByTitle();
    std::vector<int> sortedByInteger();
    std::vector<int> sortedByReal();
    // Per source index: whether its lower-cased title contains `needle` (lower-cased, not empty).
    std::vector<char> matching(const QString& needle);

    ContentsType m_kind;
    QString m_filter;
    const void* m_leading = nullptr;
    Order m_order = Order::Source;

    // Visible row -> source index, and source index -> visible row (-1 filtered out).
    std::vector<int> m_rows;
    std::vector<int> m_rowOfSource;
    QMultiHash<const void*, int> m_sourceOfRecord;

    // Lower-cased titles of the source list, one buffer: title i spans
    // [m_titleStart[i], m_titleStart[i + 1] - 1) and is followed by a U+0000 separator.
    QString m_titles;
    std::vector<qsizetype> m_titleStart;
    bool m_titlesReady = false;
    // Per source index, whether it matches the filter text last searched for.
    QString m_matchedNeedle;
    std::vector<char> m_matched;
    bool m_matchedReady = false;
    // Source indices in each order, made on first use.
    std::array<std::vector<int>, 5> m_orders;
    std::array<bool, 5> m_orderReady{};
};
