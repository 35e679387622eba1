#include "app_startup.h"

#include "startup_open.h"
#include "startup_playback.h"

#include "blocs/playlist/playlist_flow.h"
#include "my_app.h"
#include "platform/instance_channel.h"
#include "platform/my_http_overrides.h"
#include "platform/private_files.h"
#include "platform/quit_signals.h"
#include "repositories/storage_repository.h"
#include "service_graph.h"
#include "shared/app_globals.h"
#include "shared/config_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QStandardPaths>

#include <cstdio>

AppStartup::AppStartup(StartupOptions options)
    : m_options(std::move(options)) {}

AppStartup::~AppStartup() {
    m_open.clear();
    m_playback.clear();
    m_app.reset();
    m_engine.reset();
    m_graph.reset();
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
    // 2. Services, each made when first needed.
    m_graph = std::make_unique<ServiceGraph>();
    // 3-4.
    if (!prepareDataFolder())
        co_return;
    if (!claimDataFolder())
        co_return;
    // 5. The core store.
    auto& storage = m_graph->storage();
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

bool AppStartup::claimDataFolder() {
    // The later start resolves a relative file name against its own folder.
    QString open = m_options.open;
    const StartupOpen::Target target = StartupOpen::classify(open);
    if (target.kind != StartupOpen::Kind::Invalid)
        open = target.location;
    const QJsonObject request{{QStringLiteral("open"), open},
                              {QStringLiteral("play"), m_options.playUrl},
                              {QStringLiteral("playChannel"), m_options.playChannel}};
    m_instance = std::make_unique<InstanceChannel>(appGlobals().device.localDataPath);
    QString error;
    switch (m_instance->claim(QJsonDocument(request).toJson(QJsonDocument::Compact), &error)) {
    case InstanceChannel::Role::First:
        QObject::connect(m_instance.get(), &InstanceChannel::received, m_instance.get(),
                         [this](const QByteArray& handed) { followHandedOver(handed); });
        return true;
    case InstanceChannel::Role::Handed:
        QCoreApplication::exit(0);
        return false;
    case InstanceChannel::Role::Failed:
        break;
    }
    fail(error);
    return false;
}

void AppStartup::followHandedOver(const QByteArray& request) {
    if (!m_app) {
        m_waitingRequests.push_back(request);
        return;
    }
    const QJsonObject asked = QJsonDocument::fromJson(request).object();
    m_app->raiseWindow();
    follow(asked.value(QStringLiteral("play")).toString(),
           qMax(0, asked.value(QStringLiteral("playChannel")).toInt()),
           asked.value(QStringLiteral("open")).toString());
}

void AppStartup::follow(const QString& playUrl, int playChannel, const QString& open) {
    if (!playUrl.isEmpty() || playChannel > 0)
        m_playback.push_back(std::make_unique<StartupPlayback>(
            playUrl, playChannel, &m_graph->contentBloc(), &m_graph->playListBloc()));
    if (!open.isEmpty()) {
        auto play = [this](const QString& address, const QString& title) {
            m_playback.push_back(std::make_unique<StartupPlayback>(
                address, 0, &m_graph->contentBloc(), &m_graph->playListBloc(), title));
        };
        m_open.push_back(std::make_unique<StartupOpen>(StartupOpen::classify(open),
                                                       m_graph->playlistFlow(),
                                                       m_graph->screenContext(), std::move(play)));
    }
}

void AppStartup::startApplication(StorageRepository& storage) {
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [&storage] { storage.flush(); });
    installQuitOnStopSignals();

    // 6. Configuration.
    QString error;
    const auto config = config_file::load(configPath(), &error);
    if (!config) {
        fail(error);
        return;
    }
    config_file::apply(*config);

    // 7-9. The engine gets the process-wide HTTP factory; the window is set up by the root
    // once QML has created it.
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    MyHttpOverrides::install(*m_engine);

    // 10. The application root.
    m_app = std::make_unique<MyApp>(*m_graph, *m_engine);
    m_app->setGalleryMode(m_options.gallery);
    if (!m_app->start()) {
        fail(QStringLiteral("the interface could not be loaded"));
        return;
    }
    follow(m_options.playUrl, m_options.playChannel, m_options.open);
    for (const QByteArray& request : std::exchange(m_waitingRequests, {}))
        followHandedOver(request);
}
