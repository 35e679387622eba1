#include "blocs/content/content_bloc.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/fake_peers.h"
#include "support/player_fixture.h"
#include "views/navigation/catch_up_request.h"
#include "views/player/channel_player_screen_model.h"
#include "views/reply/reply_screen_model.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using test_support::PlayerFixture;
using test_support::XtreamPanel;

namespace {

// Archive channels in two of four categories: "Sports" has none, "Cinema" is hidden.
const QByteArray kCategories = R"([{"category_id":"1","category_name":"News","parent_id":0},)"
                               R"({"category_id":"2","category_name":"Sports","parent_id":0},)"
                               R"({"category_id":"3","category_name":"Music","parent_id":0},)"
                               R"({"category_id":"4","category_name":"Cinema","parent_id":0}])";

// The stream and archive flag are written as JSON numbers and the category as a string. The name
// is inserted without JSON escaping, so it must not contain quotes or backslashes.
QByteArray channel(int id, const char* name, const char* category, bool archive) {
    return QStringLiteral(R"({"stream_id":%1,"name":"%2","category_id":"%3","tv_archive":%4})")
        .arg(id)
        .arg(QString::fromUtf8(name), QString::fromLatin1(category))
        .arg(archive ? 1 : 0)
        .toUtf8();
}

// News has three channels, two of them with an archive, so filtered and unfiltered counts differ.
// Channel 306 has an archive too, which means its category can be left out only because it is
// hidden.
const QByteArray kChannels =
    "[" + channel(301, "Plain News", "1", false) + "," + channel(302, "News 24", "1", true) + "," +
    channel(303, "World News", "1", true) + "," + channel(304, "Sport 1", "2", false) + "," +
    channel(305, "Hits", "3", true) + "," + channel(306, "Films", "4", true) + "]";

// Local times of a fixed day, whatever the machine's time zone.
qint64 at(int day, int hour, int minute = 0) {
    // Days count from 10 March: at(1, 23, 30) is 23:30 on the 11th and at(2, 10) is 10:00 on the
    // 12th, the day of the fixed clock.
    return QDateTime(QDate(2026, 3, 10 + day), QTime(hour, minute)).toSecsSinceEpoch();
}

std::shared_ptr<ProgramModel> program(const char* title, qint64 start, qint64 stop,
                                      bool archive = true) {
    auto p = std::make_shared<ProgramModel>();
    p->title = QString::fromUtf8(title);
    p->description = QStringLiteral("About ") + QString::fromUtf8(title);
    p->setTimes(start, stop);
    p->hasArchive = archive;
    return p;
}

// Titles are read through the model's role, the way a view reads them, so decoding and the row
// count are tested as well.
QStringList titles(const ProgramListModel& m) {
    QStringList out;
    for (int row = 0; row < m.count(); ++row)
        out << m.data(m.index(row), m.role("title")).toString();
    return out;
}

} // namespace

// The catch-up screen against the content state of a small panel, with a fixed programme
// list and a fixed clock (12 March 2026, 10:30 local time): the categories and channels of
// browse mode, the days, the grid, playing a programme, and back.
class TestReplyScreenModel : public QObject {
    Q_OBJECT

    std::unique_ptr<PlayerFixture> m_fx;
    std::unique_ptr<XtreamPanel> m_panel;
    ProgramList m_programs;
    QStringList m_requests;
    QDateTime m_now;
    QList<std::shared_ptr<ChannelModel>> m_played;
    QList<bool> m_onlyArchived;

    std::unique_ptr<ReplyScreenModel> makeModel(ReplyScreenModel::PlayProgram play = {}) {
        ReplyScreenModel::FetchPrograms fetch =
            [this](QString id,
                   bool onlyArchived) -> QCoro::Task<std::optional<xtream_records::ProgramGuide>> {
            m_requests << id;
            m_onlyArchived << onlyArchived;
            xtream_records::ProgramGuide guide;
            guide.programs = m_programs;
            co_return guide;
        };
        if (!play)
            play = [this](const std::shared_ptr<ChannelModel>& c, std::function<void()>) {
                m_played << c;
                Navigator::instance().push("ChannelPlayerScreen");
            };
        auto vm = std::make_unique<ReplyScreenModel>(*m_fx->storage, *m_fx->util, m_fx->context(),
                                                     std::move(fetch), std::move(play),
                                                     [this] { return m_now; });
        for (QAbstractItemModel* model : {static_cast<QAbstractItemModel*>(vm->categories()),
                                          static_cast<QAbstractItemModel*>(vm->channels()),
                                          static_cast<QAbstractItemModel*>(vm->dayPrograms())})
            new QAbstractItemModelTester(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest, vm.get());
        return vm;
    }
    static QStringList categoryIds(const ReplyScreenModel& vm) {
        QStringList out;
        for (int row = 0; row < vm.categories()->count(); ++row)
            out << vm.categories()->recordAt(row)->id;
        return out;
    }
    static QStringList channelIds(const ReplyScreenModel& vm) {
        QStringList out;
        for (int row = 0; row < vm.channels()->count(); ++row)
            out << vm.channels()->recordAt(row)->id;
        return out;
    }

private slots:
    void initTestCase() { test_support::installEnglishCatalogue(); }
    void init() {
        m_requests.clear();
        m_onlyArchived.clear();
        m_played.clear();
        m_now = QDateTime(QDate(2026, 3, 12), QTime(10, 30));
        // Two days of the archive: one programme runs across midnight and one is on air now,
        // one has no archive.
        m_programs = {
            program("Morning", at(1, 8), at(1, 9, 30)),
            program("Late", at(1, 23, 30), at(2, 0, 30)), program("Early", at(2, 6), at(2, 7)),
            program("Gone", at(2, 7), at(2, 7, 45), false), program("Now", at(2, 10), at(2, 11))};
        m_fx = std::make_unique<PlayerFixture>();
        m_panel = std::make_unique<XtreamPanel>();
        m_panel->setList("get_live_categories", kCategories);
        m_panel->setList("get_live_streams", kChannels);
        test_support::updateSession([&](PlaylistSession& s) {
            s.xtreamServer = m_panel->baseUrl();
            s.xtreamUsername = "alice";
            s.xtreamPassword = "pw";
            s.xtreamLoginUrl = m_panel->baseUrl() + "/player_api.php?username=alice&password=" +
                               QUrl::toPercentEncoding(XtreamPanel::kPassword);
        });
        m_fx->storage->saveStringData("locked-channels", "4");
        m_fx->storage->saveCoreData("saved-content-update-date", "");
        m_fx->content->loadContents();
        QTRY_VERIFY_WITH_TIMEOUT(m_fx->content->state().status == ContentProcessStatus::LOADED,
                                 10000);
        Navigator::instance().reset();
        Navigator::instance().replaceAll("HomeScreen");
    }
    void cleanup() {
        test_support::closeAllDialogs();
        m_fx->waitForLoads();
        QTest::qWait(20);
        m_fx.reset();
        m_panel.reset();
        Navigator::instance().reset();
    }

    // Browse mode opens on the first category holding archive channels, its first archive
    // channel and, of its days, today with the programme on air; hidden categories and those
    // without archive channels are left out, and counts count archive channels only.
    void browseOpens() {
        auto vm = makeModel();
        vm->open({});
        QCOMPARE(categoryIds(*vm), (QStringList{"1", "3"}));
        QCOMPARE(vm->categories()->countOf("1"), 2);
        QCOMPARE(vm->selectedCategoryIndex(), 0);
        QCOMPARE(channelIds(*vm), (QStringList{"302", "303"}));
        QCOMPARE(vm->selectedChannelIndex(), 0);
        QCOMPARE(vm->channelTitle(), QString("News 24"));
        QTRY_VERIFY(!vm->loadingPrograms());
        QCOMPARE(m_requests, QStringList{"302"});
        QCOMPARE(m_onlyArchived, QList<bool>{true});
        QCOMPARE(vm->days(), (QStringList{"2026-03-11", "2026-03-12"}));
        QCOMPARE(vm->selectedDayIndex(), 1);
        QCOMPARE(titles(*vm->dayPrograms()), (QStringList{"Early", "Gone", "Now"}));
        QCOMPARE(m_fx->content->state().programs.size(), 3);
        QCOMPARE(vm->details().value("title").toString(), QString("Early"));
        QCOMPARE(vm->details().value("description").toString(), QString("About Early"));
        QCOMPARE(vm->details().value("duration").toString(), QString("1h "));

        // Another day: only its programmes, the first highlighted.
        vm->setHighlightedIndex(1);
        vm->selectDay(0);
        QCOMPARE(titles(*vm->dayPrograms()), (QStringList{"Morning", "Late"}));
        QCOMPARE(vm->highlightedIndex(), 0);
        QCOMPARE(vm->details().value("duration").toString(), QString("1h 30min"));
        QCOMPARE(m_fx->content->state().programs.size(), 2);
    }

    // A programme that runs across midnight is listed under its first day, and also in the
    // first list when it is on air; without today the first day is chosen.
    void dayChoice_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("day");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("today, on air from yesterday")
            << QDateTime(QDate(2026, 3, 12), QTime(0, 10)) << 1
            << QStringList{"Late", "Early", "Gone", "Now"};
        QTest::newRow("no programme today")
            << QDateTime(QDate(2026, 3, 20), QTime(12, 0)) << 0 << QStringList{"Morning", "Late"};
    }
    void dayChoice() {
        QFETCH(QDateTime, now);
        QFETCH(int, day);
        QFETCH(QStringList, shown);
        m_now = now;
        auto vm = makeModel();
        vm->open({});
        QTRY_VERIFY(!vm->loadingPrograms());
        QCOMPARE(vm->selectedDayIndex(), day);
        QCOMPARE(titles(*vm->dayPrograms()), shown);
    }

    // Leftover seconds are dropped: 7261 seconds are two hours, one minute and one second, shown
    // as "2h 1min". A full hour keeps the space after "1h", a zero hour part is left out, and 59
    // seconds give an empty text.
    void durations_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("90 minutes") << qint64(5400) << "1h 30min";
        QTest::newRow("an hour") << qint64(3600) << "1h ";
        QTest::newRow("45 minutes") << qint64(2700) << "45min";
        QTest::newRow("under a minute") << qint64(59) << "";
        QTest::newRow("two hours and a bit") << qint64(7200 + 61) << "2h 1min";
    }
    void durations() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(ReplyScreenModel::durationText(seconds), text);
    }

    // Choosing a category and a channel loads that channel's programmes.
    void choosing() {
        auto vm = makeModel();
        vm->open({});
        QTRY_VERIFY(!vm->loadingPrograms());
        vm->selectChannel(1);
        QVERIFY(!vm->categoryHighlight());
        QCOMPARE(vm->channelTitle(), QString("World News"));
        QTRY_COMPARE(m_requests, (QStringList{"302", "303"}));
        vm->clickCategory(1);
        QVERIFY(vm->categoryHighlight());
        QCOMPARE(m_fx->content->state().selectedChannelCategoryIndex, 1);
        QCOMPARE(channelIds(*vm), QStringList{"305"});
        QTRY_COMPARE(m_requests.last(), QString("305"));
    }

    // A programme without archive gives the toast and opens nothing; one with an archive
    // opens the player once, however often it is clicked, until the player has closed.
    void playing() {
        auto vm = makeModel();
        vm->open({});
        QTRY_VERIFY(!vm->loadingPrograms());
        const int toasts = DialogService::instance().toasts().size();
        vm->clickProgram(1);
        QCOMPARE(DialogService::instance().toasts().size(), toasts + 1);
        QCOMPARE(DialogService::instance().toasts().last().toMap().value("text").toString(),
                 QString("Unavailable to play the program"));
        QVERIFY(m_played.isEmpty());

        vm->clickProgram(2);
        vm->clickProgram(2);
        QCOMPARE(m_played.size(), 1);
        QCOMPARE(m_played.first()->id, QString("302"));
        QCOMPARE(m_fx->content->state().selectedProgramIndex, 2);
        Navigator::instance().pop();
        vm->clickProgram(0);
        QCOMPARE(m_played.size(), 2);
    }

    // The programme plays through the panel's timeshift address; its player's back closes it
    // and resets the live selection.
    void programPlaysThroughTimeshift() {
        auto vm = makeModel([](const std::shared_ptr<ChannelModel>& c, std::function<void()> back) {
            ChannelPlayerScreenModel::playProgram(Navigator::instance(), c, std::move(back));
        });
        vm->open({});
        QTRY_VERIFY(!vm->loadingPrograms());
        m_fx->content->selectChannel(true, 0);
        m_fx->content->selectChannel(false, 1);
        vm->clickProgram(2); // "Now", 10:00 to 11:00
        QCOMPARE(Navigator::instance().currentScreen(), QString("ChannelPlayerScreen"));
        ChannelPlayerScreenModel screen;
        screen.start();
        const QString address = screen.channelPlayer()->player()->currentUrl();
        const QString start = QDateTime::fromSecsSinceEpoch(at(2, 10)).toString("yyyy-MM-dd:HH-mm");
        QCOMPARE(address, m_panel->baseUrl() +
                              "/streaming/timeshift.php?username=alice&password=pw"
                              "&stream=302&start=" +
                              start + "&duration=60");
        // Leaving a programme asks first.
        QVERIFY(screen.channelPlayer()->controlBar()->onKeyPressed(Qt::Key_Escape));
        QVERIFY(PlayerFixture::answerLastDialog("yes"));
        QCOMPARE(Navigator::instance().currentScreen(), QString("HomeScreen"));
        QTRY_COMPARE(m_fx->content->state().selectedChannelIndex, -1);
    }

    // Channel mode shows the channel of the request the page was pushed with; Back closes the
    // screen.
    void channelMode() {
        const CatchUpRequest request{m_fx->content->state().channels.at(2)};
        Navigator::instance().push("ReplyScreen", request.pageProperties());
        auto vm = makeModel();
        vm->open(request.pageProperties().value("request"));
        QVERIFY(vm->channelMode());
        QCOMPARE(vm->channelTitle(), QString("World News"));
        QCOMPARE(vm->categories()->count(), 0);
        QTRY_VERIFY(!vm->loadingPrograms());
        QCOMPARE(m_requests, QStringList{"303"});
        QCOMPARE(m_onlyArchived, QList<bool>{true});
        QCOMPARE(vm->dayPrograms()->count(), 3);
        vm->goBack();
        QCOMPARE(Navigator::instance().currentScreen(), QString("HomeScreen"));

        // A channel without an archive asks for its whole guide.
        std::shared_ptr<ChannelModel> live;
        for (const auto& channel : m_fx->content->state().channels)
            if (!channel->tvArchived)
                live = channel;
        QVERIFY(live);
        Navigator::instance().push("ReplyScreen");
        auto plain = makeModel();
        plain->open(CatchUpRequest{live}.pageProperties().value("request"));
        QTRY_VERIFY(!plain->loadingPrograms());
        QCOMPARE(m_requests.last(), live->id);
        QCOMPARE(m_onlyArchived.last(), false);
    }

    // Each page keeps the channel it was pushed with, whichever page opens first; a page
    // without a request browses.
    void requestTravelsWithThePage() {
        const auto& channels = m_fx->content->state().channels;
        auto first = makeModel();
        auto second = makeModel();
        auto browsing = makeModel();
        const QVariant toFirst = CatchUpRequest{channels.at(2)}.pageProperties().value("request");
        const QVariant toSecond = CatchUpRequest{channels.at(0)}.pageProperties().value("request");
        second->open(toSecond);
        browsing->open({});
        first->open(toFirst);
        QCOMPARE(first->channelTitle(), channels.at(2)->title.toString());
        QCOMPARE(second->channelTitle(), channels.at(0)->title.toString());
        QVERIFY(first->channelMode() && second->channelMode());
        QVERIFY(!browsing->channelMode());
    }
};

// Creates the application object whose event loop the loads and polling waits rely on.
QTEST_MAIN(TestReplyScreenModel)
#include "tst_reply_screen_model.moc"
