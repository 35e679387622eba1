#include "models/content_lists.h"
#include "shared/app_globals.h"
#include "support/player_fixture.h"
#include "support/test_support.h"
#include "views/lists/cast_list_model.h"
#include "views/lists/cast_movie_list_model.h"
#include "views/lists/category_list_model.h"
#include "views/lists/channel_list_model.h"
#include "views/lists/content_list_model.h"
#include "views/lists/episod_list_model.h"
#include "views/lists/program_list_model.h"
#include "views/lists/season_list_model.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <array>

using test_support::PlayerFixture;

namespace {

// Makes a new record on each call, so two lists from movieFixture() have equal texts but different
// pointers. Tests below rely on that to tell a reloaded list from the same one. `added` and
// `rating` stay text, which leaves parsing to the model.
std::shared_ptr<ContentModel> movie(const char* id, const QString& title, const char* added,
                                    const char* rating) {
    auto m = std::make_shared<ContentModel>();
    m->id = id;
    m->title = title;
    m->added = added;
    m->rating = rating;
    return m;
}

// Ties on every key (m0 and m6), a non-numeric `added` (m1), empty and non-numeric ratings
// (m1, m3), a title outside ASCII (m5).
ContentList movieFixture() {
    // The accented title is split after its escape because the C that follows is a hex digit and
    // would otherwise be read as part of the escape.
    return {movie("m0", "Alpha", "300", "7.5"),
            movie("m1", "beta", "abc", ""),
            movie("m2", "Gamma Ray", "500", "9.1"),
            movie("m3", "alpha two", "100", "N/A"),
            movie("m4", "Delta", "200", "5"),
            movie("m5",
                  QString::fromUtf8("\xc3\x89"
                                    "CLAIR"),
                  "400", "8"),
            movie("m6", "alpha", "300", "7.5")};
}

ChannelList channelFixture() {
    ChannelList list;
    int n = 0;
    // "alpha" and "ALPHA" differ in case alone, so they tie in a sort that ignores case and show
    // whether source order is kept.
    for (const char* title : {"Zulu", "alpha", "Mike", "ALPHA", "bravo"}) {
        auto c = std::make_shared<ChannelModel>();
        c->id = QString("c%1").arg(n++);
        c->title = title;
        // `n` was already raised two lines up: c0 sees 1 and gets "10", c1 sees 2 and gets "20".
        // That puts three channels in "10" and two in "20".
        c->categoryId = n % 2 ? "10" : "20";
        list << c;
    }
    return list;
}

// An M3U playlist of (group, name, path) entries on an unreachable host.
QByteArray playlist(std::initializer_list<std::array<const char*, 3>> entries) {
    // Each entry becomes two lines, the tags and then the address, with the name both as an
    // attribute and after the comma. Nothing is escaped, so a name or group must not hold a double
    // quote or a line break.
    QByteArray text = "#EXTM3U\n";
    for (const auto& [group, name, path] : entries)
        text += QByteArray("#EXTINF:-1 tvg-name=\"") + name + "\" group-title=\"" + group + "\"," +
                name + "\nhttp://127.0.0.1:1/" + path + "\n";
    return text;
}

template <class Model> QStringList shownIds(const Model& model) {
    QStringList ids;
    const int idRole = model.role("recordId");
    for (int row = 0; row < model.rowCount(); ++row)
        ids << model.data(model.index(row), idRole).toString();
    return ids;
}

// Every signal a model can send about its rows, to assert which ones a change sent.
struct ModelSignals {
    // Spies count from the moment of construction, so an instance is made after the setup whose
    // signals should not count.
    explicit ModelSignals(QAbstractItemModel* model)
        : dataChanged(model, &QAbstractItemModel::dataChanged)
        , reset(model, &QAbstractItemModel::modelReset)
        , layout(model, &QAbstractItemModel::layoutChanged)
        , inserted(model, &QAbstractItemModel::rowsInserted)
        , removed(model, &QAbstractItemModel::rowsRemoved)
        , moved(model, &QAbstractItemModel::rowsMoved) {}
    // The sum of the signals that change structure. Zero means that at most data changed and a
    // view had no reason to rebuild or move rows.
    int others() const {
        return reset.count() + layout.count() + inserted.count() + removed.count() + moved.count();
    }
    QSignalSpy dataChanged, reset, layout, inserted, removed, moved;
};

} // namespace

class TestListModels : public QObject {
    Q_OBJECT

    // Every model a test builds is watched by a tester for as long as it lives.
    template <class Model> static std::unique_ptr<Model> make() {
        auto model = std::make_unique<Model>();
        // Passing the model as parent as well ties the tester's life to it, so no test has to keep
        // or delete the tester.
        new QAbstractItemModelTester(
            model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest, model.get());
        return model;
    }

private slots:
    void init() {
        // Global state outlives a test, so each function and data row begins with a reset. The
        // playlist flag is set afterwards, where the reset cannot undo it.
        appGlobals().reset();
        test_support::updateSession([&](PlaylistSession& s) { s.isM3uPlaylist = true; });
    }

    void contentFilterAndSortOrders_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("sortOrder");
        QTest::addColumn<QStringList>("expected");
        const QStringList source{"m0", "m1", "m2", "m3", "m4", "m5", "m6"};
        // Newest first, compared as numbers: 500, 400, 300, 300, 200, 100, then "abc". m0 and m6
        // tie at 300 and stay in source order.
        QTest::newRow("added, not a number last")
            << "" << 0 << QStringList{"m2", "m5", "m0", "m6", "m4", "m3", "m1"};
        QTest::newRow("source order") << "" << 1 << source;
        // Ratings fall from 9.1 through 8, 7.5, 7.5 to 5. The empty m1 and the "N/A" of m3 count
        // as equal and follow in source order.
        QTest::newRow("rating, empty and not a number last")
            << "" << 2 << QStringList{"m2", "m5", "m0", "m6", "m4", "m1", "m3"};
        // The accented m5 comes after "Gamma Ray", so titles are not ordered by a language's
        // collation, which would put it next to "Delta".
        QTest::newRow("a-z ignores case, ties keep source order")
            << "" << 3 << QStringList{"m0", "m6", "m3", "m1", "m4", "m2", "m5"};
        // Not the a-z result turned around: m0 stays ahead of m6 in both directions, so the
        // comparison is reversed and not the finished list.
        QTest::newRow("z-a ignores case, ties keep source order")
            << "" << 4 << QStringList{"m5", "m2", "m4", "m1", "m3", "m0", "m6"};
        QTest::newRow("unknown order is the source's") << "" << 7 << source;
        QTest::newRow("filter ignores case") << "ALPHA" << 1 << QStringList{"m0", "m3", "m6"};
        QTest::newRow("filter then added") << "alpha" << 0 << QStringList{"m0", "m6", "m3"};
        QTest::newRow("filter then z-a") << "Alpha" << 4 << QStringList{"m3", "m0", "m6"};
        // "ta" matches "beta" and "Delta". Delta has a rating of 5 and leads; beta has none and
        // goes last although it is first in the source.
        QTest::newRow("filter then rating") << "ta" << 2 << QStringList{"m4", "m1"};
        QTest::newRow("inside a title") << "a r" << 1 << QStringList{"m2"};
        QTest::newRow("case outside ASCII")
            << QString::fromUtf8("\xc3\xa9") << 1 << QStringList{"m5"};
        // "Alpha" is followed by "beta" in the source. Were the titles searched as one joined
        // text, "alphabeta" would match both "hab" here and "ab" in the next row.
        QTest::newRow("never across two titles") << "hab" << 1 << QStringList();
        QTest::newRow("title end to next start") << "ab" << 3 << QStringList();
        QTest::newRow("one letter") << "y" << 3 << QStringList{"m2"};
        QTest::newRow("no match") << "zzz" << 0 << QStringList();
    }
    void contentFilterAndSortOrders() {
        QFETCH(QString, filter);
        QFETCH(int, sortOrder);
        // The first of three routes to the same rows: records first, then order and filter.
        auto model = make<ContentListModel>();
        model->setRecords(movieFixture(), ContentsType::movie);
        model->setSortOrder(sortOrder);
        model->setFilterText(filter);
        QTEST(shownIds(*model), "expected");
        QCOMPARE(model->count(), model->rowCount());

        // The same rows whichever is set first, and after the keys are cached.
        auto other = make<ContentListModel>();
        other->setFilterText(filter);
        other->setRecords(movieFixture(), ContentsType::movie);
        // Visits the title order and the added order before the wanted one, so the final sort runs
        // on a model that has already sorted by other keys.
        other->setSortOrder(3);
        other->setSortOrder(0);
        other->setSortOrder(sortOrder);
        QTEST(shownIds(*other), "expected");

        // Keys made ahead (as the loader does) for this very list give the same rows; keys of
        // the same records in another order, or of other records with the same titles (a
        // reload), are not taken for it.
        const ContentList list = movieFixture();
        const ContentList reversed(list.rbegin(), list.rend());
        // Lists compare by record pointer and position. The first candidate therefore equals
        // `list`, the reversed one fails on order, and the third fails because its records are new
        // objects despite equal titles.
        for (const ContentList& keyed : {list, reversed, movieFixture()}) {
            const auto keys = ListKeys::complete(content_keys::source(keyed));
            auto ready = make<ContentListModel>();
            // Order and filter are set before the records here, so ready-made keys are needed at
            // the very moment they arrive with the list.
            ready->setSortOrder(sortOrder);
            ready->setFilterText(filter);
            ready->setRecords(list, ContentsType::movie, keys);
            // Keys are accepted for the first candidate and refused for the other two. The rows
            // have to be right either way, so refusing costs work but does not change the result.
            QCOMPARE(ready->usesKeys(keys.get()), keyed == list);
            QTEST(shownIds(*ready), "expected");
            ready->setSortOrder(3);
            ready->setSortOrder(sortOrder);
            QTEST(shownIds(*ready), "expected");
            // A mark repaints the row where the record is shown, not its place in `keyed`.
            QSignalSpy changed(ready.get(), &QAbstractItemModel::dataChanged);
            ready->recordChanged(ContentsType::movie, list[1].get());
            // With order 0 and no filter, m1 is shown in row 6, though it is at index 1 in `list`
            // and 5 in `reversed`. With the filter "ALPHA" it is not shown, indexOf() gives -1 and
            // no signal may come.
            const int row = int(shownIds(*ready).indexOf("m1"));
            QCOMPARE(changed.size(), row < 0 ? 0 : 1);
            if (row >= 0)
                QCOMPARE(changed.first().first().toModelIndex().row(), row);
        }
    }

    void channelSortTypes_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("sortType");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("default keeps source order")
            << ""
            << "default" << QStringList{"c0", "c1", "c2", "c3", "c4"};
        QTest::newRow("empty is default") << ""
                                          << "" << QStringList{"c0", "c1", "c2", "c3", "c4"};
        // Ignoring case gives alpha, ALPHA, bravo, Mike, Zulu. The z-a row below turns the titles
        // around but still lists c1 before c3, because ties keep source order.
        QTest::newRow("a-z") << ""
                             << "a-z" << QStringList{"c1", "c3", "c4", "c2", "c0"};
        QTest::newRow("z-a") << ""
                             << "z-a" << QStringList{"c0", "c2", "c4", "c1", "c3"};
        QTest::newRow("filtered z-a") << "L"
                                      << "z-a" << QStringList{"c0", "c1", "c3"};
        QTest::newRow("filtered default") << "al"
                                          << "default" << QStringList{"c1", "c3"};
    }
    void channelSortTypes() {
        QFETCH(QString, filter);
        QFETCH(QString, sortType);
        auto model = make<ChannelListModel>();
        model->setRecords(channelFixture());
        // Sorting z-a first gives "default" something to undo; on an untouched model its rows
        // would pass without any work.
        model->setSortType("z-a");
        model->setSortType(sortType);
        model->setFilterText(filter);
        QTEST(shownIds(*model), "expected");
        // An empty type is stored under its full name, so readers of sortType() need to handle one
        // spelling.
        QCOMPARE(model->sortType(), sortType.isEmpty() ? QString("default") : sortType);
    }

    // Each kind names its roles once; a row reads its record through them.
    void rolesOfEachKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QVariantMap>("firstShown");
        QTest::newRow("seasons") << "season"
                                 << "two"
                                 << QVariantMap{{"title", "Season two"},
                                                {"icon", "s2.png"},
                                                {"seasonNumber", "2"}};
        QTest::newRow("episodes") << "episod"
                                  << "PILOT" << QVariantMap{{"recordId", "e1"}, {"title", "Pilot"},
                                                            {"season", "1"},    {"liked", false},
                                                            {"watched", true},  {"progress", 0.25}};
        // Texts as the record holds them (decoded once, when it was built).
        QTest::newRow("programmes") << "program"
                                    << "dai"
                                    << QVariantMap{{"recordId", "p2"},
                                                   {"title", "Daily"},
                                                   {"description", "News"},
                                                   {"subTitle", "Morning"},
                                                   {"category", "Magazine"},
                                                   {"episode", "S1 E5"},
                                                   {"icon", "http://img.example/p2.jpg"},
                                                   {"start", 1700000000LL},
                                                   {"hasArchive", true}};
        QTest::newRow("cast") << "cast"
                              << "ann"
                              << QVariantMap{
                                     {"recordId", "7"}, {"name", "Anna"}, {"icon", "a.jpg"}};
        QTest::newRow("filmography")
            << "castMovie"
            << "" << QVariantMap{{"title", "First"}, {"releaseDate", "2001-02-03"}};
    }
    void rolesOfEachKind() {
        QFETCH(QString, kind);
        QFETCH(QString, filter);
        QFETCH(QVariantMap, firstShown);
        std::unique_ptr<RecordListModel> model;
        if (kind == "season") {
            auto m = make<SeasonListModel>();
            auto one = std::make_shared<SeasonModel>();
            one->title = "Season one";
            auto two = std::make_shared<SeasonModel>();
            two->title = "Season two";
            two->icon = "s2.png";
            two->seasonNumber = "2";
            m->setRecords({one, two});
            model = std::move(m);
        } else if (kind == "episod") {
            auto m = make<EpisodListModel>();
            auto other = std::make_shared<EpisodModel>();
            other->title = "Finale";
            auto pilot = std::make_shared<EpisodModel>();
            pilot->id = "e1";
            pilot->title = "Pilot";
            pilot->season = "1";
            pilot->watched = true;
            pilot->progress = 0.25;
            m->setRecords({other, pilot});
            model = std::move(m);
        } else if (kind == "program") {
            auto m = make<ProgramListModel>();
            auto news = std::make_shared<ProgramModel>();
            news->id = "p1";
            news->title = "News";
            auto daily = std::make_shared<ProgramModel>();
            daily->id = "p2";
            daily->title = "Daily";
            daily->description = "News";
            daily->subTitle = "Morning";
            daily->category = "Magazine";
            daily->episode = "S1 E5";
            daily->icon = "http://img.example/p2.jpg";
            daily->setTimes(1700000000, 1700003600);
            daily->hasArchive = true;
            m->setRecords({news, daily});
            model = std::move(m);
        } else if (kind == "cast") {
            auto m = make<CastListModel>();
            auto bob = std::make_shared<CastModel>();
            bob->name = "Bob";
            auto anna = std::make_shared<CastModel>();
            anna->id = "7";
            anna->name = "Anna";
            anna->icon = "a.jpg";
            m->setRecords({bob, anna});
            model = std::move(m);
        } else if (kind == "castMovie") {
            auto m = make<CastMovieListModel>();
            auto first = std::make_shared<CastMovieModel>();
            first->title = "First";
            first->releaseDate = "2001-02-03";
            m->setRecords({first, std::make_shared<CastMovieModel>()});
            model = std::move(m);
        }
        QVERIFY(model);
        model->setFilterText(filter);
        QCOMPARE(model->rowCount(), filter.isEmpty() ? 2 : 1);
        const QHash<int, QByteArray> names = model->roleNames();
        for (auto it = firstShown.cbegin(); it != firstShown.cend(); ++it) {
            const int role = names.key(it.key().toUtf8(), -1);
            QVERIFY2(role >= 0, qPrintable(it.key()));
            QCOMPARE(model->data(model->index(0), role), it.value());
        }
        QVERIFY(!model->data(model->index(0), Qt::UserRole + names.size()).isValid());
    }

    void categoryCounts() {
        auto category = [](const QString& id, const QString& title) {
            return CategoryModel::make(id, title);
        };
        ChannelList channels = channelFixture(); // categories 10, 20, 10, 20, 10
        channels[1]->liked = true;
        channels[4]->watched = true;
        auto model = make<CategoryListModel>();
        const int countRole = model->role("itemCount");
        // The first three rows are counted over the whole list or by mark, the other three by
        // category id.
        model->setRecords({category("all", "ALL"), category("favorites", "Favorites"),
                           category("recent", "Recently Viewed"), category("10", "News"),
                           category("20", "Sport"), category("30", "Empty")},
                          CategoryListModel::itemCounts(channels));
        QList<int> counts;
        for (int row = 0; row < model->rowCount(); ++row)
            counts << model->data(model->index(row), countRole).toInt();
        // All five channels; c1 liked; c4 watched; c0, c2 and c4 in "10"; c1 and c3 in "20". No
        // channel has "30", and a category without an entry in the counts shows 0.
        QCOMPARE(counts, (QList<int>{5, 1, 1, 3, 2, 0}));

        // A new favourite changes one count: one row repaints.
        channels[0]->liked = true;
        ModelSignals sent(model.get());
        // Counts are computed again for the whole list, yet only favourites differ, going from 1
        // to 2. The model has to compare old and new values to repaint row 1 alone.
        model->setCounts(CategoryListModel::itemCounts(channels));
        QCOMPARE(sent.dataChanged.count(), 1);
        QCOMPARE(sent.dataChanged.first().at(0).toModelIndex().row(), 1);
        // Names the single role that changed, so a delegate need not read its other values again.
        QCOMPARE(sent.dataChanged.first().at(2).value<QList<int>>(), QList<int>{countRole});
        QCOMPARE(model->data(model->index(1), countRole).toInt(), 2);
        QCOMPARE(sent.others(), 0);

        // Counts belong to categories and not to row numbers: after filtering, row 0 still reads
        // the 2 of favourites and row 2 the 2 of sport, which was in row 4.
        model->setFilterText("S"); // favorites, news, sport
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->data(model->index(0), countRole).toInt(), 2);
        QCOMPARE(model->data(model->index(2), countRole).toInt(), 2);
    }

    // One record's mark repaints its row alone, wherever filter and order put it.
    void markChangeRepaintsOneRow_data() {
        QTest::addColumn<int>("sortOrder");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("changed");
        QTest::addColumn<int>("row"); // -1: filtered out, nothing is sent
        // "alpha" keeps m0, m3 and m6. Their `added` values are 300, 100 and 300, which puts m3
        // last in row 2. In the z-a case below, "alpha two" comes before both "alpha" titles, so
        // m3 moves to row 0.
        QTest::newRow("sorted by added") << 0 << "alpha"
                                         << "m3" << 2;
        QTest::newRow("z-a") << 4 << "alpha"
                             << "m3" << 0;
        QTest::newRow("rating, unfiltered") << 2 << ""
                                            << "m1" << 5;
        QTest::newRow("filtered out") << 0 << "alpha"
                                      << "m2" << -1;
    }
    void markChangeRepaintsOneRow() {
        QFETCH(int, sortOrder);
        QFETCH(QString, filter);
        QFETCH(QString, changed);
        QFETCH(int, row);
        const ContentList movies = movieFixture();
        auto model = make<ContentListModel>();
        model->setRecords(movies, ContentsType::movie);
        model->setSortOrder(sortOrder);
        model->setFilterText(filter);
        // The iterator is dereferenced without a check, so `changed` has to name an id from
        // movieFixture(). The result shares the very object held by the list, which matters
        // because rowOf() and recordChanged() identify a record by pointer.
        const auto record = *std::find_if(movies.begin(), movies.end(),
                                          [&](const auto& m) { return m->id == changed; });
        QCOMPARE(model->rowOf(record.get()), row);

        ModelSignals sent(model.get());
        // Setting the field sends nothing by itself; the repaint comes from the recordChanged()
        // call with the right kind.
        record->liked = true;
        model->recordChanged(ContentsType::series, record.get()); // another kind: not ours
        QCOMPARE(sent.dataChanged.count(), 0);
        model->recordChanged(ContentsType::movie, record.get());
        QCOMPARE(sent.others(), 0);
        // Ends the filtered-out case here, since first() below needs a signal to read.
        if (row < 0) {
            QCOMPARE(sent.dataChanged.count(), 0);
            return;
        }
        QCOMPARE(sent.dataChanged.count(), 1);
        const QModelIndex from = sent.dataChanged.first().at(0).toModelIndex();
        const QModelIndex to = sent.dataChanged.first().at(1).toModelIndex();
        QCOMPARE(from.row(), row);
        QCOMPARE(to.row(), row);
        // Asks that the role be among those announced, not that it be the only one.
        QVERIFY(sent.dataChanged.first().at(2).value<QList<int>>().contains(model->role("liked")));
        QCOMPARE(model->data(from, model->role("liked")), QVariant(true));
        QCOMPARE(model->recordAt(row), record);
    }

    // A list holding one record twice (an id listed twice) repaints both of its rows.
    void aRecordListedTwiceRepaintsEachRow() {
        const ContentList movies = movieFixture();
        auto model = make<ContentListModel>();
        model->setRecords({movies[0], movies[1], movies[0]}, ContentsType::movie);
        model->setSortOrder(4); // beta, alpha, alpha
        // For a record shown more than once, rowOf() gives its first row, here 1 of rows 1 and 2.
        QCOMPARE(model->rowOf(movies[0].get()), 1);
        ModelSignals sent(model.get());
        model->recordChanged(ContentsType::movie, movies[0].get());
        QCOMPARE(sent.dataChanged.count(), 2);
        QList<int> rows;
        for (const auto& args : sent.dataChanged)
            rows << args.at(0).toModelIndex().row();
        // The two signals may come in either order, so the rows are sorted before they are
        // compared.
        std::sort(rows.begin(), rows.end());
        QCOMPARE(rows, (QList<int>{1, 2}));
        QCOMPARE(sent.others(), 0);
    }

    // Through the content state: like, watched and resume marks each repaint one row of a
    // filtered, sorted list; a history clear repaints the rows once, together.
    void contentStateMarksReachTheRow_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("role");
        QTest::newRow("like") << "like"
                              << "liked";
        QTest::newRow("watched") << "watch"
                                 << "watched";
        QTest::newRow("resume") << "resume"
                                << "progress";
    }
    void contentStateMarksReachTheRow() {
        QFETCH(QString, action);
        QFETCH(QString, role);
        PlayerFixture fx;
        // Set again after the fixture is built and before the playlist loads, so the load sees the
        // flag whatever building the fixture did to the session.
        test_support::updateSession([&](PlaylistSession& s) { s.isM3uPlaylist = true; });
        // "Film B" is listed before "Film A", so sorting a-z moves it from source index 0 to row
        // 1, and a repaint by source index would hit the wrong row. "Other" is there to be
        // filtered out, and the News entry supplies a channel instead of a movie.
        fx.loadPlaylist(playlist({{"Films", "Film B", "movie/u/p/2.mp4"},
                                  {"Films", "Film A", "movie/u/p/1.mp4"},
                                  {"Films", "Other", "movie/u/p/3.mp4"},
                                  {"News", "Film News", "live/u/p/4.ts"}}));
        const ContentList movies = fx.content->state().movies;
        QCOMPARE(movies.size(), 3);
        auto model = make<ContentListModel>();
        model->follow(fx.content.get());
        model->setRecords(movies, ContentsType::movie);
        model->setSortOrder(3);
        model->setFilterText("film");
        QCOMPARE(model->rowCount(), 2);
        // A second model follows the same content state. It must stay silent throughout, as the
        // marks concern movies.
        auto channels = make<ChannelListModel>();
        channels->follow(fx.content.get());
        channels->setRecords(fx.content->state().channels);
        const auto filmB = movies.first();
        QCOMPARE(model->rowOf(filmB.get()), 1);

        ModelSignals sent(model.get());
        ModelSignals channelSent(channels.get());
        if (action == "like")
            fx.content->liked(ContentsType::movie, filmB->id, true);
        else if (action == "watch")
            fx.content->watched(ContentsType::movie, filmB->id);
        else
            fx.content->addToContinueMovies(filmB->id, 0.4);
        // The mark may reach the model later, so the first signal is waited for. The short wait
        // after it gives a surplus signal time to show up before the count is checked again.
        QTRY_COMPARE(sent.dataChanged.count(), 1);
        QTest::qWait(20);
        QCOMPARE(sent.dataChanged.count(), 1);
        QCOMPARE(sent.dataChanged.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(sent.dataChanged.first().at(1).toModelIndex().row(), 1);
        QVERIFY(sent.dataChanged.first().at(2).value<QList<int>>().contains(
            model->role(role.toUtf8())));
        // Works for all three roles: a true flag converts to 1, and the progress is 0.4.
        QVERIFY(model->data(model->index(1), model->role(role.toUtf8())).toDouble() > 0);
        QCOMPARE(sent.others(), 0);
        QCOMPARE(channelSent.dataChanged.count() + channelSent.others(), 0);

        // The same mark again changes nothing on screen.
        if (action == "like")
            fx.content->liked(ContentsType::movie, filmB->id, true);
        else if (action == "watch")
            fx.content->watched(ContentsType::movie, filmB->id);
        else
            fx.content->addToContinueMovies(filmB->id, 0.4);
        // There is no signal to wait for when nothing should happen, so a fixed pause stands in
        // before the count is compared.
        QTest::qWait(20);
        QCOMPARE(sent.dataChanged.count(), 1);

        // Brings the total to 2, with one signal covering rows 0 to 1. "Film A" lies in that range
        // although it had no mark.
        fx.content->clearLocalContent(ContentsType::movie);
        QTRY_COMPARE(sent.dataChanged.count(), 2);
        QCOMPARE(sent.dataChanged.last().at(0).toModelIndex().row(), 0);
        QCOMPARE(sent.dataChanged.last().at(1).toModelIndex().row(), 1);
        QCOMPARE(sent.others(), 0);
        QCOMPARE(channelSent.dataChanged.count() + channelSent.others(), 0);
    }

    void episodStateMarksReachTheRow() {
        PlayerFixture fx;
        test_support::updateSession([&](PlaylistSession& s) { s.isM3uPlaylist = true; });
        fx.loadPlaylist(playlist({{"Shows", "Show S01 E01", "series/u/p/21.mkv"},
                                  {"Shows", "Show S01 E02", "series/u/p/22.mkv"}}));
        const EpisodList episods = fx.episods->state().episods;
        QCOMPARE(episods.size(), 2);
        auto model = make<EpisodListModel>();
        model->follow(fx.episods.get());
        model->setRecords(episods);
        ModelSignals sent(model.get());
        const auto second = episods[1];
        // The two calls take different keys for the same episode: series and episode id are joined
        // by "-" here and by ":" in addToContinueEpisods(). Swapping them would name no episode in
        // the expected form.
        fx.episods->watched(fx.context(), second->seriesId + "-" + second->id);
        QTRY_COMPARE(sent.dataChanged.count(), 1);
        QCOMPARE(sent.dataChanged.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(model->data(model->index(1), model->role("watched")), QVariant(true));
        fx.episods->addToContinueEpisods(second->seriesId + ":" + second->id, 0.5);
        // The spy was not cleared, so the count goes from 1 to 2 and last() is the signal for the
        // progress.
        QTRY_COMPARE(sent.dataChanged.count(), 2);
        QCOMPARE(sent.dataChanged.last().at(0).toModelIndex().row(), 1);
        QCOMPARE(model->data(model->index(1), model->role("progress")), QVariant(0.5));
        QCOMPARE(sent.others(), 0);
    }

    // A new list (a reload) replaces the rows in place: rows, the record lookup and the keys
    // are the new list's, and no reset makes a view create its delegates anew.
    void replacingTheSource() {
        ContentList first = movieFixture();
        auto model = make<ContentListModel>();
        model->setRecords(first, ContentsType::movie);
        model->setSortOrder(3);
        model->setFilterText("a");
        // Each of the seven titles contains an "a", so the list starts at full length and the
        // shorter one that follows has to remove rows.
        QCOMPARE(model->rowCount(), 7);
        QSignalSpy counted(model.get(), &RecordListModel::countChanged);
        ModelSignals sent(model.get());
        // All three titles pass the filter too. Going from seven rows to three takes one removal
        // and one count change.
        ContentList second{movie("n1", "Zeta", "1", "1"), movie("n0", "Alpha", "2", "2"),
                           movie("n2", "Omega", "3", "3")};
        model->setRecords(second, ContentsType::movie);
        QCOMPARE(sent.reset.count(), 0);
        QCOMPARE(sent.removed.count(), 1);
        QCOMPARE(counted.count(), 1);
        // Filter and order survive the new list: Alpha, Omega, Zeta.
        QCOMPARE(shownIds(*model), (QStringList{"n0", "n2", "n1"}));
        // A record of the old list is no longer looked up.
        sent.dataChanged.clear();
        // `first` still owns the old record, so the pointer is valid and simply no longer belongs
        // to the model.
        model->recordChanged(ContentsType::movie, first.first().get());
        QCOMPARE(model->rowOf(first.first().get()), -1);
        QCOMPARE(sent.dataChanged.count(), 0);
        // Omega is at index 2 of the new list but shown in row 1.
        model->recordChanged(ContentsType::movie, second[2].get());
        QCOMPARE(sent.dataChanged.count(), 1);
        QCOMPARE(sent.dataChanged.first().at(0).toModelIndex().row(), 1);
        // The same filter in other letters changes no row.
        sent.dataChanged.clear();
        // Only the data spy was cleared; the removal from before still counts in others(), so the
        // comparison is with this value and not with zero.
        const int othersBefore = sent.others();
        model->setFilterText("A");
        QCOMPARE(sent.dataChanged.count() + sent.others(), othersBefore);
        model->setFilterText("ze");
        QCOMPARE(shownIds(*model), QStringList{"n1"});
        // One change for the shorter list and one for "ze", going from three rows to one. The
        // filter "A" in between added none.
        QCOMPARE(counted.count(), 2);
        // Back to the first list, whose titles hold no "ze", then every row of it: the rows
        // come as an insertion.
        model->setRecords(first, ContentsType::movie);
        QCOMPARE(model->rowCount(), 0);
        model->setFilterText(QString());
        // From no rows to seven in a single insertion, already in a-z order, so a view does not
        // see them arrive unsorted.
        QCOMPARE(sent.inserted.count(), 1);
        QCOMPARE(shownIds(*model), (QStringList{"m0", "m6", "m3", "m1", "m4", "m2", "m5"}));
        QCOMPARE(sent.reset.count(), 0);
    }

    // A new filter, order or leading record changes the rows in place: the rows a view shows
    // keep their delegates and are told their data changed, and only the difference in length
    // is removed or inserted at the end (the tester checks each step is consistent).
    void aNewFilterOrOrderKeepsTheRowsInPlace_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("sortOrder");
        QTest::addColumn<bool>("lead");
        // All cases start from "ta", which shows m1 and m4. "alpha" gives three rows, "a r" one,
        // "e" two, "zzz" none and the empty filter seven, so growing, shrinking, equal and empty
        // lengths are all covered.
        QTest::newRow("more rows") << "alpha" << 1 << false;
        QTest::newRow("fewer rows") << "a r" << 0 << false;
        QTest::newRow("as many rows, in another order") << "e" << 3 << false;
        QTest::newRow("none") << "zzz" << 1 << false;
        QTest::newRow("all, a leading record first") << "" << 1 << true;
    }
    void aNewFilterOrOrderKeepsTheRowsInPlace() {
        QFETCH(QString, filter);
        QFETCH(int, sortOrder);
        QFETCH(bool, lead);
        const ContentList list = movieFixture();
        auto model = make<ContentListModel>();
        model->setRecords(list, ContentsType::movie);
        model->setSortOrder(1);
        model->setFilterText("ta");
        // The length at the start. Of the changes below, only the filter can alter it; order and
        // leading record rearrange the same rows.
        const int before = model->rowCount();
        ModelSignals sent(model.get());
        QSignalSpy replaced(model.get(), &RecordListModel::rowsReplaced);
        model->setFilterText(filter);
        model->setSortOrder(sortOrder);
        if (lead)
            model->setLeadingRecord(list[4].get());
        QCOMPARE(sent.reset.count() + sent.layout.count() + sent.moved.count(), 0);
        // The loop below reads the last removed row from the third argument of rowsRemoved. It has
        // to be the old last row: going from two rows to one removes row 1, not row 0.
        QVERIFY(replaced.count() >= 1);
        // Rows removed or inserted at the end only; every kept row announced as changed.
        for (const auto& args : sent.removed)
            QCOMPARE(args.at(2).toInt(), before - 1);
        // Structural signals appear exactly when the length differs. Two rows replaced by two rows
        // send neither a removal nor an insertion.
        QCOMPARE(sent.removed.count() + sent.inserted.count() > 0, model->rowCount() != before);

        // The rows are those of a model made afresh with the same settings.
        auto fresh = make<ContentListModel>();
        // This model gets its final settings without passing through "ta", so any row left over
        // from an in-place change would show as a difference.
        fresh->setRecords(list, ContentsType::movie);
        fresh->setSortOrder(sortOrder);
        fresh->setFilterText(filter);
        if (lead)
            fresh->setLeadingRecord(list[4].get());
        // The loop after this also proves that a leading record is moved to the front and not
        // repeated, because rowOf() would answer 0 for a second copy further down.
        QCOMPARE(shownIds(*model), shownIds(*fresh));
        // The record lookup follows the new rows.
        for (int row = 0; row < model->rowCount(); ++row)
            QCOMPARE(model->rowOf(model->recordAt(row).get()), row);
    }
};

QTEST_MAIN(TestListModels)
#include "tst_list_models.moc"
