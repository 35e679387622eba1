#include "app_config.h"
#include "repositories/content_repository.h"
#include "repositories/data_encode_repository.h"
#include "repositories/player_repository.h"
#include "repositories/playlist_repository.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "service_registry.h"

QCoro::Task<void> setUpRegistry() {
    ServiceRegistry& r = ServiceRegistry::instance();
    r.registerAsync<AppConfig>(&AppConfig::create);
    r.registerLazy<UtilRepository>([] { return std::make_unique<UtilRepository>(); });
    r.registerLazy<PlaylistRepository>([] { return std::make_unique<PlaylistRepository>(); });
    r.registerLazy<StorageRepository>([] { return std::make_unique<StorageRepository>(); });
    r.registerLazy<PlayerRepository>([] { return std::make_unique<PlayerRepository>(); });
    r.registerLazy<ContentRepository>([] { return std::make_unique<ContentRepository>(); });
    r.registerLazy<DataEncodeRepository>([] { return std::make_unique<DataEncodeRepository>(); });
    co_await r.allReady();
}
