#include "player_services.h"

#include "shared/timer_source.h"
#include "views/app_services.h"

PlayerServices PlayerServices::fromApp() {
    return from(AppServices::current());
}

PlayerServices PlayerServices::from(AppServices& app) {
    const ScreenContext context = app.screenContext();
    return PlayerServices{PlayerControlBarModel::Services{app.player(), app.util(), app.storage(),
                                                          TimerSource::system(), *context.window,
                                                          app.mediaControls(), app.guideFlow()},
                          [&app](QObject* parent) { return app.makePlayer(parent); }};
}
