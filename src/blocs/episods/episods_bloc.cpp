#include "episods_bloc.h"

#include "blocs/content/content_bloc.h"
#include "episods_builder.h"
#include "repositories/player_repository.h"
#include "repositories/storage_repository.h"
#include "shared/app_globals.h"
#include "shared/app_localizations.h"
#include "shared/store_keys.h"
#include "shared/waits.h"

#include <qcoro/qcorotimer.h>

#include <chrono>
#include <utility>

using namespace std::chrono_literals;
using S = EpisodsProcessStatus;

EpisodsBloc::EpisodsBloc(PlayerRepository& player, StorageRepository& storage, TimerSource& timers,
                         QObject* parent)
    : Bloc(parent)
    , m_player(player)
    , m_storage(storage)
    , m_timers(timers) {}

void EpisodsBloc::loadEpisods(const ScreenContext& context, std::shared_ptr<ContentModel> series,
                              const JsonDocument& details) {
    add(LoadEpisods{context, std::move(series), details});
}
void EpisodsBloc::selectEpisod(bool isSeason, int index) {
    add(SelectEpisod{isSeason, index});
}
void EpisodsBloc::watched(const ScreenContext& context, const QString& key) {
    add(WatchedEpisod{context, key});
}
void EpisodsBloc::addToContinueEpisods(const QString& key, double progress) {
    add(AddToContinueEpisods{key, progress});
}
void EpisodsBloc::clear() {
    add(ClearEpisods{});
}

// The handler may take this local event by reference because it never suspends; the coroutine
// handlers take theirs by value, since the event has to live on in their frame.
void EpisodsBloc::add(LoadEpisods event) {
    onLoad(event);
}
void EpisodsBloc::add(SelectEpisod event) {
    onSelect(event);
}
void EpisodsBloc::add(WatchedEpisod event) {
    onWatched(std::move(event));
}
void EpisodsBloc::add(AddToContinueEpisods event) {
    onAddToContinue(std::move(event));
}
void EpisodsBloc::add(ClearEpisods) {
    // Each field is given a value here because copyWith keeps the old one for a field left out.
    emitState(state().copyWith(S::INIT, {.seasons = SeasonList(),
                                         .episods = EpisodList(),
                                         .selectedSeasonIndex = 0,
                                         .selectedEpisodIndex = -1}));
}

void EpisodsBloc::onLoad(const LoadEpisods& event) {
    emitState(state().copyWith(S::LOADING, {.seasons = SeasonList(), .episods = EpisodList()}));
    if (!event.series) {
        emitState(state().copyWith(S::FAILED));
        return;
    }
    const ContentModel& series = *event.series;
    if (appGlobals().session().isM3uPlaylist) {
        emitState(
            state().copyWith(S::LOADED, {.seasons = series.seasons, .episods = series.episods}));
        return;
    }
    episods_builder::Marks marks;
    std::optional<episods_builder::Result> built;
    try {
        marks.favorites = m_storage.getFavoriteContents(ContentsType::episod);
        marks.watched = m_storage.getWatchedContents(ContentsType::episod);
        marks.resume = m_storage.get(store_keys::continueWatch(ContentsType::episod));
        built =
            episods_builder::build(series, event.details, marks, AppLocalizations::text("season"));
    } catch (const std::exception&) {
        built.reset();
    }
    if (!built) {
        emitState(state().copyWith(S::FAILED));
        return;
    }
    emitState(state().copyWith(
        S::LOADED, {.seasons = std::move(built->seasons), .episods = std::move(built->episods)}));
}

QCoro::Task<void> EpisodsBloc::onSelect(SelectEpisod event) {
    if (event.isSeason) {
        if (event.index == state().selectedSeasonIndex)
            co_return;
        emitState(state().copyWith(S::SELECT_SEASON));
        co_await m_timers.sleep(waits::kTransientState);
        const EpisodsState next = state().copyWith(
            S::SELECTED_SEASON, {.selectedSeasonIndex = event.index, .selectedEpisodIndex = -1});
        emitState(next, next.selectedSeasonIndex != state().selectedSeasonIndex ||
                            next.selectedEpisodIndex != state().selectedEpisodIndex);
    } else {
        if (event.index == state().selectedEpisodIndex)
            co_return;
        emitState(state().copyWith(S::SELECT_EPISOD));
        co_await m_timers.sleep(waits::kTransientState);
        const EpisodsState next =
            state().copyWith(S::SELECTED_EPISOD, {.selectedEpisodIndex = event.index});
        emitState(next, next.selectedEpisodIndex != state().selectedEpisodIndex);
    }
}

QCoro::Task<void> EpisodsBloc::onWatched(WatchedEpisod event) {
    emitState(state().copyWith(S::WATCH));
    // The key "12-345" gives series "12" and episode "345"; this relies on neither id holding a
    // dash.
    const QString seriesId = event.key.section(QLatin1Char('-'), 0, 0);
    const QString episodeId = event.key.section(QLatin1Char('-'), -1);
    try {
        const QStringList watchedSeries = m_storage.getWatchedContents(ContentsType::series);
        const QStringList watchedEpisods = m_storage.getWatchedContents(ContentsType::episod);
        // A series counts as seen when it is marked itself or when a stored episode key starts
        // with its id. Both lists are read before the player repository is told about this
        // episode.
        bool seriesSeen = watchedSeries.contains(seriesId);
        for (const QString& entry : watchedEpisods)
            seriesSeen = seriesSeen || entry.section(QLatin1Char('-'), 0, 0) == seriesId;
        // The first episode watched marks the whole series.
        if (!seriesSeen && event.context.contentBloc)
            event.context.contentBloc->watched(ContentsType::series, seriesId);
    } catch (const std::exception&) {
        co_return;
    }
    co_await m_player.watched(ContentsType::episod, event.key);
    // The copied list shares its records with the state, so the mark set below is visible through
    // both.
    EpisodList episods = state().episods;
    for (const auto& episode : episods) {
        if (episode->id == episodeId) {
            // A repeated mark still publishes WATCHED but sends no recordChanged, as the old value
            // was already true.
            if (!std::exchange(episode->watched, true))
                emit recordChanged(ContentsType::episod, episode.get());
            // The loop variable refers into the list being moved away, so the handler must return
            // right after this.
            emitState(state().copyWith(S::WATCHED, {.episods = std::move(episods)}));
            co_return;
        }
    }
}

QCoro::Task<void> EpisodsBloc::onAddToContinue(AddToContinueEpisods event) {
    emitState(state().copyWith(S::WATCH));
    co_await m_player.saveToContinueWatching(ContentsType::episod, event.key, event.progress);
    // This key joins its ids with a colon, unlike the dash of a watched key: "12:345" gives
    // episode "345".
    const QString episodeId = event.key.section(QLatin1Char(':'), -1);
    EpisodList episods = state().episods;
    for (const auto& episode : episods) {
        if (episode->id == episodeId) {
            // Rows are told to repaint only when the new position differs from the one the record
            // held.
            if (std::exchange(episode->progress, event.progress) != event.progress)
                emit recordChanged(ContentsType::episod, episode.get());
            emitState(state().copyWith(S::WATCHED, {.episods = std::move(episods)}));
            co_return;
        }
    }
}
