/*
 * Keeps the names of the shown screens and tells the window's StackView how to follow. Each change
 * updates the names first, then emits the signal with the page operation, then stackChanged for
 * property bindings, so handlers already read the new stack.
 */
#include "navigator.h"

#include "screen_table.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNavigation, "velmora.navigation")

Navigator& Navigator::instance() {
    // Never destroyed: QML may still hold it while the application object goes away.
    static Navigator* navigator = new Navigator;
    return *navigator;
}

Navigator* Navigator::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

QUrl Navigator::urlOf(const QString& screen) {
    return screen_table::urlOf(screen);
}

void Navigator::replaceAll(const QString& screen, const QVariantMap& properties) {
    qCInfo(lcNavigation).noquote() << "showing" << screen << "as the only screen";
    m_screens = {screen};
    emit replacedAll(urlOf(screen), properties);
    emit stackChanged();
}

void Navigator::push(const QString& screen, const QVariantMap& properties) {
    m_screens.append(screen);
    emit pushed(urlOf(screen), properties);
    emit stackChanged();
}

// With one screen or none nothing is emitted, so the window is not left blank.
void Navigator::pop() {
    if (m_screens.size() <= 1)
        return;
    m_screens.removeLast();
    emit popped();
    emit stackChanged();
}

// Emits no page operation, so an attached StackView keeps its pages.
void Navigator::reset() {
    m_screens.clear();
    emit stackChanged();
}
