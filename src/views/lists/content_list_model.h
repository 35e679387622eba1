#pragma once

#include "models/content_model.h"
#include "record_list.h"

#include <QtQml/qqmlregistration.h>

// Movies or series, as the browser grid and the search screen show them. `sortOrder` is the
// browser's sort choice: 0 newest `added` first (not a number counts as 0), 1 the source's
// order, 2 highest `rating` first (empty or not a number counts as 0), 3 title A-Z, 4 title
// Z-A (titles compared lower-cased). Equal keys keep the source's order.
class ContentListModel : public RecordList<ContentModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
public:
    explicit ContentListModel(QObject* parent = nullptr);

    using RecordList::setRecords;
    // `kind` is movie or series: the marks announced for that kind reach these rows. `keys`
    // as for RecordList::setRecords.
    void setRecords(List records, ContentsType kind, std::shared_ptr<const ListKeys> keys = {});
    // With the filter text and the leading record, in one reset.
    void setRecords(List records, ContentsType kind, std::shared_ptr<const ListKeys> keys,
                    const QString& filter, const void* leading);

    int sortOrder() const { return m_sortOrder; }
    // An unknown choice shows the source's order.
    void setSortOrder(int sortOrder);

signals:
    void sortOrderChanged();

protected:
    qint64 sourceInteger(int index) const override;
    double sourceReal(int index) const override;

private:
    int m_sortOrder = 1;
};
