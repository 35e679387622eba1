#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "repositories/content_repository.h"
#include "repositories/player_repository.h"
#include "repositories/storage_repository.h"
#include "shared/app_globals.h"
#include "shared/dialog_service.h"
#include "support/app_fixture.h"
#include "support/test_support.h"

#include <QtTest>

using test_support::await;
using S = EpisodsProcessStatus;

namespace {

// Makes a new object per call, so a test can alter its series without touching another's. The
// title is the base for made-up episode titles such as "Dark-2", and the icon is the fallback
// picture.
std::shared_ptr<ContentModel> dark() {
    auto series = std::make_shared<ContentModel>();
    series->id = "1234";
    series->title = "Dark";
    series->icon = "http://127.0.0.1:1/dark.jpg";
    return series;
}

// Seasons described only for season 2. (Raw strings stay on one line: moc reads this file.)
const QByteArray kSeasons =
    R"("seasons":[{"name":"Second","season_number":2,"cover":"http://127.0.0.1:1/s2.jpg"}])";
// The three entries give the season as a number, as a text, and as the text of another season than
// their group. Only the first has a title and an info block. The first piece is wrapped in
// QByteArray because two plain literals can't be joined with +.
const QByteArray kSeason1 =
    QByteArray(R"([{"id":"98","season":1,"title":"Secrets","container_extension":"mkv",)") +
    R"("info":{"overview":"It begins.","duration_secs":3120,)" +
    R"("movie_image":"http://127.0.0.1:1/e98.jpg"}},)" +
    R"({"id":"99","season":"1","episode_num":2},)" +
    R"({"id":"100","season":"2","episode_num":3}])";
// Here the season is the number 2, while id 100 above has the text "2"; the two end up with
// different pictures.
const QByteArray kSeason2 = R"([{"id":"201","season":2,"episode_num":1}])";

// Takes any list of pointers whose targets have a title, so it serves both seasons and episodes.
QStringList titles(const auto& list) {
    QStringList out;
    for (const auto& r : list)
        out << r->title;
    return out;
}

} // namespace

class TestEpisodsBloc : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_app;
    // Keeps order and repeats, so comparing the whole list proves both which statuses came and how
    // many times.
    QList<S> m_statuses;
    QList<ContentProcessStatus> m_contentStatuses;

    ScreenContext context() { return m_app->context(); }
    // The default argument is evaluated anew at each call. The JSON text is parsed here, so a test
    // can also pass empty or badly shaped details.
    void load(const QByteArray& details, std::shared_ptr<ContentModel> series = dark()) {
        m_app->episods->loadEpisods(context(), std::move(series), JsonDocument::parse(details));
    }

private slots:
    void initTestCase() { test_support::installEnglishCatalogue(); }
    // Ends the old fixture before init() builds the next. Otherwise the assignment there would
    // construct the new one while the old still lives.
    void cleanup() { m_app.reset(); }
    void init() {
        m_app = std::make_unique<test_support::AppFixture>();
        m_statuses.clear();
        m_contentStatuses.clear();
        // The recorder must run inside the signal: load() publishes LOADING and LOADED before it
        // returns, and the tests compare both without turning the event loop.
        connect(m_app->episods.get(), &BlocBase::stateChanged, this,
                [this] { m_statuses << m_app->episods->state().status; });
        connect(m_app->content.get(), &BlocBase::stateChanged, this,
                [this] { m_contentStatuses << m_app->content->state().status; });
    }

    // The same data in two shapes: groups keyed by season number, and groups known only by their
    // place. Both rows must give the same result.
    void seasonsAndEpisodes_data() {
        QTest::addColumn<QByteArray>("details");
        QTest::newRow("episodes as an object")
            << "{" + kSeasons + R"(,"episodes":{"1":)" + kSeason1 + R"(,"2":)" + kSeason2 + "}}";
        QTest::newRow("episodes as a list of lists")
            << "{" + kSeasons + R"(,"episodes":[)" + kSeason1 + "," + kSeason2 + "]}";
    }
    void seasonsAndEpisodes() {
        QFETCH(QByteArray, details);
        // Stored before load(), because the episodes take their marks while they are built.
        // Entries are "series:episode-progress" joined by commas, so "1234:98-0.10" gives episode
        // 98 the progress 0.10.
        m_app->storage->saveStringData("continue-watch-episods", "1234:98-0.10,1234:99-0.37");
        m_app->storage->saveStringData("favorite-episods", "1234-201");
        load(details);
        QCOMPARE(m_statuses, (QList<S>{S::LOADING, S::LOADED}));
        const EpisodsState& s = m_app->episods->state();
        // Season 1 has no description, so it gets a made-up title and the series' icon; season 2
        // takes its name and cover from the description.
        QCOMPARE(titles(s.seasons), (QStringList{"Season 1", "Second"}));
        QCOMPARE(s.seasons.at(0)->seasonNumber, QString("1"));
        QCOMPARE(s.seasons.at(0)->icon, QString("http://127.0.0.1:1/dark.jpg"));
        QCOMPARE(s.seasons.at(1)->icon, QString("http://127.0.0.1:1/s2.jpg"));
        // Both groups run into one list in group order: indexes 0 to 2 are ids 98, 99 and 100, and
        // index 3 is id 201. An entry without a title gets the series title and its episode_num,
        // so number 2 gives "Dark-2".
        QCOMPARE(titles(s.episods), (QStringList{"Secrets", "Dark-2", "Dark-3", "Dark-1"}));
        // Season "2" as a text matches the described season 2, even inside group 1.
        QCOMPARE(s.episods.at(2)->icon, QString("http://127.0.0.1:1/s2.jpg"));
        const auto& secrets = s.episods.at(0);
        QCOMPARE(secrets->overview, QString("It begins."));
        QCOMPARE(secrets->duration, QString("3120"));
        QCOMPARE(secrets->icon, QString("http://127.0.0.1:1/e98.jpg"));
        QCOMPARE(secrets->seriesId, QString("1234"));
        QCOMPARE(secrets->extension, QString("mkv"));
        QCOMPARE(secrets->progress, 0.10);
        QCOMPARE(s.episods.at(1)->progress, 0.37);
        // Without "info": the picture of the described season whose number is the same text.
        QCOMPARE(s.episods.at(1)->icon, QString("http://127.0.0.1:1/dark.jpg")); // "1": none
        // A number never equals the description's text "2".
        QCOMPARE(s.episods.at(3)->icon, QString("http://127.0.0.1:1/dark.jpg"));
        // Index 3 is id 201, which the stored "1234-201" names; favourites join the two ids with
        // '-' where resume entries use ':'.
        QVERIFY(s.episods.at(3)->liked);
        QVERIFY(!s.episods.at(1)->liked);
    }

    // The members are read in the order overview, duration, picture. One of the wrong type ends
    // the reading: what was read before it stays, and what follows stays empty even if it is
    // valid.
    void infoReadsStopAtTheFirstFailure_data() {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<QStringList>("expected"); // overview, duration, picture
        QTest::newRow("all present")
            << QByteArray(R"({"overview":"o","duration_secs":"60","movie_image":"p"})")
            << QStringList{"o", "60", "p"};
        // A missing member doesn't stop the reading. The duration becomes "0" here, while in the
        // rows where the reading never reaches it, it stays empty.
        QTest::newRow("absent members") << QByteArray("{}") << QStringList{"", "0", ""};
        QTest::newRow("overview not a text")
            << QByteArray(R"({"overview":5,"duration_secs":60,"movie_image":"p"})")
            << QStringList{"", "", ""};
        // The picture is read last, so the overview and duration survive, and the series' icon is
        // not put in its place.
        QTest::newRow("picture not a text")
            << QByteArray(R"({"overview":"o","duration_secs":60,"movie_image":false})")
            << QStringList{"o", "60", ""};
        QTest::newRow("info is a list") << QByteArray("[]") << QStringList{"", "", ""};
    }
    void infoReadsStopAtTheFirstFailure() {
        QFETCH(QByteArray, info);
        QFETCH(QStringList, expected);
        load(R"({"episodes":{"1":[{"id":"5","title":"T","info":)" + info + "}]}}");
        // A bad info block costs the episode its details but doesn't fail the load.
        QCOMPARE(m_app->episods->state().status, S::LOADED);
        const auto& e = m_app->episods->state().episods.first();
        QCOMPARE((QStringList{e->overview, e->duration, e->icon}), expected);
    }

    // Panels send null for what they have nothing of: read as if the member were absent.
    void nullMembersReadAsAbsent_data() {
        QTest::addColumn<QByteArray>("details");
        QTest::addColumn<QStringList>("seasons");
        QTest::addColumn<QString>("picture");
        QTest::newRow("seasons null")
            << QByteArray(R"({"seasons":null,"episodes":{"1":[{"id":"5","episode_num":1}]}})")
            << QStringList{"Season 1"} << "http://127.0.0.1:1/dark.jpg";
        // The episode's season is the text "2", which matches the described season, so its cover
        // is used in place of the series' icon.
        QTest::newRow("info null")
            << "{" + kSeasons + R"(,"episodes":{"2":[{"id":"7","season":"2","info":null}]}})"
            << QStringList{"Second"} << "http://127.0.0.1:1/s2.jpg";
    }
    void nullMembersReadAsAbsent() {
        QFETCH(QByteArray, details);
        load(details);
        QCOMPARE(m_statuses, (QList<S>{S::LOADING, S::LOADED}));
        QTEST(titles(m_app->episods->state().seasons), "seasons");
        const auto& episode = m_app->episods->state().episods.first();
        QTEST(episode->icon.toString(), "picture");
        QCOMPARE(episode->overview, QString());
        // Empty and not "0": a null info is skipped whole, unlike the empty object in the test
        // above.
        QCOMPARE(episode->duration, QString());
    }

    // Each row makes the whole load fail. One wrong title is enough, unlike a wrong type inside
    // info, and so is a group without episodes.
    void failures_data() {
        QTest::addColumn<QByteArray>("details");
        QTest::newRow("empty details") << QByteArray();
        QTest::newRow("no episodes") << QByteArray(R"({"seasons":[]})");
        QTest::newRow("episodes a text") << QByteArray(R"({"episodes":"x"})");
        QTest::newRow("season key not a number")
            << QByteArray(R"({"episodes":{"one":[{"id":"1"}]}})");
        QTest::newRow("title not a text")
            << QByteArray(R"({"episodes":{"1":[{"id":"1","title":3}]}})");
        QTest::newRow("empty group") << QByteArray(R"({"episodes":[[]]})");
    }
    void failures() {
        QFETCH(QByteArray, details);
        load(details);
        // LOADING is published even when the details are empty, so a listener sees the same start
        // for success and failure.
        QCOMPARE(m_statuses, (QList<S>{S::LOADING, S::FAILED}));
        QVERIFY(m_app->episods->state().seasons.isEmpty() &&
                m_app->episods->state().episods.isEmpty());
    }

    void m3uSeriesComesReadyMade() {
        // With this flag the bloc takes the lists from the series itself; the empty details passed
        // below would otherwise end in FAILED.
        test_support::updateSession([&](PlaylistSession& s) { s.isM3uPlaylist = true; });
        auto series = dark();
        series->seasons = {std::make_shared<SeasonModel>()};
        series->episods = {std::make_shared<EpisodModel>(), std::make_shared<EpisodModel>()};
        load({}, series);
        QCOMPARE(m_statuses, (QList<S>{S::LOADING, S::LOADED}));
        // Shared pointers compare by address, so this proves that the very same episode objects
        // are published, not copies.
        QCOMPARE(m_app->episods->state().episods, series->episods);
    }

    void watchingMarksTheSeriesOnce() {
        load(R"({"episodes":{"1":)" + kSeason1 + "}}");
        // Drops the LOADING and LOADED of the load, so that only the marking is compared.
        m_statuses.clear();
        m_app->episods->watched(context(), "1234-98");
        QTRY_COMPARE(m_statuses, (QList<S>{S::WATCH, S::WATCHED}));
        // The series is not in the content lists here: the mark is stored, the state stays.
        QTRY_COMPARE(m_contentStatuses, (QList<ContentProcessStatus>{ContentProcessStatus::WATCH}));
        QVERIFY(m_app->episods->state().episods.at(0)->watched);
        QCOMPARE(m_app->storage->getStringData("watched-series"), QString("1234,"));
        QCOMPARE(m_app->storage->getStringData("watched-episods"), QString("1234-98,"));

        m_statuses.clear();
        m_contentStatuses.clear();
        m_app->episods->watched(context(), "1234-99");
        QTRY_COMPARE(m_statuses, (QList<S>{S::WATCH, S::WATCHED}));
        // A signal that must not come can't be awaited, so the test lets events run for 30 ms
        // before it checks that the list is still empty.
        QTest::qWait(30);
        QVERIFY(m_contentStatuses.isEmpty());
        // The newest mark goes in front, and each entry ends with a comma.
        QCOMPARE(m_app->storage->getStringData("watched-episods"), QString("1234-99,1234-98,"));

        // An episode that is not listed: stored, but nothing more is published.
        m_statuses.clear();
        m_app->episods->watched(context(), "1234-777");
        QTest::qWait(30);
        QCOMPARE(m_statuses, (QList<S>{S::WATCH}));
    }

    void resumePosition() {
        load(R"({"episodes":{"1":)" + kSeason1 + "}}");
        m_statuses.clear();
        m_app->episods->addToContinueEpisods("1234:99", 0.37);
        QTRY_COMPARE(m_statuses, (QList<S>{S::WATCH, S::WATCHED}));
        QCOMPARE(m_app->episods->state().episods.at(1)->progress, 0.37);
        QCOMPARE(m_app->storage->getStringData("continue-watch-episods"),
                 QString("1234:99-0.3700,"));
    }

    // The first argument picks a season when true and an episode when false. Nothing is loaded
    // here, so the indexes aren't held to the size of a list.
    void selection() {
        m_app->episods->selectEpisod(true, 0); // already selected: nothing
        m_app->episods->selectEpisod(false, 3);
        QTRY_COMPARE(m_statuses, (QList<S>{S::SELECT_EPISOD, S::SELECTED_EPISOD}));
        m_app->episods->selectEpisod(true, 1);
        // The list isn't cleared: two statuses from the episode pick and two from the season pick
        // make four, and mid(2) leaves the last two.
        QTRY_COMPARE(m_statuses.size(), 4);
        QCOMPARE(m_statuses.mid(2), (QList<S>{S::SELECT_SEASON, S::SELECTED_SEASON}));
        QCOMPARE(m_app->episods->selectedSeasonIndex(), 1);
        // Picking a season drops the episode selection, since an episode index belongs to the
        // season it was picked in.
        QCOMPARE(m_app->episods->selectedEpisodIndex(), -1);
        // Two quick picks: the second one is what stays selected.
        m_app->episods->selectEpisod(false, 4);
        m_app->episods->selectEpisod(false, 5);
        QTRY_COMPARE(m_app->episods->selectedEpisodIndex(), 5);
        // The check above could pass before a late end of the first pick puts 4 back, so the index
        // is read again after 30 ms.
        QTest::qWait(30);
        QCOMPARE(m_app->episods->selectedEpisodIndex(), 5);
        m_app->episods->clear();
        QCOMPARE(m_statuses.last(), S::INIT);
        QCOMPARE(m_app->episods->selectedSeasonIndex(), 0);
    }
};

// Runs with a core application only, so the test needs no display.
QTEST_GUILESS_MAIN(TestEpisodsBloc)
#include "tst_episods_bloc.moc"
