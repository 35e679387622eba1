#include "util_repository.h"

#include "app/service_registry.h"
#include "storage_repository.h"

UtilRepository::UtilRepository()
    : m_storage(ServiceRegistry::instance().get<StorageRepository>()) {}
