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

} // namespace test_support
