/*
 * Takes the program from parsed options to a running window. run() awaits the services, prepares
 * the data folder, opens the core store inside it and then calls startApplication(), which loads
 * the configuration, builds the QML engine and the application root, and adds the optional
 * playback helpers. Each step relies on the ones before it, so the order matters. The engine, root
 * and helpers are members and stay alive after run() has ended.
 */
#include "app_startup.h"

#include "startup_open.h"
#include "startup_playback.h"

#include "blocs/playlist/playlist_flow.h"
#include "my_app.h"
#include "platform/my_http_overrides.h"
#include "platform/private_files.h"
#include "platform/quit_signals.h"
#include "repositories/storage_repository.h"
#include "service_registry.h"
#include "shared/app_globals.h"
#include "shared/config_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QStandardPaths>

#include <cstdio>

AppStartup::AppStartup(StartupOptions options)
    : m_options(std::move(options)) {}

// The root goes first because MyApp keeps a reference to the engine and is the parent of the
// window created from it.
AppStartup::~AppStartup() {
    m_app.reset();
    m_engine.reset();
}

QString AppStartup::defaultDataPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/localData");
}

QString AppStartup::dataPath() const {
    if (m_options.dataDir.isEmpty())
        return defaultDataPath();
    // A relative folder is fixed against the working directory here: "data" started from /tmp
    // becomes /tmp/data.
    return QDir(m_options.dataDir).absolutePath();
}

QString AppStartup::configPath() const {
    if (m_options.configPath.isEmpty())
        return config_file::DEFAULT_PATH;
    return m_options.configPath;
}

void AppStartup::fail(const QString& message) {
    std::fprintf(stderr, "velmora: %s\n", qPrintable(message));
    std::fflush(stderr);
    // exit() only asks the event loop to stop and then returns, so each caller must leave its own
    // step right after calling fail().
    QCoreApplication::exit(1);
}

QCoro::Task<void> AppStartup::run() {
    // 1. The toolkit, the media player's numeric locale and date formatting are prepared in
    // main(), before the application object exists.
    // 2. Services.
    co_await setUpRegistry();
    // 3-4.
    if (!prepareDataFolder())
        co_return;
    // 5. The core store.
    auto& storage = ServiceRegistry::instance().get<StorageRepository>();
    // Needs the folder path that prepareDataFolder() has just put into the globals.
    const bool opened = co_await storage.initCoreStorage();
    if (!opened) {
        fail(storage.lastError());
        co_return;
    }
    // 6-10. Nothing awaits this task: a failure thrown here would otherwise end it silently
    // and leave the program running without a window.
    try {
        startApplication(storage);
    } catch (const std::exception& error) {
        fail(QStringLiteral("start-up stopped: %1").arg(QString::fromUtf8(error.what())));
    }
}

bool AppStartup::prepareDataFolder() {
    DeviceInfo& globals = appGlobals().device;
    globals.appType = QStringLiteral("Windows");
    globals.localDataPath = dataPath();
    QString error;
    if (!private_files::makePrivateDir(globals.localDataPath, &error)) {
        fail(QStringLiteral("data folder: %1").arg(error));
        return false;
    }
    return true;
}

void AppStartup::startApplication(StorageRepository& storage) {
    // Connected before the remaining steps, so that a failure in one of them, which also ends the
    // event loop, still writes out pending data. The lambda holds a reference, so the storage must
    // live until the application quits.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [&storage] { storage.flush(); });
    installQuitOnStopSignals();

    // 6. Configuration.
    QString error;
    const auto config = config_file::load(configPath(), &error);
    if (!config) {
        fail(error);
        return;
    }
    // The settings are in force before the engine and the root are built, so both start with the
    // configured values.
    config_file::apply(*config);

    // 7-9. The engine gets the process-wide HTTP factory; the window is set up by the root
    // once QML has created it.
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    // Installed before start() creates the main component, so that the requests QML makes go
    // through this factory.
    MyHttpOverrides::install(*m_engine);

    // 10. The application root.
    m_app = std::make_unique<MyApp>(storage, *m_engine);
    // Must precede start(), which creates the interface; the mode is then known when QML first
    // loads.
    m_app->setGalleryMode(m_options.gallery);
    if (!m_app->start()) {
        fail(QStringLiteral("the interface could not be loaded"));
        return;
    }
    // Channels count from 1, so 0 means that none was asked for. An address or a channel alone is
    // enough.
    if (!m_options.playUrl.isEmpty() || m_options.playChannel > 0)
        m_playback = std::make_unique<StartupPlayback>(m_options.playUrl, m_options.playChannel,
                                                       m_app->contentBloc());
    if (!m_options.open.isEmpty()) {
        // The callback may run later, so it takes its arguments by reference but stores the result
        // in m_playback, replacing and destroying a playback already there. It passes channel 0
        // because the address decides what plays.
        auto play = [this](const QString& address, const QString& title) {
            m_playback = std::make_unique<StartupPlayback>(address, 0, m_app->contentBloc(), title);
        };
        m_open = std::make_unique<StartupOpen>(StartupOpen::classify(m_options.open),
                                               ServiceRegistry::instance().get<PlaylistFlow>(),
                                               m_app->screenContext(), std::move(play));
    }
}
