#pragma once

#include "blocs/bloc.h"
#include "content_event.h"
#include "content_state.h"
#include "shared/timer_source.h"

#include <qcoro/qcorotask.h>

class PlayerRepository;
class StorageRepository;
class ContentRepository;

// The content of the current playlist: category lists, movies, series, channels, the search
// text, the selected live category and channel, and the catch-up programmes. Favourite,
// watched and resume marks go to the store and to the shared records at once.
class ContentBloc : public Bloc<ContentState> {
    Q_OBJECT
    Q_PROPERTY(int status READ statusValue NOTIFY stateChanged)
    Q_PROPERTY(QString secondSearchTitle READ secondSearchTitle NOTIFY stateChanged)
    Q_PROPERTY(int channelCount READ channelCount NOTIFY stateChanged)
    Q_PROPERTY(int movieCount READ movieCount NOTIFY stateChanged)
    Q_PROPERTY(int seriesCount READ seriesCount NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY progressChanged)
    Q_PROPERTY(int listsDone READ listsDone NOTIFY progressChanged)
    Q_PROPERTY(int listsTotal READ listsTotal NOTIFY progressChanged)
    Q_PROPERTY(qint64 entriesRead READ entriesRead NOTIFY progressChanged)
public:
    ContentBloc(PlayerRepository& player, StorageRepository& storage, ContentRepository& content,
                TimerSource& timers = TimerSource::system(), QObject* parent = nullptr);

    // Loads with the selected playlist's session as it is now.
    void loadContents(const QString& m3uUrl = QString());
    void loadContents(const QString& m3uUrl, PlaylistSession session);
    // The stored lists of the playlist, without asking its panel: the way back from a reload.
    void loadStoredContents(const QString& m3uUrl, PlaylistSession session);
    Q_INVOKABLE void searchTitle(const QString& title);
    Q_INVOKABLE void clearSearch(bool flag);
    void liked(ContentsType type, const QString& id, bool liked);
    void watched(ContentsType type, const QString& id);
    void addToContinueMovies(const QString& id, double progress);
    void removeFromContinueMovies(const QString& id);
    void clearLocalContent(ContentsType type);
    Q_INVOKABLE void selectChannel(bool isCategory, int index);
    void updatePrograms(const ProgramList& programs);
    Q_INVOKABLE void selectProgram(int index);
    void clear();

    void add(LoadContents event);
    void add(SearchContentTitle event);
    void add(ClearContentSearch event);
    void add(LikedContent event);
    void add(WatchedContent event);
    void add(AddToContinueMovies event);
    void add(RemoveFromContinueMovies event);
    void add(ClearLocalContent event);
    void add(SelectChannel event);
    void add(UpdatePrograms event);
    void add(SelectProgram event);
    void add(ClearContents event);

    int statusValue() const { return int(state().status); }
    QString secondSearchTitle() const { return state().secondSearchTitle; }
    int channelCount() const { return int(state().channels.size()); }
    int movieCount() const { return int(state().movies.size()); }
    int seriesCount() const { return int(state().series.size()); }
    bool loading() const { return state().progress.running; }
    int listsDone() const { return state().progress.listsDone; }
    int listsTotal() const { return state().progress.listsTotal; }
    qint64 entriesRead() const { return state().progress.entriesRead; }

signals:
    void progressChanged();
    // A favourite, watched or resume mark changed in place on `record`: the ContentModel of
    // a movie or series, or the ChannelModel, of that kind. Lists showing the record repaint
    // its row alone instead of following a whole new state.
    void recordChanged(ContentsType kind, const void* record);
    // The history clear changed the marks of every record of `kind`.
    void recordsChanged(ContentsType kind);

private:
    QCoro::Task<void> onLoadContents(LoadContents event);
    QCoro::Task<void> onSearch(QString title, std::optional<bool> clearFlag);
    QCoro::Task<void> onLiked(LikedContent event);
    QCoro::Task<void> onWatched(WatchedContent event);
    QCoro::Task<void> onAddToContinueMovies(AddToContinueMovies event);
    QCoro::Task<void> onRemoveFromContinueMovies(RemoveFromContinueMovies event);
    void onClearLocalContent(ClearLocalContent event);

    enum class Lookup { Found, Missing, OtherKind };
    template <class Change>
    Lookup changeRecord(ContentsType type, const QString& id, Change change);
    // New list objects holding the same records, for the next state.
    ContentChanges copiedLists() const;
    void setProgress(const LoadProgress& progress);
    ContentChanges emptyLists() const;

    PlayerRepository& m_player;
    StorageRepository& m_storage;
    ContentRepository& m_content;
    TimerSource& m_timers;
    // A newer load or a reset makes a running load drop its result.
    quint64 m_loadGeneration = 0;
};
