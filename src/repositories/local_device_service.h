#pragma once

#include "device_service.h"

#include <QJsonArray>

class StorageRepository;

// The device service answered inside the program: the device's playlists are kept in the core
// store, nothing goes over the network, and there is no MAC address or device key to show
// (there is no website to enter them on).
class LocalDeviceService : public DeviceService {
public:
    explicit LocalDeviceService(StorageRepository& storage);

    QCoro::Task<Registration> authenticate() override;
    // The PIN is kept by the program itself; nothing to report it to.
    QCoro::Task<bool> updatePin(QString pin) override;
    QCoro::Task<bool> deletePlaylist(QString playlistId) override;
    // Refuses what the web service refuses: an unknown id, an empty name, an address that is
    // not http or https.
    QCoro::Task<SavedPlaylist> editPlaylist(QString playlistId, QString name, QString url) override;

private:
    QJsonArray playlists() const;
    void savePlaylists(const QJsonArray& playlists);
    // A new id, never one given before (a deleted playlist's store stays on disk).
    QString nextId();

    StorageRepository& m_storage;
};
