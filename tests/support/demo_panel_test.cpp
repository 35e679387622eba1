/*
 * Brings up the end-to-end tests in two steps: startDemoPanel prepares the process, services and
 * session, then showWindow loads the main frame, which the item, key and click helpers need.
 * ShownAs then switches that one window between languages and sizes for the screenshot rows.
 */
#include "demo_panel_test.h"

#include <algorithm>
#include <clocale>

namespace test_support {

bool DemoPanelTest::startDemoPanel(const QString& servicesBinary) {
    // Qt Quick takes the graphics API only before the first window is made.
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

namespace {
// Whether `item` or a visible item below it lies under the scene point: the menu's entries
// widen beyond the menu itself while it narrows, each with an animation of its own.
bool covers(QQuickItem* item, QPointF scene) {
    // A hidden item hides its whole subtree, so its children need no look.
    if (!item->isVisible())
        return false;
    if (item->contains(item->mapFromScene(scene)))
        return true;
    const auto children = item->childItems();
    // Children are searched even when the parent misses the point, since they may reach outside
    // its bounds.
    return std::any_of(children.cbegin(), children.cend(),
                       [scene](QQuickItem* child) { return covers(child, scene); });
}
} // namespace

bool DemoPanelTest::clickPastMenu(QQuickItem* target) {
    // Moves the pointer to the middle of the window so that the menu starts to narrow.
    QTest::mouseMove(m_window.get(), QPoint(m_window->width() / 2, m_window->height() / 2));
    // Until the menu and its entries have narrowed and none of them covers the target.
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    // Without a menu the click goes ahead at once. The target's centre was taken before the wait,
    // so the target must stay put meanwhile.
    QQuickItem* menu = item(QStringLiteral("homeMenu"));
    if (menu && !QTest::qWaitFor([menu, centre] { return !covers(menu, centre); }, 5000))
        return false;
    click(target);
    return true;
}

void DemoPanelTest::addScreenshotRows() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    QTest::newRow("en 1300x800") << "en" << QSize(1300, 800);
    QTest::newRow("en 1920x1080") << "en" << QSize(1920, 1080);
    QTest::newRow("ar 1300x800") << "ar" << QSize(1300, 800);
    QTest::newRow("ar 1920x1080") << "ar" << QSize(1920, 1080);
}

// Reads the current data row, so it works only inside a test function whose table has both columns
// with these types.
DemoPanelTest::ShownAs::ShownAs(DemoPanelTest& test)
    : ShownAs(test, *static_cast<QString*>(QTest::qData("language", qMetaTypeId<QString>())),
              *static_cast<QSize*>(QTest::qData("size", qMetaTypeId<QSize>()))) {}

DemoPanelTest::ShownAs::ShownAs(DemoPanelTest& test, const QString& language, QSize size)
    : m_texts(test.m_engine, language)
    , m_size(size)
    , m_window(*test.m_window)
    , m_tag(QString("%1_%2x%3").arg(language).arg(size.width()).arg(size.height())) {
    m_window.setProperty("rightToLeft", m_texts.rightToLeft());
    m_window.resize(size);
    // A resize may take effect later, so the size is awaited for up to 5 seconds; a catalogue that
    // failed to load skips the wait.
    m_ready = m_texts.loaded() && QTest::qWaitFor([&] { return m_window.size() == size; }, 5000);
}

DemoPanelTest::ShownAs::~ShownAs() {
    // Only the mirroring is undone here; the window keeps its last size.
    m_window.setProperty("rightToLeft", false);
}

} // namespace test_support
