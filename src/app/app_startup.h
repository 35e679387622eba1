#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include <memory>

class QQmlApplicationEngine;
class MyApp;
class StorageRepository;
class StartupOpen;
class StartupPlayback;

struct StartupOptions {
    QString dataDir;      // replaces the per-user data folder when set
    QString configPath;   // replaces the shipped configuration file when set
    bool gallery = false; // shows the page of shared controls
    QString playUrl;      // played as a movie once the home screen shows
    int playChannel = 0;  // live channel (from 1) played once the playlist has loaded
    QString open;         // a playlist address or M3U file to add or play (the argument)
};

// Runs the start-up steps in order. A step that cannot continue prints one line on standard
// error and ends the event loop with status 1 before any window is shown.
class AppStartup {
public:
    explicit AppStartup(StartupOptions options);
    ~AppStartup();

    QCoro::Task<void> run();

    static QString defaultDataPath();

private:
    void fail(const QString& message);
    QString dataPath() const;
    QString configPath() const;
    bool prepareDataFolder();
    void startApplication(StorageRepository& storage);

    StartupOptions m_options;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<MyApp> m_app;
    std::unique_ptr<StartupPlayback> m_playback;
    std::unique_ptr<StartupOpen> m_open;
};
