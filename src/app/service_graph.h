#pragma once

#include "shared/timer_source.h"
#include "views/app_services.h"

#include <QString>

#include <memory>

class ContentBloc;
class ContentRepository;
class DataEncodeRepository;
class DeviceService;
class EpisodsBloc;
class GuideFlow;
class LocalizationBloc;
class MediaArtCache;
class PlayListBloc;
class PlayerRepository;
class PlaylistFlow;
class PlaylistRepository;
class ReminderService;
class SaveFailureNotice;
class StorageRepository;
class SystemMediaControls;
class UtilRepository;

// The program's services and state containers, each built once from the ones it needs and
// only when first asked for: the device service and the scrambler read the configuration, so
// they are made after start-up has applied it. The program's start-up and the test fixture
// each own one; a fixture overrides only what it must (device service, media players, the
// browser's opener). While it lives it is the services view models created by QML get.
class ServiceGraph : public AppServices {
public:
    ServiceGraph();
    ~ServiceGraph() override;
    ServiceGraph(const ServiceGraph&) = delete;
    ServiceGraph& operator=(const ServiceGraph&) = delete;

    // The storage service (its stores are opened by the caller) with its failure notice.
    StorageRepository& storage() override;
    UtilRepository& util() override;
    DataEncodeRepository& encoder();
    PlayerRepository& player() override;
    ContentRepository& content() override;
    PlaylistRepository& playlists();
    PlaylistFlow& playlistFlow() override;
    ContentBloc& contentBloc();
    EpisodsBloc& episodsBloc();
    PlayListBloc& playListBloc();
    GuideFlow* guideFlow() override;
    ReminderService* reminders() override;
    LocalizationBloc* localizationBloc() override;
    ScreenContext screenContext() override;
    MediaPlayer* makePlayer(QObject* parent) override;
    std::unique_ptr<QObject> makePageModel(const QVariant& request) override;
    SystemMediaControls* mediaControls() override { return m_mediaControls.get(); }

    // Offers the desktop's media controls, with pictures cached in `artFolder`.
    SystemMediaControls& offerMediaControls(const QString& artFolder);
    // Puts this device service behind the playlist service; the playlist flow and the playlist
    // state are built anew around it.
    void useDeviceService(std::unique_ptr<DeviceService> service);

    // The clock the fixed waits are awaited on: the event loop's timers; tests drive their own.
    virtual TimerSource& timers();

protected:
    // The one the configured address names: the built-in service or the one on the web.
    virtual std::unique_ptr<DeviceService> makeDeviceService();

private:
    // Declared in dependency order: they go in the reverse one.
    std::unique_ptr<StorageRepository> m_storage;
    std::unique_ptr<SaveFailureNotice> m_saveFailureNotice;
    std::unique_ptr<UtilRepository> m_util;
    std::unique_ptr<DataEncodeRepository> m_encoder;
    std::unique_ptr<PlayerRepository> m_player;
    std::unique_ptr<ContentRepository> m_content;
    std::unique_ptr<PlaylistRepository> m_playlists;
    std::unique_ptr<PlaylistFlow> m_playlistFlow;
    std::unique_ptr<ContentBloc> m_contentBloc;
    std::unique_ptr<EpisodsBloc> m_episodsBloc;
    std::unique_ptr<PlayListBloc> m_playListBloc;
    std::unique_ptr<LocalizationBloc> m_localizationBloc;
    std::unique_ptr<GuideFlow> m_guideFlow;
    std::unique_ptr<ReminderService> m_reminders;
    std::unique_ptr<MediaArtCache> m_mediaArt;
    std::unique_ptr<SystemMediaControls> m_mediaControls;
};
