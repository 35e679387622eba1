#include "my_app.h"

#include "shared/screen_table.h"

#include "app/service_registry.h"
#include "blocs/localization/localization_bloc.h"
#include "blocs/playlist/playlist_flow.h"
#include "language_choice.h"
#include "media/mpv_player.h"
#include "platform/network_image_provider.h"
#include "platform/system_language.h"
#include "platform/window_controller.h"
#include "repositories/content_repository.h"
#include "repositories/player_repository.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/app_constants.h"
#include "shared/app_globals.h"
#include "shared/app_localizations.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "shared/store_keys.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

Q_LOGGING_CATEGORY(lcApp, "velmora.app")

namespace {
MyApp* g_current = nullptr;
} // namespace

MyApp::MyApp(StorageRepository& storage, QQmlEngine& engine, SystemLocale systemLocale,
             QObject* parent)
    : QObject(parent)
    , m_storage(storage)
    , m_engine(engine) {
    g_current = this;
    setCurrent(this);
    m_saveFailureNotice = std::make_unique<SaveFailureNotice>(m_storage, DialogService::instance());
    const QString stored = m_storage.get(store_keys::LANGUAGE_CODE);
    if (!stored.isEmpty()) {
        m_creationCode = stored;
    } else {
        m_creationCode = language_choice::chooseAtCreation(
            QString(), systemLocale ? systemLocale() : systemLocaleName());
        m_storage.set(store_keys::LANGUAGE_CODE, m_creationCode);
    }
    applyLanguage();
}

MyApp::~MyApp() {
    for (auto& translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    if (g_current == this) {
        g_current = nullptr;
        setCurrent(nullptr);
    }
}

MyApp* MyApp::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(g_current, QJSEngine::CppOwnership);
    return g_current;
}

bool MyApp::rightToLeft() const {
    return language_choice::isRightToLeft(m_languageCode);
}

QStringList MyApp::supportedLanguageCodes() const {
    return language_choice::supportedLanguageCodes();
}

LocalizationBloc* MyApp::localizationBloc() {
    if (!m_localizationBloc) {
        m_localizationBloc = std::make_unique<LocalizationBloc>(m_storage);
        connect(m_localizationBloc.get(), &BlocBase::stateChanged, this, &MyApp::applyLanguage);
    }
    return m_localizationBloc.get();
}

ContentBloc* MyApp::contentBloc() {
    if (!m_contentBloc) {
        ServiceRegistry& registry = ServiceRegistry::instance();
        m_contentBloc = std::make_unique<ContentBloc>(registry.get<PlayerRepository>(), m_storage,
                                                      registry.get<ContentRepository>());
    }
    return m_contentBloc.get();
}

EpisodsBloc* MyApp::episodsBloc() {
    if (!m_episodsBloc)
        m_episodsBloc = std::make_unique<EpisodsBloc>(
            ServiceRegistry::instance().get<PlayerRepository>(), m_storage);
    return m_episodsBloc.get();
}

PlayListBloc* MyApp::playListBloc() {
    if (!m_playListBloc)
        m_playListBloc = std::make_unique<PlayListBloc>(
            ServiceRegistry::instance().get<PlaylistFlow>().selector());
    return m_playListBloc.get();
}

ScreenContext MyApp::screenContext() {
    return ScreenContext{DialogService::instance(),
                         &Navigator::instance(),
                         contentBloc(),
                         episodsBloc(),
                         playListBloc(),
                         &WindowController::instance()};
}

UtilRepository& MyApp::util() {
    return ServiceRegistry::instance().get<UtilRepository>();
}

ContentRepository& MyApp::content() {
    return ServiceRegistry::instance().get<ContentRepository>();
}

PlayerRepository& MyApp::player() {
    return ServiceRegistry::instance().get<PlayerRepository>();
}

PlaylistFlow& MyApp::playlistFlow() {
    return ServiceRegistry::instance().get<PlaylistFlow>();
}

MediaPlayer* MyApp::makePlayer(QObject* parent) {
    return new MpvPlayer(parent);
}

void MyApp::applyLanguage() {
    QString code = m_localizationBloc ? m_localizationBloc->state().selectedCode : QString();
    if (code.isEmpty())
        code = m_creationCode;
    code = code.toLower();
    if (code == m_languageCode && !m_translators.empty())
        return;
    m_languageCode = code;

    for (auto& translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();
    // Translators installed later are asked first: English is the last resort, so the
    // Brazilian catalogue falls back to the Portuguese one, and that to English.
    auto install = [this](const QString& file, const QString& dir) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(file, dir))
            return false;
        QCoreApplication::installTranslator(translator.get());
        m_translators.push_back(std::move(translator));
        return true;
    };
    install(QStringLiteral("velmora_en"), QStringLiteral(":/i18n"));
    const QLocale locale = language_choice::localeForCode(code);
    install(QStringLiteral("qtbase_") + locale.name(),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        install(QStringLiteral("qtbase_") + locale.name().section(QLatin1Char('_'), 0, 0),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const QString& catalogue : language_choice::catalogueChain(code))
        if (!install(QStringLiteral("velmora_") + catalogue, QStringLiteral(":/i18n")))
            qCWarning(lcApp) << "missing catalogue" << catalogue;

    QLocale::setDefault(locale);
    QGuiApplication::setLayoutDirection(rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    m_engine.setUiLanguage(locale.bcp47Name());
    m_engine.retranslate();
    emit languageChanged();
}

void MyApp::loadFonts() {
    const QStringList files = QDir(QStringLiteral(":/fonts")).entryList({QStringLiteral("*.ttf")});
    for (const QString& file : files)
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + file);
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(14);
    QGuiApplication::setFont(font);
}

bool MyApp::start() {
    loadFonts();
    // Network pictures share a bounded cache beside the stores.
    const QString imageCache = appGlobals().device.localDataPath + QStringLiteral("/imageCache");
    m_engine.addImageProvider(QStringLiteral("net"),
                              new NetworkImageProvider(imageCache, 200 * 1024 * 1024));
    QQmlComponent component(&m_engine, screen_table::urlOf(QStringLiteral("Main")));
    QObject* root = component.create();
    if (!root) {
        qCCritical(lcApp).noquote() << component.errorString();
        return false;
    }
    m_window = qobject_cast<QQuickWindow*>(root);
    if (!m_window) {
        delete root;
        return false;
    }
    QJSEngine::setObjectOwnership(root, QJSEngine::CppOwnership);
    root->setParent(this);
    WindowController::instance().setUp(m_window);
    m_mediaArt = std::make_unique<MediaArtCache>(imageCache);
    m_mediaControls = std::make_unique<SystemMediaControls>(
        AppConstants::MEDIA_CONTROLS_NAME, AppConstants::APP_TITLE, AppConstants::DESKTOP_ENTRY);
    m_mediaControls->setArtCache(m_mediaArt.get());
    connect(m_mediaControls.get(), &SystemMediaControls::raiseRequested, this, &MyApp::raiseWindow);
    return true;
}

void MyApp::raiseWindow() {
    if (!m_window)
        return;
    if (m_window->windowStates() & Qt::WindowMinimized)
        m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    m_window->raise();
    m_window->requestActivate();
}
