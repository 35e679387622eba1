#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include <functional>

// Sizes, places and moves the frameless main window, and lets the program refuse a close.
class WindowController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool maximized READ isMaximized NOTIFY maximizedChanged)
    Q_PROPERTY(bool fullScreen READ isFullScreen NOTIFY fullScreenChanged)
    Q_PROPERTY(bool pictureInPicture READ isPictureInPicture NOTIFY pictureInPictureChanged)
public:
    static constexpr QSize MINIMUM_SIZE{1300, 800};
    static constexpr QSize PIP_SIZE{350, 220};
    static constexpr QSize PIP_MINIMUM_SIZE{200, 150};
    static constexpr QSize PIP_MAXIMUM_SIZE{1200, 800};
    // Screen corners of the small window: the stored "pip-position" numbers.
    enum Corner { BottomRight = 0, TopRight = 1, TopLeft = 2, BottomLeft = 3 };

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

    // The window's own full-screen mode (the video's full-screen button).
    bool isFullScreen() const;
    Q_INVOKABLE void setFullScreen(bool on);

    // Picture-in-picture: a small always-on-top window at a corner of the primary screen,
    // or back to the maximised main window.
    bool isPictureInPicture() const { return m_pictureInPicture; }
    void setPictureInPicture(bool on, int corner);
    // Back to the initial size, centred (after the narrowed 4:3 picture).
    void resetSize();
    // Where the small window goes on a screen area of that size.
    static QPoint cornerPosition(const QRect& area, const QSize& size, int corner);

    Q_INVOKABLE void minimize();
    Q_INVOKABLE void toggleMaximized();
    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void startMove();
    Q_INVOKABLE void startResize(int edges);

signals:
    void maximizedChanged();
    void fullScreenChanged();
    void pictureInPictureChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowController() = default;

    QPointer<QQuickWindow> m_window;
    std::function<void()> m_closeGuard;
    std::function<void()> m_exitHandler;
    bool m_pictureInPicture = false;
};
