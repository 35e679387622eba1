#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "repositories/pin_code_checker.h"
#include "shared/app_globals.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/app_fixture.h"
#include "support/fake_peers.h"
#include "views/content_screen/content_screen_model.h"
#include "views/navigation/content_opener.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using test_support::XtreamPanel;

namespace {

// Movie categories and movies of a small panel: "added" and "rating" hold numbers, texts that
// are not numbers, and nothing; movie 105 belongs to a category the panel does not list.
const QByteArray kCategories =
    R"([{"category_id":"1","category_name":"Drama","parent_id":0},)"
    R"({"category_id":"2","category_name":"Comedy","parent_id":0},)"
    R"({"category_id":"3","category_name":"Action","parent_id":0},)"
    R"({"category_id":"4","category_name":"Automatic","parent_id":0},)"
    R"({"category_id":"5","category_name":"Adult Films","parent_id":0}])";

QByteArray movie(int id, const char* name, const char* category, const char* added,
                 const char* rating) {
    return QStringLiteral(R"({"stream_id":%1,"name":"%2","category_id":"%3","added":"%4",)"
                          R"("rating":"%5","stream_icon":"","container_extension":"mp4"})")
        .arg(id)
        .arg(QString::fromUtf8(name), QString::fromLatin1(category), QString::fromLatin1(added),
             QString::fromLatin1(rating))
        .toUtf8();
}

const QByteArray kMovies =
    "[" + movie(101, "Matrix", "1", "1700000003", "7") + "," +
    movie(102, "Mathilda", "2", "abc", "7.5") + "," + movie(103, "Zorro", "1", "1700000009", "") +
    "," + movie(104, "Batman XXX", "3", "0", "9") + "," +
    movie(105, "Amatrice", "99", "1700000001", "x") + "," + movie(106, "Lost Mat", "4", "5", "6") +
    "," + movie(107, "Night", "5", "", "") + "," + movie(108, "Cars", "4", "2", "1.5") + "]";

QStringList categoryIds(const CategoryListModel& m) {
    QStringList out;
    for (int row = 0; row < m.count(); ++row)
        out << m.recordAt(row)->id;
    return out;
}

QStringList itemIds(const ContentListModel& m) {
    QStringList out;
    for (int row = 0; row < m.count(); ++row)
        out << m.recordAt(row)->id;
    return out;
}

} // namespace

// The browser's lists recomputed from the content state of a small panel, and what its
// actions store and open.
class TestContentScreenModel : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_fx;
    std::unique_ptr<XtreamPanel> m_panel;
    // "kind:id" of each item opened.
    QStringList m_opened;

    std::unique_ptr<ContentScreenModel> makeModel(bool series = false) {
        auto vm = std::make_unique<ContentScreenModel>(
            *m_fx->storage, *m_fx->util, m_fx->context(),
            [this](ContentsType kind, const std::shared_ptr<ContentModel>& item) {
                m_opened.append(contents_type::name(kind) + ":" + item->id);
            });
        new QAbstractItemModelTester(
            vm->categories(), QAbstractItemModelTester::FailureReportingMode::QtTest, vm.get());
        new QAbstractItemModelTester(
            vm->contents(), QAbstractItemModelTester::FailureReportingMode::QtTest, vm.get());
        vm->setSeries(series);
        return vm;
    }

    std::shared_ptr<ContentModel> movieById(const QString& id) const {
        for (const auto& m : m_fx->content->state().movies)
            if (m->id == id)
                return m;
        return nullptr;
    }

    int rowOf(const ContentScreenModel& vm, const QString& categoryId) const {
        return int(categoryIds(*vm.categories()).indexOf(categoryId));
    }

    // The newest dialog's PIN checker, when the newest dialog is the PIN prompt.
    static PinCodeChecker* pinPrompt() {
        const QList<DialogSpec> open = DialogService::instance().dialogs();
        if (open.isEmpty())
            return nullptr;
        const QVariantMap props = open.last().properties;
        return qobject_cast<PinCodeChecker*>(props.value("checker").value<QObject*>());
    }

private slots:
    void init() {
        m_opened.clear();
        m_fx = std::make_unique<test_support::AppFixture>();
        m_panel = std::make_unique<XtreamPanel>();
        m_panel->setList("get_vod_categories", kCategories);
        m_panel->setList("get_vod_streams", kMovies);
        QVERIFY(m_fx->loadPanel(m_panel->loginUrl()));
        QCOMPARE(m_fx->content->state().movies.size(), 8);
    }
    void cleanup() {
        m_fx->waitForLoads();
        m_fx.reset();
        m_panel.reset();
    }

    // The column and the grid for a search text, hidden categories, a chosen category and a
    // sort choice.
    void recompute_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("locked");
        QTest::addColumn<QString>("category"); // empty: the one the page opens on
        QTest::addColumn<int>("sort");
        QTest::addColumn<QStringList>("column");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("grid");
        const QStringList usual = {
            "continue-watching", "all", "favorites", "1", "2", "3", "4", "5"};
        // Not a number, "0" and nothing all count as 0 and keep the source's order.
        QTest::newRow("opens on all, newest added first")
            << ""
            << ""
            << "" << 0 << usual << "all"
            << QStringList{"103", "101", "105", "106", "108", "102", "104", "107"};
        QTest::newRow("source order")
            << ""
            << ""
            << "" << 1 << usual << "all"
            << QStringList{"101", "102", "103", "104", "105", "106", "107", "108"};
        // An empty rating and one that is not a number come last.
        QTest::newRow("rating") << ""
                                << ""
                                << "" << 2 << usual << "all"
                                << QStringList{"104", "102", "101", "106",
                                               "108", "103", "105", "107"};
        QTest::newRow("A-Z") << ""
                             << ""
                             << "" << 3 << usual << "all"
                             << QStringList{"105", "104", "108", "106", "102", "101", "107", "103"};
        QTest::newRow("Z-A") << ""
                             << ""
                             << "" << 4 << usual << "all"
                             << QStringList{"103", "107", "101", "102", "106", "108", "104", "105"};
        QTest::newRow("a panel category") << ""
                                          << ""
                                          << "1" << 1 << usual << "1" << QStringList{"101", "103"};
        // The categories named like the text, then those of the matching movies in their
        // order, one named after its id where the panel lists none; no "all" or "favorites".
        const QStringList matColumn = {"4", "1", "2", "99"};
        // The chosen position stays: the page opened on position 1.
        QTest::newRow("search keeps the chosen position")
            << "mat"
            << ""
            << "" << 1 << matColumn << "1" << QStringList{"101"};
        QTest::newRow("search: a category named like the text shows all its movies")
            << "mat"
            << ""
            << "4" << 1 << matColumn << "4" << QStringList{"106", "108"};
        QTest::newRow("search: a category not named so shows its matches")
            << "MAT"
            << ""
            << "1" << 1 << matColumn << "1" << QStringList{"101"};
        QTest::newRow("search: unknown category")
            << "mat"
            << ""
            << "99" << 1 << matColumn << "99" << QStringList{"105"};
        QTest::newRow("search keeps continue-watching by its title")
            << "wat"
            << ""
            << "" << 1 << QStringList{"continue-watching"} << "continue-watching" << QStringList{};
        // Hidden categories leave the column, not "all".
        QTest::newRow("locked")
            << ""
            << ",2,5"
            << "" << 1 << QStringList{"continue-watching", "all", "favorites", "1", "3", "4"}
            << "all" << QStringList{"101", "102", "103", "104", "105", "106", "107", "108"};
        QTest::newRow("locked, searching")
            << "mat"
            << "1,2"
            << "" << 1 << QStringList{"4", "99"} << "99" << QStringList{"105"};
    }
    void recompute() {
        QFETCH(QString, search);
        QFETCH(QString, locked);
        QFETCH(QString, category);
        QFETCH(int, sort);
        QFETCH(QStringList, column);
        QFETCH(QString, selected);
        QFETCH(QStringList, grid);
        m_fx->storage->saveStringData("locked-movies", locked);
        auto vm = makeModel();
        vm->setSortOrder(sort);
        vm->setSearchText(search);
        if (!category.isEmpty())
            vm->categories()->click(rowOf(*vm, category));
        QCOMPARE(categoryIds(*vm->categories()), column);
        QCOMPARE(vm->categories()->recordAt(vm->selectedCategoryIndex())->id, selected);
        QCOMPARE(itemIds(*vm->contents()), grid);
        if (column.contains("99"))
            QCOMPARE(vm->categories()->recordAt(rowOf(*vm, "99"))->title, QString("Unknown-99"));
        // The first tile is selected whenever there is one.
        QCOMPARE(vm->selectedContentIndex(), grid.isEmpty() ? -1 : 0);
        // The search reaches the content state for the other browsing screens.
        QTRY_COMPARE(m_fx->content->state().secondSearchTitle, search);
    }

    // Counts follow the search: a category named like the text counts all its movies, others
    // their matches; the special ones count every movie with the mark.
    void countsFollowTheSearch() {
        movieById("101")->liked = true;
        auto vm = makeModel();
        auto count = [&](const QString& id) { return vm->categories()->countOf(id); };
        QCOMPARE(count("all"), 8);
        QCOMPARE(count("favorites"), 1);
        QCOMPARE(count("1"), 2);
        vm->setSearchText("mat");
        QCOMPARE(count("4"), 2);
        QCOMPARE(count("1"), 1);
        QCOMPARE(count("99"), 1);
        // A favourite marked elsewhere shows at the next state without a new list.
        m_fx->content->liked(ContentsType::movie, "102", true);
        QTRY_COMPARE(count("favorites"), 2);
    }

    // "continue-watching" puts the item of the first resume entry first, then follows the sort
    // choice ("recent", which series have, in seriesResumeEntry).
    void resumeItemFirst_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("grid");
        QTest::newRow("continue-watching")
            << "continue-watching" << QStringList{"103", "106", "101"};
        QTest::newRow("favorites, no resume rule")
            << "favorites" << QStringList{"101", "107", "103"};
    }
    void resumeItemFirst() {
        QFETCH(QString, category);
        QFETCH(QStringList, grid);
        for (const char* id : {"101", "106", "103"})
            movieById(id)->progress = 0.4;
        for (const char* id : {"101", "103", "107"}) {
            movieById(id)->watched = true;
            movieById(id)->liked = true;
        }
        m_fx->storage->saveStringData("continue-watch-movies", "103-0.4,101-0.2");
        auto vm = makeModel();
        vm->setSortOrder(3);
        vm->categories()->click(rowOf(*vm, category));
        QCOMPARE(itemIds(*vm->contents()), grid);
        // Changing the order keeps it first.
        vm->setSortOrder(4);
        if (category != "favorites")
            QCOMPARE(itemIds(*vm->contents()).value(0), grid.value(0));
    }

    // A series' resume entry names the episode after the series id.
    void seriesResumeEntry() {
        auto vm = makeModel(true);
        const auto& series = m_fx->content->state().series;
        QVERIFY(series.size() >= 3);
        const QString last = series.last()->id;
        for (const auto& s : series)
            s->watched = true;
        m_fx->storage->saveStringData("continue-watch-episods", last + ":9001-0.5,x:1-0.1");
        vm->categories()->click(rowOf(*vm, "recent"));
        QCOMPARE(vm->contents()->recordAt(0)->id, last);
    }

    // Dropping an entry onto another stores the order with the moved id where the target was,
    // selects it, and the next page opens with that order.
    void dragReorder_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("5 onto 3")
            << 5 << 3
            << QStringList{"continue-watching", "all", "favorites", "3", "1", "2", "4", "5"};
        QTest::newRow("3 onto 6")
            << 3 << 6
            << QStringList{"continue-watching", "all", "favorites", "2", "3", "4", "1", "5"};
        QTest::newRow("a special entry stays") << 1 << 4 << QStringList{};
        QTest::newRow("onto a special entry") << 4 << 2 << QStringList{};
    }
    void dragReorder() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, stored);
        auto vm = makeModel();
        const QStringList before = categoryIds(*vm->categories());
        vm->categories()->move(from, to);
        if (stored.isEmpty()) {
            QCOMPARE(m_fx->storage->getStringData("category-order-movie"), QString());
            QCOMPARE(categoryIds(*vm->categories()), before);
            return;
        }
        QCOMPARE(m_fx->storage->getListData("category-order-movie"), stored);
        QCOMPARE(categoryIds(*vm->categories()), stored);
        QCOMPARE(vm->selectedCategoryIndex(), to);
        QCOMPARE(vm->categories()->recordAt(to)->id, before.at(from));
        auto again = makeModel();
        QCOMPARE(categoryIds(*again->categories()), stored);
    }

    // A stored order that names other categories (the panel changed) is not applied.
    void staleOrderIgnored() {
        m_fx->storage->saveStringData("category-order-movie",
                                      "continue-watching,all,favorites,5,4,3,2,1,77");
        auto vm = makeModel();
        QCOMPARE(categoryIds(*vm->categories()),
                 (QStringList{"continue-watching", "all", "favorites", "1", "2", "3", "4", "5"}));
        m_fx->storage->saveStringData("category-order-movie",
                                      "continue-watching,all,favorites,5,4,3,2,1,1");
        auto repeated = makeModel();
        QCOMPARE(categoryIds(*repeated->categories()),
                 (QStringList{"continue-watching", "all", "favorites", "5", "4", "3", "2", "1"}));
    }

    // The PIN: an adult category asks before it is chosen; an adult movie asks in a category
    // that is not adult, not in one that is. A wrong PIN opens nothing.
    void pinPrompts() {
        m_fx->storage->saveCoreData("lock-code", "2468");
        auto vm = makeModel();
        const int adult = rowOf(*vm, "5");
        vm->categories()->click(adult);
        PinCodeChecker* pin = pinPrompt();
        QVERIFY(pin);
        QVERIFY(!pin->check("0000"));
        QCOMPARE(vm->categories()->recordAt(vm->selectedCategoryIndex())->id, QString("all"));
        QVERIFY(pin->check("2468"));
        QTRY_COMPARE(vm->selectedCategoryIndex(), adult);
        QTRY_COMPARE(DialogService::instance().openCount(), 0);
        // Night is in the adult category: it opens at once.
        vm->openContent(0);
        QCOMPARE(m_opened, QStringList{"movie:107"});

        vm->categories()->click(rowOf(*vm, "3"));
        vm->openContent(0); // Batman XXX
        QCOMPARE(m_opened.size(), 1);
        pin = pinPrompt();
        QVERIFY(pin);
        QVERIFY(!pin->check("1234"));
        QCOMPARE(m_opened.size(), 1);
        QVERIFY(pin->check("2468"));
        QTRY_COMPARE(m_opened.size(), 2);
        QCOMPARE(m_opened.last(), QString("movie:104"));
    }

    // An item of an adult category asks for the PIN on every way to it but that category
    // itself (whose PIN was given when it was chosen): "all", the marked lists, a search, and
    // with its category hidden from the column. Series come from a playlist's groups.
    void pinForAnItemOfAnAdultCategory_data() {
        QTest::addColumn<bool>("series");
        QTest::addColumn<QString>("locked");
        QTest::addColumn<QString>("category"); // a special id or a title; adult ones take the PIN
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("asks");
        QTest::newRow("all") << false << ""
                             << "all"
                             << ""
                             << "Night" << true;
        QTest::newRow("favorites") << false << ""
                                   << "favorites"
                                   << ""
                                   << "Night" << true;
        QTest::newRow("continue-watching") << false << ""
                                           << "continue-watching"
                                           << ""
                                           << "Night" << true;
        // The search puts the adult category itself in the chosen place, without its PIN.
        QTest::newRow("search") << false << ""
                                << ""
                                << "nig"
                                << "Night" << true;
        QTest::newRow("category hidden, all") << false << "5"
                                              << "all"
                                              << ""
                                              << "Night" << true;
        QTest::newRow("its own category, unlocked") << false << ""
                                                    << "Adult Films"
                                                    << ""
                                                    << "Night" << false;
        QTest::newRow("adult title in another category") << false << ""
                                                         << "Action"
                                                         << ""
                                                         << "Batman XXX" << true;
        QTest::newRow("plain item in all") << false << ""
                                           << "all"
                                           << ""
                                           << "Matrix" << false;
        QTest::newRow("category the panel does not list") << false << ""
                                                          << "all"
                                                          << ""
                                                          << "Amatrice" << false;
        QTest::newRow("series, all") << true << ""
                                     << "all"
                                     << ""
                                     << "Midnight Stories" << true;
        QTest::newRow("series, recent") << true << ""
                                        << "recent"
                                        << ""
                                        << "Midnight Stories" << true;
        QTest::newRow("series, search") << true << ""
                                        << ""
                                        << "midn"
                                        << "Midnight Stories" << true;
        QTest::newRow("series, its own category") << true << ""
                                                  << "Adults Only"
                                                  << ""
                                                  << "Midnight Stories" << false;
        QTest::newRow("series, plain") << true << ""
                                       << "all"
                                       << ""
                                       << "Pixel Street" << false;
    }
    void pinForAnItemOfAnAdultCategory() {
        QFETCH(bool, series);
        QFETCH(QString, locked);
        QFETCH(QString, category);
        QFETCH(QString, search);
        QFETCH(QString, title);
        QFETCH(bool, asks);
        test_support::M3uHost host;
        if (series) {
            host.setPlaylist("/p.m3u", "#EXTM3U\n"
                                       "#EXTINF:-1 tvg-name=\"Pixel Street S01 E01\" "
                                       "group-title=\"Drama Series\",Pixel Street\n"
                                       "http://127.0.0.1:1/series/u/p/1.mkv\n"
                                       "#EXTINF:-1 tvg-name=\"Midnight Stories S01 E01\" "
                                       "group-title=\"Adults Only\",Midnight Stories\n"
                                       "http://127.0.0.1:1/series/u/p/2.mkv\n");
            m_fx->content->loadContents(host.url("/p.m3u"));
            QTRY_VERIFY_WITH_TIMEOUT(m_fx->content->state().status ==
                                             ContentProcessStatus::LOADED &&
                                         m_fx->content->state().series.size() == 2,
                                     10000);
        }
        const ContentsType kind = series ? ContentsType::series : ContentsType::movie;
        const ContentList& items =
            series ? m_fx->content->state().series : m_fx->content->state().movies;
        for (const auto& record : items) {
            record->liked = true;
            record->watched = true;
            record->progress = 0.5;
        }
        m_fx->storage->saveStringData(series ? "locked-series" : "locked-movies", locked);
        m_fx->storage->saveCoreData("lock-code", "2468");
        auto vm = makeModel(series);
        vm->setSearchText(search);
        if (!category.isEmpty()) {
            int row = -1;
            for (int i = 0; i < vm->categories()->count() && row < 0; ++i) {
                const auto c = vm->categories()->recordAt(i);
                if (c->id == category || c->title == category)
                    row = i;
            }
            QVERIFY(row >= 0);
            vm->categories()->click(row);
            if (PinCodeChecker* pin = pinPrompt())
                QVERIFY(pin->check("2468"));
            QTRY_COMPARE(vm->selectedCategoryIndex(), row);
            QTRY_COMPARE(DialogService::instance().openCount(), 0);
        }
        int tile = -1;
        for (int i = 0; i < vm->contents()->count() && tile < 0; ++i)
            if (vm->contents()->recordAt(i)->title.trimmed() == title)
                tile = i;
        QVERIFY2(tile >= 0, qPrintable(QString::number(vm->contents()->count())));
        const QString opened = contents_type::name(kind) + ":" + vm->contents()->recordAt(tile)->id;

        vm->openContent(tile);
        PinCodeChecker* pin = pinPrompt();
        QCOMPARE(pin != nullptr, asks);
        if (asks) {
            QVERIFY(m_opened.isEmpty());
            QVERIFY(!pin->check("1111"));
            QVERIFY(m_opened.isEmpty());
            QVERIFY(pin->check("2468"));
            QTRY_COMPARE(m_opened, QStringList{opened});
            // Nothing stays unlocked: the next open asks again.
            vm->openContent(tile);
            QVERIFY(pinPrompt());
            QCOMPARE(m_opened.size(), 1);
        } else {
            QCOMPARE(m_opened, QStringList{opened});
        }
    }

    // While the opened screen is open, further clicks open nothing; once it closes, a click
    // opens again.
    void oneOpenPerClick() {
        Navigator& nav = Navigator::instance();
        nav.replaceAll("HomeScreen");
        auto vm = new ContentScreenModel(
            *m_fx->storage, *m_fx->util, m_fx->context(),
            [&](ContentsType kind, const std::shared_ptr<ContentModel>& item) {
                m_opened.append(contents_type::name(kind) + ":" + item->id);
                nav.push("PlayerScreen");
            },
            this);
        vm->openContent(0);
        vm->openContent(0);
        vm->openContent(1);
        QCOMPARE(m_opened.size(), 1);
        nav.pop();
        vm->openContent(1);
        QCOMPARE(m_opened.size(), 2);
        delete vm;
    }

    // A playlist's series opens its detail screen with its episodes in the episodes state,
    // through the program's own opener.
    void m3uSeriesOpensWithItsEpisods() {
        test_support::M3uHost host;
        host.setPlaylist("/p.m3u",
                         "#EXTM3U\n"
                         "#EXTINF:-1 tvg-name=\"Show S01 E01\" group-title=\"Shows\",Show\n"
                         "http://127.0.0.1:1/series/u/p/4.mkv\n");
        m_fx->content->loadContents(host.url("/p.m3u"));
        QTRY_VERIFY_WITH_TIMEOUT(m_fx->content->state().status == ContentProcessStatus::LOADED &&
                                     m_fx->content->state().series.size() == 1,
                                 10000);
        test_support::updateSession([](PlaylistSession& s) { s.isM3uPlaylist = true; });
        ContentOpener opener(m_fx->context());
        auto vm = std::make_unique<ContentScreenModel>(
            *m_fx->storage, *m_fx->util, m_fx->context(),
            [&opener](ContentsType kind, const std::shared_ptr<ContentModel>& item) {
                opener.open(kind, item);
            });
        vm->setSeries(true);
        vm->openContent(0);
        vm->openContent(0);
        QCOMPARE(m_fx->context().navigator->screens().count("SeriesDetailScreen"), 1);
        QTRY_COMPARE(m_fx->episods->state().status, EpisodsProcessStatus::LOADED);
        QVERIFY(!m_fx->episods->state().episods.isEmpty());
    }

    // Switching to series empties the search and opens on "all" of the series.
    void changeOfKind() {
        auto vm = makeModel();
        vm->setSearchText("mat");
        vm->setSeries(true);
        QCOMPARE(vm->searchText(), QString());
        QCOMPARE(vm->categories()->recordAt(vm->selectedCategoryIndex())->id, QString("all"));
        QCOMPARE(vm->contents()->count(), m_fx->content->state().series.size());
        QCOMPARE(vm->contents()->kind(), ContentsType::series);
    }

    // A load in progress shows the loading page; its lists appear once it ends.
    void loadingThenLists() {
        auto vm = makeModel();
        QVERIFY(!vm->loading());
        m_fx->storage->saveCoreData("saved-content-update-date", "");
        m_fx->content->loadContents();
        QVERIFY(vm->loading());
        QTRY_VERIFY_WITH_TIMEOUT(!vm->loading(), 10000);
        QCOMPARE(vm->contents()->count(), 8);
        QCOMPARE(vm->categories()->count(), 8);
        // The "all" grid is made with the keys that came with the new list.
        const ContentState& state = m_fx->content->state();
        QVERIFY(state.movieKeys && state.movieKeys->count() == 8);
        QVERIFY(vm->contents()->usesKeys(state.movieKeys.get()));
    }

    // Leaving clears the content state's search text and live selection.
    void leaving() {
        appGlobals().channelAutoPlay = false;
        auto vm = makeModel();
        QVERIFY(appGlobals().channelAutoPlay);
        vm->setSearchText("mat");
        QTRY_COMPARE(m_fx->content->state().secondSearchTitle, QString("mat"));
        m_fx->storage->saveCoreData("channel-auto-play", "0");
        vm->leave();
        QTRY_COMPARE(m_fx->content->state().secondSearchTitle, QString());
        QVERIFY(!appGlobals().channelAutoPlay);
    }
};

QTEST_MAIN(TestContentScreenModel)
#include "tst_content_screen_model.moc"
