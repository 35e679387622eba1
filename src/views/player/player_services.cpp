#include "player_services.h"

#include "app/my_app.h"
#include "app/service_registry.h"
#include "media/mpv_player.h"
#include "repositories/player_repository.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "shared/timer_source.h"

PlayerServices PlayerServices::fromRegistry() {
    ServiceRegistry& registry = ServiceRegistry::instance();
    return PlayerServices{PlayerControlBarModel::Services{
                              registry.get<PlayerRepository>(), registry.get<UtilRepository>(),
                              registry.get<StorageRepository>(), TimerSource::system()},
                          [](QObject* parent) -> MediaPlayer* { return new MpvPlayer(parent); }};
}

ScreenContext PlayerServices::currentContext() {
    if (MyApp* app = MyApp::current())
        return app->screenContext();
    return ScreenContext{DialogService::instance(), &Navigator::instance()};
}
