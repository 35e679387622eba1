/*
 * Publishes the playlists and the current choice, and leaves the work of choosing to the selector
 * it was given. selectPlayList starts a selection without waiting, while selectAndWait returns the
 * task; both end in onSelect.
 */
#include "play_list_bloc.h"

PlayListBloc::PlayListBloc(Selector select, QObject* parent)
    : Bloc(parent)
    , m_select(std::move(select)) {}

void PlayListBloc::updatePlayLists(const QList<PlayListModel>& playlists) {
    add(UpdatePlayLists{playlists});
}

void PlayListBloc::selectPlayList(const ScreenContext& context, const QString& playlistId,
                                  bool skip) {
    add(SelectPlayList{context, playlistId, skip});
}

QCoro::Task<void> PlayListBloc::selectAndWait(const ScreenContext& context,
                                              const QString& playlistId) {
    return onSelect(SelectPlayList{context, playlistId, false});
}

void PlayListBloc::add(UpdatePlayLists event) {
    // The selected id is left as it was, even if the new list lacks it.
    emitState(state().copyWith(PlayListProcessStatus::UPDATED, std::move(event.playlists)));
}

void PlayListBloc::add(SelectPlayList event) {
    onSelect(std::move(event));
}

QCoro::Task<void> PlayListBloc::onSelect(SelectPlayList event) {
    // PlaylistFlow::select reports its choice with skip set; without that the selector would start
    // the same selection again.
    if (!event.skip && m_select) {
        auto selecting = m_select(event.context, event.playlistId);
        co_await std::move(selecting);
    }
    emitState(state().copyWith(PlayListProcessStatus::SELECTED, std::nullopt, event.playlistId));
}
