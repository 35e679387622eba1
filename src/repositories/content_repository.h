#pragma once

#include <memory>

class StorageRepository;
class UtilRepository;
class HttpClient;

// Categories, channels, movies, series and guides from the playlist's panel or M3U file.
class ContentRepository {
public:
    ContentRepository();
    ~ContentRepository();

    HttpClient& http() const { return *m_http; }

private:
    StorageRepository& m_storage;
    UtilRepository& m_util;
    std::unique_ptr<HttpClient> m_http;
};
