/*
 * Fills the registry with factories, then waits for the configuration. The lambdas look up their
 * dependencies only when they run, so registration order does not limit them: UtilRepository is
 * registered before the StorageRepository it uses.
 */
#include "app_config.h"
#include "blocs/playlist/playlist_flow.h"
#include "repositories/content_repository.h"
#include "repositories/data_encode_repository.h"
#include "repositories/http_device_service.h"
#include "repositories/local_device_service.h"
#include "repositories/player_repository.h"
#include "repositories/playlist_repository.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "service_registry.h"
#include "shared/app_globals.h"

// The composition root: each service is built here from the services it needs, in the fixed
// order, and created on first use.
QCoro::Task<void> setUpRegistry() {
    ServiceRegistry& r = ServiceRegistry::instance();
    // Starts running at registration, unlike the lazy entries below.
    r.registerAsync<AppConfig>(&AppConfig::create);
    r.registerLazy<UtilRepository>(
        [&r] { return std::make_unique<UtilRepository>(r.get<StorageRepository>()); });
    r.registerLazy<PlaylistRepository>([&r] {
        // Created after the configuration is read: its address decides, once, which device
        // service answers.
        StorageRepository& storage = r.get<StorageRepository>();
        std::unique_ptr<DeviceService> service;
        // DataEncodeRepository is looked up only in the HTTP case, so the built-in service never
        // causes its creation here. Because it is created before PlaylistRepository is finished,
        // it is also destroyed later, which keeps the raw pointer passed to HttpDeviceService
        // valid.
        if (appGlobals().device.builtInDeviceService())
            service = std::make_unique<LocalDeviceService>(storage);
        else
            service = std::make_unique<HttpDeviceService>(&r.get<DataEncodeRepository>());
        return std::make_unique<PlaylistRepository>(storage, std::move(service));
    });
    // Takes no other service, so the dependency chains here can end in it.
    r.registerLazy<StorageRepository>([] { return std::make_unique<StorageRepository>(); });
    r.registerLazy<PlayerRepository>(
        [&r] { return std::make_unique<PlayerRepository>(r.get<StorageRepository>()); });
    r.registerLazy<ContentRepository>(
        [&r] { return std::make_unique<ContentRepository>(r.get<StorageRepository>()); });
    r.registerLazy<DataEncodeRepository>([] { return std::make_unique<DataEncodeRepository>(); });
    r.registerLazy<PlaylistFlow>([&r] {
        return std::make_unique<PlaylistFlow>(r.get<PlaylistRepository>(),
                                              r.get<StorageRepository>(), &r.get<UtilRepository>());
    });
    // Awaits AppConfig only; the lazy services are still not created when this returns, unless
    // something has looked them up meanwhile.
    co_await r.allReady();
}
