#pragma once

#include "models/category_model.h"
#include "record_list.h"

#include <QHash>
#include <QtQml/qqmlregistration.h>

#include <concepts>

// A category column: each category with the number of items it holds.
class CategoryListModel : public RecordList<CategoryModel> {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit CategoryListModel(QObject* parent = nullptr);

    // Item counts by category id; a category without an entry shows 0.
    using Counts = QHash<QString, int>;
    void setRecords(List records, Counts counts = {});
    // New counts repaint only the rows whose count changed.
    void setCounts(Counts counts);
    int countOf(const QString& categoryId) const { return m_counts.value(categoryId); }

    QVariant data(const QModelIndex& index, int role) const override;

    // Items per `categoryId`, and for the special categories: "all" every item, "favorites"
    // the liked ones, "recent" the watched ones, "continue-watching" those with a resume
    // position (items that have one).
    template <class Items> static Counts itemCounts(const Items& items) {
        CountsByText byId;
        int liked = 0, watched = 0, resumable = 0;
        for (const auto& item : items) {
            ++byId[item->categoryId.utf8()];
            liked += item->liked;
            watched += item->watched;
            if constexpr (requires { item->progress; })
                resumable += item->progress > 0;
        }
        Counts counts = byText(byId);
        counts.insert(special_category::ALL, int(items.size()));
        counts.insert(special_category::FAVORITES, liked);
        counts.insert(special_category::RECENT, watched);
        counts.insert(special_category::CONTINUE_WATCHING, resumable);
        return counts;
    }

    // Counts keyed by the records' own UTF-8 ids, which counts 100k items without making a
    // QString per item; byText() turns them into Counts.
    using CountsByText = QHash<QByteArrayView, int>;
    static Counts byText(const CountsByText& counts);

private:
    Counts m_counts;
};
