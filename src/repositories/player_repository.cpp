#include "player_repository.h"

#include "app/service_registry.h"
#include "storage_repository.h"
#include "util_repository.h"

PlayerRepository::PlayerRepository()
    : m_util(ServiceRegistry::instance().get<UtilRepository>())
    , m_storage(ServiceRegistry::instance().get<StorageRepository>()) {}
