#include "blocs/content/content_bloc.h"
#include "repositories/pin_code_checker.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/fake_peers.h"
#include "support/player_fixture.h"
#include "views/channels/channels_screen_model.h"
#include "views/search/search_screen_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using test_support::PlayerFixture;
using test_support::XtreamPanel;
using Kind = SearchScreenModel::Kind;

namespace {

QByteArray category(const char* id, const char* name) {
    return QStringLiteral(R"({"category_id":"%1","category_name":"%2","parent_id":0})")
        .arg(QString::fromLatin1(id), QString::fromUtf8(name))
        .toUtf8();
}

QByteArray channel(int id, const char* name, const char* categoryId) {
    return QStringLiteral(R"({"num":%1,"stream_id":%1,"name":"%2","category_id":"%3",)"
                          R"("stream_icon":"","epg_channel_id":"c%1","tv_archive":0})")
        .arg(id)
        .arg(QString::fromUtf8(name), QString::fromLatin1(categoryId))
        .toUtf8();
}

QByteArray movie(int id, const char* name, const char* categoryId, const char* added,
                 const char* rating) {
    return QStringLiteral(R"({"stream_id":%1,"name":"%2","category_id":"%3","added":"%4",)"
                          R"("rating":"%5","stream_icon":"","container_extension":"mp4"})")
        .arg(id)
        .arg(QString::fromUtf8(name), QString::fromLatin1(categoryId), QString::fromLatin1(added),
             QString::fromLatin1(rating))
        .toUtf8();
}

QByteArray series(int id, const char* name, const char* categoryId, const char* modified,
                  const char* rating) {
    return QStringLiteral(R"({"series_id":%1,"name":"%2","category_id":"%3",)"
                          R"("last_modified":"%4","rating":"%5","cover":""})")
        .arg(id)
        .arg(QString::fromUtf8(name), QString::fromLatin1(categoryId),
             QString::fromLatin1(modified), QString::fromLatin1(rating))
        .toUtf8();
}

QByteArray list(std::initializer_list<QByteArray> items) {
    return "[" + QList<QByteArray>(items).join(',') + "]";
}

// Channels in two plain categories and an adult one, one channel with an adult name and one
// of a category the panel does not list; movies and series whose "added"/"last_modified" and
// "rating" are numbers, text that is not a number, or nothing.
const QByteArray kLiveCategories =
    list({category("1", "News"), category("2", "Sports"), category("4", "XXX Adult")});
const QByteArray kChannels =
    list({channel(201, "BBC News", "1"), channel(202, "alpha news", "1"),
          channel(203, "Sky Sports", "2"), channel(204, "Zed Sports", "2"),
          channel(205, "Night Owl", "4"), channel(206, "Porn Tonight", "2"),
          channel(207, "Orphan TV", "99")});
const QByteArray kMovieCategories = list({category("10", "Drama"), category("11", "Comedy")});
const QByteArray kMovies =
    list({movie(101, "Matrix", "10", "1700000003", "7"), movie(102, "Mathilda", "11", "abc", "7.5"),
          movie(103, "Zorro", "10", "1700000009", ""), movie(104, "Cars", "11", "2", "1.5"),
          movie(105, "Lost Mat", "99", "5", "6")});
const QByteArray kSeriesCategories = list({category("20", "Drama Series")});
const QByteArray kSeries = list({series(301, "Breaking Bad", "20", "1700000201", "9.5"),
                                 series(302, "The Office", "20", "1700000100", "8"),
                                 series(303, "Matlock", "20", "1", "7")});

QStringList ids(const RecordListModel& m) {
    QStringList out;
    const int idRole = m.roleNames().key("recordId");
    for (int row = 0; row < m.rowCount(); ++row)
        out << m.data(m.index(row), idRole).toString();
    return out;
}

} // namespace

// The search screen's rows, keys and opening against a small panel, with the real stores and
// state containers.
class TestSearchScreenModel : public QObject {
    Q_OBJECT

    std::unique_ptr<PlayerFixture> m_fx;
    std::unique_ptr<XtreamPanel> m_panel;
    // "kind:id" of each movie or series opened.
    QStringList m_opened;

    std::unique_ptr<SearchScreenModel> makeModel(bool pageForm = false,
                                                 const QString& text = QString()) {
        auto vm = std::make_unique<SearchScreenModel>(
            *m_fx->storage, *m_fx->util, m_fx->context(),
            [this](ContentsType kind, const std::shared_ptr<ContentModel>& item) {
                m_opened.append(contents_type::name(kind) + ":" + item->id);
            },
            pageForm, text);
        for (QAbstractItemModel* model : {static_cast<QAbstractItemModel*>(vm->channels()),
                                          static_cast<QAbstractItemModel*>(vm->movies()),
                                          static_cast<QAbstractItemModel*>(vm->series())})
            new QAbstractItemModelTester(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest, vm.get());
        return vm;
    }

    void load() {
        m_fx->storage->saveCoreData("saved-content-update-date", "");
        m_fx->content->loadContents();
        QTRY_VERIFY_WITH_TIMEOUT(m_fx->content->state().status == ContentProcessStatus::LOADED,
                                 10000);
    }

    static PinCodeChecker* pinPrompt() {
        const QList<DialogSpec> open = DialogService::instance().dialogs();
        if (open.isEmpty())
            return nullptr;
        const QVariantMap props = open.last().properties;
        return qobject_cast<PinCodeChecker*>(props.value("checker").value<QObject*>());
    }

    static int rowOf(const RecordListModel& m, const QString& id) {
        return int(ids(m).indexOf(id));
    }

private slots:
    void init() {
        m_opened.clear();
        m_fx = std::make_unique<PlayerFixture>();
        m_panel = std::make_unique<XtreamPanel>();
        m_panel->setList("get_live_categories", kLiveCategories);
        m_panel->setList("get_live_streams", kChannels);
        m_panel->setList("get_vod_categories", kMovieCategories);
        m_panel->setList("get_vod_streams", kMovies);
        m_panel->setList("get_series_categories", kSeriesCategories);
        m_panel->setList("get_series", kSeries);
        test_support::updateSession([&](PlaylistSession& s) {
            s.xtreamLoginUrl = m_panel->baseUrl() + "/player_api.php?username=alice&password=" +
                               QUrl::toPercentEncoding(XtreamPanel::kPassword);
        });
    }
    void cleanup() {
        test_support::closeAllDialogs();
        m_fx->waitForLoads();
        m_fx.reset();
        m_panel.reset();
    }

    // The rows for a search text in both forms: an empty text matches everything, letter case
    // does not matter, a row without matches leaves the home form; the page form never lists
    // channels and always shows its two rows.
    void rows_data() {
        QTest::addColumn<bool>("pageForm");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("channels");
        QTest::addColumn<QStringList>("movies");
        QTest::addColumn<QStringList>("series");
        QTest::addColumn<QList<bool>>("shown"); // Live, Movies, Series
        const QStringList allChannels = {"201", "202", "203", "204", "205", "206", "207"};
        // Newest first: "abc" counts as 0.
        const QStringList allMovies = {"103", "101", "105", "104", "102"};
        const QStringList allSeries = {"301", "302", "303"};
        QTest::newRow("home, empty: the overview") << false << "" << allChannels << allMovies
                                                   << allSeries << QList<bool>{true, true, true};
        QTest::newRow("home, only some movies")
            << false << "zORR" << QStringList() << QStringList{"103"} << QStringList()
            << QList<bool>{false, true, false};
        QTest::newRow("home, movies and a series")
            << false << "mat" << QStringList() << QStringList{"101", "105", "102"}
            << QStringList{"303"} << QList<bool>{false, true, true};
        QTest::newRow("home, channels only")
            << false << "NEWS" << QStringList{"201", "202"} << QStringList() << QStringList()
            << QList<bool>{true, false, false};
        QTest::newRow("home, nothing") << false << "qqq" << QStringList() << QStringList()
                                       << QStringList() << QList<bool>{false, false, false};
        QTest::newRow("page, a title") << true << "Matrix" << QStringList() << QStringList{"101"}
                                       << QStringList() << QList<bool>{false, true, true};
        QTest::newRow("page, a title in channels")
            << true << "news" << QStringList() << QStringList() << QStringList()
            << QList<bool>{false, true, true};
    }
    void rows() {
        QFETCH(bool, pageForm);
        QFETCH(QString, text);
        QFETCH(QStringList, channels);
        QFETCH(QStringList, movies);
        QFETCH(QStringList, series);
        QFETCH(QList<bool>, shown);
        load();
        auto vm = pageForm ? makeModel(true, text) : makeModel();
        if (!pageForm)
            vm->setSearchText(text);
        QCOMPARE(vm->searchText(), text);
        QCOMPARE(ids(*vm->channels()), channels);
        QCOMPARE(ids(*vm->movies()), movies);
        QCOMPARE(ids(*vm->series()), series);
        QCOMPARE((QList<bool>{vm->liveShown(), vm->moviesShown(), vm->seriesShown()}), shown);
        // Clearing the text shows every item again (no channels in the page form).
        vm->setSearchText(QString());
        QCOMPARE(vm->channels()->count(), pageForm ? 0 : 7);
        QCOMPARE(vm->movies()->count(), 5);
        QCOMPARE(vm->series()->count(), 3);
    }

    // The five orders sort movies and series alike; channels keep the state's order.
    void orders_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("movies");
        QTest::addColumn<QStringList>("series");
        QTest::newRow("0 newest") << 0 << QStringList{"103", "101", "105", "104", "102"}
                                  << QStringList{"301", "302", "303"};
        QTest::newRow("1 as listed") << 1 << QStringList{"101", "102", "103", "104", "105"}
                                     << QStringList{"301", "302", "303"};
        // An empty rating counts as 0.
        QTest::newRow("2 rating") << 2 << QStringList{"102", "101", "105", "104", "103"}
                                  << QStringList{"301", "302", "303"};
        QTest::newRow("3 A-Z") << 3 << QStringList{"104", "105", "102", "101", "103"}
                               << QStringList{"301", "303", "302"};
        QTest::newRow("4 Z-A") << 4 << QStringList{"103", "101", "102", "105", "104"}
                               << QStringList{"302", "303", "301"};
    }
    void orders() {
        QFETCH(int, order);
        QFETCH(QStringList, movies);
        QFETCH(QStringList, series);
        load();
        auto vm = makeModel();
        QSignalSpy toTop(vm.get(), &SearchScreenModel::orderApplied);
        vm->setSortOrder(order);
        QCOMPARE(vm->sortOrder(), order);
        QCOMPARE(ids(*vm->movies()), movies);
        QCOMPARE(ids(*vm->series()), series);
        QCOMPARE(ids(*vm->channels()),
                 (QStringList{"201", "202", "203", "204", "205", "206", "207"}));
        QCOMPARE(toTop.size(), order == 0 ? 0 : 1);
        // The order holds for the next text.
        vm->setSearchText("a");
        QCOMPARE(ids(*vm->movies()), movies.filter(QRegularExpression("10[1245]")));
    }

    // Rows are made when the content state leaves loading and when the text or the order
    // changes; a text typed while the playlist loads applies when the load is over, with the
    // lists the load brought.
    void recomputeRules() {
        auto vm = makeModel();
        QCOMPARE(vm->movies()->count(), 0);
        QSignalSpy rowsShown(vm.get(), &SearchScreenModel::rowsChanged);
        load();
        QVERIFY(!vm->loading());
        QCOMPARE(vm->movies()->count(), 5);
        QCOMPARE(vm->channels()->count(), 7);
        QVERIFY(rowsShown.size() > 0);

        // A reload with one movie fewer: the rows wait for its end, the text too.
        m_panel->setList("get_vod_streams", list({movie(101, "Matrix", "10", "1700000003", "7"),
                                                  movie(104, "Cars", "11", "2", "1.5")}));
        // A cache from long ago: every list is fetched again.
        m_fx->storage->saveCoreData("saved-content-update-date", "2000-01-01 00");
        m_fx->content->loadContents();
        QTRY_VERIFY(vm->loading());
        vm->setSearchText("mat");
        QCOMPARE(vm->searchText(), QString("mat"));
        QCOMPARE(vm->movies()->count(), 5);
        QTRY_VERIFY_WITH_TIMEOUT(!vm->loading(), 10000);
        QCOMPARE(ids(*vm->movies()), QStringList{"101"});
        QCOMPARE(ids(*vm->series()), QStringList{"303"});
        QVERIFY(!vm->liveShown());
    }

    // The key table: Down from the field to the first channel, Down to the first movie, Up
    // back; sideways within a row; keys that would leave a row do nothing; Up from the first
    // row returns to the field. A missing row is passed over.
    void keys() {
        load();
        auto vm = makeModel();
        QSignalSpy toField(vm.get(), &SearchScreenModel::searchFieldRequested);
        QSignalSpy shown(vm.get(), &SearchScreenModel::itemSelected);
        auto at = [&] { return QPair<int, int>(vm->selectedKind(), vm->selectedIndex()); };
        using P = QPair<int, int>;
        QCOMPARE(at(), P(Kind::None, -1));
        QVERIFY(vm->handleKey(Qt::Key_Down));
        QCOMPARE(at(), P(Kind::Channel, 0));
        QCOMPARE(shown.last(), (QVariantList{int(Kind::Channel), 0, true}));
        QVERIFY(vm->handleKey(Qt::Key_Left));
        QCOMPARE(at(), P(Kind::Channel, 0));
        QVERIFY(vm->handleKey(Qt::Key_Down));
        QCOMPARE(at(), P(Kind::Movie, 0));
        for (int i = 0; i < 6; ++i)
            vm->handleKey(Qt::Key_Right);
        QCOMPARE(at(), P(Kind::Movie, 4));
        vm->handleKey(Qt::Key_Left);
        QCOMPARE(at(), P(Kind::Movie, 3));
        QVERIFY(vm->handleKey(Qt::Key_Down));
        QCOMPARE(at(), P(Kind::Series, 0));
        QVERIFY(vm->handleKey(Qt::Key_Down));
        QCOMPARE(at(), P(Kind::Series, 0));
        QVERIFY(vm->handleKey(Qt::Key_Up));
        QCOMPARE(at(), P(Kind::Movie, 0));
        QVERIFY(vm->handleKey(Qt::Key_Up));
        QCOMPARE(at(), P(Kind::Channel, 0));
        QCOMPARE(toField.size(), 0);
        QVERIFY(vm->handleKey(Qt::Key_Up));
        QCOMPARE(at(), P(Kind::None, -1));
        QCOMPARE(toField.size(), 1);
        // Enter in the field opens nothing and is left to the field.
        QVERIFY(!vm->handleKey(Qt::Key_Return));
        QVERIFY(vm->handleKey(Qt::Key_Right));
        QCOMPARE(at(), P(Kind::Channel, 0));

        // Without channels, Down from the field goes to the first movie, Up from there back.
        vm->selectItem(Kind::None, -1, false);
        vm->setSearchText("mat");
        QVERIFY(vm->handleKey(Qt::Key_Down));
        QCOMPARE(at(), P(Kind::Movie, 0));
        QVERIFY(vm->handleKey(Qt::Key_Up));
        QCOMPARE(at(), P(Kind::None, -1));
        QCOMPARE(toField.size(), 2);
        // Nothing found: the keys stay in the field.
        vm->setSearchText("qqq");
        QVERIFY(vm->handleKey(Qt::Key_Down));
        QCOMPARE(at(), P(Kind::None, -1));
    }

    // Opening movies and series goes through the opener; an item whose category the state
    // does not list opens nothing; adult titles ask for the PIN first.
    void openContent() {
        m_fx->storage->saveCoreData("lock-code", "2468");
        load();
        auto vm = makeModel();
        vm->clickItem(Kind::Movie, rowOf(*vm->movies(), "101"));
        QCOMPARE(m_opened, QStringList{"movie:101"});
        vm->clickItem(Kind::Series, rowOf(*vm->series(), "302"));
        QCOMPARE(m_opened.last(), QString("series:302"));
        // Lost Mat's category 99 is not listed.
        vm->clickItem(Kind::Movie, rowOf(*vm->movies(), "105"));
        vm->handleKey(Qt::Key_Return);
        QCOMPARE(m_opened.size(), 2);
        QCOMPARE(DialogService::instance().openCount(), 0);
        // Nor is the channel's category 99.
        QSignalSpy page(vm.get(), &SearchScreenModel::openPageRequested);
        vm->clickItem(Kind::Channel, rowOf(*vm->channels(), "207"));
        QTest::qWait(150);
        QCOMPARE(page.size(), 0);
        QCOMPARE(m_fx->content->state().selectedChannelIndex, -1);
    }

    // A channel of the adult category, or with an adult name, asks for the PIN; a wrong PIN
    // opens nothing, the right one opens the channels page on it.
    void adultChannelAsksForThePin_data() {
        QTest::addColumn<QString>("channel");
        QTest::newRow("adult category") << "205";
        QTest::newRow("adult name") << "206";
    }
    void adultChannelAsksForThePin() {
        QFETCH(QString, channel);
        m_fx->storage->saveCoreData("lock-code", "2468");
        load();
        auto vm = makeModel();
        QSignalSpy page(vm.get(), &SearchScreenModel::openPageRequested);
        vm->clickItem(Kind::Channel, rowOf(*vm->channels(), channel));
        PinCodeChecker* pin = pinPrompt();
        QVERIFY(pin);
        QVERIFY(!pin->check("0000"));
        QTest::qWait(150);
        QCOMPARE(page.size(), 0);
        QCOMPARE(m_fx->content->state().selectedChannelIndex, -1);
        QVERIFY(pin->check("2468"));
        QTRY_COMPARE(page.size(), 1);
    }

    // Opening a channel stores the category and channel indices in the content state before
    // the channels page is asked for, and the page opened then shows that very channel, in the
    // user's order of the column, sort and hidden categories.
    void openChannel_data() {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("order"); // stored column order
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QString>("hidden");
        QTest::addColumn<QString>("shownCategory");
        QTest::newRow("as listed") << "204"
                                   << ""
                                   << ""
                                   << ""
                                   << "2";
        QTest::newRow("reordered column, z-a") << "203"
                                               << "recent,all,favorites,4,2,1"
                                               << "z-a"
                                               << ""
                                               << "2";
        QTest::newRow("a-z") << "202"
                             << ""
                             << "a-z"
                             << ""
                             << "1";
        // A hidden category's channels are found under "all".
        QTest::newRow("hidden category") << "204"
                                         << ""
                                         << ""
                                         << "2"
                                         << "all";
    }
    void openChannel() {
        QFETCH(QString, channel);
        QFETCH(QString, order);
        QFETCH(QString, sort);
        QFETCH(QString, hidden);
        QFETCH(QString, shownCategory);
        if (!order.isEmpty())
            m_fx->storage->saveStringData("category-order-channel", order);
        if (!sort.isEmpty())
            m_fx->storage->saveCoreData("sort-channel-type", sort);
        if (!hidden.isEmpty())
            m_fx->storage->saveStringData(store_keys::locked(ContentsType::channel).name, hidden);
        load();
        auto vm = makeModel();
        QList<QPair<int, int>> atPage;
        connect(vm.get(), &SearchScreenModel::openPageRequested, this, [&](const QString& name) {
            QCOMPARE(name, QString("ChannelsScreen"));
            const ContentState& s = m_fx->content->state();
            atPage.append({s.selectedChannelCategoryIndex, s.selectedChannelIndex});
        });
        const int row = rowOf(*vm->channels(), channel);
        QVERIFY(row >= 0);
        // Down to the channels, sideways to the channel, Enter.
        vm->handleKey(Qt::Key_Down);
        for (int i = 0; i < row; ++i)
            vm->handleKey(Qt::Key_Right);
        QCOMPARE(vm->selectedIndex(), row);
        vm->handleKey(Qt::Key_Return);
        vm->handleKey(Qt::Key_Return);
        QTRY_COMPARE(atPage.size(), 1);
        QTest::qWait(150);
        QCOMPARE(atPage.size(), 1);
        QVERIFY(atPage[0].first >= 0 && atPage[0].second >= 0);

        ChannelsScreenModel live(*m_fx->storage, *m_fx->util, m_fx->context(), m_fx->services(),
                                 {});
        QVERIFY(live.currentChannel());
        QCOMPARE(live.currentChannel()->id.toString(), channel);
        QCOMPARE(live.categories()->shownIds().value(live.selectedCategoryIndex()), shownCategory);
        QCOMPARE(live.selectedChannelIndex(), atPage[0].second);
    }

    // The page form's Back clears the live selection and closes the page.
    void pageBack() {
        load();
        Navigator& nav = Navigator::instance();
        nav.replaceAll("HomeScreen");
        nav.push("SearchScreen");
        m_fx->content->selectChannel(true, 3);
        m_fx->content->selectChannel(false, 1);
        auto vm = makeModel(true, "Zorro");
        vm->goBack();
        QCOMPARE(nav.screens(), QStringList{"HomeScreen"});
        QCOMPARE(m_fx->content->state().selectedChannelCategoryIndex, -1);
        QCOMPARE(m_fx->content->state().selectedChannelIndex, -1);
    }
};

QTEST_MAIN(TestSearchScreenModel)
#include "tst_search_screen_model.moc"
