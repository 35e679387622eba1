#pragma once

class StorageRepository;
class UtilRepository;

// Stream addresses, watched and favourite lists, resume positions and player settings.
class PlayerRepository {
public:
    PlayerRepository();

private:
    UtilRepository& m_util;
    StorageRepository& m_storage;
};
