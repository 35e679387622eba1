#pragma once

#include "models/play_list_model.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The playlist screen's cards: one per playlist in list order, then the add card.
class PlaylistCardListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the playlist screen")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { NameRole = Qt::UserRole + 1, PlaylistIdRole, CurrentRole, AddRole };

    explicit PlaylistCardListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Cards, the add card included.
    int count() const { return int(m_playlists.size()) + 1; }
    void setPlaylists(const QList<PlayListModel>& playlists, const QString& currentId);
    const QList<PlayListModel>& playlists() const { return m_playlists; }
    QString currentId() const { return m_currentId; }

signals:
    void countChanged();

private:
    QList<PlayListModel> m_playlists;
    QString m_currentId;
};
