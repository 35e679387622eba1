#include "platform/network_image_provider.h"
#include "platform/window_controller.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/app_fixture.h"
#include "support/fake_peers.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTranslator>
#include <QtTest>

using test_support::click;
using test_support::findItem;
using test_support::XtreamPanel;

// The movies and series browser in the real main frame, with the home menu, the dialog host
// and the page stack, driven by key presses and clicks sent to the window.
class TestContentScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_fx;
    std::unique_ptr<XtreamPanel> m_panel;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QStringList m_opened;

    QQuickItem* root() const { return m_window->contentItem(); }
    QQuickItem* item(const QString& name) const { return findItem(root(), name); }
    void key(Qt::Key k) { QTest::keyClick(m_window.get(), k); }
    void type(const char* text) {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(m_window.get(), *c);
    }
    static QRectF sceneRect(QQuickItem* it) {
        return it->mapRectToScene(QRectF(0, 0, it->width(), it->height()));
    }
    QString focused() const {
        QQuickItem* at = m_window->activeFocusItem();
        return at ? at->objectName() : QString();
    }
    // Whether the keyboard is in the named item or one of its children (a list's current
    // entry takes it).
    bool keyboardIn(const char* name) const {
        QQuickItem* it = item(name);
        return it && it->hasActiveFocus();
    }
    QObject* browserModel() const {
        QQuickItem* page = item("contentScreen");
        return page ? page->property("model").value<QObject*>() : nullptr;
    }
    int selectedCategory() const {
        return browserModel()->property("selectedCategoryIndex").toInt();
    }
    int tileCount() const {
        auto* grid = item("contentGrid");
        return grid ? grid->property("count").toInt() : -1;
    }

    // The page stack's transitions block the pointer while they run.
    bool settled() {
        return QTest::qWaitFor([this] {
            QQuickItem* pages = item("pages");
            return pages && !pages->property("busy").toBool();
        });
    }

    bool openEntry(int index) {
        if (!settled())
            return false;
        click(item(QString("menuEntry%1").arg(index)));
        return QTest::qWaitFor([this] { return item("contentGrid") && tileCount() > 0; }, 5000);
    }

private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        test_support::installEnglishCatalogue();
        m_fx = std::make_unique<test_support::AppFixture>();
        m_panel = std::make_unique<XtreamPanel>();
        QVERIFY(m_fx->loadPanel(m_panel->loginUrl()));
        // The detail screen stands for whatever the composition opens: a page on the stack.
        m_fx->opener = [this](ContentsType kind, const std::shared_ptr<ContentModel>& record) {
            m_opened << contents_type::name(kind) + ":" + record->id;
            Navigator::instance().push("SearchScreen");
        };

        test_support::prepareEngine(m_engine);
        m_engine.addImageProvider(
            "net", new NetworkImageProvider(m_fx->dir.path() + "/images", 8 * 1024 * 1024));
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport Velmora\n"
                          "Window {\n"
                          "    width: 1300; height: 800; visible: true; color: \"#281d17\"\n"
                          "    property alias rightToLeft: frame.rightToLeft\n"
                          "    MainFrame { id: frame; anchors.fill: parent; firstScreen: \"\" }\n"
                          "}\n",
                          QUrl("qrc:/tests/BrowserWindow.qml"));
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        WindowController::instance().setUp(m_window.get());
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
        m_opened.clear();
        m_window->resize(1300, 800);
        Navigator::instance().replaceAll("HomeScreen");
        QTRY_VERIFY(item("homeScreen"));
        QVERIFY(settled());
    }
    void cleanup() {
        test_support::closeAllDialogs();
        QTRY_VERIFY(!item("frameDialog"));
    }

    // Home, Movies, a category chosen with the arrows and Enter, a tile opened with Enter and
    // with a click: each opens once, and nothing more opens while the opened page is open.
    void browseAndOpen() {
        QVERIFY(openEntry(4));
        QCOMPARE(item("contentTitle")->property("text").toString(), QString("Movies"));
        QTRY_VERIFY(keyboardIn("categoryList"));
        QCOMPARE(selectedCategory(), 1); // all
        QCOMPARE(tileCount(), 10);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return); // "Movies A"
        QTRY_COMPARE(selectedCategory(), 3);
        QTRY_COMPARE(tileCount(), 4);
        key(Qt::Key_Right);
        QTRY_VERIFY(keyboardIn("contentGrid"));
        key(Qt::Key_Right);
        QTRY_COMPARE(browserModel()->property("selectedContentIndex").toInt(), 1);
        // Newest first: The Matrix, Amélie, Fight Club, Old & Forgotten.
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(m_opened, QStringList{"movie:102"});

        Navigator::instance().pop();
        QVERIFY(settled());
        QQuickItem* tile = item("tile0");
        QVERIFY(tile);
        click(tile);
        click(tile);
        QCOMPARE(m_opened, (QStringList{"movie:102", "movie:103"}));
        Navigator::instance().pop();
        QVERIFY(settled());

        // Escape goes back to the column, then out of the page.
        QTRY_VERIFY(keyboardIn("contentGrid"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(keyboardIn("categoryList"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("contentScreen"));
        QCOMPARE(DialogService::instance().openCount(), 0);
    }

    // A hovered category row keeps its count readable: the hover gradient has faded out
    // where the count stands.
    void hoveredCategoryShowsItsCount() {
        QVERIFY(openEntry(4));
        QQuickItem* row = item("category2");
        QVERIFY(row);
        QTest::mouseMove(m_window.get(), row->mapToScene(QPointF(40, row->height() / 2)).toPoint());
        QTRY_VERIFY(row->property("hovered").toBool());
        QTest::qWait(100);
        const QImage shot = m_window->grabWindow();
        shot.save(QDir::current().filePath("content_screen_hovered_category.png"));
        QQuickItem* count = findItem(row, "categoryCount");
        QVERIFY(count);
        const QRect r = count->mapRectToScene(count->boundingRect()).toRect();
        int brightest = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                brightest = qMax(brightest, qGray(shot.pixel(x, y)));
        QVERIFY2(brightest > 180, qPrintable(QString::number(brightest)));
    }

    // The adult category asks for the PIN: a wrong one keeps it closed, the right one opens it.
    void adultCategoryAsksForThePin() {
        m_fx->storage->saveCoreData("lock-code", "2468");
        QVERIFY(openEntry(4));
        const int adult = 6; // "XXX Adults"
        click(item(QString("category%1").arg(adult)));
        QTRY_VERIFY(item("pinField"));
        QTRY_COMPARE(focused(), QString("pinField"));
        type("1111");
        key(Qt::Key_Return);
        QTRY_VERIFY(!item("wrongPinLine")->property("text").toString().isEmpty());
        QCOMPARE(selectedCategory(), 1);
        click(item("pinCancelButton"));
        QTRY_VERIFY(!item("pinField"));
        QCOMPARE(selectedCategory(), 1);

        click(item(QString("category%1").arg(adult)));
        QTRY_COMPARE(focused(), QString("pinField"));
        type("2468");
        key(Qt::Key_Return);
        QTRY_COMPARE(selectedCategory(), adult);
        QTRY_COMPARE(tileCount(), 1);
    }

    // A film of the adult category reached through "All" or a search asks for the PIN
    // although its own title is harmless: a wrong PIN opens nothing, Cancel leaves the user on
    // the page, the right one opens it.
    void adultCategorysFilmAsksFromAllAndSearch() {
        m_fx->storage->saveCoreData("lock-code", "2468");
        QVERIFY(openEntry(4));
        QCOMPARE(selectedCategory(), 1); // all
        const auto tileTitled = [this](const QString& title) -> QQuickItem* {
            for (int i = 0; i < tileCount(); ++i) {
                QQuickItem* tile = item(QString("tile%1").arg(i));
                if (tile && tile->property("title").toString() == title)
                    return tile;
            }
            return nullptr;
        };
        QQuickItem* tile = tileTitled("Late Night Special");
        QVERIFY(tile);
        click(tile);
        QTRY_COMPARE(focused(), QString("pinField"));
        QVERIFY(m_opened.isEmpty());
        QVERIFY(m_window->grabWindow().save(QDir::current().filePath("content_screen_pin.png")));
        type("1111");
        key(Qt::Key_Return);
        QTRY_VERIFY(!item("wrongPinLine")->property("text").toString().isEmpty());
        QVERIFY(m_opened.isEmpty());
        QTRY_COMPARE(focused(), QString("pinField"));
        type("2468");
        key(Qt::Key_Return);
        QTRY_COMPARE(m_opened, QStringList{"movie:109"});
        QTRY_VERIFY(!item("pinField"));
        Navigator::instance().pop();
        QVERIFY(settled());

        click(item("searchField"));
        QTRY_COMPARE(focused(), QString("searchField"));
        type("late");
        QTRY_COMPARE(tileCount(), 1);
        QTRY_VERIFY((tile = tileTitled("Late Night Special")) != nullptr);
        click(tile);
        QTRY_COMPARE(focused(), QString("pinField"));
        click(item("pinCancelButton"));
        QTRY_VERIFY(!item("pinField"));
        QCOMPARE(m_opened, QStringList{"movie:109"});
        QVERIFY(item("contentScreen"));
    }

    // Typing in the search field narrows the grid at each key; the sort button reorders it.
    void searchAndSortByKeys() {
        QVERIFY(openEntry(4));
        click(item("searchField"));
        QTRY_COMPARE(focused(), QString("searchField"));
        type("the");
        // "The Matrix" in its own category "Movies A", the page staying on position 1.
        QTRY_COMPARE(m_fx->content->state().secondSearchTitle, QString("the"));
        QCOMPARE(tileCount(), 1);
        click(item("orderButton"));
        QTRY_VERIFY(item("orderOption3"));
        click(item("orderOption3"));
        QTRY_COMPARE(browserModel()->property("sortOrder").toInt(), 3);
        QCOMPARE(item("orderLabel")->property("text").toString(), QString("Order by A-Z"));
    }

    // Tab steps through the page's five focus positions, from 4 back to 0, and Enter on
    // position 0 leaves the page; elsewhere Enter keeps its own meaning. Series start on the
    // grid, and a click moves the position along.
    void tabStepsThroughTheFocusPositions() {
        QVERIFY(openEntry(4));
        const auto position = [this] {
            return item("contentsScreen")->property("focusPosition").toInt();
        };
        QTRY_VERIFY(keyboardIn("categoryList"));
        QCOMPARE(position(), 2);
        const QList<std::pair<int, const char*>> steps = {{3, "contentGrid"},  {4, "orderButton"},
                                                          {0, "contentTitle"}, {1, "contentSearch"},
                                                          {2, "categoryList"}, {3, "contentGrid"}};
        for (const auto& [expected, part] : steps) {
            key(Qt::Key_Tab);
            QCOMPARE(position(), expected);
            QVERIFY2(keyboardIn(part), part);
        }
        // The first tile is the adult category's film, which would ask for the PIN first.
        key(Qt::Key_Right);
        QTRY_COMPARE(browserModel()->property("selectedContentIndex").toInt(), 1);
        QCOMPARE(position(), 3);
        key(Qt::Key_Return);
        QTRY_COMPARE(m_opened, QStringList{"movie:108"});
        Navigator::instance().pop();
        QVERIFY(settled());

        click(item("searchField"));
        QTRY_COMPARE(position(), 1);
        QTest::keyClick(m_window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(position(), 0);
        QVERIFY(keyboardIn("contentTitle"));
        QVERIFY(item("contentTitle")->property("text").toString().endsWith("Movies"));
        key(Qt::Key_Return);
        QTRY_VERIFY(!item("contentScreen"));

        QVERIFY(openEntry(5));
        QTRY_VERIFY(keyboardIn("contentGrid"));
        QCOMPARE(position(), 3);
    }

    // Down through a grid taller than its view: the grid scrolls so that the tile with the
    // keyboard is whole on screen, Up brings the first row back, and Enter opens the tile the
    // user sees.
    void gridFollowsTheKeyboard() {
        m_window->resize(1300, 500); // one whole row of posters
        QTRY_COMPARE(m_window->height(), 500);
        QVERIFY(openEntry(4));
        QTRY_VERIFY(keyboardIn("categoryList"));
        key(Qt::Key_Right);
        QTRY_VERIFY(keyboardIn("contentGrid"));
        QQuickItem* grid = item("contentGrid");
        const QRectF view = sceneRect(grid);
        const auto wholeInView = [&](int index) {
            QQuickItem* tile = item(QString("tile%1").arg(index));
            return tile && view.adjusted(-1, -1, 1, 1).contains(sceneRect(tile));
        };
        QVERIFY(wholeInView(0));
        QVERIFY(!wholeInView(5));
        key(Qt::Key_Down);
        QTRY_COMPARE(browserModel()->property("selectedContentIndex").toInt(), 5);
        QTRY_VERIFY(wholeInView(5));
        m_window->grabWindow().save(QDir::current().filePath("content_screen_grid_follows.png"));
        key(Qt::Key_Up);
        QTRY_COMPARE(browserModel()->property("selectedContentIndex").toInt(), 0);
        QTRY_VERIFY(wholeInView(0));
        key(Qt::Key_Down);
        QTRY_VERIFY(wholeInView(5));
        const QString shown = item("tile5")->property("title").toString();
        key(Qt::Key_Return);
        QCOMPARE(m_opened.size(), 1);
        const auto movie = m_fx->content->state().movies;
        QString openedTitle;
        for (const auto& m : movie)
            if ("movie:" + m->id == m_opened.first())
                openedTitle = m->title;
        QCOMPARE(openedTitle, shown);
        Navigator::instance().pop();
        QVERIFY(settled());
    }

    // Tab from the home overview's search field reaches the menu, and a menu entry with the
    // keyboard looks different from the same entry without it.
    void menuShowsTheKeyboard() {
        QTest::mouseMove(m_window.get(), QPoint(1250, 780)); // no hover on the menu
        QTRY_VERIFY(!item("homeMenu")->property("expanded").toBool());
        QTest::qWait(300); // the menu's width animation
        // The overview does not give its field the keyboard unasked: a click does.
        QTRY_VERIFY(item("searchField"));
        click(item("searchField"));
        QTRY_VERIFY(item("searchField")->hasActiveFocus());
        QTest::mouseMove(m_window.get(), QPoint(1250, 780));
        const auto look = [this](QQuickItem* entry) {
            const QRect r = sceneRect(entry).adjusted(-6, -6, 6, 6).toAlignedRect();
            return m_window->grabWindow().copy(r);
        };
        QHash<QString, QImage> before;
        for (int i = 0; i < 7; ++i)
            before.insert(QString("menuEntry%1").arg(i), look(item(QString("menuEntry%1").arg(i))));
        QString reached;
        for (int guard = 0; guard < 20 && reached.isEmpty(); ++guard) {
            key(Qt::Key_Tab);
            const QString at = focused();
            if (at.startsWith("menuEntry"))
                reached = at;
        }
        QVERIFY2(!reached.isEmpty(), "Tab never reached the menu");
        QTest::qWait(100);
        QVERIFY2(look(item(reached)) != before.value(reached), qPrintable(reached));
        m_window->grabWindow().save(QDir::current().filePath("content_screen_menu_focus.png"));
        // The next Tab moves the frame on: the entry left behind looks as before.
        key(Qt::Key_Tab);
        QTRY_VERIFY(focused() != reached);
        QTest::qWait(100);
        QCOMPARE(look(item(reached)), before.value(reached));
    }

    // The overview's rows run with the layout direction: the arrow that points along the row
    // (Right in English, Left in Arabic) moves to the next tile, which lies that way on
    // screen, and the other arrow comes back.
    void overviewArrowsFollowTheLayoutDirection_data() {
        QTest::addColumn<bool>("rtl");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void overviewArrowsFollowTheLayoutDirection() {
        QFETCH(bool, rtl);
        m_window->setProperty("rightToLeft", rtl);
        QTRY_VERIFY(item("searchScreen"));
        QObject* vm = item("searchScreen")->property("model").value<QObject*>();
        QTRY_VERIFY(item("searchScreen")->hasActiveFocus());
        // Over no tile, which would take the selection.
        QTest::mouseMove(m_window.get(), sceneRect(item("searchField")).center().toPoint());
        key(Qt::Key_Down);
        QTRY_COMPARE(vm->property("selectedIndex").toInt(), 0);
        const int kind = vm->property("selectedKind").toInt();
        const QString prefix = kind == 1 ? "channelTile" : kind == 2 ? "movieTile" : "seriesTile";
        const auto centre = [&](int index) {
            return sceneRect(item(prefix + QString::number(index))).center().x();
        };
        const Qt::Key along = rtl ? Qt::Key_Left : Qt::Key_Right;
        const Qt::Key back = rtl ? Qt::Key_Right : Qt::Key_Left;
        key(along);
        QTRY_COMPARE(vm->property("selectedIndex").toInt(), 1);
        QVERIFY(rtl ? centre(1) < centre(0) : centre(1) > centre(0));
        m_window->grabWindow().save(QDir::current().filePath(
            QString("content_screen_overview_%1.png").arg(rtl ? "ar" : "en")));
        key(back);
        QTRY_COMPARE(vm->property("selectedIndex").toInt(), 0);
        key(back); // the row's first tile: nothing before it
        QCOMPARE(vm->property("selectedIndex").toInt(), 0);
        m_window->setProperty("rightToLeft", false);
    }

    // Series replaces movies in the same page: the search starts empty and the page opens on
    // "all". Screenshots of both kinds in both sizes and directions go to the build folder.
    void seriesInTheSamePageAndScreenshots() {
        QVERIFY(openEntry(4));
        QQuickItem* page = item("contentScreen");
        QCOMPARE(item("contentSearch")->property("hint").toString(), QString("Search Movies"));
        click(item("searchField"));
        type("a");
        // The clear button is a cross, the same upside down (a bin is not).
        QQuickItem* clear = item("searchClear");
        QVERIFY(clear);
        QTest::qWait(100);
        const QRect box = clear->mapRectToScene(clear->boundingRect()).toRect();
        const QImage icon = m_window->grabWindow().copy(box);
        const QImage flipped = icon.mirrored(false, true);
        int lit = 0, differing = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                lit += qGray(icon.pixel(x, y)) > 128;
                differing += qAbs(qGray(icon.pixel(x, y)) - qGray(flipped.pixel(x, y))) > 80;
            }
        QVERIFY2(lit > 10 && differing * 10 < lit,
                 qPrintable(QString("%1 lit, %2 differ upside down").arg(lit).arg(differing)));
        QVERIFY(openEntry(5));
        QCOMPARE(item("contentScreen"), page);
        QCOMPARE(item("contentTitle")->property("text").toString(), QString("Series"));
        QCOMPARE(item("contentSearch")->property("hint").toString(), QString("Search Series"));
        QCOMPARE(browserModel()->property("searchText").toString(), QString());
        QCOMPARE(selectedCategory(), 1);
        QCOMPARE(tileCount(), m_fx->content->state().series.size());

        QTranslator arabic;
        QVERIFY(arabic.load(":/i18n/velmora_ar.qm"));
        for (const bool rtl : {false, true}) {
            if (rtl)
                QCoreApplication::installTranslator(&arabic);
            m_engine.retranslate();
            m_window->setProperty("rightToLeft", rtl);
            for (const int entry : {4, 5}) {
                QVERIFY(openEntry(entry));
                for (const QSize size : {QSize(1300, 800), QSize(1920, 1080)}) {
                    m_window->resize(size);
                    QTRY_COMPARE(m_window->width(), size.width());
                    // Let the pictures arrive.
                    QTest::qWait(700);
                    const QString name = QString("content_screen_%1_%2x%3_%4.png")
                                             .arg(entry == 4 ? "movies" : "series")
                                             .arg(size.width())
                                             .arg(size.height())
                                             .arg(rtl ? "ar" : "en");
                    QVERIFY(m_window->grabWindow().save(QDir::current().filePath(name)));
                    if (entry != 4)
                        continue;
                    // The title as the way back (position 0), then Tab on to the column again.
                    QTRY_VERIFY(keyboardIn("categoryList"));
                    for (int i = 0; i < 3; ++i)
                        key(Qt::Key_Tab);
                    QTRY_VERIFY(keyboardIn("contentTitle"));
                    QVERIFY(m_window->grabWindow().save(
                        QDir::current().filePath(QString(name).replace("_movies_", "_back_"))));
                    key(Qt::Key_Tab);
                    key(Qt::Key_Tab);
                    QTRY_VERIFY(keyboardIn("categoryList"));
                }
            }
        }
        QCoreApplication::removeTranslator(&arabic);
        m_engine.retranslate();
        m_window->setProperty("rightToLeft", false);
    }
};

QTEST_MAIN(TestContentScreen)
#include "tst_content_screen.moc"
