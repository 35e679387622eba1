#include "blocs/content/content_bloc.h"
#include "blocs/guide/guide_flow.h"
#include "repositories/guide_import.h"
#include "repositories/guide_store.h"
#include "repositories/pin_code_checker.h"
#include "shared/app_globals.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "shared/store_keys.h"
#include "support/fake_peers.h"
#include "support/player_fixture.h"
#include "views/channels/channels_screen_model.h"

#include <QAbstractItemModelTester>
#include <QtTest>
#include <qcoro/qcorotimer.h>

using test_support::FakeMediaPlayer;
using test_support::PlayerFixture;
using test_support::XtreamPanel;

namespace {

// Live categories and channels of a small panel: channel names in both letter cases, an adult
// category, an adult channel name in a plain category, and archive channels.
const QByteArray kCategories = R"([{"category_id":"1","category_name":"News","parent_id":0},)"
                               R"({"category_id":"2","category_name":"Sports","parent_id":0},)"
                               R"({"category_id":"3","category_name":"Music","parent_id":0},)"
                               R"({"category_id":"4","category_name":"XXX Adult","parent_id":0}])";

QByteArray channel(int id, const char* name, const char* category, bool archive) {
    return QStringLiteral(R"({"num":%1,"stream_id":%1,"name":"%2","category_id":"%3",)"
                          R"("stream_icon":"","epg_channel_id":"c%1","tv_archive":%4})")
        .arg(id)
        .arg(QString::fromUtf8(name), QString::fromLatin1(category))
        .arg(archive ? 1 : 0)
        .toUtf8();
}

const QByteArray kChannels =
    "[" + channel(201, "BBC News", "1", true) + "," + channel(202, "alpha news", "1", false) + "," +
    channel(203, "Sky Sports", "2", true) + "," + channel(204, "Zed Sports", "2", false) + "," +
    channel(205, "MTV Hits", "3", false) + "," + channel(206, "Night Owl", "4", false) + "," +
    channel(207, "beta music", "3", true) + "," + channel(208, "News Music", "3", false) + "," +
    channel(209, "Porn Tonight", "2", false) + "]";

QStringList ids(const ChannelListModel& m) {
    QStringList out;
    for (int row = 0; row < m.count(); ++row)
        out << m.recordAt(row)->id;
    return out;
}

// Programmes of one hour from `first` hours after the current hour on, the third one on air
// when `first` is -2.
QJsonArray hours(int first, int count) {
    const qint64 hour = 3600;
    const qint64 now = QDateTime::currentSecsSinceEpoch() / hour * hour;
    QJsonArray listings;
    for (int i = 0; i < count; ++i) {
        const qint64 start = now + (first + i) * hour;
        listings.append(XtreamPanel::listing("c", QStringLiteral("Show %1").arg(first + i),
                                             QDateTime::fromSecsSinceEpoch(start),
                                             QDateTime::fromSecsSinceEpoch(start + hour)));
    }
    return listings;
}

} // namespace

// The channels page against the content state of a small panel with real stores and a fake
// media player: the recompute of the column and the list, choosing channels (preview, full
// screen, zapping), the guide excerpt, favourites and the PIN.
class TestChannelsScreenModel : public QObject {
    Q_OBJECT

    std::unique_ptr<PlayerFixture> m_fx;
    std::unique_ptr<XtreamPanel> m_panel;
    // Extra wait before a stream's guide answer is asked for, by stream id.
    QHash<QString, int> m_guideDelay;
    QStringList m_guideRequests;

    std::unique_ptr<ChannelsScreenModel> makeModel() {
        ChannelsScreenModel::FetchGuide fetch =
            [this](QString id) -> QCoro::Task<std::optional<xtream_records::ProgramGuide>> {
            m_guideRequests << id;
            if (const int delay = m_guideDelay.value(id); delay > 0)
                co_await QCoro::sleepFor(std::chrono::milliseconds(delay));
            QCoro::Task<std::optional<xtream_records::ProgramGuide>> request =
                m_fx->contentRepository->getPrograms(id);
            co_return co_await request;
        };
        auto vm = std::make_unique<ChannelsScreenModel>(
            *m_fx->storage, *m_fx->util, m_fx->context(), m_fx->services(), std::move(fetch));
        for (QAbstractItemModel* model : {static_cast<QAbstractItemModel*>(vm->categories()),
                                          static_cast<QAbstractItemModel*>(vm->channels()),
                                          static_cast<QAbstractItemModel*>(vm->guide())})
            new QAbstractItemModelTester(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest, vm.get());
        return vm;
    }
    std::shared_ptr<ChannelModel> channelById(const QString& id) const {
        for (const auto& c : m_fx->content->state().channels)
            if (c->id == id)
                return c;
        return nullptr;
    }
    static int rowOf(const ChannelsScreenModel& vm, const QString& categoryId) {
        return int(vm.categories()->shownIds().indexOf(categoryId));
    }
    static int rowOfChannel(const ChannelsScreenModel& vm, const QString& id) {
        return int(ids(*vm.channels()).indexOf(id));
    }
    // Waits for the search text to reach the page through the content state.
    bool searchFor(ChannelsScreenModel& vm, const QString& text) {
        vm.setSearchText(text);
        return QTest::qWaitFor([&] { return vm.searchText() == text; }, 2000);
    }
    static PinCodeChecker* pinPrompt() {
        const QList<DialogSpec> open = DialogService::instance().dialogs();
        if (open.isEmpty())
            return nullptr;
        const QVariantMap props = open.last().properties;
        return qobject_cast<PinCodeChecker*>(props.value("checker").value<QObject*>());
    }
    // The stored lists keep an empty entry after the first id they get.
    QStringList watched() const {
        QStringList ids = m_fx->storage->getWatchedContents(ContentsType::channel);
        ids.removeAll(QString());
        return ids;
    }
    QStringList favorites() const {
        QStringList ids = m_fx->storage->getFavoriteContents(ContentsType::channel);
        ids.removeAll(QString());
        return ids;
    }

private slots:
    void initTestCase() { test_support::installEnglishCatalogue(); }
    void init() {
        m_guideDelay.clear();
        m_guideRequests.clear();
        m_fx = std::make_unique<PlayerFixture>();
        m_panel = std::make_unique<XtreamPanel>();
        m_panel->setList("get_live_categories", kCategories);
        m_panel->setList("get_live_streams", kChannels);
        test_support::updateSession([&](PlaylistSession& s) {
            s.xtreamServer = m_panel->baseUrl();
            s.xtreamUsername = XtreamPanel::kUsername;
            s.xtreamPassword = QUrl::toPercentEncoding(XtreamPanel::kPassword);
            s.xtreamLoginUrl = m_panel->baseUrl() + "/player_api.php?username=alice&password=" +
                               QUrl::toPercentEncoding(XtreamPanel::kPassword);
        });
        m_fx->storage->saveCoreData("saved-content-update-date", "");
        m_fx->content->loadContents();
        QTRY_VERIFY_WITH_TIMEOUT(m_fx->content->state().status == ContentProcessStatus::LOADED,
                                 10000);
        QCOMPARE(m_fx->content->state().channels.size(), 9);
    }
    void cleanup() {
        test_support::closeAllDialogs();
        m_fx->waitForLoads();
        QTest::qWait(20);
        m_fx.reset();
        m_panel.reset();
    }

    // The column and the list for a search text, hidden and stored categories, a chosen
    // category and a sort type.
    void recompute_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("locked");
        QTest::addColumn<QString>("stored");   // "category-order-channel"
        QTest::addColumn<QString>("category"); // empty: the one the page opens on
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QStringList>("column");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("list");
        const QStringList usual = {"recent", "all", "favorites", "1", "2", "3", "4"};
        const QStringList all = {"201", "202", "203", "204", "205", "206", "207", "208", "209"};
        QTest::newRow("opens on all") << ""
                                      << ""
                                      << ""
                                      << ""
                                      << "default" << usual << "all" << all;
        QTest::newRow("a-z ignores case")
            << ""
            << ""
            << ""
            << ""
            << "a-z" << usual << "all"
            << QStringList{"202", "201", "207", "205", "208", "206", "209", "203", "204"};
        QTest::newRow("z-a") << ""
                             << ""
                             << ""
                             << ""
                             << "z-a" << usual << "all"
                             << QStringList{"204", "203", "209", "206", "208",
                                            "205", "207", "201", "202"};
        QTest::newRow("a category, a-z")
            << ""
            << ""
            << ""
            << "3"
            << "a-z" << usual << "3" << QStringList{"207", "205", "208"};
        QTest::newRow("an unknown sort is the default")
            << ""
            << ""
            << ""
            << "3"
            << "upside" << usual << "3" << QStringList{"205", "207", "208"};
        // Named like the text first, then the categories of the matches; no special ones.
        QTest::newRow("search opens on the first")
            << "NEWS"
            << ""
            << ""
            << ""
            << "default" << QStringList{"1", "3"} << "1" << QStringList{"201", "202"};
        QTest::newRow("search: a category not named so shows its matches")
            << "news"
            << ""
            << ""
            << "3"
            << "default" << QStringList{"1", "3"} << "3" << QStringList{"208"};
        QTest::newRow("search: a category named so shows all its channels")
            << "music"
            << ""
            << ""
            << "3"
            << "z-a" << QStringList{"3"} << "3" << QStringList{"208", "205", "207"};
        QTest::newRow("hidden categories leave the column, not all")
            << ""
            << "2,4"
            << ""
            << ""
            << "default" << QStringList{"recent", "all", "favorites", "1", "3"} << "all" << all;
        QTest::newRow("every panel category hidden")
            << ""
            << "1,2,3,4"
            << ""
            << ""
            << "default" << QStringList{"recent", "all", "favorites"} << "all" << all;
        QTest::newRow("stored order")
            << ""
            << ""
            << "recent,all,favorites,3,4,1,2"
            << ""
            << "default" << QStringList{"recent", "all", "favorites", "3", "4", "1", "2"} << "all"
            << all;
        QTest::newRow("stored order of other categories is not used")
            << ""
            << ""
            << "recent,all,favorites,3,1,2,9"
            << ""
            << "default" << usual << "all" << all;
        QTest::newRow("stored order with hidden categories")
            << ""
            << "1"
            << "recent,all,favorites,3,4,1,2"
            << "2"
            << "default" << QStringList{"recent", "all", "favorites", "3", "4", "2"} << "2"
            << QStringList{"203", "204", "209"};
    }
    void recompute() {
        QFETCH(QString, search);
        QFETCH(QString, locked);
        QFETCH(QString, stored);
        QFETCH(QString, category);
        QFETCH(QString, sort);
        QFETCH(QStringList, column);
        QFETCH(QString, selected);
        QFETCH(QStringList, list);
        m_fx->storage->saveStringData("locked-channels", locked);
        m_fx->storage->saveStringData("category-order-channel", stored);
        m_fx->storage->saveCoreData("sort-channel-type", sort);
        auto vm = makeModel();
        if (!search.isEmpty())
            QVERIFY(searchFor(*vm, search));
        if (!category.isEmpty())
            vm->selectCategory(rowOf(*vm, category));
        QCOMPARE(vm->categories()->shownIds(), column);
        QCOMPARE(vm->categories()->shownIds().value(vm->selectedCategoryIndex()), selected);
        QCOMPARE(ids(*vm->channels()), list);
        QCOMPARE(m_fx->content->state().selectedChannelCategoryIndex,
                 category.isEmpty() ? -1 : vm->selectedCategoryIndex());
        // Each category shows its count: all channels, or the matches of a search.
        if (search.isEmpty())
            QCOMPARE(vm->categories()->countOf("all"), 9);
        QCOMPARE(vm->categories()->countOf(selected), list.size());
        // "all" is made with the keys that came with the loaded list, the same rows as without.
        const ContentState& state = m_fx->content->state();
        QVERIFY(state.channelKeys && state.channelKeys->count() == 9);
        QCOMPARE(vm->channels()->usesKeys(state.channelKeys.get()), selected == "all");
    }

    // "Recently Viewed" follows the stored history and is never sorted; favourites follow the
    // sort type.
    void markedCategories() {
        m_fx->storage->saveStringData("watched-channels", "207,201,999,203");
        m_fx->storage->saveCoreData("sort-channel-type", "z-a");
        auto vm = makeModel();
        vm->selectCategory(rowOf(*vm, "recent"));
        QCOMPARE(ids(*vm->channels()), (QStringList{"207", "201", "203"}));
        vm->selectCategory(rowOf(*vm, "favorites"));
        QCOMPARE(ids(*vm->channels()), QStringList());
        m_fx->content->liked(ContentsType::channel, "201", true);
        m_fx->content->liked(ContentsType::channel, "204", true);
        QTRY_COMPARE(ids(*vm->channels()), (QStringList{"204", "201"}));
        QCOMPARE(vm->categories()->countOf("favorites"), 2);
        vm->setSortType("a-z");
        QCOMPARE(ids(*vm->channels()), (QStringList{"201", "204"}));
        QCOMPARE(m_fx->storage->getCoreData("sort-channel-type"), QString("a-z"));
    }

    // The first opening plays the first channel of "all" in the preview; choosing a category
    // keeps it; another channel replaces it; the current one again goes full screen without
    // reopening and is recorded as viewed; back leaves full screen.
    void selectionAndFullScreen() {
        auto vm = makeModel();
        QVERIFY(vm->hasChannel());
        QCOMPARE(vm->currentChannel()->id, QString("201"));
        QCOMPARE(vm->selectedChannelIndex(), 0);
        FakeMediaPlayer* player = m_fx->player;
        QVERIFY(player);
        QVERIFY(player->currentUrl().endsWith("/201.ts"));
        QCOMPARE(player->callCount("open"), 1);

        vm->selectCategory(rowOf(*vm, "2"));
        QCOMPARE(vm->currentChannel()->id, QString("201"));
        QCOMPARE(vm->selectedChannelIndex(), -1);
        QCOMPARE(vm->guide()->count(), 0);

        vm->clickChannel(rowOfChannel(*vm, "204"));
        QCOMPARE(vm->currentChannel()->id, QString("204"));
        QCOMPARE(vm->selectedChannelIndex(), 1);
        QCOMPARE(m_fx->content->state().selectedChannelIndex, 1);
        QVERIFY(player->currentUrl().endsWith("/204.ts"));
        QCOMPARE(player->callCount("open"), 2);
        QVERIFY(!vm->fullScreen());
        QVERIFY(vm->channelPlayer()->isPreview());
        QVERIFY(watched().isEmpty());

        QSignalSpy full(vm.get(), &ChannelsScreenModel::fullScreenChanged);
        player->simulateLoaded(true);
        vm->clickChannel(1);
        QVERIFY(vm->fullScreen());
        QCOMPARE(full.count(), 1);
        QVERIFY(!vm->channelPlayer()->isPreview());
        QCOMPARE(vm->channelPlayer()->player(), player);
        QCOMPARE(player->callCount("open"), 2);
        QTRY_COMPARE(watched(), QStringList{"204"});

        // The full-screen bar's back (Escape) leaves full screen, still without reopening.
        QVERIFY(vm->channelPlayer()->controlBar()->onKeyPressed(Qt::Key_Escape));
        QVERIFY(!vm->fullScreen());
        QVERIFY(vm->channelPlayer()->isPreview());
        QCOMPARE(player->callCount("open"), 2);
        // A click on the preview goes full screen again.
        vm->clickPreview();
        QVERIFY(vm->fullScreen());
    }

    // Channel up and down in full screen: next and previous of the shown list, no wrap, each
    // recorded as viewed.
    void zapping_data() {
        QTest::addColumn<int>("from"); // -1: the channel the page opened on, -2: the same
                                       // while another category is shown
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to"); // empty: stays
        QTest::newRow("up from the first") << 0 << int(Qt::Key_PageUp) << "202";
        QTest::newRow("down from the second") << 1 << int(Qt::Key_PageDown) << "201";
        QTest::newRow("down from the first") << 0 << int(Qt::Key_PageDown) << "";
        QTest::newRow("up from the last") << 8 << int(Qt::Key_PageUp) << "";
        QTest::newRow("channel up key") << 3 << int(Qt::Key_ChannelUp) << "205";
        QTest::newRow("channel down key") << 3 << int(Qt::Key_ChannelDown) << "203";
        QTest::newRow("up from the opening channel") << -1 << int(Qt::Key_PageUp) << "202";
        QTest::newRow("down from the opening channel") << -1 << int(Qt::Key_PageDown) << "";
        QTest::newRow("up, current channel not listed") << -2 << int(Qt::Key_PageUp) << "203";
        QTest::newRow("down, current channel not listed") << -2 << int(Qt::Key_PageDown) << "";
    }
    void zapping() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        auto vm = makeModel();
        QString before = "201";
        if (from >= 0) {
            before = ids(*vm->channels()).value(from);
            if (from != 0)
                vm->selectChannel(from);
            vm->selectChannel(from);
        } else {
            if (from == -2)
                vm->selectCategory(rowOf(*vm, "2"));
            vm->clickPreview();
        }
        QVERIFY(vm->fullScreen());
        QTest::qWait(30);
        const QStringList seen = watched();
        QVERIFY(vm->channelPlayer()->controlBar()->onKeyPressed(key));
        const QString now = to.isEmpty() ? before : to;
        QCOMPARE(vm->currentChannel()->id, now);
        QVERIFY(m_fx->player->currentUrl().endsWith("/" + now + ".ts"));
        if (!to.isEmpty()) {
            QCOMPARE(m_fx->content->state().selectedChannelIndex, rowOfChannel(*vm, to));
            QTRY_COMPARE(watched().value(0), to);
        } else {
            QTest::qWait(30);
            QCOMPARE(watched(), seen);
        }
        // The preview's bar has no channel keys.
        vm->leaveFullScreen();
        QVERIFY(!vm->channelPlayer()->controlBar()->onKeyPressed(key));
    }

    // The guide excerpt: from the programme on air, at most ten, stored in the channel; a
    // channel without a programme on air shows none.
    void guideExcerpt_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("excerpt");
        QTest::newRow("two before, on air, twelve after") << -2 << 15 << 10;
        QTest::newRow("on air and two after") << 0 << 3 << 3;
        QTest::newRow("nothing on air") << 1 << 5 << 0;
        QTest::newRow("no guide") << 0 << 0 << 0;
    }
    void guideExcerpt() {
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(int, excerpt);
        m_panel->setPrograms("201", hours(first, count));
        auto vm = makeModel();
        QTRY_COMPARE(m_guideRequests, QStringList{"201"});
        const auto channel = channelById("201");
        if (excerpt > 0) {
            QTRY_COMPARE(vm->guide()->count(), excerpt);
            QCOMPARE(vm->guide()->data(vm->guide()->index(0), vm->guide()->role("title")),
                     QVariant("Show 0"));
            QCOMPARE(channel->programs.size(), excerpt);
            QVERIFY(channel->currentProgram);
            QCOMPARE(vm->currentProgram(), channel->currentProgram);
            QCOMPARE(channel->programs.first(), channel->currentProgram);
        } else {
            QTest::qWait(300);
            QCOMPARE(vm->guide()->count(), 0);
            QVERIFY(!vm->currentProgram());
        }
    }

    // A guide answer that comes after another channel was chosen belongs to the channel it was
    // asked for: it is stored there and the page keeps the current channel's guide.
    void lateGuideAnswer() {
        m_panel->setPrograms("201", hours(0, 2));
        m_panel->setPrograms("203", hours(0, 5));
        m_guideDelay.insert("201", 400);
        auto vm = makeModel();
        vm->selectChannel(rowOfChannel(*vm, "203"));
        QTRY_COMPARE(vm->guide()->count(), 5);
        QCOMPARE(channelById("203")->programs.size(), 5);
        QTRY_COMPARE(channelById("201")->programs.size(), 2);
        QTest::qWait(50);
        QCOMPARE(vm->currentChannel()->id, QString("203"));
        QCOMPARE(vm->guide()->count(), 5);
        QCOMPARE(vm->currentProgram(), channelById("203")->currentProgram);
        // Back from full screen shows the stored guide of the current channel, at most four.
        vm->selectChannel(rowOfChannel(*vm, "203"));
        vm->leaveFullScreen();
        QCOMPARE(vm->guide()->count(), 4);
    }

    // A channel the playlist's guide store has shows the store's excerpt, also over a panel
    // answer that comes later; one the store lacks, or has nothing on air or ahead for, shows
    // the panel's.
    void excerptFromTheGuideStore_data() {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("in the guide") << "201" << QStringList{"Store now", "Store next"};
        QTest::newRow("not in the guide") << "203" << QStringList{"Show 0", "Show 1", "Show 2"};
        QTest::newRow("guide only of the past")
            << "205" << QStringList{"Show 0", "Show 1", "Show 2"};
    }
    void excerptFromTheGuideStore() {
        QFETCH(QString, channel);
        QFETCH(QStringList, titles);
        for (const char* id : {"201", "203", "205"})
            m_panel->setPrograms(id, hours(0, 3));
        // The flow opens the playlist's guide store when the playlist loads; it is made at the
        // program's start, before any load.
        m_fx->storage->set(store_keys::RECENT_PLAYLIST_ID, QStringLiteral("page-guide"));
        GuideFlow* flow = AppServices::current().guideFlow();
        QVERIFY(flow);
        m_fx->storage->saveCoreData("saved-content-update-date", "");
        m_fx->content->loadContents();
        QTRY_VERIFY_WITH_TIMEOUT(flow->store(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(m_fx->content->state().status == ContentProcessStatus::LOADED,
                                 10000);
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        auto at = [](qint64 t) {
            return QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toString("yyyyMMddHHmmss").toUtf8() +
                   " +0000";
        };
        const QByteArray xml = "<tv><channel id=\"c201\"><display-name>x</display-name></channel>"
                               "<channel id=\"c205\"><display-name>y</display-name></channel>"
                               "<programme channel=\"c201\" start=\"" +
                               at(now - 600) + "\" stop=\"" + at(now + 600) +
                               "\"><title>Store now</title></programme>"
                               "<programme channel=\"c201\" start=\"" +
                               at(now + 600) + "\" stop=\"" + at(now + 1200) +
                               "\"><title>Store next</title></programme>"
                               "<programme channel=\"c205\" start=\"" +
                               at(now - 7200) + "\" stop=\"" + at(now - 3600) +
                               "\"><title>Old</title></programme></tv>";
        GuideImport reading(*flow->store(), "test", flow->playlistChannels(), {});
        QVERIFY(reading.feed(xml));
        QVERIFY(reading.finish());

        m_guideDelay.insert("201", 200);
        auto vm = makeModel();
        vm->setGuideFlow(flow);
        if (channel != "201")
            vm->selectChannel(rowOfChannel(*vm, channel));
        QTRY_COMPARE(vm->guide()->count(), titles.size());
        // Past the panel's late answer for the first channel.
        QTest::qWait(400);
        QStringList shown;
        for (int row = 0; row < vm->guide()->count(); ++row)
            shown << vm->guide()
                         ->data(vm->guide()->index(row), vm->guide()->role("title"))
                         .toString();
        QCOMPARE(shown, titles);
        QCOMPARE(vm->currentChannel()->id, channel);
        QVERIFY(vm->currentProgram());
        QCOMPARE(vm->currentProgram()->title, titles.first());
        QVERIFY(vm->guideOnAir());
    }

    // The favourite button flips the mark, the favourite list and its count.
    void favorite() {
        auto vm = makeModel();
        QSignalSpy current(vm.get(), &ChannelsScreenModel::currentChanged);
        vm->toggleFavorite();
        QTRY_VERIFY(vm->channelLiked());
        QVERIFY(current.count() >= 1);
        QTRY_COMPARE(vm->categories()->countOf("favorites"), 1);
        QCOMPARE(favorites(), QStringList{"201"});
        vm->selectCategory(rowOf(*vm, "favorites"));
        QCOMPARE(ids(*vm->channels()), QStringList{"201"});
        vm->toggleFavorite();
        QTRY_VERIFY(!vm->channelLiked());
        QTRY_COMPARE(ids(*vm->channels()), QStringList());
    }

    // The PIN: an adult category asks for it; its channels then do not; the same channel
    // through "all" asks, and so does an adult name in a plain category. Adult channels are
    // not recorded as viewed on going full screen.
    void pin() {
        auto vm = makeModel();
        vm->clickChannel(rowOfChannel(*vm, "206"));
        QVERIFY(pinPrompt());
        QCOMPARE(vm->currentChannel()->id, QString("201"));
        test_support::closeAllDialogs();
        vm->clickChannel(rowOfChannel(*vm, "209"));
        QVERIFY(pinPrompt());
        test_support::closeAllDialogs();

        vm->categories()->click(rowOf(*vm, "4"));
        PinCodeChecker* checker = pinPrompt();
        QVERIFY(checker);
        QCOMPARE(vm->categories()->shownIds().value(vm->selectedCategoryIndex()), QString("all"));
        QVERIFY(checker->check(m_fx->util->getLockCode()));
        QTRY_COMPARE(vm->categories()->shownIds().value(vm->selectedCategoryIndex()), QString("4"));
        QTRY_COMPARE(DialogService::instance().openCount(), 0);
        vm->clickChannel(0);
        QCOMPARE(DialogService::instance().openCount(), 0);
        QCOMPARE(vm->currentChannel()->id, QString("206"));
        vm->clickChannel(0);
        QVERIFY(vm->fullScreen());
        QTest::qWait(30);
        QVERIFY(watched().isEmpty());
    }

    // With "channel-auto-play" off the preview is black and paused and a click on it does
    // nothing; choosing the current channel plays it full screen.
    void autoPlayOff() {
        m_fx->storage->saveCoreData("channel-auto-play", "0");
        auto vm = makeModel();
        QVERIFY(!vm->autoPlay());
        QVERIFY(!vm->channelPlayer()->controlBar());
        QCOMPARE(m_fx->player->callCount("open"), 0);
        vm->clickPreview();
        QVERIFY(!vm->fullScreen());
        vm->clickChannel(0);
        QVERIFY(vm->fullScreen());
        QVERIFY(vm->autoPlay());
        QVERIFY(m_fx->player->currentUrl().endsWith("/201.ts"));
    }

    // The guide button pauses the preview under the catch-up screen; it plays again after.
    void catchUpPausesThePreview() {
        auto vm = makeModel();
        std::shared_ptr<ChannelModel> opened;
        vm->setCatchUpOpener([&](const std::shared_ptr<ChannelModel>& c) { opened = c; });
        FakeMediaPlayer* player = m_fx->player;
        player->simulateLoaded(true);
        QVERIFY(player->isPlaying());
        vm->openCatchUp();
        QCOMPARE(opened, vm->currentChannel());
        QVERIFY(!vm->previewAllowed());
        QVERIFY(!player->isPlaying());
        vm->setPreviewAllowed(true);
        QVERIFY(player->isPlaying() || player->isBuffering());
    }

    // Dropping a category onto another stores the order with the moved id in its place and
    // selects it.
    void dragReorder() {
        auto vm = makeModel();
        QVERIFY(!vm->categories()->isMovable(2));
        QVERIFY(vm->categories()->isMovable(3));
        vm->categories()->move(6, 3);
        const QStringList order{"recent", "all", "favorites", "4", "1", "2", "3"};
        QCOMPARE(m_fx->storage->getListData("category-order-channel"), order);
        QCOMPARE(vm->categories()->shownIds(), order);
        QCOMPARE(vm->selectedCategoryIndex(), 3);
        vm->categories()->move(1, 4);
        QCOMPARE(vm->categories()->shownIds(), order);
    }
};

QTEST_MAIN(TestChannelsScreenModel)
#include "tst_channels_screen_model.moc"
