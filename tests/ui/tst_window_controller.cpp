#include "platform/window_controller.h"
#include "support/test_support.h"

#include <QQuickWindow>
#include <QtTest>

// The main window's set-up and its refusable close request.
class TestWindowController : public QObject {
    Q_OBJECT

private slots:
    void setUpSizesAndShowsTheWindow() {
        QQuickWindow window;
        WindowController::instance().setUp(&window);
        QVERIFY(window.isVisible());
        QCOMPARE(window.minimumSize(), QSize(1300, 800));
        QVERIFY(window.flags() & Qt::FramelessWindowHint);
        QVERIFY(window.windowStates() & Qt::WindowMaximized);
        WindowController::instance().toggleMaximized();
        QVERIFY(!(window.windowStates() & Qt::WindowMaximized));
        WindowController::instance().setUp(nullptr);
    }

    void aGuardRefusesTheCloseRequest() {
        QQuickWindow window;
        auto& controller = WindowController::instance();
        controller.setUp(&window);
        int asked = 0;
        controller.setCloseGuard([&] { ++asked; });
        controller.requestClose();
        QCOMPARE(asked, 1);
        QVERIFY(window.isVisible());

        // With an empty guard the same request goes through, and the count stays at 1.
        controller.setCloseGuard({});
        controller.requestClose();
        QCOMPARE(asked, 1);
        QVERIFY(!window.isVisible());
        controller.setUp(nullptr);
    }

    // Leaving the program destroys the window while the controller still watches it and a
    // guard is set: its last events (hidden, surface gone) pass the filter half-destroyed.
    void theWindowGoesWhileWatched() {
        auto& controller = WindowController::instance();
        auto* window = new QQuickWindow;
        controller.setUp(window);
        int asked = 0;
        controller.setCloseGuard([&] { ++asked; });
        QVERIFY(QTest::qWaitForWindowExposed(window));
        delete window;
        QCOMPARE(controller.window(), nullptr);
        QCOMPARE(asked, 0);

        // The next window is guarded as the first was.
        QQuickWindow next;
        controller.setUp(&next);
        controller.requestClose();
        QCOMPARE(asked, 1);
        QVERIFY(next.isVisible());
        controller.setCloseGuard({});
        controller.setUp(nullptr);
    }
};

QTEST_MAIN(TestWindowController)
#include "tst_window_controller.moc"
