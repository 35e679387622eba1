#include "platform/window_controller.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/app_fixture.h"
#include "support/fake_peers.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using test_support::click;
using test_support::findItem;
using test_support::XtreamPanel;

namespace {

// Live categories with an adult one; every category holds an archive channel, so the
// catch-up page lists them all.
const QByteArray kLiveCategories =
    R"([{"category_id":"10","category_name":"News","parent_id":0},)"
    R"({"category_id":"11","category_name":"Sports","parent_id":0},)"
    R"({"category_id":"12","category_name":"Music","parent_id":0},)"
    R"({"category_id":"13","category_name":"XXX Live","parent_id":0}])";

QByteArray stream(int id, const char* name, const char* category, bool archive) {
    return QStringLiteral(R"({"num":%1,"stream_id":%1,"name":"%2","category_id":"%3",)"
                          R"("stream_icon":"","epg_channel_id":"c%1","tv_archive":%4})")
        .arg(id)
        .arg(QString::fromLatin1(name), QString::fromLatin1(category))
        .arg(archive ? 1 : 0)
        .toUtf8();
}

const QByteArray kLiveStreams =
    "[" + stream(1, "BBC", "10", true) + "," + stream(2, "Sky", "10", false) + "," +
    stream(3, "Goal", "11", true) + "," + stream(4, "Hits", "12", true) + "," +
    stream(5, "Night", "13", true) + "]";

} // namespace

// The category column the channels, catch-up and movies pages share, in the real main frame:
// Down and Enter choose an entry, a click on an adult one asks for the PIN, and a long press
// and a drag move an entry where entries move, all sent to the window.
class TestCategoryColumns : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_fx;
    std::unique_ptr<XtreamPanel> m_panel;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;

    QQuickItem* root() const { return m_window->contentItem(); }
    QQuickItem* item(const QString& name) const { return findItem(root(), name); }
    void key(Qt::Key k) { QTest::keyClick(m_window.get(), k); }
    void type(const char* text) {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(m_window.get(), *c);
    }
    QPoint centreOf(QQuickItem* it) const {
        return it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint();
    }
    bool settled() {
        return QTest::qWaitFor([this] {
            QQuickItem* pages = item("pages");
            return pages && !pages->property("busy").toBool();
        });
    }
    QStringList entryTitles(QQuickItem* column) const {
        QStringList titles;
        for (int i = 0; i < column->property("count").toInt(); ++i)
            if (QQuickItem* entry = findItem(column, QString("category%1").arg(i)))
                titles << entry->property("title").toString();
        return titles;
    }

private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        test_support::installEnglishCatalogue();
        m_fx = std::make_unique<test_support::AppFixture>();
        m_panel = std::make_unique<XtreamPanel>();
        m_panel->setList("get_live_categories", kLiveCategories);
        m_panel->setList("get_live_streams", kLiveStreams);
        QVERIFY(m_fx->loadPanel(m_panel->loginUrl()));
        m_fx->opener = [](ContentsType, const std::shared_ptr<ContentModel>&) {};

        test_support::prepareEngine(m_engine);
        m_window = test_support::showProgramWindow(m_engine, m_fx->dir.filePath("images"));
        QVERIFY(m_window);
        WindowController::instance().setExitHandler([] {});
    }
    void cleanupTestCase() {
        WindowController::instance().setExitHandler({});
        WindowController::instance().setCloseGuard({});
        Navigator::instance().reset();
        m_window.reset();
        WindowController::instance().setUp(nullptr);
        m_fx->waitForLoads();
        m_fx.reset();
    }
    void init() {
        m_fx->storage->saveCoreData("lock-code", "2468");
        Navigator::instance().replaceAll("HomeScreen");
        QTRY_VERIFY(item("homeScreen"));
        QVERIFY(settled());
    }
    void cleanup() {
        test_support::closeAllDialogs();
        QTRY_VERIFY(!item("frameDialog"));
    }

    // Each page's column: the entry the page opens on, Down and Enter choose the next one, a
    // click on the adult entry chooses it only after the PIN, and the last entry dragged onto
    // the first movable one takes its place, is stored and chosen (the catch-up column moves
    // nothing). Each page is saved while an entry is held (build/tests/category_column_*.png).
    void columnByKeysAndClicks_data() {
        QTest::addColumn<int>("entry"); // of the home menu
        QTest::addColumn<QString>("columnName");
        QTest::addColumn<int>("first"); // the entry chosen on opening
        QTest::addColumn<QString>("adultTitle");
        QTest::addColumn<QString>("orderKey"); // empty: nothing moves
        QTest::newRow("live tv") << 1 << "categoryList" << 1 << "XXX Live"
                                 << "category-order-channel";
        QTest::newRow("catch-up") << 2 << "replyCategoryList" << 0 << "XXX Live"
                                  << "";
        QTest::newRow("movies") << 4 << "categoryList" << 1 << "XXX Adults"
                                << "category-order-movie";
    }
    void columnByKeysAndClicks() {
        QFETCH(int, entry);
        QFETCH(QString, columnName);
        QFETCH(int, first);
        QFETCH(QString, adultTitle);
        QFETCH(QString, orderKey);
        m_fx->storage->saveStringData("category-order-channel", "");
        m_fx->storage->saveStringData("category-order-movie", "");
        click(item(QString("menuEntry%1").arg(entry)));
        QTRY_VERIFY(item(columnName) && item(columnName)->property("count").toInt() > 3);
        QQuickItem* column = item(columnName);
        QTRY_VERIFY(column->hasActiveFocus());
        QVERIFY(settled());
        QCOMPARE(column->property("selectedIndex").toInt(), first);

        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTRY_COMPARE(column->property("selectedIndex").toInt(), first + 1);

        const QStringList before = entryTitles(column);
        const int adult = int(before.indexOf(adultTitle));
        QVERIFY2(adult >= 0, qPrintable(before.join(",")));
        click(findItem(column, QString("category%1").arg(adult)));
        QTRY_VERIFY(item("pinField"));
        QTRY_VERIFY(item("pinField")->hasActiveFocus());
        QCOMPARE(column->property("selectedIndex").toInt(), first + 1);
        type("2468");
        key(Qt::Key_Return);
        QTRY_COMPARE(column->property("selectedIndex").toInt(), adult);
        QTRY_VERIFY(!item("pinField"));

        // A long press on the last entry, then a drag onto the entry at position 3.
        const int from = int(before.size()) - 1;
        const int to = 3;
        QQuickItem* held = findItem(column, QString("category%1").arg(from));
        QQuickItem* target = findItem(column, QString("category%1").arg(to));
        QVERIFY(held && target);
        auto* ghost = column->findChild<QQuickItem*>("dragImage");
        QVERIFY(ghost);
        const QPoint start = centreOf(held);
        const QPoint end = centreOf(target);
        QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, start);
        if (orderKey.isEmpty()) {
            // Past the long press: nothing is picked up.
            QTest::qWait(800);
            QVERIFY(!ghost->isVisible());
        } else {
            QTRY_VERIFY(ghost->isVisible());
            QCOMPARE(held->opacity(), 0.0);
        }
        for (int step = 1; step <= 5; ++step)
            QTest::mouseMove(m_window.get(), start + (end - start) * step / 5);
        const QString page = columnName == "replyCategoryList" ? "catch_up"
                             : entry == 1                      ? "live"
                                                               : "movies";
        QVERIFY(m_window->grabWindow().save(
            QDir::current().filePath(QString("category_column_%1.png").arg(page))));
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, end);
        QTRY_VERIFY(!ghost->isVisible());

        if (orderKey.isEmpty()) {
            QCOMPARE(entryTitles(column), before);
            QCOMPARE(m_fx->storage->getStringData("category-order-channel"), QString());
            QCOMPARE(column->property("selectedIndex").toInt(), adult);
            return;
        }
        QStringList moved = before;
        moved.move(from, to);
        QTRY_COMPARE(entryTitles(column), moved);
        QCOMPARE(column->property("selectedIndex").toInt(), to);
        QCOMPARE(m_fx->storage->getListData(orderKey).size(), before.size());
        QCOMPARE(findItem(column, QString("category%1").arg(from))->opacity(), 1.0);
    }
};

QTEST_MAIN(TestCategoryColumns)
#include "tst_category_columns.moc"
