#pragma once

#include "models/contents_type.h"
#include "models/list_keys.h"

#include <QAbstractListModel>
#include <QHash>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class ContentBloc;
class EpisodsBloc;

// The rows of a list screen over a list of shared records. The records are never copied: the
// rows are an index vector into the source list, made by a case-insensitive substring filter
// on each record's title and one of a few orders. The keys those need (ListKeys: lower-cased
// titles, the sorted orders) are computed once per source list, so typing in a search field
// over 100k records costs one pass over the titles. A long list comes with its keys made on
// the loader's worker thread; they are taken only when they belong to that very list.
//
// A mark changed on one record (recordChanged) repaints that record's row alone, found
// through a record -> source index lookup; a record filtered out changes nothing. A new source
// list, filter, order or leading record changes the rows in place (rowsReplaced), so that a
// view keeps the delegates it has instead of making every visible one anew.
//
// RecordList<Record> holds the source list and the role table; the concrete models are small
// subclasses of it.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;

    QString filterText() const { return m_filter; }
    void setFilterText(const QString& text);
    int count() const { return int(m_rows.size()); }
    // The kind of the records shown: a change announced for another kind is not looked up.
    ContentsType kind() const { return m_kind; }
    // Whether the rows are made with `keys`, handed over with the source list, rather than
    // with keys of the model's own.
    bool usesKeys(const ListKeys* keys) const { return keys && m_keys.get() == keys; }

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
    // The rows were replaced in place by a new source list, filter, order or leading record:
    // a view shows the new first rows.
    void rowsReplaced();

protected:
    using Order = ListKeys::Order;

    RecordListModel(ContentsType kind, QObject* parent);

    void setKind(ContentsType kind) { m_kind = kind; }
    Order order() const { return m_order; }
    // Re-sorts (in place) when the order differs.
    void setOrder(Order order);
    // Runs `assign`, which replaces the subclass's source list, and drops every key computed
    // for the previous list. `keys`, when they belong to the new list, are used instead of
    // computing them. The rows change in place (see showRows): views keep their delegates.
    template <class Assign>
    void replaceSource(Assign&& assign, std::shared_ptr<const ListKeys> keys = {}) {
        replaceSource(std::forward<Assign>(assign), std::move(keys), m_filter, m_leading);
    }
    // The same with a new filter text and leading record, in the one change.
    template <class Assign>
    void replaceSource(Assign&& assign, std::shared_ptr<const ListKeys> keys, const QString& filter,
                       const void* leading) {
        const bool newFilter = filter != m_filter;
        // Rows being removed are read from the list they were announced with.
        holdShownSource(true);
        assign();
        m_filter = filter;
        m_leading = leading;
        sourceReplaced(std::move(keys));
        showRows(rowsFor());
        if (newFilter)
            emit filterTextChanged();
    }

    // While held, data() reads the source list as it was when the hold began.
    virtual void holdShownSource(bool hold) = 0;
    virtual int sourceCount() const = 0;
    virtual const void* sourceRecord(int index) const = 0;
    virtual QString sourceTitle(int index) const = 0;
    // The keys of Order::IntegerDescending and Order::RealDescending.
    virtual qint64 sourceInteger(int) const { return 0; }
    virtual double sourceReal(int) const { return 0; }
    // The roles a mark change repaints.
    virtual QList<int> markRoles() const = 0;

private:
    ListKeys::Source keySource() const;
    void sourceReplaced(std::shared_ptr<const ListKeys> keys);
    // The rows for the current source, filter, order and leading record.
    std::vector<int> rowsFor();
    void indexRows();
    void showRows(std::vector<int> rows);
    // Keys with the titles, or the order, made.
    const ListKeys& keysWithTitles();
    const std::vector<int>& ordered(Order order);
    ListKeys& ownKeys();

    ContentsType m_kind;
    QString m_filter;
    const void* m_leading = nullptr;
    Order m_order = Order::Source;

    // Visible row -> source index, and source index -> visible row (-1 filtered out).
    std::vector<int> m_rows;
    std::vector<int> m_rowOfSource;
    // The keys of the source list: handed over ready, or m_ownKeys made here on first use.
    std::shared_ptr<const ListKeys> m_keys;
    std::shared_ptr<ListKeys> m_ownKeys;
    // Per source index, whether it matches the filter text last searched for.
    QString m_matchedNeedle;
    std::vector<char> m_matched;
    bool m_matchedReady = false;
};
