#pragma once

#include "shared/navigator.h"
#include "support/dev_services_process.h"
#include "support/mpv_app_fixture.h"
#include "support/test_support.h"

#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace test_support {

// The base of the end-to-end tests that drive the main frame against the development
// services' demo panel with the real mpv: the services, the program's services signed in to
// the demo account, the engine and the main frame's window, and helpers to find items and press
// keys there.
class DemoPanelTest : public QObject {
protected:
    // From initTestCase: the OpenGL scene graph, the C numeric locale for mpv, the English
    // catalogue, the services started from `servicesBinary` and the session signed in to their
    // demo account. False (with a warning) when the services did not start.
    bool startDemoPanel(const QString& servicesBinary);
    // Then the main frame's window, as the program shows it.
    bool showWindow();

    QQuickItem* root() const { return m_window->contentItem(); }
    QQuickItem* item(const QString& name) const { return findItem(root(), name); }
    QQuickItem* itemIn(const QString& screen, const QString& name) const {
        QQuickItem* s = item(screen);
        return s ? findItem(s, name) : nullptr;
    }
    void key(Qt::Key k) { QTest::keyClick(m_window.get(), k); }
    // Clicks `target` with the pointer brought in from outside the home menu, as a person
    // reaching a category would: while the pointer rests on the menu it widens over the
    // category column and takes the click. False when the menu stayed over the target.
    bool clickPastMenu(QQuickItem* target);

    // Every screen is looked at in English and in Arabic at both window sizes: the rows
    // ("language", "size") of a screenshots test's data table, which ShownAs reads.
    static void addScreenshotRows();
    // The window in the current row's language (mirrored for a right-to-left one) and at its
    // size while it lives; back to left-to-right when it goes.
    class ShownAs {
    public:
        explicit ShownAs(DemoPanelTest& test);
        ~ShownAs();
        ShownAs(const ShownAs&) = delete;
        ShownAs& operator=(const ShownAs&) = delete;
        // The catalogue loaded and the window at its size.
        bool ready() const { return m_ready; }
        bool rightToLeft() const { return m_texts.rightToLeft(); }
        QSize size() const { return m_size; }
        // "ar_1300x800": for the screenshots' names.
        QString tag() const { return m_tag; }

    private:
        ShownAs(DemoPanelTest& test, const QString& language, QSize size);

        InterfaceLanguage m_texts;
        QSize m_size;
        QQuickWindow& m_window;
        QString m_tag;
        bool m_ready = false;
    };

    QTemporaryDir m_dir;
    DevServicesProcess m_services;
    QString m_base;
    std::unique_ptr<MpvAppFixture> m_fx;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    Navigator& m_navigator = Navigator::instance();
};

} // namespace test_support
