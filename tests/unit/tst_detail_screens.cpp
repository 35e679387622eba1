#include "shared/app_globals.h"
#include "shared/app_settings.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/fake_peers.h"
#include "support/player_fixture.h"
#include "views/details/cast_movies_screen_model.h"
#include "views/details/content_detail_screen_model.h"
#include "views/details/series_detail_screen_model.h"
#include "views/details/trailer_link.h"
#include "views/navigation/content_opener.h"
#include "views/player/player_screen_model.h"
#include "views/search/search_screen_model.h"

#include <QAbstractItemModelTester>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using test_support::PlayerFixture;
using test_support::TmdbStub;
using test_support::XtreamPanel;

namespace {

// The stub is built with this key and the device data carries it too, so the two have to agree.
const QString kTmdbKey = QStringLiteral("tmdb-key");

// Every toast text shown while it lives, in order.
class ToastLog : public QObject {
public:
    ToastLog() {
        // Toasts of an earlier case may still be up: only new ones count.
        for (const Toast& toast : DialogService::instance().toasts())
            m_seen.insert(toast.id);
        connect(&DialogService::instance(), &DialogService::toastsChanged, this, [this] {
            for (const Toast& toast : DialogService::instance().toasts()) {
                if (!m_seen.contains(toast.id)) {
                    m_seen.insert(toast.id);
                    texts.append(toast.text);
                }
            }
        });
    }
    QStringList texts;

private:
    // Ids of the toasts that were up at the start or have already been logged.
    QSet<int> m_seen;
};

// Web pages the program asks the system to open.
class OpenedPages : public QObject {
    Q_OBJECT
public:
    // Takes over both web schemes, so that opening a trailer is recorded here and starts no
    // browser.
    OpenedPages() {
        QDesktopServices::setUrlHandler("https", this, "open");
        QDesktopServices::setUrlHandler("http", this, "open");
    }
    // The handlers are program-wide and point to this object, so they have to go before it does.
    ~OpenedPages() override {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    }
    QList<QUrl> urls;
public slots:
    // Qt finds this slot by the name given to setUrlHandler, so renaming it breaks the link at run
    // time and not at compile time. It needs the moc data that Q_OBJECT brings.
    void open(const QUrl& url) { urls.append(url); }
};

// The poster's name is made from the id, so a screen that falls back to the poster can be told
// from one that shows a backdrop.
std::shared_ptr<ContentModel> record(const QString& id, const QString& title,
                                     const QString& tmdb = QString(),
                                     const QString& trailer = QString()) {
    auto item = std::make_shared<ContentModel>();
    item->id = id;
    item->title = title;
    item->icon = "http://127.0.0.1:1/poster-" + id + ".png";
    item->tmdb = tmdb;
    item->trailer = trailer;
    return item;
}

QByteArray json(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A series answer: season 1 with episodes 11 and 12, season 2 with 21, 22 and 23 (described
// seasons, episodes grouped by season number).
QByteArray seriesAnswer(const QJsonObject& info) {
    // The season is given both in the episode and by the group it is put in below; keep the two
    // equal when adding episodes.
    auto episode = [](int id, int season, int number, int seconds) {
        return QJsonObject{{"id", QString::number(id)},
                           {"episode_num", number},
                           {"title", QString("Episode %1").arg(id)},
                           {"container_extension", "mkv"},
                           {"season", season},
                           {"info", QJsonObject{{"duration_secs", seconds},
                                                {"movie_image", "http://127.0.0.1:1/e.png"},
                                                {"overview", "o"}}}};
    };
    const QJsonArray seasons{
        QJsonObject{{"season_number", 1}, {"name", "Season 1"}, {"cover", ""}},
        QJsonObject{{"season_number", 2}, {"name", "Season 2"}, {"cover", ""}},
    };
    const QJsonObject episodes{
        {"1", QJsonArray{episode(11, 1, 1, 2700), episode(12, 1, 2, 2730)}},
        {"2",
         QJsonArray{episode(21, 2, 1, 1800), episode(22, 2, 2, 1800), episode(23, 2, 3, 1800)}},
    };
    return json({{"seasons", seasons}, {"info", info}, {"episodes", episodes}});
}

// Reads the ids in row order, so comparing the list checks the order as well as the content.
QStringList episodIds(const EpisodListModel& list) {
    QStringList ids;
    for (int row = 0; row < list.count(); ++row)
        ids << list.recordAt(row)->id;
    return ids;
}

} // namespace

// The movie, series and cast detail screens' view models against a panel and a TMDB stand-in
// on 127.0.0.1, with the real stores and state containers.
class TestDetailScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<PlayerFixture> m_fx;
    // The fixture, the panel and the stub are rebuilt for each case, so request counts and
    // prepared answers start afresh.
    std::unique_ptr<XtreamPanel> m_panel;
    std::unique_ptr<TmdbStub> m_tmdb;
    // One navigator serves the whole program, and what a case leaves on it would reach the next
    // one without the reset in init().
    Navigator& m_navigator = Navigator::instance();

    DetailScreenModel::Services services() {
        return {*m_fx->contentRepository, *m_fx->util, *m_fx->storage};
    }
    std::unique_ptr<ContentDetailScreenModel> movieScreen(std::shared_ptr<ContentModel> movie) {
        auto screen =
            std::make_unique<ContentDetailScreenModel>(movie, m_fx->context(), services());
        screen->start();
        return screen;
    }
    std::unique_ptr<SeriesDetailScreenModel> seriesScreen(std::shared_ptr<ContentModel> series) {
        auto screen =
            std::make_unique<SeriesDetailScreenModel>(series, m_fx->context(), services());
        screen->start();
        return screen;
    }
    // The view model the top screen was pushed with.
    template <class Model> Model* pushedModel() const {
        return qobject_cast<Model*>(m_navigator.currentModel());
    }
    // What the player screen on top plays.
    QString pushedPlayerItem() const {
        auto* player = pushedModel<PlayerScreenModel>();
        return player ? player->item().id() : QString();
    }

private slots:
    // The cases compare English texts such as the toasts and "0hr 52min", so the catalogue must be
    // in place before the first of them.
    void initTestCase() { test_support::installEnglishCatalogue(); }

    // The servers come first because the session and the settings need their addresses.
    void init() {
        m_fx = std::make_unique<PlayerFixture>();
        m_panel = std::make_unique<XtreamPanel>();
        m_tmdb = std::make_unique<TmdbStub>(kTmdbKey);
        PlaylistSession session;
        // The password is percent-encoded so that characters with a meaning of their own in a
        // query reach the panel unchanged.
        session.xtreamLoginUrl =
            m_panel->baseUrl() + "/player_api.php?username=alice&password=" +
            QString::fromLatin1(QUrl::toPercentEncoding(XtreamPanel::kPassword));
        m_fx->contentRepository->startLoad(session);
        appSettings().tmdbApiUrl = m_tmdb->baseUrl();
        // The image and video sites are fixed names, which lets the cases compare complete
        // addresses. Only the TMDB API goes to the stub.
        appSettings().tmdbImageUrl = "https://img.example";
        appSettings().videoSiteUrl = "https://video.example/";
        appGlobals().device.tmdbKey = kTmdbKey;
        m_navigator.reset();
        // A screen at the bottom of the stack gives pop() something to return to.
        m_navigator.push("HomeScreen");
    }
    void cleanup() {
        // The fixture goes first, so that nothing in it is still talking to a server when that
        // server is taken down.
        m_fx.reset();
        m_panel.reset();
        m_tmdb.reset();
    }

    // The facts of a movie's details, read in the screen's order: a value that cannot be read
    // ends the reading with the failure toast and keeps what came before it.
    void movieFacts_data() {
        QTest::addColumn<QJsonObject>("info");
        QTest::addColumn<QStringList>("expected"); // year, time, languages, codec, rating, genre
        QTest::addColumn<QString>("synopsis");
        QTest::addColumn<QString>("backdrop"); // "poster": the movie's poster
        QTest::addColumn<QString>("trailer");
        QTest::addColumn<bool>("fails");
        // Holds both a description and a plot to show that the description wins. Two countries
        // separated by a comma give the language count "2", 00:52:10 loses its seconds, and only
        // the first backdrop is used, with its w1280 changed to w780.
        const QJsonObject full{
            {"description", "A fight."},
            {"plot", "not this"},
            {"releasedate", "2019-05-30"},
            {"duration", "00:52:10"},
            {"country", "France, Germany"},
            {"rating", "7.4"},
            {"youtube_trailer", "dQw4"},
            {"genre", "Drama"},
            {"video", QJsonObject{{"codec_name", "hevc"}, {"width", 640}}},
            {"backdrop_path", QJsonArray{"https://img.example/t/p/w1280/b.jpg", "x"}},
        };
        QTest::newRow("every fact")
            << full << QStringList{"2019", "0hr 52min", "2", "hevc", "7.4", "Drama"} << "A fight."
            << "https://img.example/t/p/w780/b.jpg"
            << "dQw4" << false;

        // The rating is a number here and text above, and both are shown. A missing country counts
        // as "1", and /original becomes /w780 just as a width does. The record's own trailer is
        // cleared because the details were read and name none.
        QJsonObject sparse{{"plot", "Only a plot."},
                           {"duration", "01:45:00"},
                           {"rating", 6},
                           {"backdrop_path", QJsonArray{"http://p.example/original/b.png"}}};
        QTest::newRow("plot, no country, no trailer, /original")
            << sparse << QStringList{"", "1hr 45min", "1", "", "6", ""} << "Only a plot."
            << "http://p.example/w780/b.png"
            << "" << false;

        // An empty list in place of the video object counts as no video and not as a failure.
        // Without a backdrop the poster is used.
        QJsonObject noBackdrop{{"backdrop_path", QJsonArray{}}, {"video", QJsonArray{}}};
        QTest::newRow("empty backdrop list, empty video")
            << noBackdrop << QStringList{"", "", "1", "", "", ""} << ""
            << "poster"
            << "" << false;

        // "5400" has no colon, so reading stops there. The year and the synopsis came earlier and
        // stay; the language count does not even get its default of "1", and the trailer is still
        // the record's own.
        QJsonObject badTime = full;
        badTime["duration"] = "5400";
        QTest::newRow("running time without a colon")
            << badTime << QStringList{"2019", "", "", "", "", ""} << "A fight."
            << ""
            << "record-trailer" << true;

        // Only the codec is missing: rating, genre, backdrop and trailer were already read when
        // the text in place of the video object ended the reading.
        QJsonObject badVideo = full;
        badVideo["video"] = "h264";
        QTest::newRow("video that is not an object")
            << badVideo << QStringList{"2019", "0hr 52min", "2", "", "7.4", "Drama"} << "A fight."
            << "https://img.example/t/p/w780/b.jpg"
            << "dQw4" << true;
    }
    void movieFacts() {
        QFETCH(QJsonObject, info);
        QFETCH(QStringList, expected);
        QFETCH(QString, synopsis);
        QFETCH(QString, backdrop);
        QFETCH(QString, trailer);
        QFETCH(bool, fails);
        ToastLog toasts;
        // The answer is stored under the action and the id, so "501" has to match the record
        // below.
        m_panel->setInfo("get_vod_info", "501",
                         json({{"info", info}, {"movie_data", QJsonObject{}}}));
        auto movie = record("501", "The Film", "", "record-trailer");
        auto screen = movieScreen(movie);
        // Nothing can have arrived yet, as the answer needs the event loop, which first runs in
        // the wait on the next line.
        QVERIFY(screen->loading());
        QTRY_VERIFY(!screen->loading());
        const QStringList shown{screen->year(),  screen->runningTime(), screen->languages(),
                                screen->codec(), screen->rating(),      screen->genre()};
        QCOMPARE(shown, expected);
        QCOMPARE(screen->synopsis(), synopsis);
        QCOMPARE(screen->backdrop(), backdrop == "poster" ? movie->icon.toString() : backdrop);
        QCOMPARE(screen->trailerId(), trailer);
        // Toasts are compared with the flag in both directions, so an unexpected failure toast
        // fails a good row too.
        QCOMPARE(toasts.texts.contains("Failed to load the details"), fails);
        QCOMPARE(screen->title(), QString("The Film"));
    }

    // The record's own trailer shows only until details that name none replace it; an answer
    // without an "info" object (an unknown id) leaves the screen as the record made it.
    void trailerComesFromTheDetails() {
        // Must exist before openTrailer() is called, or the address would go to the system.
        OpenedPages pages;
        m_panel->setInfo("get_vod_info", "502",
                         json({{"info", QJsonObject{{"youtube_trailer", "a&b=c"}}}}));
        auto screen = movieScreen(record("502", "Named", "", "old"));
        // Until the answer arrives the screen shows what the record holds.
        QCOMPARE(screen->trailerId(), QString("old"));
        QTRY_VERIFY(!screen->loading());
        QCOMPARE(screen->trailerId(), QString("a&b=c"));
        screen->openTrailer();
        // The id is encoded as one query value: & becomes %26 and = becomes %3D. Left as they are,
        // they would start a second parameter.
        QCOMPARE(pages.urls, QList<QUrl>{QUrl("https://video.example/watch?v=a%26b%3Dc")});

        ToastLog toasts;
        // Both parts are empty lists where objects are expected. That counts as having no details,
        // so no toast appears.
        m_panel->setInfo("get_vod_info", "503", R"({"info":[],"movie_data":[]})");
        auto unknown = movieScreen(record("503", "Unknown", "", "kept"));
        QTRY_VERIFY(!unknown->loading());
        QCOMPARE(unknown->trailerId(), QString("kept"));
        QCOMPARE(unknown->year(), QString());
        QVERIFY(toasts.texts.isEmpty());
    }

    // The cast row lists TMDB's cast of the movie's tmdb id; an empty id or an unknown movie
    // gives none (the row is hidden).
    void castComesFromTmdb_data() {
        QTest::addColumn<QString>("tmdb");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("movie 550") << "550"
                                   << QStringList{"Edward Norton", "Brad Pitt",
                                                  "Helena Bonham Carter", "Meat Loaf", "Ли Мин"};
        QTest::newRow("no tmdb id") << "" << QStringList{};
        QTest::newRow("unknown movie") << "999" << QStringList{};
    }
    void castComesFromTmdb() {
        QFETCH(QString, tmdb);
        QFETCH(QStringList, names);
        auto screen = movieScreen(record("504", "Cast", tmdb));
        // The tester is attached while the request is still open, so it watches the rows being put
        // in and not just the finished model.
        QAbstractItemModelTester tester(screen->cast(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTRY_VERIFY(!screen->loading());
        QStringList shown;
        for (int row = 0; row < screen->cast()->count(); ++row)
            shown << screen->cast()->recordAt(row)->name;
        QCOMPARE(shown, names);
    }

    // In an M3U playlist nothing is asked: the record is all the screen shows.
    void m3uMovieAsksNothing() {
        // The session has to change before the screen is made, since starting the screen decides
        // whether to ask.
        test_support::updateSession([](PlaylistSession& s) { s.isM3uPlaylist = true; });
        auto screen = movieScreen(record("505", "Local", "550", "t"));
        QVERIFY(!screen->loading());
        // Gives a wrongly sent request time to reach the panel; without the wait a count of 0
        // would prove little. The record has a known tmdb id, so the empty cast is due to the
        // playlist's kind and not to a missing id.
        QTest::qWait(100);
        QCOMPARE(m_panel->count("get_vod_info"), 0);
        QCOMPARE(screen->cast()->count(), 0);
        QCOMPARE(screen->trailerId(), QString("t"));
    }

    // Watch Now (click or Enter) opens one player however often it is pressed while the
    // player is shown; the player plays the movie, and once it closes Watch Now works again.
    void watchNowOpensOnePlayer() {
        auto movie = record("506", "Play Me");
        auto screen = movieScreen(movie);
        QTRY_VERIFY(!screen->loading());
        screen->watchNow();
        screen->watchNow();
        screen->handleKey(Qt::Key_Return);
        QCOMPARE(m_navigator.screens(), QStringList({"HomeScreen", "PlayerScreen"}));
        QVERIFY(!screen->canNavigate());
        QCOMPARE(pushedPlayerItem(), QString("506"));
        m_navigator.pop();
        QVERIFY(screen->canNavigate());
        QVERIFY(screen->handleKey(Qt::Key_Return));
        QCOMPARE(m_navigator.screens(), QStringList({"HomeScreen", "PlayerScreen"}));
    }

    // The keys of the cast row: Right with no selection takes the first member, Enter opens
    // the filmography (once), Up goes back to the buttons, where Enter plays.
    void castKeys() {
        auto screen = movieScreen(record("507", "Keys", "550"));
        QTRY_VERIFY(!screen->loading());
        QSignalSpy scrolls(screen.get(), &ContentDetailScreenModel::scrollToCast);
        QVERIFY(screen->handleKey(Qt::Key_Left));
        QCOMPARE(screen->selectedCast(), 0);
        QVERIFY(screen->castFocused());
        screen->handleKey(Qt::Key_Left);
        QCOMPARE(screen->selectedCast(), 0);
        for (int i = 0; i < 6; ++i)
            screen->handleKey(Qt::Key_Right);
        QCOMPARE(screen->selectedCast(), 4);
        QVERIFY(!scrolls.isEmpty());
        screen->handleKey(Qt::Key_Up);
        QVERIFY(!screen->castFocused());
        QCOMPARE(screen->selectedCast(), -1);
        screen->handleKey(Qt::Key_Tab);
        QCOMPARE(screen->selectedCast(), 0);
        screen->handleKey(Qt::Key_Right);
        screen->handleKey(Qt::Key_Return);
        screen->handleKey(Qt::Key_Return);
        QCOMPARE(m_navigator.screens(), QStringList({"HomeScreen", "CastMoviesScreen"}));
        // The filmography screen is pushed with the member chosen.
        auto* cast = pushedModel<CastMoviesScreenModel>();
        QVERIFY(cast);
        QCOMPARE(cast->name(), QString("Brad Pitt"));
        // While it is on top the detail screen's keys do nothing.
        QVERIFY(!screen->handleKey(Qt::Key_Escape));
        m_navigator.pop();
        screen->handleKey(Qt::Key_Tab);
        QVERIFY(!screen->castFocused());
        screen->handleKey(Qt::Key_Return);
        QCOMPARE(m_navigator.screens(), QStringList({"HomeScreen", "PlayerScreen"}));
        m_navigator.pop();
        QVERIFY(screen->handleKey(Qt::Key_Escape));
        QCOMPARE(m_navigator.screens(), QStringList({"HomeScreen"}));
    }

    // The favourite toggle: a toast each way, the mark stored and taken back.
    void favouriteToggle() {
        ToastLog toasts;
        const QStringList before = m_fx->storage->getFavoriteContents(ContentsType::movie);
        auto screen = movieScreen(record("508", "Liked"));
        screen->toggleFavorite();
        QVERIFY(screen->liked());
        QTRY_VERIFY(m_fx->storage->getFavoriteContents(ContentsType::movie).contains("508"));
        screen->toggleFavorite();
        QVERIFY(!screen->liked());
        QTRY_COMPARE(m_fx->storage->getFavoriteContents(ContentsType::movie), before);
        // Each toast follows its write to disk.
        QTRY_COMPARE(toasts.texts, QStringList({"Added to favorite", "Removed from favorite"}));
    }

    // The series screen opens on the episode last watched (the newest resume entry of the
    // series), and Play starts it; without an entry it opens on the first season with no
    // episode chosen, and Play starts and selects the first.
    void seriesSelection_data() {
        QTest::addColumn<QString>("resume");
        QTest::addColumn<int>("season");
        QTest::addColumn<int>("episod");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("played");
        QTest::newRow("last watched S2 E2") << "900:12-0.2,700:22-0.4,700:11-0.9" << 1 << 1
                                            << QStringList{"21", "22", "23"} << "22";
        QTest::newRow("no entry") << "900:12-0.2" << 0 << -1 << QStringList{"11", "12"} << "11";
        QTest::newRow("episode gone") << "700:99-0.5" << 0 << -1 << QStringList{"11", "12"} << "11";
    }
    void seriesSelection() {
        QFETCH(QString, resume);
        QFETCH(int, season);
        QFETCH(int, episod);
        QFETCH(QStringList, shown);
        QFETCH(QString, played);
        m_fx->storage->saveStringData("continue-watch-episods", resume);
        m_panel->setInfo("get_series_info", "700",
                         seriesAnswer({{"releaseDate", "2020-01-02"},
                                       {"video", QJsonObject{{"width", 1}}},
                                       {"plot", "A show."}}));
        auto screen = seriesScreen(record("700", "Show"));
        QAbstractItemModelTester seasons(screen->seasons(),
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester episods(screen->episods(),
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTRY_VERIFY_WITH_TIMEOUT(!screen->loading(), 5000);
        QCOMPARE(screen->year(), QString("2020"));
        QCOMPARE(screen->codec(), QString("h264"));
        QCOMPARE(screen->seasons()->count(), 2);
        QCOMPARE(screen->selectedSeasonIndex(), season);
        QCOMPARE(screen->selectedEpisodIndex(), episod);
        QCOMPARE(episodIds(*screen->episods()), shown);

        screen->playEpisod(-1);
        QTRY_COMPARE(m_navigator.currentScreen(), QString("PlayerScreen"));
        QCOMPARE(pushedPlayerItem(), played);
        QTRY_COMPARE(screen->selectedEpisodIndex(), std::max(episod, 0));
        // A second press while the player is shown opens nothing more.
        screen->playEpisod(1);
        QTest::qWait(80);
        QCOMPARE(m_navigator.screens().count("PlayerScreen"), 1);
    }

    // A season tab shows that season's episodes, clears the chosen episode and sends the grid
    // back to its top; a tile plays its episode without choosing it. Back empties the state.
    void seasonTabs() {
        m_fx->storage->saveStringData("continue-watch-episods", "700:12-0.5");
        m_panel->setInfo("get_series_info", "700", seriesAnswer({}));
        auto screen = seriesScreen(record("700", "Show"));
        QTRY_VERIFY(!screen->loading());
        QCOMPARE(screen->selectedEpisodIndex(), 1);
        QCOMPARE(screen->episods()->recordAt(1)->progress, 0.5);
        QSignalSpy chosen(screen.get(), &SeriesDetailScreenModel::seasonChosen);
        screen->selectSeason(1);
        QTRY_COMPARE(screen->selectedSeasonIndex(), 1);
        QCOMPARE(screen->selectedEpisodIndex(), -1);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(episodIds(*screen->episods()), QStringList({"21", "22", "23"}));
        screen->playEpisod(2);
        QTRY_COMPARE(m_navigator.currentScreen(), QString("PlayerScreen"));
        QCOMPARE(pushedPlayerItem(), QString("23"));
        QTest::qWait(60);
        QCOMPARE(screen->selectedEpisodIndex(), -1);
        m_navigator.pop();
        QVERIFY(screen->handleKey(Qt::Key_Escape));
        QTRY_COMPARE(m_fx->episods->state().status, EpisodsProcessStatus::INIT);
        QCOMPARE(m_fx->episods->state().seasons.size(), 0);
    }

    // A series answer that cannot be read ends the loading with the failure toast; a season
    // without episodes plays nothing.
    void seriesFailure() {
        ToastLog toasts;
        // "forty" has no colon and cannot be read as a running time. The plot was read before it
        // and stays, but the seasons and episodes of the same answer are not taken over.
        m_panel->setInfo("get_series_info", "701",
                         seriesAnswer({{"duration", "forty"}, {"plot", "kept"}}));
        auto screen = seriesScreen(record("701", "Broken"));
        QTRY_VERIFY(!screen->loading());
        QCOMPARE(toasts.texts, QStringList{"Failed to load the details"});
        QCOMPARE(screen->synopsis(), QString("kept"));
        QCOMPARE(screen->episods()->count(), 0);
        // With an empty list there is no row 0, so the call must leave the navigator alone; the
        // wait gives a delayed opening time to show.
        screen->playEpisod(0);
        QTest::qWait(80);
        QCOMPARE(m_navigator.screens(), QStringList{"HomeScreen"});
    }

    void episodMinutes_data() {
        QTest::addColumn<QString>("duration");
        QTest::addColumn<int>("minutes");
        QTest::newRow("2700 s") << "2700" << 45;
        // 2730 / 60 is 45.5, and the half minute is cut off, not rounded up.
        QTest::newRow("2730 s") << "2730" << 45;
        QTest::newRow("0") << "0" << 0;
        // The value has to be plain seconds; a clock time does not count as a number and gives 0.
        QTest::newRow("not a number") << "45:00" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void episodMinutes() {
        QFETCH(QString, duration);
        QFETCH(int, minutes);
        QCOMPARE(SeriesDetailScreenModel::minutesOf(duration), minutes);
    }

    // The opener: a movie opens the movie screen, a series the series screen (an M3U series
    // with its own episodes already in the episodes state), one at a time.
    void openerOpensOneScreen() {
        ContentOpener opener(m_fx->context());
        auto movie = record("509", "Open");
        QVERIFY(opener.open(ContentsType::movie, movie));
        QVERIFY(!opener.open(ContentsType::movie, movie));
        QVERIFY(!opener.canOpen());
        QCOMPARE(m_navigator.screens(), QStringList({"HomeScreen", "ContentDetailScreen"}));
        auto* shown = pushedModel<ContentDetailScreenModel>();
        QVERIFY(shown);
        QCOMPARE(shown->itemId(), QString("509"));
        QSignalSpy closed(&opener, &ContentOpener::closed);
        m_navigator.pop();
        QCOMPARE(closed.size(), 1);
        QVERIFY(opener.canOpen());
        QVERIFY(!opener.open(ContentsType::channel, movie));
        QVERIFY(!opener.open(ContentsType::movie, nullptr));
        QCOMPARE(m_navigator.screens(), QStringList{"HomeScreen"});
    }
    void openerGivesM3uSeriesTheirEpisodes() {
        test_support::updateSession([](PlaylistSession& s) { s.isM3uPlaylist = true; });
        m_fx->loadPlaylist(
            "#EXTM3U\n"
            "#EXTINF:-1 tvg-name=\"Show S01 E01\" group-title=\"Shows\",Show S01 E01\n"
            "http://127.0.0.1:1/series/u/p/1.mkv\n"
            "#EXTINF:-1 tvg-name=\"Show S02 E01\" group-title=\"Shows\",Show S02 E01\n"
            "http://127.0.0.1:1/series/u/p/2.mkv\n"
            "#EXTINF:-1 tvg-name=\"Show S02 E02\" group-title=\"Shows\",Show S02 E02\n"
            "http://127.0.0.1:1/series/u/p/3.mkv\n");
        m_fx->episods->clear();
        QCOMPARE(m_fx->content->state().series.size(), 1);
        auto series = m_fx->content->state().series.first();
        ContentOpener opener(m_fx->context());
        QVERIFY(opener.open(ContentsType::series, series));
        QCOMPARE(m_navigator.currentScreen(), QString("SeriesDetailScreen"));
        QCOMPARE(m_fx->episods->state().status, EpisodsProcessStatus::LOADED);
        auto* screen = pushedModel<SeriesDetailScreenModel>();
        QVERIFY(screen);
        screen->start();
        QVERIFY(!screen->loading());
        QCOMPARE(screen->title(), QString(series->title));
        QCOMPARE(screen->seasons()->count(), 2);
        QCOMPARE(screen->episods()->count(), 1);
        screen->selectSeason(1);
        QTRY_COMPARE(screen->episods()->count(), 2);
        QCOMPARE(m_panel->count("get_series_info"), 0);
    }

    // The filmography: the first film highlighted, the arrows move within the list, Enter
    // opens one search page with the film's title, the trailer only for a film with a video
    // key.
    void filmography() {
        ToastLog toasts;
        OpenedPages pages;
        m_tmdb->setPersonMovieCredits(
            77,
            R"({"cast":[{"id":1,"title":"First","vote_average":7.345,"release_date":"2001-02-03","overview":"o1","poster_path":"/a.jpg"},{"id":2,"title":"Second","vote_average":8,"key":"vid2"},{"id":3,"title":"Third"}]})");
        auto member = std::make_shared<CastModel>();
        member->id = "77";
        member->name = "Ada Marsh";
        CastMoviesScreenModel screen(member, m_fx->context(), services());
        QAbstractItemModelTester tester(screen.entries(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        screen.start();
        QVERIFY(screen.loading());
        QTRY_VERIFY(!screen.loading());
        QCOMPARE(screen.entries()->count(), 3);
        QCOMPARE(screen.selectedIndex(), 0);
        QCOMPARE(screen.selectedTitle(), QString("First"));
        QCOMPARE(screen.selectedVote(), QString("7.3"));
        QCOMPARE(screen.selectedReleaseDate(), QString("2001-02-03"));
        QCOMPARE(screen.selectedIcon(),
                 QString("https://img.example/t/p/w220_and_h330_face/a.jpg"));
        QVERIFY(!screen.selectedHasTrailer());
        screen.handleKey(Qt::Key_Left);
        QCOMPARE(screen.selectedIndex(), 0);
        screen.handleKey(Qt::Key_Right);
        QCOMPARE(screen.selectedTitle(), QString("Second"));
        QCOMPARE(screen.selectedVote(), QString("8.0"));
        QVERIFY(screen.selectedHasTrailer());
        screen.openTrailer();
        QCOMPARE(pages.urls, QList<QUrl>{QUrl("https://video.example/watch?v=vid2")});
        screen.handleKey(Qt::Key_Right);
        screen.handleKey(Qt::Key_Right);
        QCOMPARE(screen.selectedIndex(), 2);
        QCOMPARE(screen.selectedVote(), QString("0.0"));
        const qsizetype depth = Navigator::instance().screens().size();
        QSignalSpy pushed(&Navigator::instance(), &Navigator::pushed);
        screen.handleKey(Qt::Key_Return);
        screen.handleKey(Qt::Key_Return);
        QCOMPARE(Navigator::instance().screens().size(), depth + 1);
        QCOMPARE(Navigator::instance().currentScreen(), QString("SearchScreen"));
        QCOMPARE(pushed.size(), 1);
        {
            // The page opens on the request it was pushed with: the title as its text.
            SearchScreenModel page;
            QVERIFY(!page.pageForm());
            page.open(pushed.first().at(1).toMap().value("request"));
            QVERIFY(page.pageForm());
            QCOMPARE(page.searchText(), QString("Third"));
        }
        QVERIFY(toasts.texts.isEmpty());
        Navigator::instance().pop();
        // Closed, the page may be opened again.
        screen.findMovie(0);
        QCOMPARE(Navigator::instance().screens().size(), depth + 1);
        QCOMPARE(screen.selectedIndex(), 0);
        Navigator::instance().pop();
        QVERIFY(screen.handleKey(Qt::Key_Escape));

        // Nobody known: an empty page where only Escape acts.
        member->id = "404";
        CastMoviesScreenModel empty(member, m_fx->context(), services());
        empty.start();
        QTRY_VERIFY(!empty.loading());
        QCOMPARE(empty.selectedIndex(), -1);
        for (int key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Return})
            QVERIFY(!empty.handleKey(key));
        QVERIFY(toasts.texts.isEmpty());
        QVERIFY(empty.handleKey(Qt::Key_Escape));
    }

    void voteText_data() {
        QTest::addColumn<QString>("vote");
        QTest::addColumn<QString>("shown");
        // The vote arrives as text and is shown with exactly one decimal, so a whole 8 gains ".0".
        QTest::newRow("7.345") << "7.345"
                               << "7.3";
        QTest::newRow("8") << "8"
                           << "8.0";
        QTest::newRow("0.0") << "0.0"
                             << "0.0";
        // Text that is not a number is shown like a missing vote.
        QTest::newRow("not a number") << "n/a"
                                      << "0.0";
    }
    void voteText() {
        QFETCH(QString, vote);
        QFETCH(QString, shown);
        QCOMPARE(CastMoviesScreenModel::voteText(vote), shown);
    }
};

// Needs a GUI application object and not just a core one, because the desktop services belong to
// Qt's GUI module.
QTEST_MAIN(TestDetailScreens)
#include "tst_detail_screens.moc"
