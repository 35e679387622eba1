#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class StorageRepository;
struct PlaylistSession;
class QQuickItem;
class QQuickWindow;
class QQmlEngine;
class QTranslator;

namespace test_support {

// Runs a task to completion on a nested event loop (QCoro 0.8 has no test macros).
template <class T> T await(QCoro::Task<T>&& task) {
    return QCoro::waitFor(std::move(task));
}

// A temporary local data folder, made the program's data folder while it lives.
class TempDataDir {
public:
    TempDataDir();
    ~TempDataDir();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // A storage service with its core store open in this folder.
    std::unique_ptr<StorageRepository> openStorage() const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Loads the English interface texts, as the application root does before any screen.
void installEnglishCatalogue();

// Another interface language while it lives, switched as the application root switches it
// (its catalogue over English, the default locale, the layout direction, the engine's texts
// re-read); English again when it goes. "en" changes nothing.
class InterfaceLanguage {
public:
    InterfaceLanguage(QQmlEngine& engine, const QString& code);
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;
    // False when the language's catalogue could not be loaded.
    bool loaded() const { return m_loaded; }
    bool rightToLeft() const { return m_rightToLeft; }

private:
    QQmlEngine& m_engine;
    std::unique_ptr<QTranslator> m_texts;
    bool m_loaded = true;
    bool m_rightToLeft = false;
};

// The first visible item below `root` with that object name (depth first), or null.
QQuickItem* findItem(QQuickItem* root, const QString& objectName);
// All visible items below `root` with that object name.
QList<QQuickItem*> findItems(QQuickItem* root, const QString& objectName);
// A left click at the centre of the item (or at a point in its coordinates).
void click(QQuickItem* item);
void clickAt(QQuickItem* item, QPointF point);

// An engine that finds the program's QML module.
void prepareEngine(QQmlEngine& engine);

// A shown 1300 x 800 window holding only the dialog host; null (with a warning) on failure.
std::unique_ptr<QQuickWindow> showDialogHostWindow(QQmlEngine& engine);
// A shown 1300 x 800 window holding the main frame with an empty page stack (the navigator
// fills it) and a `rightToLeft` property; null (with a warning) on failure.
std::unique_ptr<QQuickWindow> showMainFrameWindow(QQmlEngine& engine);
// The main frame's window as the program shows it: the program's picture provider (its disk
// cache in `imageCache`) added to `engine` first, and the window controller set up on it.
std::unique_ptr<QQuickWindow> showProgramWindow(QQmlEngine& engine, const QString& imageCache);
// The texts of the toasts shown while it lives, in order (a toast stays one second, so tests
// read them here rather than on the screen).
class ToastLog {
public:
    ToastLog();
    ~ToastLog();
    ToastLog(const ToastLog&) = delete;
    ToastLog& operator=(const ToastLog&) = delete;
    QStringList texts() const { return m_texts; }
    bool contains(const QString& text) const { return m_texts.contains(text); }
    QString first() const { return m_texts.value(0); }
    void clear() { m_texts.clear(); }

private:
    QStringList m_texts;
    QList<int> m_seen; // toasts already there or already read
    QMetaObject::Connection m_connection;
};

// Closes every dialog the dialog service holds open, newest first.
void closeAllDialogs();

// Replaces the selected playlist's session with a changed copy of it.
void updateSession(const std::function<void(PlaylistSession&)>& change);

// Unix permission bits of a file or folder (0 when it does not exist).
int modeOf(const QString& path);

} // namespace test_support
