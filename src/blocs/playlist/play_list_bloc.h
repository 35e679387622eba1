#pragma once

#include "blocs/bloc.h"
#include "play_list_event.h"
#include "play_list_state.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

class PlaylistRepository;

// The device's playlists and which one is current.
class PlayListBloc : public Bloc<PlayListState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the application root")
    Q_PROPERTY(int status READ statusValue NOTIFY stateChanged)
    Q_PROPERTY(QString selectedPlaylistId READ selectedPlaylistId NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
public:
    explicit PlayListBloc(PlaylistRepository& playlists, QObject* parent = nullptr);

    void updatePlayLists(const QList<PlayListModel>& playlists);
    void selectPlayList(const ScreenContext& context, const QString& playlistId, bool skip);

    void add(UpdatePlayLists event);
    void add(SelectPlayList event);

    int statusValue() const { return int(state().status); }
    QString selectedPlaylistId() const { return state().selectedPlaylistId.value_or(QString()); }
    int count() const { return state().playlists ? int(state().playlists->size()) : 0; }

private:
    QCoro::Task<void> onSelect(SelectPlayList event);

    PlaylistRepository& m_playlists;
};
