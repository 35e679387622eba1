#include "my_app.h"

#include "shared/screen_table.h"

#include "language_choice.h"
#include "platform/network_image_provider.h"
#include "platform/system_language.h"
#include "platform/system_media_controls.h"
#include "platform/window_controller.h"
#include "repositories/storage_repository.h"
#include "service_graph.h"
#include "shared/app_globals.h"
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

MyApp::MyApp(ServiceGraph& graph, QQmlEngine& engine, SystemLocale systemLocale, QObject* parent)
    : QObject(parent)
    , m_graph(graph)
    , m_engine(engine) {
    g_current = this;
    StorageRepository& storage = m_graph.storage();
    const QString stored = storage.get(store_keys::LANGUAGE_CODE);
    if (!stored.isEmpty()) {
        m_creationCode = stored;
    } else {
        m_creationCode = language_choice::chooseAtCreation(
            QString(), systemLocale ? systemLocale() : systemLocaleName());
        storage.set(store_keys::LANGUAGE_CODE, m_creationCode);
    }
    connect(m_graph.localizationBloc(), &BlocBase::stateChanged, this, &MyApp::applyLanguage);
    applyLanguage();
    // Made before the first load, which it follows to read the playlist's guide.
    m_graph.guideFlow();
    // Made before the first load too: a reminder due while the program was closed shows then.
    m_graph.reminders();
}

MyApp::~MyApp() {
    for (auto& translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    if (g_current == this)
        g_current = nullptr;
}

MyApp* MyApp::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine could take ownership of the singleton and delete an object that
    // C++ owns.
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
    return m_graph.localizationBloc();
}

ReminderService* MyApp::reminders() {
    return m_graph.reminders();
}

GuideFlow* MyApp::guideFlow() {
    return m_graph.guideFlow();
}

ContentBloc* MyApp::contentBloc() {
    return &m_graph.contentBloc();
}

EpisodsBloc* MyApp::episodsBloc() {
    return &m_graph.episodsBloc();
}

PlayListBloc* MyApp::playListBloc() {
    return &m_graph.playListBloc();
}

void MyApp::applyLanguage() {
    QString code = m_graph.localizationBloc()->state().selectedCode;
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
    // The bundled files are registered first, so that the family can be found by this name even
    // where the system lacks it.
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
    connect(&m_graph.offerMediaControls(imageCache), &SystemMediaControls::raiseRequested, this,
            &MyApp::raiseWindow);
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
