#include "window_controller.h"

#include <QCoreApplication>

#include <QGuiApplication>
#include <QQmlEngine>
#include <QScreen>

WindowController& WindowController::instance() {
    static WindowController* controller = new WindowController;
    return *controller;
}

WindowController* WindowController::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void WindowController::setUp(QQuickWindow* window) {
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (!window)
        return;
    window->installEventFilter(this);
    connect(window, &QWindow::windowStateChanged, this, &WindowController::maximizedChanged,
            Qt::UniqueConnection);
    window->setFlags(window->flags() | Qt::Window | Qt::FramelessWindowHint);
    window->setMinimumSize(MINIMUM_SIZE);
    window->resize(MINIMUM_SIZE);
    if (QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->setPosition(area.center() -
                            QPoint(MINIMUM_SIZE.width() / 2, MINIMUM_SIZE.height() / 2));
    }
    window->showMaximized();
}

void WindowController::setCloseGuard(std::function<void()> guard) {
    m_closeGuard = std::move(guard);
}

bool WindowController::isMaximized() const {
    return m_window && (m_window->windowStates() & Qt::WindowMaximized);
}

void WindowController::minimize() {
    if (m_window)
        m_window->showMinimized();
}

void WindowController::toggleMaximized() {
    if (!m_window)
        return;
    if (isMaximized())
        m_window->showNormal();
    else
        m_window->showMaximized();
}

void WindowController::requestClose() {
    if (m_window)
        m_window->close();
    else if (m_closeGuard)
        m_closeGuard();
}

void WindowController::exitApp() {
    if (m_exitHandler)
        m_exitHandler();
    else
        QCoreApplication::exit(0);
}

void WindowController::startMove() {
    if (m_window)
        m_window->startSystemMove();
}

void WindowController::startResize(int edges) {
    if (m_window)
        m_window->startSystemResize(Qt::Edges(edges));
}

bool WindowController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Close && m_closeGuard) {
        event->ignore();
        m_closeGuard();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
