/*
 * Presents the playlists as rows and adds one row at the end for the add card, which is derived
 * from the list's size and not stored. setPlaylists swaps the whole content under a model reset,
 * and data tells the two kinds of row apart by position.
 */
#include "playlist_card_list_model.h"

PlaylistCardListModel::PlaylistCardListModel(QObject* parent)
    : QAbstractListModel(parent) {}

int PlaylistCardListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant PlaylistCardListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // With three playlists, rows 0 to 2 are playlists and row 3 is the add card. checkIndex has
    // bounded the row, so at() below stays in range.
    const bool add = index.row() == m_playlists.size();
    if (role == AddRole)
        return add;
    if (add) {
        if (role == CurrentRole)
            return false;
        if (role == Qt::DisplayRole || role == NameRole || role == PlaylistIdRole)
            return QString();
        return {};
    }
    const PlayListModel& playlist = m_playlists.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return playlist.name;
    case PlaylistIdRole:
        return playlist.id;
    case CurrentRole:
        return playlist.id == m_currentId;
    }
    return {};
}

QHash<int, QByteArray> PlaylistCardListModel::roleNames() const {
    return {{NameRole, "name"},
            {PlaylistIdRole, "playlistId"},
            {CurrentRole, "current"},
            {AddRole, "add"}};
}

void PlaylistCardListModel::setPlaylists(const QList<PlayListModel>& playlists,
                                         const QString& currentId) {
    // Skips the reset for equal content, as a reset makes attached views rebuild.
    if (playlists == m_playlists && currentId == m_currentId)
        return;
    const int before = count();
    beginResetModel();
    m_playlists = playlists;
    m_currentId = currentId;
    endResetModel();
    if (count() != before)
        emit countChanged();
}
