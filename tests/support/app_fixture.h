#pragma once

#include "app/service_graph.h"
#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "blocs/localization/localization_bloc.h"
#include "blocs/playlist/play_list_bloc.h"
#include "blocs/playlist/playlist_flow.h"
#include "repositories/content_repository.h"
#include "repositories/data_encode_repository.h"
#include "repositories/player_repository.h"
#include "repositories/playlist_repository.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/screen_context.h"
#include "support/test_support.h"
#include "views/app_services.h"

#include <experimental/memory>
#include <memory>

class MediaPlayer;

namespace test_support {

// The program's service graph over real stores in a temporary data folder of its own, with
// the device service on the web (tests point its address at their servers), fake media
// players and the browser's opener a test sets. Everything is made at once, in the order the
// first screens ask for it. The process-wide values, the navigation stack and the open dialogs
// are reset when the fixture is made and again when it goes.
class AppFixture {
public:
    // `playlistStore`: the id of the playlist store opened at once; empty for a random one.
    // `timers`: what the fixed waits of the flows, states and screens run on (a ManualClock
    // makes a test step over them); the event loop's timers by default.
    explicit AppFixture(const QString& playlistStore = QString(),
                        TimerSource& timers = TimerSource::system());
    virtual ~AppFixture();
    AppFixture(const AppFixture&) = delete;
    AppFixture& operator=(const AppFixture&) = delete;

    ScreenContext context();
    // Puts this device service behind the playlist service; the playlist flow and state are
    // built anew around it.
    void useDeviceService(std::unique_ptr<DeviceService> service);
    // Loads outlive the requests that started them; the services must outlive the loads.
    void waitForLoads();
    // Selects the panel of `loginUrl` as the session's and loads its lists afresh; true once
    // they are in.
    bool loadPanel(const QString& loginUrl);
    // Ends the services as the program's exit does (stores flushed and closed) and starts them
    // again over the same data folder and playlist store, as the next start would. The
    // process-wide values start over too; records and view models of before are stale.
    void restart();

    TempDataDir dir;
    // The services view models QML creates get while the fixture lives.
    std::unique_ptr<ServiceGraph> graph;
    // The graph's pieces (not owned: used as the owning pointers they once were).
    std::experimental::observer_ptr<StorageRepository> storage;
    std::experimental::observer_ptr<UtilRepository> util;
    std::experimental::observer_ptr<DataEncodeRepository> encoder;
    std::experimental::observer_ptr<PlayerRepository> playerRepository;
    std::experimental::observer_ptr<ContentRepository> contentRepository;
    std::experimental::observer_ptr<PlaylistRepository> playlistRepository;
    std::experimental::observer_ptr<PlaylistFlow> playlistFlow;
    std::experimental::observer_ptr<ContentBloc> content;
    std::experimental::observer_ptr<EpisodsBloc> episods;
    std::experimental::observer_ptr<PlayListBloc> playLists;
    // Stores the language choice; nothing follows it unless a test connects to it.
    std::experimental::observer_ptr<LocalizationBloc> localization;
    // What the browser's opening of an item calls; nothing when unset.
    OpenContent opener;

protected:
    // The media players view models ask for: fakes, unless a fixture says otherwise.
    virtual MediaPlayer* makePlayer(QObject* parent);
    // Waits for the running work and ends the graph; a fixture whose members the services use
    // calls it from its own destructor.
    void stop();

private:
    class Graph;
    void start();
    void takePieces();
    QString m_playlistStore;
    TimerSource& m_timers;
};

} // namespace test_support
