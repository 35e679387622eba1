#include "media/mpv_player.h"
#include "media/mpv_video_item.h"
#include "platform/network_image_provider.h"
#include "platform/window_controller.h"
#include "shared/app_globals.h"
#include "shared/config_file.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/app_fixture.h"
#include "support/demo_panel_test.h"
#include "support/image_checks.h"
#include "support/mpv_app_fixture.h"
#include "support/test_support.h"
#include "views/channels/channels_screen_model.h"
#include "views/navigation/content_opener.h"
#include "views/search/search_screen_model.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <clocale>

using test_support::click;
using test_support::findItem;
using test_support::measure;

// Search in the real main frame under Xvfb against the development services' demo panel and
// TMDB stand-in, driven by key presses: the overview on the home screen, a typed search that
// leaves one movie and opens its details, a channel opened in Live TV and played, and the
// page form that the filmography's Find Movie opens. Keeps a screenshot of each form
// (build/tests/search_*.png).
class TestSearch : public test_support::DemoPanelTest {
    Q_OBJECT

    std::unique_ptr<ContentOpener> m_opener;

    void type(const char* text) {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(m_window.get(), *c);
    }
    bool settled() const {
        QQuickItem* pages = item("pages");
        return pages && !pages->property("busy").toBool();
    }
    QString text(QQuickItem* i) const { return i ? i->property("text").toString() : QString(); }
    // Tiles in the search rows of `screen` (Live, Movies, Series); -1 for a row not shown.
    QList<int> rows(const char* screen = "searchScreen") const {
        QList<int> out;
        for (const char* name : {"liveStrip", "movieStrip", "seriesStrip"}) {
            QQuickItem* strip = itemIn(screen, name);
            out << (strip ? strip->property("count").toInt() : -1);
        }
        return out;
    }
    SearchScreenModel* search(const char* screen = "searchScreen") const {
        QQuickItem* page = item(screen);
        return page ? qobject_cast<SearchScreenModel*>(page->property("model").value<QObject*>())
                    : nullptr;
    }
    ChannelsScreenModel* channels() const {
        QQuickItem* page = item("channelsScreen");
        return page ? qobject_cast<ChannelsScreenModel*>(page->property("model").value<QObject*>())
                    : nullptr;
    }
    bool showHome() {
        m_navigator.replaceAll("HomeScreen");
        // The screen has the keyboard; the field takes it with the first letter typed.
        return QTest::qWaitFor([this] {
            QQuickItem* screen = item("searchScreen");
            QQuickItem* field = itemIn("searchScreen", "searchField");
            return screen && screen->hasActiveFocus() && field && !field->hasActiveFocus() &&
                   settled();
        });
    }
    void saveShot(const QString& name) {
        QTest::qWait(700); // pictures from the services
        m_window->grabWindow().save(QDir::current().filePath("search_" + name + ".png"));
    }

private slots:
    void initTestCase() {
        QVERIFY(startDemoPanel(VELMORA_DEV_SERVICES));
        QVERIFY(showWindow());
        // Items open through the detail screens' opener, as in the program.
        m_opener = std::make_unique<ContentOpener>(m_fx->context());
        m_fx->opener = [this](ContentsType kind, const std::shared_ptr<ContentModel>& item) {
            m_opener->open(kind, item);
        };
    }

    void cleanupTestCase() {
        m_fx->opener = nullptr;
        m_opener.reset();
        m_navigator.reset();
        m_window.reset();
        WindowController::instance().setUp(nullptr);
        m_fx.reset();
    }

    void init() {
        m_window->resize(1300, 800);
        // The keys drive these cases: the mouse rests on the title bar, not over a tile.
        QTest::mouseMove(m_window.get(), QPoint(m_window->width() / 2, 20));
    }
    void cleanup() { test_support::closeAllDialogs(); }

    // The home screen opens on search while the playlist loads and shows the overview of
    // everything once it is there; typing part of a title leaves one movie, Down and Enter
    // open its details.
    void overviewThenTypedSearch() {
        // The home screen is up before the content, as after the splash screen.
        QVERIFY(showHome());
        m_fx->content->loadContents();
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_fx->content->loading() && !m_fx->content->state().movies.isEmpty(), 30000);
        const ContentState& state = m_fx->content->state();
        QTRY_COMPARE(rows(), (QList<int>{int(state.channels.size()), int(state.movies.size()),
                                         int(state.series.size())}));
        QCOMPARE(text(itemIn("liveRow", "rowTitle")), QString("Live"));
        QCOMPARE(text(itemIn("movieRow", "rowTitle")), QString("Movies"));
        QVERIFY(!item("backButton"));
        saveShot("home");

        // The mouse rests over a tile while the user types and the rows change under it.
        QQuickItem* resting = item("movieTile2");
        QTest::mouseMove(m_window.get(), resting->mapToScene(QPointF(100, 100)).toPoint());
        QTRY_COMPARE(search()->selectedKind(), int(SearchScreenModel::Movie));
        type("PATH");
        QTRY_COMPARE(rows(), (QList<int>{-1, 1, -1}));
        QCOMPARE(search()->searchText(), QString("PATH"));
        QCOMPARE(text(itemIn("movieTile0", "title")), QString("The Signal Path (2021)"));
        key(Qt::Key_Down);
        QTRY_VERIFY(item("movieTile0")->property("selected").toBool());
        // The Live row has gone: the Movies row is at the top, in view.
        QTRY_COMPARE(item("searchRows")->property("contentY").toReal(), 0.0);
        saveShot("typed");
        key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(item("contentDetailScreen") && settled(), 10000);
        QTRY_COMPARE(text(itemIn("contentDetailScreen", "detailTitle")),
                     QString("The Signal Path (2021)"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("contentDetailScreen") && settled());
        // Back on the search as it was.
        QCOMPARE(search()->searchText(), QString("PATH"));
    }

    // Down, Right and Enter on the second channel hand the home screen Live TV on it, playing.
    void channelOpensLiveTv() {
        QVERIFY(showHome());
        QTRY_VERIFY(rows().first() > 1);
        key(Qt::Key_Down);
        key(Qt::Key_Right);
        QTRY_VERIFY(item("channelTile1")->property("selected").toBool());
        const QString name = search()->channels()->recordAt(1)->title;
        key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(channels() && !item("searchScreen"), 5000);
        ChannelsScreenModel* live = channels();
        QTRY_VERIFY(live->currentChannel());
        QCOMPARE(live->channelTitle(), name);
        auto* video = qobject_cast<MpvVideoItem*>(item("video"));
        QVERIFY(video && video->player());
        const QString id = live->currentChannel()->id;
        QTRY_VERIFY_WITH_TIMEOUT(video->player()->isPlaying() &&
                                     video->player()->currentUrl().contains("/" + id + "."),
                                 90000);
        QTest::qWait(1500);
        const QImage image = m_window->grabWindow();
        const QRectF r = video->mapRectToScene(QRectF(0, 0, video->width(), video->height()));
        const auto seen = measure(image, r.toRect().intersected(image.rect()));
        QVERIFY2(seen.litShare > 0.3 && seen.hues >= 3, "the preview shows no picture");
    }

    // Live TV chosen from the menu after search opened a channel there: the page's marked
    // channel is the one the preview plays, in the list's own category.
    void menuLiveTvAfterSearchMarksWhatPlays() {
        QVERIFY(showHome());
        QTRY_VERIFY(rows().first() > 2);
        key(Qt::Key_Down);
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        QTRY_VERIFY(item("channelTile2")->property("selected").toBool());
        key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(channels() && !item("searchScreen") && settled(), 5000);
        QTRY_VERIFY(channels()->currentChannel());

        click(item("menuEntry1"));
        // The menu clears the selection search made.
        QTRY_VERIFY(m_fx->content->state().selectedChannelCategoryIndex == -1);
        QTRY_VERIFY_WITH_TIMEOUT(channels() && item("channel0") && settled(), 10000);
        ChannelsScreenModel* live = channels();
        QTRY_COMPARE(live->selectedCategoryIndex(), 1); // "All"
        QTRY_VERIFY(live->selectedChannelIndex() >= 0);
        const auto marked = live->channels()->recordAt(live->selectedChannelIndex());
        QVERIFY(marked);
        QTRY_COMPARE(live->currentChannel(), marked);
        QVERIFY(item(qPrintable(QString("channel%1").arg(live->selectedChannelIndex())))
                    ->property("selected")
                    .toBool());
        auto* video = qobject_cast<MpvVideoItem*>(item("video"));
        QVERIFY(video && video->player());
        QTRY_VERIFY_WITH_TIMEOUT(video->player()->currentUrl().contains("/" + marked->id + "."),
                                 30000);
    }

    // The filmography's Find Movie opens the page form with the film's title: Back, the title,
    // the Movies and Series rows (the playlist's movie of that title), no Live row; Enter on
    // the movie opens its details, Back closes the page.
    void findMovieOpensThePageForm() {
        QVERIFY(showHome());
        type("path");
        QTRY_COMPARE(rows(), (QList<int>{-1, 1, -1}));
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(itemIn("contentDetailScreen", "castItem") && settled(), 15000);
        key(Qt::Key_Down); // into the cast row
        key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(itemIn("castMoviesScreen", "castMovieItem") && settled(), 15000);
        const QString film = text(itemIn("castMoviesScreen", "selectedTitle"));
        QVERIFY(!film.isEmpty());
        key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(m_navigator.currentScreen() == "SearchScreen" && settled(), 10000);
        // The page form is the newest search screen on the stack.
        QList<QQuickItem*> screens = test_support::findItems(root(), "searchScreen");
        QVERIFY(!screens.isEmpty());
        QQuickItem* form = screens.last();
        auto* page = qobject_cast<SearchScreenModel*>(form->property("model").value<QObject*>());
        QVERIFY(page && page->pageForm());
        QCOMPARE(page->searchText(), film);
        QCOMPARE(findItem(form, "searchField")->property("text").toString(), film);
        QCOMPARE(text(findItem(form, "heading")), QString("Search"));
        QVERIFY(findItem(form, "backButton"));
        QVERIFY(!findItem(form, "liveStrip"));
        QVERIFY(findItem(form, "movieStrip") && findItem(form, "seriesStrip"));
        QCOMPARE(findItem(form, "movieStrip")->property("count").toInt(),
                 int(page->movies()->count()));
        QVERIFY(page->movies()->count() >= 1);
        saveShot("page");

        key(Qt::Key_Down);
        QTRY_COMPARE(page->selectedKind(), int(SearchScreenModel::Movie));
        key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(m_navigator.currentScreen() == "ContentDetailScreen" && settled(),
                                 10000);
        key(Qt::Key_Escape);
        QTRY_VERIFY(m_navigator.currentScreen() == "SearchScreen" && settled());
        click(findItem(form, "backButton"));
        QTRY_VERIFY(m_navigator.currentScreen() == "CastMoviesScreen" && settled());
        // The filmography may open the page again.
        key(Qt::Key_Return);
        QTRY_VERIFY(m_navigator.currentScreen() == "SearchScreen");
    }

    // The overview at both window sizes in English and in Arabic, where the rows start at the
    // right edge; after a dialog has come and gone the keys still move along a row.
    void screenshots_data() { addScreenshotRows(); }
    void screenshots() {
        const ShownAs shown(*this);
        QVERIFY(shown.ready());
        const bool rtl = shown.rightToLeft();
        if (m_fx->content->state().movies.isEmpty()) // run on its own
            m_fx->content->loadContents();
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_fx->content->loading() && !m_fx->content->state().movies.isEmpty(), 30000);
        QVERIFY(showHome());
        QTRY_VERIFY(item("movieTile1") && item("channelTile0"));
        // The first tile of a row stands at the start edge: the right one in Arabic.
        QQuickItem* first = item("movieTile0");
        QQuickItem* second = item("movieTile1");
        const qreal firstX = first->mapToScene(QPointF(first->width() / 2, 0)).x();
        const qreal secondX = second->mapToScene(QPointF(second->width() / 2, 0)).x();
        QCOMPARE(rtl, firstX > secondX);
        saveShot("overview_" + shown.tag());

        // A dialog over the overview, closed with Escape: the screen has the keyboard again, and
        // Down goes on to the rows.
        ScreenContext context = m_fx->context();
        m_fx->util->showExitConfirmation(context);
        QTRY_COMPARE(DialogService::instance().openCount(), 1);
        key(Qt::Key_Escape);
        QTRY_COMPARE(DialogService::instance().openCount(), 0);
        QQuickItem* field = itemIn("searchScreen", "searchField");
        QTRY_VERIFY(item("searchScreen")->hasActiveFocus());
        QVERIFY(!field->hasActiveFocus());
        key(Qt::Key_Down);
        QTRY_VERIFY(item("channelTile0")->property("selected").toBool());
        QCOMPARE(search()->selectedKind(), int(SearchScreenModel::Channel));
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
