#pragma once

#include "blocs/bloc.h"
#include "episods_event.h"
#include "episods_state.h"
#include "models/contents_type.h"
#include "shared/timer_source.h"

#include <qcoro/qcorotask.h>

class PlayerRepository;
class StorageRepository;

// The series being looked at: its seasons, all its episodes in one list, the selected season
// and episode, and the user's watched marks and resume positions on them.
class EpisodsBloc : public Bloc<EpisodsState> {
    Q_OBJECT
    Q_PROPERTY(int status READ statusValue NOTIFY stateChanged)
    Q_PROPERTY(int selectedSeasonIndex READ selectedSeasonIndex NOTIFY stateChanged)
    Q_PROPERTY(int selectedEpisodIndex READ selectedEpisodIndex NOTIFY stateChanged)
public:
    EpisodsBloc(PlayerRepository& player, StorageRepository& storage,
                TimerSource& timers = TimerSource::system(), QObject* parent = nullptr);

    void loadEpisods(const ScreenContext& context, std::shared_ptr<ContentModel> series,
                     const JsonDocument& details);
    Q_INVOKABLE void selectEpisod(bool isSeason, int index);
    void watched(const ScreenContext& context, const QString& key);
    void addToContinueEpisods(const QString& key, double progress);
    Q_INVOKABLE void clear();

    void add(LoadEpisods event);
    void add(SelectEpisod event);
    void add(WatchedEpisod event);
    void add(AddToContinueEpisods event);
    void add(ClearEpisods event);

    int statusValue() const { return int(state().status); }
    int selectedSeasonIndex() const { return state().selectedSeasonIndex; }
    int selectedEpisodIndex() const { return state().selectedEpisodIndex; }

signals:
    // A watched mark or resume position changed in place on `record`, an EpisodModel (kind
    // episod): lists showing it repaint its row alone.
    void recordChanged(ContentsType kind, const void* record);

private:
    void onLoad(const LoadEpisods& event);
    QCoro::Task<void> onSelect(SelectEpisod event);
    QCoro::Task<void> onWatched(WatchedEpisod event);
    QCoro::Task<void> onAddToContinue(AddToContinueEpisods event);

    PlayerRepository& m_player;
    StorageRepository& m_storage;
    TimerSource& m_timers;
};
