#include "play_list_bloc.h"

#include "repositories/playlist_repository.h"

PlayListBloc::PlayListBloc(PlaylistRepository& playlists, QObject* parent)
    : Bloc(parent)
    , m_playlists(playlists) {}

void PlayListBloc::updatePlayLists(const QList<PlayListModel>& playlists) {
    add(UpdatePlayLists{playlists});
}

void PlayListBloc::selectPlayList(const ScreenContext& context, const QString& playlistId,
                                  bool skip) {
    add(SelectPlayList{context, playlistId, skip});
}

void PlayListBloc::add(UpdatePlayLists event) {
    emitState(state().copyWith(PlayListProcessStatus::UPDATED, std::move(event.playlists)));
}

void PlayListBloc::add(SelectPlayList event) {
    onSelect(std::move(event));
}

QCoro::Task<void> PlayListBloc::onSelect(SelectPlayList event) {
    if (!event.skip) {
        auto selecting = m_playlists.select(event.context, event.playlistId, false);
        co_await std::move(selecting);
    }
    emitState(state().copyWith(PlayListProcessStatus::SELECTED, std::nullopt, event.playlistId));
}
