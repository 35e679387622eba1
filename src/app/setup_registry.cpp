#include "app_config.h"
#include "blocs/playlist/playlist_flow.h"
#include "repositories/content_repository.h"
#include "repositories/data_encode_repository.h"
#include "repositories/player_repository.h"
#include "repositories/playlist_repository.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "service_registry.h"

// The composition root: each service is built here from the services it needs, in the fixed
// order, and created on first use.
QCoro::Task<void> setUpRegistry() {
    ServiceRegistry& r = ServiceRegistry::instance();
    r.registerAsync<AppConfig>(&AppConfig::create);
    r.registerLazy<UtilRepository>(
        [&r] { return std::make_unique<UtilRepository>(r.get<StorageRepository>()); });
    r.registerLazy<PlaylistRepository>([&r] {
        return std::make_unique<PlaylistRepository>(r.get<StorageRepository>(),
                                                    &r.get<DataEncodeRepository>());
    });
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
    co_await r.allReady();
}
