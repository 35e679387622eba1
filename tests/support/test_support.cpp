#include "test_support.h"
#include "qml_warnings.h"

#include "platform/network_image_provider.h"
#include "platform/window_controller.h"
#include "repositories/storage_repository.h"
#include "shared/app_globals.h"
#include "shared/dialog_service.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTranslator>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <sys/stat.h>

// Links the static QML plugin into the test program. The macro has to stand outside every
// namespace, or its symbol would not be found.
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace test_support {

TempDataDir::TempDataDir()
    : m_previous(appGlobals().device.localDataPath) {
    appGlobals().device.localDataPath = m_dir.path();
}

TempDataDir::~TempDataDir() {
    appGlobals().device.localDataPath = m_previous;
}

std::unique_ptr<StorageRepository> TempDataDir::openStorage() const {
    auto storage = std::make_unique<StorageRepository>();
    // A failed open ends the test process, so callers need not check for null.
    if (!await(storage->initCoreStorage()))
        qFatal("core store did not open: %s", qPrintable(storage->lastError()));
    return storage;
}

void installEnglishCatalogue() {
    // Static because Qt keeps only a pointer to an installed translator. Once loaded, it is no
    // longer empty and further calls do nothing.
    static QTranslator english;
    if (english.isEmpty() && english.load(QStringLiteral(":/i18n/velmora_en.qm")))
        QCoreApplication::installTranslator(&english);
}

InterfaceLanguage::InterfaceLanguage(QQmlEngine& engine, const QString& code)
    : m_engine(engine) {
    // English needs no extra catalogue; m_texts stays null, which tells the destructor to leave
    // everything alone.
    if (code == QLatin1String("en"))
        return;
    m_texts = std::make_unique<QTranslator>();
    m_loaded = m_texts->load(QStringLiteral(":/i18n/velmora_") + code + QStringLiteral(".qm"));
    if (!m_loaded)
        return;
    QCoreApplication::installTranslator(m_texts.get());
    const QLocale locale(code);
    QLocale::setDefault(locale);
    m_rightToLeft = locale.textDirection() == Qt::RightToLeft;
    QGuiApplication::setLayoutDirection(locale.textDirection());
    // Comes last, so bindings that are evaluated again see the new texts, locale and direction
    // together.
    m_engine.retranslate();
}

// Goes back to English and left-to-right whatever was set before. The engine is held by reference
// and must outlive this object.
InterfaceLanguage::~InterfaceLanguage() {
    if (!m_texts || !m_loaded)
        return;
    QCoreApplication::removeTranslator(m_texts.get());
    QLocale::setDefault(QLocale(QLocale::English));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    m_engine.retranslate();
}

// Searches depth first, parents before their children. An invisible item is skipped with
// everything below it, and the root itself is not tested. A null root gives an empty list.
QList<QQuickItem*> findItems(QQuickItem* root, const QString& objectName) {
    QList<QQuickItem*> found;
    if (!root)
        return found;
    const auto children = root->childItems();
    for (QQuickItem* child : children) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == objectName)
            found << child;
        found += findItems(child, objectName);
    }
    return found;
}

QQuickItem* findItem(QQuickItem* root, const QString& objectName) {
    const auto all = findItems(root, objectName);
    return all.isEmpty() ? nullptr : all.first();
}

// The point is in the item's own coordinates. The item must already be in a window, and the scene
// position is rounded to whole pixels: (60.5, 40) becomes (61, 40).
void clickAt(QQuickItem* item, QPointF point) {
    const QPointF scene = item->mapToScene(point);
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, scene.toPoint());
}

void click(QQuickItem* item) {
    clickAt(item, QPointF(item->width() / 2, item->height() / 2));
}

void prepareEngine(QQmlEngine& engine) {
    failOnQmlWarnings();
    engine.addImportPath(QStringLiteral("qrc:/"));
}

// Returns the permission bits only, e.g. 0600 for a private file. A failed lookup gives 0, the
// same as a file without any permissions.
int modeOf(const QString& path) {
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return int(st.st_mode & 0777);
}

namespace {
std::unique_ptr<QQuickWindow> showWindow(QQmlEngine& engine, const QByteArray& qml,
                                         const QUrl& url) {
    QQmlComponent component(&engine);
    component.setData(qml, url);
    // A root object that is not a window gives null here, as does a QML error.
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    if (!window) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    // Waits until the window is really on screen, since clicks sent earlier could be lost.
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}
} // namespace

std::unique_ptr<QQuickWindow> showDialogHostWindow(QQmlEngine& engine) {
    return showWindow(engine,
                      "import QtQuick\nimport Velmora\n"
                      "Window { width: 1300; height: 800; visible: true; DialogHost {} }",
                      QUrl("qrc:/tests/DialogHostWindow.qml"));
}

std::unique_ptr<QQuickWindow> showMainFrameWindow(QQmlEngine& engine) {
    return showWindow(engine,
                      "import QtQuick\nimport Velmora\n"
                      "Window {\n"
                      "    width: 1300; height: 800; visible: true\n"
                      "    property alias rightToLeft: frame.rightToLeft\n"
                      "    MainFrame { id: frame; anchors.fill: parent; firstScreen: \"\" }\n"
                      "}\n",
                      QUrl("qrc:/tests/MainFrameWindow.qml"));
}

std::unique_ptr<QQuickWindow> showProgramWindow(QQmlEngine& engine, const QString& imageCache) {
    engine.addImageProvider(QStringLiteral("net"),
                            new NetworkImageProvider(imageCache, 50LL * 1024 * 1024));
    std::unique_ptr<QQuickWindow> window = showMainFrameWindow(engine);
    if (window)
        WindowController::instance().setUp(window.get());
    return window;
}

ToastLog::ToastLog() {
    // Toasts shown before (still on screen for their second) are not this log's.
    for (const Toast& toast : DialogService::instance().toasts())
        m_seen << toast.id;
    m_connection =
        QObject::connect(&DialogService::instance(), &DialogService::toastsChanged, [this] {
            for (const Toast& toast : DialogService::instance().toasts()) {
                if (m_seen.contains(toast.id))
                    continue;
                m_seen << toast.id;
                m_texts << toast.text;
            }
        });
}

ToastLog::~ToastLog() {
    // The lambda captures this, so the connection must not outlive the log.
    QObject::disconnect(m_connection);
}

void closeAllDialogs() {
    DialogService& dialogs = DialogService::instance();
    while (dialogs.openCount() > 0)
        dialogs.close(dialogs.dialogs().last().id);
}

// The change works on a copy that then replaces the whole session, so if it throws, the global
// session stays as it was.
void updateSession(const std::function<void(PlaylistSession&)>& change) {
    PlaylistSession session = appGlobals().session();
    change(session);
    appGlobals().replaceSession(std::move(session));
}

} // namespace test_support
