#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

#include <functional>

// Sizes, places and moves the frameless main window, and lets the program refuse a close.
class WindowController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool maximized READ isMaximized NOTIFY maximizedChanged)
public:
    static constexpr QSize MINIMUM_SIZE{1300, 800};

    static WindowController& instance();
    static WindowController* create(QQmlEngine*, QJSEngine*);

    // Minimum and initial size, centred on its screen, then maximised, then shown.
    void setUp(QQuickWindow* window);
    QQuickWindow* window() const { return m_window; }

    // While a guard is set, a close request is refused and the guard decides what happens.
    void setCloseGuard(std::function<void()> guard);

    bool isMaximized() const;

    // Ends the program with status 0 (the exit confirmation and the no-connection notice);
    // the event loop returns, so the stores are flushed on the way out.
    Q_INVOKABLE void exitApp();
    // Tests watch the exit instead of ending the process.
    void setExitHandler(std::function<void()> handler) { m_exitHandler = std::move(handler); }

    Q_INVOKABLE void minimize();
    Q_INVOKABLE void toggleMaximized();
    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void startMove();
    Q_INVOKABLE void startResize(int edges);

signals:
    void maximizedChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowController() = default;

    QPointer<QQuickWindow> m_window;
    std::function<void()> m_closeGuard;
    std::function<void()> m_exitHandler;
};
