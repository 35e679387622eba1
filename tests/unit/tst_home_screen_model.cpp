#include "blocs/content/content_bloc.h"
#include "platform/window_controller.h"
#include "repositories/content_repository.h"
#include "repositories/player_repository.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/app_fixture.h"
#include "support/test_support.h"
#include "views/home_screen/home_screen_model.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using test_support::await;
using S = ContentProcessStatus;

class TestHomeScreenModel : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_app;

    ScreenContext context() { return m_app->context(); }

private slots:
    void initTestCase() { test_support::installEnglishCatalogue(); }
    void init() { m_app = std::make_unique<test_support::AppFixture>("home"); }

    // Searches cleared by a menu entry finish after their 10 ms wait; the fixture waits for them.
    void cleanup() { m_app.reset(); }

    void entriesReplaceTheContentAndClearBothSearches() {
        HomeScreenModel home(*m_app->util, *m_app->contentRepository, context());
        QCOMPARE(home.contentIndex(), 0);
        MenuEntryListModel* entries = home.entries();
        QAbstractItemModelTester tester(entries,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(entries->rowCount(), 8);
        QStringList keys, icons;
        for (int row = 0; row < entries->rowCount(); ++row) {
            keys << entries->data(entries->index(row), entries->role("titleKey")).toString();
            icons << entries->data(entries->index(row), entries->role("icon")).toString();
        }
        QCOMPARE(keys, (QStringList{"home", "live_tv", "catch_up", "guide", "movies", "series",
                                    "settings", "reload"}));
        QCOMPARE(icons.first(), QString("menu_home.png"));
        QCOMPARE(icons.last(), QString("reload.png"));
        m_app->content->selectChannel(true, 2);
        m_app->content->searchTitle("news");
        QTRY_COMPARE(m_app->content->secondSearchTitle(), QString("news"));

        QSignalSpy content(&home, &HomeScreenModel::contentChanged);
        home.setMenuExpanded(true);
        home.onClick(3);
        QVERIFY(!home.menuExpanded());
        QCOMPARE(home.selectedIndex(), 3);
        QCOMPARE(home.contentIndex(), 3);
        QCOMPARE(content.count(), 1);
        // Both kinds of search are cleared: the text and the live selection.
        QTRY_COMPARE(m_app->content->secondSearchTitle(), QString());
        QTRY_COMPARE(m_app->content->state().selectedChannelCategoryIndex, -1);
        // Choosing an entry again still gives a fresh screen.
        home.onClick(0);
        home.onClick(3);
        QCOMPARE(content.count(), 3);
    }

    // The stored lists stay until complete new ones replace them; the next load fetches every
    // list however fresh the stored ones are.
    void reloadKeepsTheStoredListsAndStartsOver() {
        m_app->storage->saveCoreData("content-update-period", "1");
        m_app->storage->saveCoreData("saved-content-update-date",
                                     QDateTime::currentDateTime().toString("yyyy-MM-dd HH"));
        for (const char* key : {"saved-movies", "saved-channels", "saved-m3u-data"})
            m_app->storage->saveStringData(key, "[1]");
        m_app->contentRepository->startLoad(PlaylistSession());
        QVERIFY(!m_app->contentRepository->getSavedData(ContentsType::movie, false).fetch);
        HomeScreenModel home(*m_app->util, *m_app->contentRepository, context());
        home.onClick(MenuEntry::Reload);
        QTRY_COMPARE(Navigator::instance().currentScreen(), QString("SplashScreen"));
        for (const char* key : {"saved-movies", "saved-channels", "saved-m3u-data"})
            QCOMPARE(m_app->storage->getStringData(key), QString("[1]"));
        m_app->contentRepository->startLoad(PlaylistSession());
        QVERIFY(m_app->contentRepository->getSavedData(ContentsType::movie, false).fetch);
        QVERIFY(m_app->contentRepository->getSavedData(ContentsType::channel, false).fetch);
        // Only that load: the one after it reads the store again.
        m_app->contentRepository->startLoad(PlaylistSession());
        QVERIFY(!m_app->contentRepository->getSavedData(ContentsType::movie, false).fetch);
    }

    void closeAndEscapeAskBeforeExiting_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("exits");
        QTest::newRow("yes") << "yes" << true;
        QTest::newRow("no") << "no" << false;
        QTest::newRow("outside") << "outside" << false;
    }
    void closeAndEscapeAskBeforeExiting() {
        QFETCH(QString, answer);
        bool exited = false;
        WindowController::instance().setExitHandler([&] { exited = true; });
        HomeScreenModel home(*m_app->util, *m_app->contentRepository, context());
        home.start();
        WindowController::instance().requestClose();
        const QList<DialogSpec> dialogs = DialogService::instance().dialogs();
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first().title, QString("EXIT"));
        DialogService::instance().answer(dialogs.first().id, answer);
        QTEST(exited, "exits");
        QCOMPARE(DialogService::instance().dialogs().size(), 0);
        WindowController::instance().setExitHandler({});
        WindowController::instance().setCloseGuard({});
    }

    // One question at a time: close requests and Escape while it is open add nothing, also
    // when a new home screen takes over the close guard; once answered it is asked again.
    void oneExitQuestionAtATime() {
        auto titles = [] {
            QStringList list;
            for (const DialogSpec& d : DialogService::instance().dialogs())
                list << d.title;
            return list;
        };
        HomeScreenModel first(*m_app->util, *m_app->contentRepository, context());
        first.start();
        WindowController::instance().requestClose();
        WindowController::instance().requestClose();
        first.onExit();
        HomeScreenModel second(*m_app->util, *m_app->contentRepository, context());
        second.start();
        WindowController::instance().requestClose();
        second.onExit();
        QCOMPARE(titles(), QStringList{"EXIT"});

        DialogService::instance().answer(DialogService::instance().dialogs().first().id, "no");
        QCOMPARE(titles(), QStringList());
        WindowController::instance().requestClose();
        WindowController::instance().requestClose();
        QCOMPARE(titles(), QStringList{"EXIT"});
        test_support::closeAllDialogs();
        WindowController::instance().setCloseGuard({});
    }
};

QTEST_GUILESS_MAIN(TestHomeScreenModel)
#include "tst_home_screen_model.moc"
