#include "playlist_repository.h"

#include "app/service_registry.h"
#include "data_encode_repository.h"
#include "platform/http_client.h"
#include "platform/my_http_overrides.h"
#include "storage_repository.h"
#include "util_repository.h"

PlaylistRepository::PlaylistRepository()
    : m_storage(ServiceRegistry::instance().get<StorageRepository>())
    , m_util(ServiceRegistry::instance().get<UtilRepository>())
    , m_encoder(ServiceRegistry::instance().get<DataEncodeRepository>())
    , m_http(MyHttpOverrides::createHttpClient(std::chrono::seconds(60))) {}

PlaylistRepository::~PlaylistRepository() = default;
