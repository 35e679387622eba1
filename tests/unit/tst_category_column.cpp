#include "models/content_lists.h"
#include "repositories/pin_code_checker.h"
#include "shared/dialog_service.h"
#include "support/app_fixture.h"
#include "views/lists/category_column_model.h"
#include "views/lists/channel_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using Rules = CategoryColumnModel::Rules;

namespace {

std::shared_ptr<ChannelModel> channel(const char* id, const char* title, const char* category) {
    auto c = std::make_shared<ChannelModel>();
    c->id = id;
    c->title = title;
    c->categoryId = category;
    return c;
}

// Four panel categories after the three special ones, one of them adult, and channels whose
// names hold "news" in three of them and in one the lists do not name.
CategoryList categoryFixture() {
    CategoryList list{CategoryModel::make("1", "News"), CategoryModel::make("2", "Sports"),
                      CategoryModel::make("3", "XXX Night"), CategoryModel::make("4", "Music")};
    special_categories::prependForSeriesOrChannels(list);
    return list;
}

ChannelList channelFixture() {
    return {channel("c1", "BBC News", "1"),     channel("c2", "Music News", "4"),
            channel("c3", "Hits", "4"),         channel("c4", "Sports News", "2"),
            channel("c5", "Music News 2", "4"), channel("c6", "Late News", "3"),
            channel("c7", "News Extra", "99"),  channel("c8", "Goals", "2")};
}

QStringList countsOf(const CategoryColumnModel& column) {
    QStringList out;
    for (const auto& category : column.shown())
        out << category->id + "=" + QString::number(column.countOf(category->id));
    return out;
}

PinCodeChecker* pinPrompt() {
    const auto open = DialogService::instance().dialogs();
    if (open.isEmpty())
        return nullptr;
    const QVariantMap props = open.last().properties;
    return qobject_cast<PinCodeChecker*>(props.value("checker").value<QObject*>());
}

} // namespace

// The category column of the browsing pages over real stores: what it shows for a stored
// order, hidden categories and a search, which entry is chosen, the PIN of an adult entry,
// and moving entries.
class TestCategoryColumn : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_fx;
    CategoryList m_categories;
    ChannelList m_channels;

    std::unique_ptr<CategoryColumnModel> makeColumn(Rules rules) {
        auto column = std::make_unique<CategoryColumnModel>(*m_fx->storage, *m_fx->util,
                                                            m_fx->context(), rules);
        new QAbstractItemModelTester(
            column.get(), QAbstractItemModelTester::FailureReportingMode::QtTest, column.get());
        return column;
    }
    CategoryColumnModel::Search searchFor(const QString& text) {
        ChannelListModel matches;
        matches.setRecords(m_channels);
        matches.setFilterText(text);
        return CategoryColumnModel::Search::of(text, matches);
    }
    // Chooses an entry the way the pages do: the choice, then the column shown again.
    void follow(CategoryColumnModel& column) {
        connect(&column, &CategoryColumnModel::chosen, &column, [this, &column](int index) {
            column.choose(index);
            column.show(m_categories, CategoryListModel::itemCounts(m_channels));
        });
    }

private slots:
    void initTestCase() { test_support::installEnglishCatalogue(); }
    void init() {
        m_fx = std::make_unique<test_support::AppFixture>();
        m_categories = categoryFixture();
        m_channels = channelFixture();
    }
    void cleanup() {
        test_support::closeAllDialogs();
        m_fx.reset();
    }

    // The entries, the chosen one and the counts for the rules, a stored order, hidden
    // categories, a search and an earlier choice.
    void arrangement_data() {
        QTest::addColumn<bool>("specialsLead");
        QTest::addColumn<bool>("namesUnknown");
        QTest::addColumn<QString>("stored"); // "category-order-channel"
        QTest::addColumn<QString>("hidden"); // "locked-channels"
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("chosen"); // before the column is shown; -1 none
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("counts");
        const QStringList usual{"recent", "all", "favorites", "1", "2", "3", "4"};
        const QStringList plainCounts{"recent=0", "all=8", "favorites=0", "1=1",
                                      "2=2",      "3=1",   "4=3"};
        QTest::newRow("as listed, on all") << true << false << ""
                                           << ""
                                           << "" << -1 << usual << 1 << plainCounts;
        QTest::newRow("the stored order")
            << true << false << "recent,all,favorites,4,3,2,1"
            << ""
            << "" << -1 << QStringList{"recent", "all", "favorites", "4", "3", "2", "1"} << 1
            << QStringList{"recent=0", "all=8", "favorites=0", "4=3", "3=1", "2=2", "1=1"};
        QTest::newRow("a stored order of other categories is not used")
            << true << false << "recent,all,favorites,4,3,2,1,9"
            << ""
            << "" << -1 << usual << 1 << plainCounts;
        QTest::newRow("a stored order naming one twice is used")
            << true << false << "recent,all,favorites,4,3,2,1,1"
            << ""
            << "" << -1 << QStringList{"recent", "all", "favorites", "4", "3", "2", "1"} << 1
            << QStringList{"recent=0", "all=8", "favorites=0", "4=3", "3=1", "2=2", "1=1"};
        QTest::newRow("hidden categories leave, in the stored order")
            << true << false << "recent,all,favorites,4,3,2,1"
            << "2,4"
            << "" << -1 << QStringList{"recent", "all", "favorites", "3", "1"} << 1
            << QStringList{"recent=0", "all=8", "favorites=0", "3=1", "1=1"};
        // Named like the text, then the categories of the matches in their order; a category
        // not named so counts its matches only.
        QTest::newRow("a search") << true << false << ""
                                  << ""
                                  << "NEWS" << -1 << QStringList{"1", "4", "2", "3"} << 0
                                  << QStringList{"1=1", "4=2", "2=1", "3=1"};
        QTest::newRow("a search names a match of an unknown category")
            << true << true << ""
            << ""
            << "news" << -1 << QStringList{"1", "4", "2", "3", "99"} << 0
            << QStringList{"1=1", "4=2", "2=1", "3=1", "99=1"};
        QTest::newRow("a search keeps hidden categories out")
            << true << true << ""
            << "1,3"
            << "news" << -1 << QStringList{"4", "2", "99"} << 0
            << QStringList{"4=2", "2=1", "99=1"};
        QTest::newRow("a search of a category's name shows it with all of its items")
            << true << false << ""
            << ""
            << "music" << -1 << QStringList{"4"} << 0 << QStringList{"4=3"};
        QTest::newRow("a choice within the entries stays") << true << false << ""
                                                           << ""
                                                           << "" << 5 << usual << 5 << plainCounts;
        QTest::newRow("a choice beyond the end goes back to the first")
            << true << false << ""
            << ""
            << "news" << 6 << QStringList{"1", "4", "2", "3"} << 0
            << QStringList{"1=1", "4=2", "2=1", "3=1"};
        QTest::newRow("without leading specials: as listed, on the first")
            << false << false << "recent,all,favorites,4,3,2,1"
            << "2"
            << "" << -1 << QStringList{"recent", "all", "favorites", "1", "3", "4"} << 0
            << QStringList{"recent=0", "all=8", "favorites=0", "1=1", "3=1", "4=3"};
        QTest::newRow("without leading specials: beyond the end chooses nothing")
            << false << false << ""
            << ""
            << "" << 9 << usual << 9 << plainCounts;
    }
    void arrangement() {
        QFETCH(bool, specialsLead);
        QFETCH(bool, namesUnknown);
        QFETCH(QString, stored);
        QFETCH(QString, hidden);
        QFETCH(QString, search);
        QFETCH(int, chosen);
        QFETCH(QStringList, shown);
        QFETCH(int, selected);
        QFETCH(QStringList, counts);
        m_fx->storage->saveStringData("category-order-channel", stored);
        m_fx->storage->saveStringData("locked-channels", hidden);
        const Rules rules{.kind = ContentsType::channel,
                          .specialsLead = specialsLead,
                          .namesUnknown = namesUnknown};
        auto column = makeColumn(rules);
        QSignalSpy announced(column.get(), &CategoryColumnModel::selectedIndexChanged);
        column->choose(chosen);
        column->show(m_categories, CategoryListModel::itemCounts(m_channels), searchFor(search));
        QCOMPARE(column->shownIds(), shown);
        QCOMPARE(column->count(), shown.size());
        QCOMPARE(column->selectedIndex(), selected);
        QCOMPARE(column->selected() ? column->selected()->id : QString(), shown.value(selected));
        QCOMPARE(countsOf(*column), counts);
        // Announced once, when shown.
        QCOMPARE(announced.size(), selected == -1 ? 0 : 1);
        if (search.isEmpty())
            QCOMPARE(CategoryColumnModel::unsearched(*m_fx->storage, rules, m_categories),
                     column->shown());

        // New marks keep the search's counting.
        ChannelList liked = m_channels;
        liked.first()->liked = true;
        column->showCounts(CategoryListModel::itemCounts(liked));
        if (shown.contains("favorites"))
            QCOMPARE(column->countOf("favorites"), 1);
        QCOMPARE(countsOf(*column).mid(shown.indexOf("favorites") + 1),
                 counts.mid(shown.indexOf("favorites") + 1));
    }

    // Dropping an entry onto another: the moved id takes the target's place in the order
    // (hidden ones included), which is stored; the special entries neither move nor take a
    // drop, and without leading specials nothing moves.
    void moving_data() {
        QTest::addColumn<bool>("specialsLead");
        QTest::addColumn<QString>("hidden");
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("movable"); // whether `from` may be dragged
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("stored"); // empty: nothing moves
        QTest::newRow("down onto an earlier one")
            << true << "" << 6 << true << 3
            << QStringList{"recent", "all", "favorites", "4", "1", "2", "3"};
        QTest::newRow("up onto a later one")
            << true << "" << 3 << true << 5
            << QStringList{"recent", "all", "favorites", "2", "3", "1", "4"};
        QTest::newRow("hidden ones keep their place among the others")
            << true << "2" << 5 << true << 3
            << QStringList{"recent", "all", "favorites", "4", "1", "2", "3"};
        QTest::newRow("a special entry does not move")
            << true << "" << 1 << false << 4 << QStringList{};
        QTest::newRow("nothing is dropped onto a special entry")
            << true << "" << 4 << true << 2 << QStringList{};
        QTest::newRow("onto itself") << true << "" << 4 << true << 4 << QStringList{};
        QTest::newRow("past the end") << true << "" << 4 << true << 7 << QStringList{};
        QTest::newRow("without leading specials")
            << false << "" << 6 << false << 3 << QStringList{};
    }
    void moving() {
        QFETCH(bool, specialsLead);
        QFETCH(QString, hidden);
        QFETCH(int, from);
        QFETCH(bool, movable);
        QFETCH(int, to);
        QFETCH(QStringList, stored);
        m_fx->storage->saveStringData("locked-channels", hidden);
        auto column = makeColumn({.kind = ContentsType::channel, .specialsLead = specialsLead});
        column->show(m_categories, CategoryListModel::itemCounts(m_channels));
        QCOMPARE(column->isMovable(from), movable);
        QSignalSpy moved(column.get(), &CategoryColumnModel::moved);
        column->move(from, to);
        if (stored.isEmpty()) {
            QCOMPARE(moved.size(), 0);
            QCOMPARE(m_fx->storage->getStringData("category-order-channel"), QString());
            return;
        }
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().first().toInt(), to);
        QCOMPARE(column->order(), stored);
        QCOMPARE(m_fx->storage->getListData("category-order-channel"), stored);
        // The next column (the page's rebuild, or the next page) shows that order.
        const QString movedId = column->shown().at(from)->id;
        column->show(m_categories, CategoryListModel::itemCounts(m_channels));
        QCOMPARE(column->shownIds().value(to), movedId);
        auto next = makeColumn({.kind = ContentsType::channel});
        next->show(m_categories, {});
        QCOMPARE(next->shownIds(), column->shownIds());
    }

    // A click on a plain entry chooses it at once; on an adult one it asks for the PIN: a
    // wrong one chooses nothing, the right one chooses it as opened with the PIN, until a
    // search puts another category in its place.
    void clicking_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("pin"); // typed into the prompt; empty: no prompt expected
        QTest::addColumn<bool>("chosen");
        QTest::newRow("plain") << "2"
                               << "" << true;
        QTest::newRow("adult, right PIN") << "3"
                                          << "2468" << true;
        QTest::newRow("adult, wrong PIN") << "3"
                                          << "1111" << false;
    }
    void clicking() {
        QFETCH(QString, id);
        QFETCH(QString, pin);
        QFETCH(bool, chosen);
        m_fx->storage->saveCoreData("lock-code", "2468");
        m_fx->storage->saveStringData("category-order-channel", "recent,all,favorites,1,3,2,4");
        auto column = makeColumn({.kind = ContentsType::channel, .namesUnknown = true});
        follow(*column);
        column->show(m_categories, CategoryListModel::itemCounts(m_channels));
        const int index = int(column->shownIds().indexOf(id));
        QSignalSpy chose(column.get(), &CategoryColumnModel::chosen);
        column->click(index);
        if (pin.isEmpty()) {
            QCOMPARE(DialogService::instance().openCount(), 0);
        } else {
            PinCodeChecker* checker = pinPrompt();
            QVERIFY(checker);
            QCOMPARE(chose.size(), 0);
            QCOMPARE(checker->check(pin), chosen);
        }
        QTRY_COMPARE(chose.size(), chosen ? 1 : 0);
        QCOMPARE(column->selectedIndex(), chosen ? index : 1);
        QCOMPARE(column->chosenWithPin(), chosen && !pin.isEmpty());
        if (!column->chosenWithPin())
            return;
        QTRY_COMPARE(DialogService::instance().openCount(), 0);
        // The same place again keeps it; a search that puts another category there takes it
        // back, also once the category is in that place again.
        column->show(m_categories, CategoryListModel::itemCounts(m_channels));
        QVERIFY(column->chosenWithPin());
        column->show(m_categories, CategoryListModel::itemCounts(m_channels), searchFor("news"));
        QCOMPARE(column->selected()->id, QString("99"));
        QVERIFY(!column->chosenWithPin());
        column->show(m_categories, CategoryListModel::itemCounts(m_channels));
        QCOMPARE(column->selected()->id, id);
        QVERIFY(!column->chosenWithPin());
        column->click(-1);
        column->click(column->count());
        QCOMPARE(chose.size(), 1);
    }

    // A channel asks for the PIN when its own category or its name is adult, except from
    // inside an adult chosen category; one of an unknown category never does.
    void channelPin_data() {
        QTest::addColumn<QString>("chosen"); // the chosen category's id
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("asks");
        QTest::newRow("plain") << "all"
                               << "1"
                               << "BBC News" << false;
        QTest::newRow("an adult name in a plain category") << "1"
                                                           << "1"
                                                           << "Porn Tonight" << true;
        QTest::newRow("of the adult category, through all") << "all"
                                                            << "3"
                                                            << "Late" << true;
        QTest::newRow("inside the adult category") << "3"
                                                   << "3"
                                                   << "Late" << false;
        QTest::newRow("inside the adult category, an adult name") << "3"
                                                                  << "1"
                                                                  << "XXX Extra" << false;
        QTest::newRow("of an unknown category") << "all"
                                                << "99"
                                                << "XXX Extra" << false;
    }
    void channelPin() {
        QFETCH(QString, chosen);
        QFETCH(QString, category);
        QFETCH(QString, title);
        QFETCH(bool, asks);
        auto column = makeColumn({.kind = ContentsType::channel});
        column->show(m_categories, {});
        column->choose(int(column->shownIds().indexOf(chosen)));
        column->show(m_categories, {});
        QCOMPARE(column->selected()->id, chosen);
        const auto c = channel("x", qPrintable(title), qPrintable(category));
        QCOMPARE(column->channelAsksPin(*c, m_categories), asks);
    }

    // Another kind starts over: its own hidden categories and stored order, nothing chosen.
    void anotherKind() {
        m_fx->storage->saveStringData("locked-movies", "2");
        m_fx->storage->saveStringData("category-order-series", "recent,all,favorites,4,3,2,1");
        auto column = makeColumn({.kind = ContentsType::movie});
        column->choose(4);
        column->show(m_categories, {});
        QCOMPARE(column->shownIds(), (QStringList{"recent", "all", "favorites", "1", "3", "4"}));
        QCOMPARE(column->selectedIndex(), 4);
        QSignalSpy announced(column.get(), &CategoryColumnModel::selectedIndexChanged);
        column->setKind(ContentsType::series);
        QCOMPARE(column->selectedIndex(), -1);
        QCOMPARE(announced.size(), 1);
        column->show(m_categories, {});
        QCOMPARE(column->shownIds(),
                 (QStringList{"recent", "all", "favorites", "4", "3", "2", "1"}));
        QCOMPARE(column->selectedIndex(), 1);
    }
};

QTEST_MAIN(TestCategoryColumn)
#include "tst_category_column.moc"
