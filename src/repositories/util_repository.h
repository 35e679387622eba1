#pragma once

class StorageRepository;

// Dialogs, toasts, the parental PIN, the device id, time formatting and small checks.
class UtilRepository {
public:
    UtilRepository();

    StorageRepository& storage() const { return m_storage; }

private:
    StorageRepository& m_storage;
};
