#include "demo_panel_test.h"

#include <clocale>

namespace test_support {

bool DemoPanelTest::startDemoPanel(const QString& servicesBinary) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    std::setlocale(LC_NUMERIC, "C");
    installEnglishCatalogue();
    if (!m_services.start(servicesBinary, m_dir.path()))
        return false;
    m_base = m_services.base();
    m_fx = std::make_unique<MpvAppFixture>();
    return m_services.signInToDemoPanel();
}

bool DemoPanelTest::showWindow() {
    prepareEngine(m_engine);
    m_window = showProgramWindow(m_engine, m_dir.filePath("imageCache"));
    return m_window != nullptr;
}

bool DemoPanelTest::clickPastMenu(QQuickItem* target) {
    QTest::mouseMove(m_window.get(), QPoint(m_window->width() / 2, m_window->height() / 2));
    // Until the menu has narrowed (it animates) and no longer covers the target.
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QQuickItem* menu = item(QStringLiteral("homeMenu"));
    if (menu && !QTest::qWaitFor(
                    [menu, centre] { return !menu->contains(menu->mapFromScene(centre)); }, 5000))
        return false;
    click(target);
    return true;
}

} // namespace test_support
