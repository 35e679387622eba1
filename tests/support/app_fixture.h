#pragma once

#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "blocs/localization/localization_bloc.h"
#include "blocs/playlist/play_list_bloc.h"
#include "blocs/playlist/playlist_flow.h"
#include "blocs/storage/save_failure_notice.h"
#include "repositories/content_repository.h"
#include "repositories/data_encode_repository.h"
#include "repositories/player_repository.h"
#include "repositories/playlist_repository.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/screen_context.h"
#include "support/test_support.h"
#include "views/app_services.h"

#include <memory>

class MediaPlayer;

namespace test_support {

// The program's services wired as the composition root wires them, over real stores in a
// temporary data folder of their own. The process-wide values, the navigation stack and the
// open dialogs are reset when the fixture is made and again when it goes.
class AppFixture {
public:
    // The fixture's pieces as the program's services, so that view models QML creates get
    // them; in force while the fixture lives.
    class Services : public AppServices {
    public:
        explicit Services(AppFixture& fx);
        ~Services() override;
        StorageRepository& storage() override { return *m_fx.storage; }
        UtilRepository& util() override { return *m_fx.util; }
        ContentRepository& content() override { return *m_fx.contentRepository; }
        PlayerRepository& player() override { return *m_fx.playerRepository; }
        PlaylistFlow& playlistFlow() override { return *m_fx.playlistFlow; }
        ScreenContext screenContext() override { return m_fx.context(); }
        LocalizationBloc* localizationBloc() override { return m_fx.localization.get(); }
        MediaPlayer* makePlayer(QObject* parent) override { return m_fx.makePlayer(parent); }
        // Forwards to the fixture's `opener`, which a test may set at any time.
        OpenContent contentOpener() override;

    private:
        AppFixture& m_fx;
    };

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
    // Ends the services as the program's exit does (stores flushed and closed) and starts them
    // again over the same data folder and playlist store, as the next start would. The
    // process-wide values start over too; records and view models of before are stale.
    void restart();

    TempDataDir dir;
    std::unique_ptr<StorageRepository> storage;
    std::unique_ptr<SaveFailureNotice> saveFailureNotice;
    std::unique_ptr<UtilRepository> util;
    std::unique_ptr<DataEncodeRepository> encoder;
    std::unique_ptr<PlayerRepository> playerRepository;
    std::unique_ptr<ContentRepository> contentRepository;
    std::unique_ptr<PlaylistRepository> playlistRepository;
    std::unique_ptr<PlaylistFlow> playlistFlow;
    std::unique_ptr<ContentBloc> content;
    std::unique_ptr<EpisodsBloc> episods;
    std::unique_ptr<PlayListBloc> playLists;
    // Stores the language choice; nothing follows it unless a test connects to it.
    std::unique_ptr<LocalizationBloc> localization;
    // What the browser's opening of an item calls; nothing when unset.
    OpenContent opener;
    // Last, so that it goes first.
    std::unique_ptr<Services> appServices;

protected:
    // The media players view models ask for: fakes, unless a fixture says otherwise.
    virtual MediaPlayer* makePlayer(QObject* parent);

private:
    void start();
    void stop();
    QString m_playlistStore;
    TimerSource& m_timers;
};

} // namespace test_support
