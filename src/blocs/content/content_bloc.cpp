#include "content_bloc.h"

#include "repositories/content_repository.h"
#include "repositories/key_value_store.h"
#include "repositories/player_repository.h"
#include "repositories/storage_repository.h"
#include "shared/app_globals.h"
#include "shared/store_keys.h"
#include "shared/waits.h"

#include <QSet>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotimer.h>

#include <chrono>
#include <utility>

using namespace std::chrono_literals;
using S = ContentProcessStatus;

namespace {

// Gives the first record with that id, or a null pointer when there is none, which callers must
// test. The list must hold no null records, since they are read without a check.
template <class List> typename List::value_type findById(const List& list, const QString& id) {
    for (const auto& record : list)
        if (record->id == id)
            return record;
    return {};
}

bool isSpecialCategory(const QString& id) {
    return id == special_category::ALL || id == special_category::RECENT ||
           id == special_category::CONTINUE_WATCHING || id == special_category::FAVORITES;
}

// Removes categories that no item refers to, except the special ones, which stay even when no item
// carries their id. With items in 5 and 7 only, a category 9 goes.
template <class Items> void keepUsedCategories(CategoryList& categories, const Items& items) {
    QSet<SharedText> used;
    used.reserve(categories.size());
    for (const auto& item : items)
        used.insert(item->categoryId);
    categories.removeIf([&used](const std::shared_ptr<CategoryModel>& category) {
        return !isSpecialCategory(category->id) && !used.contains(SharedText(category->id));
    });
}

// Runs on a worker thread: the lists are fresh from the loader and not shared yet.
ContentLists withUsedCategories(ContentLists lists) {
    keepUsedCategories(lists.movieCategories, lists.movies);
    keepUsedCategories(lists.seriesCategories, lists.series);
    keepUsedCategories(lists.channelCategories, lists.channels);
    // The browser's keys of the long lists, so that its first search and sort need not make
    // them on the UI thread.
    lists.movieKeys = ListKeys::complete(content_keys::source(lists.movies));
    lists.seriesKeys = ListKeys::complete(content_keys::source(lists.series));
    lists.channelKeys = ListKeys::complete(content_keys::source(lists.channels));
    return lists;
}

} // namespace

ContentBloc::ContentBloc(PlayerRepository& player, StorageRepository& storage,
                         ContentRepository& content, TimerSource& timers, QObject* parent)
    : Bloc(parent)
    , m_player(player)
    , m_storage(storage)
    , m_content(content)
    , m_timers(timers) {}

void ContentBloc::loadContents(const QString& m3uUrl) {
    loadContents(m3uUrl, appGlobals().session());
}
void ContentBloc::loadContents(const QString& m3uUrl, PlaylistSession session) {
    add(LoadContents{m3uUrl, std::move(session)});
}
void ContentBloc::loadStoredContents(const QString& m3uUrl, PlaylistSession session) {
    add(LoadContents{m3uUrl, std::move(session), true});
}
void ContentBloc::searchTitle(const QString& title) {
    add(SearchContentTitle{title});
}
void ContentBloc::clearSearch(bool flag) {
    add(ClearContentSearch{flag});
}
void ContentBloc::liked(ContentsType type, const QString& id, bool liked) {
    add(LikedContent{type, id, liked});
}
void ContentBloc::watched(ContentsType type, const QString& id) {
    add(WatchedContent{type, id});
}
void ContentBloc::addToContinueMovies(const QString& id, double progress) {
    add(AddToContinueMovies{id, progress});
}
void ContentBloc::removeFromContinueMovies(const QString& id) {
    add(RemoveFromContinueMovies{id});
}
void ContentBloc::clearLocalContent(ContentsType type) {
    add(ClearLocalContent{type});
}
void ContentBloc::selectChannel(bool isCategory, int index) {
    add(SelectChannel{isCategory, index});
}
void ContentBloc::updatePrograms(const ProgramList& programs) {
    add(UpdatePrograms{programs});
}
void ContentBloc::selectProgram(int index) {
    add(SelectProgram{index});
}
void ContentBloc::clear() {
    add(ClearContents{});
}

// Each event starts its handler at once; handlers that wait interleave.
void ContentBloc::add(LoadContents event) {
    onLoadContents(std::move(event));
}
void ContentBloc::add(SearchContentTitle event) {
    onSearch(std::move(event.title), std::nullopt);
}
void ContentBloc::add(ClearContentSearch event) {
    onSearch(QString(), event.flag);
}
void ContentBloc::add(LikedContent event) {
    onLiked(std::move(event));
}
void ContentBloc::add(WatchedContent event) {
    onWatched(std::move(event));
}
void ContentBloc::add(AddToContinueMovies event) {
    onAddToContinueMovies(std::move(event));
}
void ContentBloc::add(RemoveFromContinueMovies event) {
    onRemoveFromContinueMovies(std::move(event));
}
void ContentBloc::add(ClearLocalContent event) {
    onClearLocalContent(event);
}

// Choosing another category also drops the chosen channel: from category 2 and channel 5, index 3
// gives category 3 and channel -1. An index already in force publishes nothing.
void ContentBloc::add(SelectChannel event) {
    if (event.isCategory) {
        if (event.index != state().selectedChannelCategoryIndex)
            emitState(
                state().copyWith(S::SELECTED_CATEGORY, {.selectedChannelCategoryIndex = event.index,
                                                        .selectedChannelIndex = -1}));
    } else if (event.index != state().selectedChannelIndex) {
        emitState(state().copyWith(S::SELECTED_CONTENT, {.selectedChannelIndex = event.index}));
    }
}

// The programmes and their selected index are not among the fields the state compares. Without the
// UPDATE_PROGRAMS step in between, a second list would arrive as UPDATED_PROGRAMS over
// UPDATED_PROGRAMS and emitState() would drop it. SelectProgram takes two steps for the same
// reason.
void ContentBloc::add(UpdatePrograms event) {
    emitState(state().copyWith(S::UPDATE_PROGRAMS));
    emitState(state().copyWith(
        S::UPDATED_PROGRAMS, {.programs = std::move(event.programs), .selectedProgramIndex = -1}));
}

void ContentBloc::add(SelectProgram event) {
    emitState(state().copyWith(S::SELECT_PROGRAM));
    emitState(state().copyWith(S::SELECTED_PROGRAM, {.selectedProgramIndex = event.index}));
}

void ContentBloc::add(ClearContents) {
    ++m_loadGeneration;
    setProgress({});
    ContentChanges cleared = emptyLists();
    cleared.loadProblem = LoadProblem::none;
    cleared.keptStoredLists = false;
    emitState(state().copyWith(S::INIT, std::move(cleared)));
}

ContentChanges ContentBloc::emptyLists() const {
    return {.movieCategories = CategoryList(),
            .seriesCategories = CategoryList(),
            .channelCategories = CategoryList(),
            .movies = ContentList(),
            .series = ContentList(),
            .channels = ChannelList(),
            .movieKeys = std::shared_ptr<const ListKeys>(),
            .seriesKeys = std::shared_ptr<const ListKeys>(),
            .channelKeys = std::shared_ptr<const ListKeys>(),
            .guideAddresses = QStringList()};
}

void ContentBloc::setProgress(const LoadProgress& progress) {
    if (state().progress == progress)
        return;
    unpublishedState().progress = progress;
    emit progressChanged();
}

QCoro::Task<void> ContentBloc::onLoadContents(LoadContents event) {
    const quint64 generation = ++m_loadGeneration;
    ContentChanges loading = emptyLists();
    loading.secondSearchTitle = QString();
    loading.loadProblem = LoadProblem::none;
    loading.keptStoredLists = false;
    emitState(state().copyWith(S::LOADING, loading));

    const bool m3u = !event.m3uUrl.isEmpty();
    LoadProgress progress{true, 0, m3u ? 0 : 6, 0};
    setProgress(progress);
    std::optional<ContentLists> loaded;
    auto entries = std::make_shared<std::atomic<qint64>>(0);
    // The guide and details requests that follow go to this playlist's panel too; the six
    // lists share one staleness decision, one byte budget and one report of what failed.
    m_content.startLoad(event.session, event.storedOnly);
    try {
        ContentLists lists;
        if (m3u) {
            QTimer poll;
            poll.setInterval(100);
            QObject::connect(&poll, &QTimer::timeout, this, [this, entries, generation] {
                if (generation != m_loadGeneration)
                    return;
                LoadProgress p = state().progress;
                p.entriesRead = entries->load(std::memory_order_relaxed);
                setProgress(p);
            });
            poll.start();
            auto parsing = m_content.parseM3U(event.m3uUrl, entries);
            std::optional<ContentLists> parsed = co_await std::move(parsing);
            if (parsed)
                lists = std::move(*parsed);
        } else {
            auto step = [&] {
                ++progress.listsDone;
                if (generation == m_loadGeneration)
                    setProgress(progress);
            };
            lists.movieCategories = co_await m_content.getCategories(ContentsType::movie);
            step();
            lists.seriesCategories = co_await m_content.getCategories(ContentsType::series);
            step();
            lists.channelCategories = co_await m_content.getCategories(ContentsType::channel);
            step();
            lists.movies = co_await m_content.getContents(ContentsType::movie);
            step();
            lists.series = co_await m_content.getContents(ContentsType::series);
            step();
            lists.channels = co_await m_content.getChannels();
            step();
        }
        if (generation != m_loadGeneration)
            co_return;
        QFuture<ContentLists> filtering = QtConcurrent::run(&withUsedCategories, std::move(lists));
        loaded = co_await filtering;
    } catch (const std::exception&) {
        loaded.reset();
    }
    if (generation != m_loadGeneration)
        co_return;
    progress = state().progress;
    progress.running = false;
    if (m3u)
        progress.entriesRead = entries->load(std::memory_order_relaxed);
    setProgress(progress);
    if (!loaded) {
        // Something the program stored could not be read: said with Reload, not a blank screen.
        loading.loadProblem = LoadProblem::unreadable;
        emitState(state().copyWith(S::FAILED, loading));
        co_return;
    }
    emitState(
        state().copyWith(S::LOADED, {.movieCategories = std::move(loaded->movieCategories),
                                     .seriesCategories = std::move(loaded->seriesCategories),
                                     .channelCategories = std::move(loaded->channelCategories),
                                     .movies = std::move(loaded->movies),
                                     .series = std::move(loaded->series),
                                     .channels = std::move(loaded->channels),
                                     .movieKeys = std::move(loaded->movieKeys),
                                     .seriesKeys = std::move(loaded->seriesKeys),
                                     .channelKeys = std::move(loaded->channelKeys),
                                     .loadProblem = m_content.loadProblem(),
                                     .keptStoredLists = m_content.keptStoredLists(),
                                     .guideAddresses = std::move(loaded->guideAddresses)}));
}

QCoro::Task<void> ContentBloc::onSearch(QString title, std::optional<bool> clearFlag) {
    emitState(state().copyWith(S::SEARCH));
    co_await m_timers.sleep(waits::kTransientState);
    ContentChanges changes;
    if (!clearFlag) {
        changes.secondSearchTitle = title;
    } else if (!*clearFlag) {
        changes.secondSearchTitle = QString();
    } else {
        changes.selectedChannelIndex = -1;
        changes.selectedChannelCategoryIndex = -1;
    }
    const ContentState next = state().copyWith(S::SEARCHED, std::move(changes));
    emitState(next, next.secondSearchTitle != state().secondSearchTitle);
}

// The record of that kind and id in the current lists gets `change`, which tells whether it
// changed anything. Found: the record was changed; Missing: no such record; OtherKind: the kind
// has no list here.
template <class Change>
ContentBloc::Lookup ContentBloc::changeRecord(ContentsType type, const QString& id, Change change) {
    auto apply = [&](const auto& item) {
        if (!item)
            return Lookup::Missing;
        // `change` edits the shared record in place, so its other holders see the new mark at
        // once. Found is returned even when the mark already had that value and no signal went
        // out.
        if (change(*item))
            emit recordChanged(type, item.get());
        return Lookup::Found;
    };
    const ContentState& now = state();
    if (type == ContentsType::movie || type == ContentsType::series)
        return apply(findById(type == ContentsType::movie ? now.movies : now.series, id));
    if (type == ContentsType::channel)
        return apply(findById(now.channels, id));
    return Lookup::OtherKind;
}

ContentChanges ContentBloc::copiedLists() const {
    // The copies hold the same records and so compare equal to the current lists; states made with
    // them are published because their status differs.
    return {.movies = state().movies, .series = state().series, .channels = state().channels};
}

QCoro::Task<void> ContentBloc::onLiked(LikedContent event) {
    emitState(state().copyWith(S::LIKE));
    // The record is looked up only after this wait, because a load may replace the lists
    // meanwhile. An id that is not found ends the handler with LIKE as its last published status.
    co_await m_player.liked(event.contentType, event.id);
    const bool liked = event.liked;
    if (changeRecord(event.contentType, event.id, [liked](auto& r) {
            return std::exchange(r.liked, liked) != liked;
        }) != Lookup::Found)
        co_return;
    emitState(state().copyWith(S::LIKED, copiedLists()));
}

QCoro::Task<void> ContentBloc::onWatched(WatchedContent event) {
    emitState(state().copyWith(S::WATCH));
    co_await m_player.watched(event.contentType, event.id);
    // Stops only for a missing record. A kind without a list here, on which onLiked() ends, still
    // goes on to WATCHED.
    if (changeRecord(event.contentType, event.id,
                     [](auto& r) { return !std::exchange(r.watched, true); }) == Lookup::Missing)
        co_return;
    emitState(state().copyWith(S::WATCHED, copiedLists()));
}

QCoro::Task<void> ContentBloc::onAddToContinueMovies(AddToContinueMovies event) {
    emitState(state().copyWith(S::WATCH));
    co_await m_player.saveToContinueWatching(ContentsType::movie, event.id, event.progress);
    // Taken after the wait, so a list loaded meanwhile is the one searched. The copy shares its
    // records with the state, so the new progress shows there too.
    ContentList movies = state().movies;
    auto movie = findById(movies, event.id);
    if (!movie)
        co_return;
    if (std::exchange(movie->progress, event.progress) != event.progress)
        emit recordChanged(ContentsType::movie, movie.get());
    emitState(state().copyWith(S::WATCHED, {.movies = std::move(movies)}));
}

QCoro::Task<void> ContentBloc::onRemoveFromContinueMovies(RemoveFromContinueMovies event) {
    emitState(state().copyWith(S::WATCH));
    co_await m_player.removeFromContinueWatching(event.id);
    ContentList movies = state().movies;
    auto movie = findById(movies, event.id);
    if (!movie)
        co_return;
    // Only the resume position goes back to 0; the watched mark stays.
    if (std::exchange(movie->progress, 0.0) != 0.0)
        emit recordChanged(ContentsType::movie, movie.get());
    emitState(state().copyWith(S::WATCHED, {.movies = std::move(movies)}));
}

void ContentBloc::onClearLocalContent(ClearLocalContent event) {
    emitState(state().copyWith(S::CLEAR));
    ContentChanges lists = copiedLists();
    try {
        switch (event.contentType) {
        case ContentsType::movie:
            m_storage.set(store_keys::continueWatch(ContentsType::movie), QStringList());
            m_storage.set(store_keys::watched(ContentsType::movie), QStringList());
            for (const auto& movie : *lists.movies) {
                movie->watched = false;
                movie->progress = 0;
            }
            break;
        case ContentsType::series:
            // Episode resume positions stay: only the watched marks are history here.
            m_storage.set(store_keys::watched(ContentsType::episod), QStringList());
            m_storage.set(store_keys::watched(ContentsType::series), QStringList());
            for (const auto& one : *lists.series) {
                one->watched = false;
                one->progress = 0;
            }
            break;
        case ContentsType::channel:
            m_storage.set(store_keys::watched(ContentsType::channel), QStringList());
            for (const auto& channel : *lists.channels)
                channel->watched = false;
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        return;
    }
    if (event.contentType == ContentsType::movie || event.contentType == ContentsType::series ||
        event.contentType == ContentsType::channel)
        emit recordsChanged(event.contentType);
    emitState(state().copyWith(S::CLEARED, std::move(lists)));
}
