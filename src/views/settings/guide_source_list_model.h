#pragma once

#include "blocs/guide/guide_source.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The guide sources of the selected playlist as the guide page lists them: the playlist's own
// addresses first, then the user's, each with its switch and what its last read gave.
class GuideSourceListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the guide settings page")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        LabelRole = Qt::UserRole + 1,
        KindKeyRole, // the catalogue key of the kind's name
        EnabledRole,
        LineRole, // the last read's result, or empty before the first
        FailedRole,
        RemovableRole, // the user's own sources only
    };

    struct Row {
        GuideSource source;
        QString line;
        bool failed = false;
    };

    explicit GuideSourceListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    // Same number of rows: the changed rows are updated in place, so the keyboard's place in
    // the list stays while a read reports its results.
    void setRows(QList<Row> rows);
    const Row* row(int index) const;
    // The index among the user's own sources (what the flow removes by), or -1.
    int userIndexOf(int index) const;

signals:
    void countChanged();

private:
    QList<Row> m_rows;
};
