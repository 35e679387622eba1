#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

class QQmlApplicationEngine;
class MyApp;
class ServiceGraph;
class StorageRepository;
class StartupOpen;
class StartupPlayback;
class InstanceChannel;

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
    // False when another copy runs on the data folder and has taken this start's request.
    bool claimDataFolder();
    void startApplication(StorageRepository& storage);
    // What a start asks for: the --play address and the playlist argument.
    void follow(const QString& playUrl, int playChannel, const QString& open);
    void followHandedOver(const QByteArray& request);

    StartupOptions m_options;
    std::unique_ptr<InstanceChannel> m_instance;
    // Outlives the engine and the root, whose screens use its services.
    std::unique_ptr<ServiceGraph> m_graph;
    std::vector<QByteArray> m_waitingRequests; // handed over before the window existed
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<MyApp> m_app;
    std::vector<std::unique_ptr<StartupPlayback>> m_playback;
    std::vector<std::unique_ptr<StartupOpen>> m_open;
};
