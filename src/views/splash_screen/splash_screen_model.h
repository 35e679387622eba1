#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "shared/screen_context.h"

#include <optional>

class UtilRepository;
class StorageRepository;
class PlaylistFlow;

// The first screen: shows the device's identity, finds the device id, registers and lets the
// playlist selection replace it with the home screen.
class SplashScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString macAddress READ macAddress CONSTANT)
    Q_PROPERTY(QString deviceKey READ deviceKey CONSTANT)
    Q_PROPERTY(bool showIdentity READ showIdentity CONSTANT)
    Q_PROPERTY(bool noPlaylists READ noPlaylists NOTIFY noPlaylistsChanged)
    // The program answers the device service itself: playlists are added here, not on a
    // website.
    Q_PROPERTY(bool builtInService READ builtInService CONSTANT)
    // Shown by the home screen's Reload: the stored lists stay reachable through Cancel.
    Q_PROPERTY(bool reloading READ reloading WRITE setReloading NOTIFY reloadingChanged)
public:
    explicit SplashScreenModel(QObject* parent = nullptr);
    // Tests hand in their own services and context.
    SplashScreenModel(UtilRepository& util, StorageRepository& storage, PlaylistFlow& playlists,
                      ScreenContext context, QObject* parent = nullptr);

    // Reads the stored identity, installs the close guard and starts registration.
    Q_INVOKABLE void start();
    Q_INVOKABLE void onExit();
    // Opens the playlist form; a playlist saved there starts the program's flow again.
    Q_INVOKABLE void addPlaylist();
    // Gives up the running reload and goes back to the home screen with the stored lists.
    Q_INVOKABLE void cancelReload();
    bool reloading() const { return m_reloading; }
    void setReloading(bool reloading);

    QString macAddress() const { return m_macAddress; }
    QString deviceKey() const { return m_deviceKey; }
    bool showIdentity() const { return !m_macAddress.isEmpty() && !m_deviceKey.isEmpty(); }
    // The device has no playlist: the screen says where to add one instead of waiting.
    bool noPlaylists() const { return m_noPlaylists; }
    bool builtInService() const;

signals:
    void noPlaylistsChanged();
    void reloadingChanged();

private:
    QCoro::Task<void> initInfo();
    void watchPlaylists();

    UtilRepository& m_util;
    StorageRepository& m_storage;
    PlaylistFlow& m_playlists;
    ScreenContext m_context;
    QString m_macAddress;
    QString m_deviceKey;
    bool m_noPlaylists = false;
    bool m_reloading = false;
};
