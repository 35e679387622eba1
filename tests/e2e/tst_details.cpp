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
#include "views/navigation/content_opener.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <clocale>

using test_support::click;
using test_support::findItem;
using test_support::findItems;
using test_support::measure;

// The detail screens in the real main frame under Xvfb against the development services'
// demo panel and TMDB stand-in, driven by key presses and clicks: a movie's details and cast,
// Watch Now with the real player, the cast filmography, a series' seasons and episodes with
// the next episode. Keeps a screenshot of each screen at two window sizes in English and
// Arabic (build/tests/details_*.png).
class TestDetails : public test_support::DemoPanelTest {
    Q_OBJECT

    std::unique_ptr<ContentOpener> m_opener;

    std::shared_ptr<ContentModel> find(const ContentList& list, const QString& id) {
        for (const auto& item : list)
            if (item->id == id)
                return item;
        return {};
    }
    bool showHome() {
        m_navigator.replaceAll("HomeScreen");
        return QTest::qWaitFor([this] { return item("homeScreen") && m_opener->canOpen(); });
    }
    bool openMovie(const QString& id) {
        const auto movie = find(m_fx->content->state().movies, id);
        return movie && m_opener->open(ContentsType::movie, movie) &&
               QTest::qWaitFor(
                   [this] {
                       QObject* screen = item("contentDetailScreen");
                       return screen && m_navigator.currentScreen() == "ContentDetailScreen" &&
                              !findItem(item("contentDetailScreen"), "loadingAnimation") &&
                              findItem(item("contentDetailScreen"), "castItem") && settled();
                   },
                   15000);
    }
    bool openSeries(const QString& id) {
        const auto series = find(m_fx->content->state().series, id);
        return series && m_opener->open(ContentsType::series, series) &&
               QTest::qWaitFor(
                   [this] {
                       return item("seriesDetailScreen") &&
                              !itemIn("seriesDetailScreen", "loadingAnimation") &&
                              itemIn("seriesDetailScreen", "episodItem") && settled();
                   },
                   15000);
    }
    // The page stack has finished moving pages in and out, so items are where they stay.
    bool settled() const {
        QQuickItem* pages = item("pages");
        return pages && !pages->property("busy").toBool();
    }
    QString text(QQuickItem* i) const { return i ? i->property("text").toString() : QString(); }

    // The picture of the player screen is the test source's colours, not black.
    bool playerShowsPicture(const QString& saveAs) {
        auto* video = qobject_cast<MpvVideoItem*>(item("video"));
        if (!video || !video->player())
            return false;
        if (!QTest::qWaitFor([video] { return video->player()->isPlaying(); }, 90000))
            return false;
        QTest::qWait(1500);
        const QImage image = m_window->grabWindow();
        image.save(QDir::current().filePath(saveAs));
        const QRectF r = video->mapRectToScene(QRectF(0, 0, video->width(), video->height()));
        const auto seen = measure(image, r.toRect().intersected(image.rect()));
        qInfo() << saveAs << "lit" << seen.litShare << "hues" << seen.hues;
        return seen.litShare > 0.3 && seen.hues >= 3;
    }
    // Leaves the player with Escape and Yes, back to `screen`.
    bool leavePlayer(const char* screen) {
        key(Qt::Key_Escape);
        if (!QTest::qWaitFor([this] { return item("yesButton") != nullptr; }, 5000))
            return false;
        click(item("yesButton"));
        return QTest::qWaitFor(
            [this, screen] {
                return !item("playerScreen") && item(screen) != nullptr && settled();
            },
            5000);
    }
    void saveShot(const QString& name) {
        QTest::qWait(700); // pictures from the services
        m_window->grabWindow().save(QDir::current().filePath("details_" + name + ".png"));
    }

private slots:
    void initTestCase() {
        QVERIFY(startDemoPanel(VELMORA_DEV_SERVICES));
        m_fx->content->loadContents();
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_fx->content->loading() && !m_fx->content->state().movies.isEmpty(), 30000);
        QVERIFY(showWindow());
        m_opener = std::make_unique<ContentOpener>(m_fx->context());
    }

    void cleanupTestCase() {
        m_opener.reset();
        m_navigator.reset();
        m_window.reset();
        WindowController::instance().setUp(nullptr);
        m_fx.reset();
    }

    void init() {
        m_window->resize(1300, 800);
        QVERIFY(showHome());
    }
    void cleanup() { test_support::closeAllDialogs(); }

    // A movie: its facts and cast show; Right and Enter open a cast member's filmography,
    // whose films the arrows walk; back, Up and Enter play the movie with its picture; back
    // again, the detail screen is as it was.
    void movieDetailsCastAndPlay() {
        QVERIFY(openMovie("201"));
        QCOMPARE(text(itemIn("contentDetailScreen", "detailTitle")),
                 QString("The Signal Path (2021)"));
        QCOMPARE(text(itemIn("contentDetailScreen", "factYear")), QString("2021 ."));
        QVERIFY(text(itemIn("contentDetailScreen", "factRunningTime")).contains("hr "));
        QCOMPARE(text(itemIn("contentDetailScreen", "factLanguages")), QString("1 Language"));
        const QStringList cast = [&] {
            QStringList names;
            for (QQuickItem* i : findItems(item("contentDetailScreen"), "castItem"))
                names << i->property("name").toString();
            return names;
        }();
        QCOMPARE(cast.size(), 3);
        QVERIFY(cast.contains("Ada Marsh"));

        key(Qt::Key_Down);
        QTRY_VERIFY(findItems(item("contentDetailScreen"), "castItem")
                        .first()
                        ->property("highlighted")
                        .toBool());
        key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(
            item("castMoviesScreen") && itemIn("castMoviesScreen", "castMovieItem"), 15000);
        QCOMPARE(text(itemIn("castMoviesScreen", "memberName")), cast.first());
        const QString firstFilm = text(itemIn("castMoviesScreen", "selectedTitle"));
        QVERIFY(!firstFilm.isEmpty());
        key(Qt::Key_Right);
        QTRY_VERIFY(text(itemIn("castMoviesScreen", "selectedTitle")) != firstFilm);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("castMoviesScreen"));
        QTRY_COMPARE(m_navigator.currentScreen(), QString("ContentDetailScreen"));

        key(Qt::Key_Up);
        key(Qt::Key_Return);
        QTRY_VERIFY(item("playerScreen"));
        key(Qt::Key_Return); // a second press reaches the player, not a second player
        QCOMPARE(m_navigator.screens().count("PlayerScreen"), 1);
        QVERIFY(playerShowsPicture("details_movie_playing.png"));
        QVERIFY(leavePlayer("contentDetailScreen"));
        QCOMPARE(m_navigator.currentScreen(), QString("ContentDetailScreen"));
        // The movie counts as watched now.
        QTRY_VERIFY(find(m_fx->content->state().movies, "201")->watched);
        // A click on the back button closes the details.
        click(itemIn("contentDetailScreen", "backButton"));
        QTRY_VERIFY(!item("contentDetailScreen"));
    }

    // Every button of the movie detail screen answers the keys: Right steps from Watch Now
    // along the trailer (when the movie has one) to Favorite, where it stops, Enter toggles
    // the favourite, Left steps back.
    void movieButtonsByKeys() {
        QVERIFY(openMovie("201"));
        QQuickItem* play = itemIn("contentDetailScreen", "playButton");
        QQuickItem* trailer = itemIn("contentDetailScreen", "trailerButton");
        QQuickItem* favorite = itemIn("contentDetailScreen", "favoriteButton");
        QVERIFY(play && favorite);
        QTRY_VERIFY(play->hasActiveFocus());
        const QString before = text(favorite);
        key(Qt::Key_Right);
        if (trailer) {
            QTRY_VERIFY(trailer->hasActiveFocus());
            key(Qt::Key_Right);
        }
        QTRY_VERIFY(favorite->hasActiveFocus());
        key(Qt::Key_Right);
        QVERIFY(favorite->hasActiveFocus());
        saveShot("favorite_focused");
        key(Qt::Key_Return);
        QTRY_VERIFY(text(favorite) != before);
        QCOMPARE(m_navigator.currentScreen(), QString("ContentDetailScreen"));
        key(Qt::Key_Return);
        QTRY_COMPARE(text(favorite), before);
        key(Qt::Key_Left);
        QTRY_VERIFY((trailer ? trailer : play)->hasActiveFocus());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("contentDetailScreen"));
    }

    // The whole way a user takes: Movies in the home menu, a tile opened from the grid, Watch
    // Now playing the real picture, and back to the page with the keyboard on it.
    void fromTheMoviesPageThroughDetailsAndBack() {
        m_fx->opener = [this](ContentsType kind, const std::shared_ptr<ContentModel>& item) {
            m_opener->open(kind, item);
        };
        auto restore = qScopeGuard([this] { m_fx->opener = nullptr; });
        click(item("menuEntry4"));
        QTRY_VERIFY_WITH_TIMEOUT(item("contentGrid") && item("tile0") && settled(), 10000);
        // The newest tile is the demo's adult film, which asks for the PIN: take the first other.
        QQuickItem* tile = nullptr;
        for (int i = 0; i < 10 && !tile; ++i) {
            QQuickItem* t = item(QString("tile%1").arg(i).toLatin1().constData());
            if (t && !t->property("title").toString().startsWith("XXX"))
                tile = t;
        }
        QVERIFY(tile);
        const QString tileTitle = tile->property("title").toString();
        // Hidden until a flight, so looked up among all items, shown or not.
        std::function<QQuickItem*(QQuickItem*)> anyNamed = [&](QQuickItem* at) -> QQuickItem* {
            if (at->objectName() == "flyingPoster")
                return at;
            for (QQuickItem* child : at->childItems())
                if (QQuickItem* found = anyNamed(child))
                    return found;
            return nullptr;
        };
        QQuickItem* flyer = anyNamed(root());
        QVERIFY(flyer);
        QSignalSpy flights(flyer, &QQuickItem::visibleChanged);
        click(tile);
        QTRY_VERIFY_WITH_TIMEOUT(m_navigator.currentScreen() == "ContentDetailScreen" &&
                                     !itemIn("contentDetailScreen", "loadingAnimation") &&
                                     settled(),
                                 15000);
        // The tile's poster flew to the detail screen's poster, which shows once it landed.
        QTRY_VERIFY(flights.count() == 2 && !flyer->isVisible());
        QQuickItem* poster = itemIn("contentDetailScreen", "poster");
        QCOMPARE(poster->opacity(), 1.0);
        const QRectF rest = poster->mapRectToScene(QRectF(0, 0, poster->width(), poster->height()));
        const QRectF landed(flyer->x(), flyer->y(), flyer->width(), flyer->height());
        QVERIFY2((landed.topLeft() - rest.topLeft()).manhattanLength() < 2 &&
                     qAbs(landed.width() - rest.width()) < 1,
                 qPrintable(QString("landed %1,%2 rests %3,%4")
                                .arg(landed.x())
                                .arg(landed.y())
                                .arg(rest.x())
                                .arg(rest.y())));
        const QString title = text(itemIn("contentDetailScreen", "detailTitle"));
        QVERIFY(!title.isEmpty());
        saveShot("from_grid");

        key(Qt::Key_Up);
        key(Qt::Key_Return);
        QTRY_VERIFY(item("playerScreen"));
        QVERIFY(playerShowsPicture("details_from_grid_playing.png"));
        // Past the first ten seconds, so that leaving keeps a resume point.
        auto* video = qobject_cast<MpvVideoItem*>(item("video"));
        key(Qt::Key_Right);
        QTRY_VERIFY_WITH_TIMEOUT(video->player()->position() > 11, 10000);
        QVERIFY(leavePlayer("contentDetailScreen"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("contentDetailScreen") && item("contentScreen") && settled());
        // The page is as it was and answers the keyboard.
        QVERIFY(item("tile0"));
        QTRY_VERIFY(findItem(item("contentScreen"), "contentGrid")->hasActiveFocus() ||
                    findItem(item("contentScreen"), "categoryList")->hasActiveFocus());
        saveShot("back_on_the_page");
        // The film leads "Resume to Watch", with the part seen drawn on its poster.
        QVERIFY(clickPastMenu(item("category0")));
        QTRY_VERIFY(item("tile0") && item("tile0")->property("title").toString() == tileTitle);
        QQuickItem* bar = findItem(item("tile0"), "resumeBar");
        QVERIFY(bar && bar->isVisible() && bar->width() > 0);
        const double progress = item("tile0")->property("progress").toDouble();
        QVERIFY2(progress > 0.2 && progress < 0.5, qPrintable(QString::number(progress)));
        saveShot("resume_to_watch");
        key(Qt::Key_Escape);
    }

    // A series: the second season's tab shows its episodes, a tile plays its episode, and
    // the player's next button moves to the next episode of that season.
    void seriesSeasonEpisodeAndNext() {
        QVERIFY(openSeries("301"));
        const QList<QQuickItem*> tabs = findItems(item("seriesDetailScreen"), "seasonTab");
        QCOMPARE(tabs.size(), 2);
        QCOMPARE(findItems(item("seriesDetailScreen"), "episodItem").size(), 3);
        click(tabs[1]);
        QTRY_COMPARE(m_fx->episods->state().selectedSeasonIndex, 1);
        QTRY_COMPARE(findItems(item("seriesDetailScreen"), "episodItem").size(), 2);
        QQuickItem* first = findItems(item("seriesDetailScreen"), "episodItem").first();
        QCOMPARE(first->property("label").toString(), QString("S2 E1"));
        QCOMPARE(first->property("minutes").toInt(), 45);
        click(first);
        QTRY_VERIFY(item("playerScreen"));
        QVERIFY(playerShowsPicture("details_episode_playing.png"));

        QTest::mouseMove(m_window.get(), QPoint(650, 400));
        QTest::mouseMove(m_window.get(), QPoint(660, 410));
        QTRY_VERIFY(item("nextButton"));
        click(item("nextButton"));
        QTRY_COMPARE(m_fx->episods->state().selectedEpisodIndex, 1);
        QVERIFY(playerShowsPicture("details_next_episode_playing.png"));
        QVERIFY(leavePlayer("seriesDetailScreen"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("seriesDetailScreen"));
        QCOMPARE(m_fx->episods->state().seasons.size(), 0);
    }

    // The demo's series of its "Adults Only" category has a harmless title: reached through
    // "All" on the Series page it asks for the PIN, which typed in Arabic-Indic digits opens
    // its details.
    void adultCategorysSeriesAsksForThePin() {
        m_fx->opener = [this](ContentsType kind, const std::shared_ptr<ContentModel>& item) {
            m_opener->open(kind, item);
        };
        auto restore = qScopeGuard([this] { m_fx->opener = nullptr; });
        click(item("menuEntry5"));
        QTRY_VERIFY_WITH_TIMEOUT(item("contentGrid") && item("tile0") && settled(), 10000);
        QCOMPARE(text(item("contentTitle")), QString("Series"));
        QQuickItem* tile = nullptr;
        for (int i = 0; i < 12 && !tile; ++i) {
            QQuickItem* t = item(QString("tile%1").arg(i));
            if (t && t->property("title").toString() == "Midnight Static")
                tile = t;
        }
        QVERIFY(tile);
        click(tile);
        QTRY_VERIFY(item("pinField") && item("pinField")->hasActiveFocus());
        QVERIFY(!item("seriesDetailScreen"));
        saveShot("series_pin");
        // The PIN in force, each digit as an Arabic keyboard sends it.
        for (const QChar digit : m_fx->util->getLockCode()) {
            const QString arabic(QChar(char16_t(0x0660 + digit.digitValue())));
            QTest::sendKeyEvent(QTest::Press, m_window.get(), Qt::Key(arabic.at(0).unicode()),
                                arabic, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, m_window.get(), Qt::Key(arabic.at(0).unicode()),
                                arabic, Qt::NoModifier);
        }
        key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(item("seriesDetailScreen") &&
                                     !itemIn("seriesDetailScreen", "loadingAnimation") && settled(),
                                 15000);
        QVERIFY(!item("pinField"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("seriesDetailScreen") && item("contentScreen") && settled());
    }

    // The favourite button holds both of its labels in every language without scrolling
    // them, in the 1300 x 800 window; a click on it toggles the mark.
    void favouriteButtonFitsItsLabels_data() {
        QTest::addColumn<QString>("language");
        const QStringList files =
            QDir(VELMORA_SOURCE_DIR "/l10n").entryList({"velmora_*.ts"}, QDir::Files);
        for (const QString& file : files) {
            const QString code = file.mid(8, file.size() - 11);
            QTest::newRow(qPrintable(code)) << code;
        }
    }
    void favouriteButtonFitsItsLabels() {
        QFETCH(QString, language);
        const test_support::InterfaceLanguage texts(m_engine, language);
        QVERIFY(texts.loaded());
        QVERIFY(openMovie("201"));
        QQuickItem* button = itemIn("contentDetailScreen", "favoriteButton");
        QVERIFY(button);
        const auto movie = find(m_fx->content->state().movies, "201");
        const bool likedBefore = movie->liked;
        for (int pass = 0; pass < 2; ++pass) {
            click(button);
            QTRY_COMPARE(movie->liked, pass == 0 ? !likedBefore : likedBefore);
            QTRY_COMPARE(button->property("text").toString(),
                         qtTrId(movie->liked ? "remove_favorites" : "favorite"));
            QTest::qWait(50);
            QVERIFY2(!button->property("scrolling").toBool(),
                     qPrintable(button->property("text").toString()));
            const QRectF r = button->mapRectToScene(button->boundingRect());
            QVERIFY(r.left() >= 0 && r.right() <= m_window->width());
        }
        if (language == "en" || language == "ar" || language == "th")
            saveShot("favorite_" + language);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("contentDetailScreen") && settled());
    }

    // One screenshot of each screen at both window sizes in English and in Arabic.
    void screenshots_data() { addScreenshotRows(); }
    void screenshots() {
        const ShownAs shown(*this);
        QVERIFY(shown.ready());
        const QSize size = shown.size();
        const bool rtl = shown.rightToLeft();
        const QString tag = shown.tag();

        QVERIFY(openMovie("203"));
        // The poster, the facts and the cast row stay inside the window.
        QQuickItem* cast = itemIn("contentDetailScreen", "castRow");
        const QRectF castRect = cast->mapRectToScene(QRectF(0, 0, cast->width(), cast->height()));
        QVERIFY2(QRectF(0, 0, size.width(), size.height()).contains(castRect),
                 qPrintable(QString("cast row at %1,%2 %3x%4")
                                .arg(castRect.x())
                                .arg(castRect.y())
                                .arg(castRect.width())
                                .arg(castRect.height())));
        QQuickItem* poster = itemIn("contentDetailScreen", "poster");
        const QRectF posterRect =
            poster->mapRectToScene(QRectF(0, 0, poster->width(), poster->height()));
        // The poster stands at the start edge: the right one in Arabic.
        QCOMPARE(rtl, posterRect.center().x() > size.width() / 2.0);
        key(Qt::Key_Down);
        saveShot("movie_" + tag);
        key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(itemIn("castMoviesScreen", "castMovieItem"), 15000);
        saveShot("cast_" + tag);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("castMoviesScreen"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("contentDetailScreen"));

        m_fx->storage->saveStringData("continue-watch-episods", "302:30222-0.5");
        QVERIFY(openSeries("302"));
        QTRY_COMPARE(m_fx->episods->state().selectedEpisodIndex, 1);
        saveShot("series_" + tag);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("seriesDetailScreen"));
    }
};

QTEST_MAIN(TestDetails)
#include "tst_details.moc"
