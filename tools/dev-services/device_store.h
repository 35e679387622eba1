#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <random>

struct sqlite3;

// The reference device service's records in DATA/devices.db: each device (by the id the
// program sends) with its MAC address, device key, parental PIN and playlists. Every
// statement is prepared with bound parameters.
class DeviceStore {
public:
    struct Device {
        QString deviceId;
        QString macAddress;
        QString deviceKey;
        QString parentPin;
        bool parentSynced = false;
    };
    struct Playlist {
        QString id; // "0" for the demo panel playlist
        QString name;
        QString url; // "{{base}}" stands for the services' own address
        bool isProtected = false;
    };

    DeviceStore() = default;
    ~DeviceStore();
    DeviceStore(const DeviceStore&) = delete;
    DeviceStore& operator=(const DeviceStore&) = delete;

    bool open(const QString& path, QString* error);

    std::optional<Device> deviceById(const QString& deviceId);
    std::optional<Device> deviceByMac(const QString& macAddress);
    // A device seen for the first time gets a MAC address, a device key and the two demo
    // playlists.
    std::optional<Device> registerDevice(const QString& deviceId, const QString& appType,
                                         const QString& version,
                                         const QList<Playlist>& demoPlaylists);
    bool setParentPin(const QString& deviceId, const QString& pin);

    QList<Playlist> playlists(const QString& deviceId);
    std::optional<Playlist> playlist(const QString& deviceId, const QString& playlistId);
    // An empty id adds a playlist; otherwise the device's playlist with that id is changed
    // (nothing when it has none). The saved record comes back.
    std::optional<Playlist> savePlaylist(const QString& deviceId, const QString& playlistId,
                                         const QString& name, const QString& url,
                                         std::optional<bool> isProtected = std::nullopt);
    bool deletePlaylist(const QString& deviceId, const QString& playlistId);

    // "0" is the demo playlist; other ids are the row numbers.
    static constexpr const char* DEMO_ID = "0";

private:
    class Statement;
    bool exec(const char* sql);
    std::optional<Device> deviceWhere(const char* sql, const QString& value);
    QString newMacAddress();
    QString newDeviceKey();

    sqlite3* m_db = nullptr;
    std::mt19937 m_random{std::random_device{}()};
};
