#include "platform/window_controller.h"
#include "shared/app_globals.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/app_fixture.h"
#include "support/small_disk.h"
#include "views/navigation/content_opener.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using test_support::click;
using test_support::findItem;

// A favourite made with the mouse on the movie screen while the playlist's store is on a full
// disk, in the real main frame under Xvfb: the message names the folder and the reason, no
// "Added to favorite" shows, the disk keeps nothing, and once space is free the next favourite
// takes both to the disk. Saves build/tests/unsaved_favourite_*.png.
class TestUnsavedFavourite : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::SmallDisk> m_disk;
    std::unique_ptr<test_support::AppFixture> m_fx;
    std::unique_ptr<ContentOpener> m_opener;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QTemporaryDir m_copy;

    QQuickItem* root() const { return m_window->contentItem(); }
    QQuickItem* item(const QString& name) const { return findItem(root(), name); }
    QQuickItem* inDialog(const QString& name) const {
        QQuickItem* dialog = item("frameDialog");
        return dialog ? findItem(dialog, name) : nullptr;
    }
    QString text(QQuickItem* i) const { return i ? i->property("text").toString() : QString(); }
    bool settled() const {
        QQuickItem* pages = item("pages");
        return pages && !pages->property("busy").toBool();
    }
    bool openMovie(const QString& id, const QString& title) {
        auto movie = std::make_shared<ContentModel>();
        movie->id = id;
        movie->title = title;
        return m_opener->open(ContentsType::movie, movie) && QTest::qWaitFor([this] {
                   return item("contentDetailScreen") && item("favoriteButton") && settled();
               });
    }
    QString favouritesOnDisk() {
        return test_support::storedValue(m_disk->path(), m_copy.path(),
                                         StorageRepository::setBoxName("7"), "favorite-movies");
    }
    void shot(const QString& name) {
        QTest::qWait(300);
        m_window->grabWindow().save(QDir::current().filePath("unsaved_favourite_" + name + ".png"));
    }

private slots:
    void initTestCase() {
        m_disk = std::make_unique<test_support::SmallDisk>();
        if (!m_disk->mounted())
            QSKIP(qPrintable(m_disk->whyNot()));
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        test_support::installEnglishCatalogue();
        m_fx = std::make_unique<test_support::AppFixture>();
        // The playlist's store on the small disk; an M3U playlist has no panel to ask.
        appGlobals().device.localDataPath = m_disk->path();
        QVERIFY(test_support::await(m_fx->storage->initDataStroage("7")));
        test_support::updateSession([](PlaylistSession& s) { s.isM3uPlaylist = true; });
        test_support::prepareEngine(m_engine);
        m_window = test_support::showMainFrameWindow(m_engine);
        QVERIFY(m_window);
        WindowController::instance().setUp(m_window.get());
        WindowController::instance().setExitHandler([] {});
        m_opener = std::make_unique<ContentOpener>(m_fx->context());
        Navigator::instance().replaceAll("HomeScreen");
        QTRY_VERIFY(item("homeScreen") && settled());
    }
    void cleanupTestCase() {
        m_opener.reset();
        WindowController::instance().setExitHandler({});
        Navigator::instance().reset();
        m_window.reset();
        WindowController::instance().setUp(nullptr);
        if (m_fx)
            m_fx->waitForLoads();
        m_fx.reset();
        m_disk.reset();
    }

    void favouriteOnAFullDiskIsToldThenSavedWithTheNext() {
        test_support::ToastLog toasts;
        QVERIFY(openMovie("508", "Harbour Lights"));
        QVERIFY(m_disk->fill());
        QCOMPARE(text(item("favoriteButton")), QString("Favorite"));
        click(item("favoriteButton"));

        QTRY_VERIFY(inDialog("messageText"));
        QCOMPARE(text(inDialog("frameTitle")), QString("Changes not saved"));
        const QString message = text(inDialog("messageText"));
        QVERIFY2(message.contains(m_disk->path()), qPrintable(message));
        QVERIFY2(message.contains("database or disk is full"), qPrintable(message));
        shot("message");
        // The mark holds for this run; nothing said it was saved, and the disk has none of it.
        QVERIFY(item("likedMark"));
        QVERIFY(!toasts.contains("Added to favorite"));
        QCOMPARE(favouritesOnDisk(), QString());

        click(inDialog("messageOkButton"));
        QTRY_VERIFY(!item("frameDialog"));
        QVERIFY(!toasts.contains("Added to favorite"));
        QCOMPARE(text(item("favoriteButton")), QString("Remove from Favorite"));

        // Room again: the next favourite writes the kept one with it.
        m_disk->free();
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!item("contentDetailScreen") && m_opener->canOpen() && settled());
        QVERIFY(openMovie("509", "Northern Line"));
        click(item("favoriteButton"));
        QTRY_VERIFY(toasts.contains("Added to favorite"));
        QTRY_VERIFY(toasts.contains("Your changes are saved now."));
        QVERIFY(!item("frameDialog"));
        shot("saved");
        const QStringList stored = favouritesOnDisk().split(',');
        QVERIFY2(stored.contains("508") && stored.contains("509"), qPrintable(stored.join(',')));
    }

    // Taking a favourite back on a full disk, in Arabic: the message reads right to left with
    // the folder in it, and "Removed from favorite" is not said.
    void removalOnAFullDiskInArabic() {
        test_support::InterfaceLanguage arabic(m_engine, "ar");
        QVERIFY(arabic.loaded());
        m_window->setProperty("rightToLeft", true);
        QTRY_VERIFY(DialogService::instance().toasts().isEmpty());
        test_support::ToastLog toasts;
        QVERIFY(item("contentDetailScreen") && item("likedMark"));
        QVERIFY(m_disk->fill());
        click(item("favoriteButton"));
        QTRY_VERIFY(inDialog("messageText"));
        QVERIFY(text(inDialog("messageText")).contains(m_disk->path()));
        QVERIFY(!item("likedMark"));
        shot("message_ar");
        QVERIFY(toasts.texts().isEmpty());
        QVERIFY(favouritesOnDisk().split(',').contains("509"));
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QTRY_VERIFY(!item("frameDialog"));
        m_disk->free();
        m_window->setProperty("rightToLeft", false);
    }
};

QTEST_MAIN(TestUnsavedFavourite)
#include "tst_unsaved_favourite.moc"
