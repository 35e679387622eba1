#pragma once

#include "blocs/bloc.h"
#include "play_list_event.h"
#include "play_list_state.h"

#include <QVariantList>
#include <qcoro/qcorotask.h>

#include <functional>

// The device's playlists and which one is current.
class PlayListBloc : public Bloc<PlayListState> {
    Q_OBJECT
    Q_PROPERTY(int status READ statusValue NOTIFY stateChanged)
    Q_PROPERTY(QString selectedPlaylistId READ selectedPlaylistId NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
public:
    // Runs the choice of a playlist for a selection that is not skipped.
    using Selector = std::function<QCoro::Task<void>(ScreenContext, QString)>;

    explicit PlayListBloc(Selector select = {}, QObject* parent = nullptr);

    void updatePlayLists(const QList<PlayListModel>& playlists);
    void selectPlayList(const ScreenContext& context, const QString& playlistId, bool skip);

    // The full selection of a playlist (no navigation), finished when the task is.
    QCoro::Task<void> selectAndWait(const ScreenContext& context, const QString& playlistId);

    void add(UpdatePlayLists event);
    void add(SelectPlayList event);

    int statusValue() const { return int(state().status); }
    QString selectedPlaylistId() const { return state().selectedPlaylistId.value_or(QString()); }
    int count() const { return state().playlists ? int(state().playlists->size()) : 0; }

private:
    QCoro::Task<void> onSelect(SelectPlayList event);

    Selector m_select;
};
