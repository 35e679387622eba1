#pragma once

#include <memory>

class StorageRepository;
class UtilRepository;
class DataEncodeRepository;
class HttpClient;

// Device registration, the device's playlists and the choice of the current one.
class PlaylistRepository {
public:
    PlaylistRepository();
    ~PlaylistRepository();

    HttpClient& http() const { return *m_http; }

private:
    StorageRepository& m_storage;
    UtilRepository& m_util;
    DataEncodeRepository& m_encoder;
    std::unique_ptr<HttpClient> m_http;
};
