#include "window_controller.h"

#include <QCoreApplication>

#include <QGuiApplication>
#include <QQmlEngine>
#include <QScreen>
#include <QWindow>

// Created on first use and never deleted, so no order of destruction at exit has to be kept.
WindowController& WindowController::instance() {
    static WindowController* controller = new WindowController;
    return *controller;
}

// QML would otherwise take ownership of the object it gets here and could delete the instance C++
// still uses.
WindowController* WindowController::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void WindowController::setUp(QQuickWindow* window) {
    // A second call may bring another window or null; the former one must stop passing its closes
    // to the guard.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (!window)
        return;
    window->installEventFilter(this);
    connect(window, &QWindow::windowStateChanged, this, &WindowController::maximizedChanged,
            Qt::UniqueConnection);
    connect(window, &QWindow::windowStateChanged, this, &WindowController::fullScreenChanged,
            Qt::UniqueConnection);
    window->setFlags(window->flags() | Qt::Window | Qt::FramelessWindowHint);
    window->setMinimumSize(MINIMUM_SIZE);
    // The size and position set before maximising are what the window returns to when it is
    // restored.
    window->resize(MINIMUM_SIZE);
    if (QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // On a 1920x1080 area at the origin the centre is (959, 539), which puts the window at
        // (309, 139).
        window->setPosition(area.center() -
                            QPoint(MINIMUM_SIZE.width() / 2, MINIMUM_SIZE.height() / 2));
    }
    window->showMaximized();
}

// An empty function lifts the guard, and closes go through again.
void WindowController::setCloseGuard(std::function<void()> guard) {
    m_closeGuard = std::move(guard);
}

bool WindowController::isMaximized() const {
    return m_window && (m_window->windowStates() & Qt::WindowMaximized);
}

bool WindowController::isFullScreen() const {
    return m_window && (m_window->windowStates() & Qt::WindowFullScreen);
}

// Leaving full screen leads to the maximised state, whatever the window was before.
void WindowController::setFullScreen(bool on) {
    if (!m_window || on == isFullScreen())
        return;
    if (on)
        m_window->showFullScreen();
    else
        m_window->showMaximized();
}

QPoint WindowController::cornerPosition(const QRect& area, const QSize& size, int corner) {
    const int left = area.left();
    const int top = area.top();
    // Worked out from the width because QRect::right() is one pixel short of left + width. A
    // 350x220 window on a 1920x1040 area at the origin gets right 1570 and bottom 820.
    const int right = area.left() + area.width() - size.width();
    const int bottom = area.top() + area.height() - size.height();
    switch (corner) {
    case TopRight:
        return {right, top};
    case TopLeft:
        return {left, top};
    case BottomLeft:
        return {left, bottom};
    // Also catches numbers outside Corner, so an unknown stored value lands at the bottom right.
    default:
        return {right, bottom};
    }
}

void WindowController::setPictureInPicture(bool on, int corner) {
    // The flag and its signal follow the request even without a window. A repeated call with the
    // same value emits nothing but places the window again, so a new corner takes effect.
    if (m_pictureInPicture != on) {
        m_pictureInPicture = on;
        emit pictureInPictureChanged();
    }
    QWindow* window = m_window;
    if (!window)
        return;
    QScreen* primary = QGuiApplication::primaryScreen();
    const QRect area = primary ? primary->availableGeometry() : QRect(QPoint(), MINIMUM_SIZE);
    // A size change is ignored while the window is maximised or full screen.
    window->setWindowStates(Qt::WindowNoState);
    if (on) {
        // The minimum is lowered first: the old 1300 would exceed the new maximum width of 1200
        // and forbid the 350x220 size.
        window->setMinimumSize(PIP_MINIMUM_SIZE);
        window->setMaximumSize(PIP_MAXIMUM_SIZE);
        window->resize(PIP_SIZE);
        window->setFlags(window->flags() | Qt::WindowStaysOnTopHint);
        window->setPosition(cornerPosition(area, PIP_SIZE, corner));
        window->showNormal();
    } else {
        window->setMinimumSize(MINIMUM_SIZE);
        // Lifts the small window's 1200x800 limit, which would not admit the 1300 wide main
        // window.
        window->setMaximumSize(primary ? primary->size() : QSize((1 << 24) - 1, (1 << 24) - 1));
        window->resize(MINIMUM_SIZE);
        window->setFlags(window->flags() & ~Qt::WindowStaysOnTopHint);
        window->setPosition(area.center() -
                            QPoint(MINIMUM_SIZE.width() / 2, MINIMUM_SIZE.height() / 2));
        window->showMaximized();
    }
    window->raise();
}

void WindowController::resetSize() {
    QWindow* window = m_window;
    if (!window)
        return;
    // Stays on the screen the window is on, unlike setPictureInPicture, which uses the primary
    // one.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    window->setWindowStates(Qt::WindowNoState);
    window->resize(MINIMUM_SIZE);
    if (screen)
        window->setPosition(screen->availableGeometry().center() -
                            QPoint(MINIMUM_SIZE.width() / 2, MINIMUM_SIZE.height() / 2));
    window->showNormal();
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
    // close() sends a close event, so a guard is asked through eventFilter; without a window it is
    // called directly.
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

// The number is a sum of Qt::Edge bits, for example 4 + 8 = 12 for the bottom right corner.
void WindowController::startResize(int edges) {
    if (m_window)
        m_window->startSystemResize(Qt::Edges(edges));
}

bool WindowController::eventFilter(QObject* watched, QEvent* event) {
    // The window's events still arrive while it is being destroyed, when it is only a QWindow: the
    // QPointer's downcast would then be undefined, so ask the object itself what it is.
    if (event->type() == QEvent::Close && m_closeGuard) {
        auto* window = qobject_cast<QQuickWindow*>(watched);
        if (window && window == m_window) {
            event->ignore();
            m_closeGuard();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
