#pragma once

#include "models/channel_model.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The guide's rows: the channels of the chosen filter in the Live TV page's order. Number is
// the channel's place in the Live TV page's "all" list (1-based), kept through a filter.
class GuideChannelRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the guide grid")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        NumberRole,
        NameRole,
        LogoRole,
        HasGuideRole,
        AdultRole,
        ArchiveRole,
    };

    struct Row {
        std::shared_ptr<ChannelModel> channel;
        QString key;
        int number = 0;
        bool hasGuide = false;
        bool adult = false; // opening it asks for the PIN
    };

    explicit GuideChannelRows(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const Row& at(int row) const { return m_rows.at(row); }
    const QList<Row>& all() const { return m_rows; }
    // The row of a channel key, -1 when not shown.
    int indexOf(const QString& key) const;
    void setRows(QList<Row> rows);

signals:
    void countChanged();

private:
    QList<Row> m_rows;
    QHash<QString, int> m_index;
};
