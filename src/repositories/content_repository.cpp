#include "content_repository.h"

#include "app/service_registry.h"
#include "platform/http_client.h"
#include "platform/my_http_overrides.h"
#include "storage_repository.h"
#include "util_repository.h"

ContentRepository::ContentRepository()
    : m_storage(ServiceRegistry::instance().get<StorageRepository>())
    , m_util(ServiceRegistry::instance().get<UtilRepository>())
    , m_http(MyHttpOverrides::createHttpClient(std::chrono::seconds(180))) {}

ContentRepository::~ContentRepository() = default;
