#include "service_graph.h"

#include "page_models.h"

#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "blocs/guide/guide_flow.h"
#include "blocs/guide/reminder_service.h"
#include "blocs/localization/localization_bloc.h"
#include "blocs/playlist/play_list_bloc.h"
#include "blocs/playlist/playlist_flow.h"
#include "blocs/storage/save_failure_notice.h"
#include "media/mpv_player.h"
#include "platform/media_art_cache.h"
#include "platform/system_media_controls.h"
#include "platform/window_controller.h"
#include "repositories/content_repository.h"
#include "repositories/data_encode_repository.h"
#include "repositories/http_device_service.h"
#include "repositories/local_device_service.h"
#include "repositories/player_repository.h"
#include "repositories/playlist_repository.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/app_constants.h"
#include "shared/app_globals.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"

ServiceGraph::ServiceGraph() {
    setCurrent(this);
}

ServiceGraph::~ServiceGraph() {
    setCurrent(nullptr);
}

StorageRepository& ServiceGraph::storage() {
    if (!m_storage) {
        m_storage = std::make_unique<StorageRepository>();
        m_saveFailureNotice =
            std::make_unique<SaveFailureNotice>(*m_storage, DialogService::instance());
    }
    return *m_storage;
}

UtilRepository& ServiceGraph::util() {
    if (!m_util)
        m_util = std::make_unique<UtilRepository>(storage());
    return *m_util;
}

DataEncodeRepository& ServiceGraph::encoder() {
    if (!m_encoder)
        m_encoder = std::make_unique<DataEncodeRepository>();
    return *m_encoder;
}

PlayerRepository& ServiceGraph::player() {
    if (!m_player)
        m_player = std::make_unique<PlayerRepository>(storage());
    return *m_player;
}

ContentRepository& ServiceGraph::content() {
    if (!m_content)
        m_content = std::make_unique<ContentRepository>(storage());
    return *m_content;
}

std::unique_ptr<DeviceService> ServiceGraph::makeDeviceService() {
    if (appGlobals().device.builtInDeviceService())
        return std::make_unique<LocalDeviceService>(storage());
    return std::make_unique<HttpDeviceService>(&encoder());
}

PlaylistRepository& ServiceGraph::playlists() {
    if (!m_playlists)
        m_playlists = std::make_unique<PlaylistRepository>(storage(), makeDeviceService());
    return *m_playlists;
}

PlaylistFlow& ServiceGraph::playlistFlow() {
    if (!m_playlistFlow)
        m_playlistFlow = std::make_unique<PlaylistFlow>(playlists(), storage(), &util(), timers());
    return *m_playlistFlow;
}

ContentBloc& ServiceGraph::contentBloc() {
    if (!m_contentBloc)
        m_contentBloc = std::make_unique<ContentBloc>(player(), storage(), content(), timers());
    return *m_contentBloc;
}

EpisodsBloc& ServiceGraph::episodsBloc() {
    if (!m_episodsBloc)
        m_episodsBloc = std::make_unique<EpisodsBloc>(player(), storage(), timers());
    return *m_episodsBloc;
}

PlayListBloc& ServiceGraph::playListBloc() {
    if (!m_playListBloc)
        m_playListBloc = std::make_unique<PlayListBloc>(playlistFlow().selector());
    return *m_playListBloc;
}

GuideFlow* ServiceGraph::guideFlow() {
    if (!m_guideFlow)
        m_guideFlow =
            std::make_unique<GuideFlow>(storage(), util(), content(), contentBloc(), timers());
    return m_guideFlow.get();
}

ReminderService* ServiceGraph::reminders() {
    if (!m_reminders) {
        m_reminders = std::make_unique<ReminderService>(storage(), timers(),
                                                        std::function<qint64()>(), &contentBloc());
        m_reminders->load();
    }
    return m_reminders.get();
}

LocalizationBloc* ServiceGraph::localizationBloc() {
    if (!m_localizationBloc)
        m_localizationBloc = std::make_unique<LocalizationBloc>(storage());
    return m_localizationBloc.get();
}

ScreenContext ServiceGraph::screenContext() {
    return ScreenContext{
        DialogService::instance(), &Navigator::instance(),        &contentBloc(), &episodsBloc(),
        &playListBloc(),           &WindowController::instance(), &timers()};
}

TimerSource& ServiceGraph::timers() {
    return TimerSource::system();
}

MediaPlayer* ServiceGraph::makePlayer(QObject* parent) {
    return new MpvPlayer(parent);
}

std::unique_ptr<QObject> ServiceGraph::makePageModel(const QVariant& request) {
    return page_models::make(*this, request);
}

SystemMediaControls& ServiceGraph::offerMediaControls(const QString& artFolder) {
    if (!m_mediaControls) {
        m_mediaArt = std::make_unique<MediaArtCache>(artFolder);
        m_mediaControls = std::make_unique<SystemMediaControls>(AppConstants::MEDIA_CONTROLS_NAME,
                                                                AppConstants::APP_TITLE,
                                                                AppConstants::DESKTOP_ENTRY);
        m_mediaControls->setArtCache(m_mediaArt.get());
    }
    return *m_mediaControls;
}

void ServiceGraph::useDeviceService(std::unique_ptr<DeviceService> service) {
    m_playListBloc.reset();
    m_playlistFlow.reset();
    m_playlists = std::make_unique<PlaylistRepository>(storage(), std::move(service));
    playListBloc();
}
