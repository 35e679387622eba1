#include "blocs/content/content_bloc.h"
#include "blocs/guide/reminder_service.h"
#include "repositories/guide_import.h"
#include "repositories/guide_store.h"
#include "repositories/pin_code_checker.h"
#include "shared/dialog_service.h"
#include "support/fake_peers.h"
#include "support/player_fixture.h"
#include "views/guide/guide_grid_model.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <ctime>

using test_support::PlayerFixture;
using test_support::XtreamPanel;

namespace {

// The tests run in UTC, so that local midnights and hours are the same everywhere.
const qint64 T0 = QDateTime(QDate(2027, 1, 3), QTime(10, 0), Qt::UTC).toSecsSinceEpoch();
constexpr qint64 H = 3600;
constexpr qint64 DAY = 24 * H;
const qint64 MIDNIGHT = T0 - 10 * H;

qint64 at(int day, int hour, int minute = 0) {
    return MIDNIGHT + day * DAY + hour * H + minute * 60;
}

QString hm(qint64 t) {
    return QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toString(QStringLiteral("d HH:mm"));
}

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

// 201 and 203 keep an archive; 204 and 205 have no guide; 206 is adult.
const QByteArray kChannels =
    "[" + channel(201, "BBC News", "1", true) + "," + channel(202, "alpha news", "1", false) + "," +
    channel(203, "Sky Sports", "2", true) + "," + channel(204, "Zed Sports", "2", false) + "," +
    channel(205, "MTV Hits", "3", false) + "," + channel(206, "Night Owl", "4", false) + "," +
    channel(207, "beta music", "3", true) + "]";

QByteArray stamp(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)
               .toString(QStringLiteral("yyyyMMddHHmmss"))
               .toLatin1() +
           " +0000";
}

struct Programme {
    QByteArray channel;
    qint64 start, stop;
    QByteArray title;
};

// Today is day 0, a Sunday, and now is 10:00.
const QList<Programme> kGuide = {
    // 201: on air from 9:00, a gap from 11:00 to 12:00, and one programme tomorrow.
    {"c201", at(0, 8), at(0, 9), "N1"},
    {"c201", at(0, 9), at(0, 10, 30), "N2"},
    {"c201", at(0, 10, 30), at(0, 11), "N3"},
    {"c201", at(0, 12), at(0, 13), "N4"},
    {"c201", at(1, 10), at(1, 11), "N5"},
    // 202: nothing before 9:30; no archive.
    {"c202", at(0, 9, 30), at(0, 10, 30), "A1"},
    {"c202", at(0, 10, 30), at(0, 12), "A2"},
    // 203: S2 starts inside S1 and cuts it; the last one runs past the last day the guide
    // looks at.
    {"c203", at(0, 8), at(0, 11), "S1"},
    {"c203", at(0, 10, 30), at(0, 12), "S2"},
    {"c203", at(0, 12), at(0, 12, 30), "S3"},
    {"c203", at(14, 23), at(15, 1), "Late"},
    // 206: the adult channel.
    {"c206", at(0, 9), at(0, 11), "O1"},
    // 207: on air now.
    {"c207", at(0, 10), at(0, 12), "M1"},
};

QByteArray guideXml() {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    for (const char* id : {"c201", "c202", "c203", "c206", "c207"})
        xml += QByteArray("<channel id=\"") + id + "\"><display-name>" + id +
               "</display-name></channel>\n";
    for (const Programme& p : kGuide)
        xml += "<programme start=\"" + stamp(p.start) + "\" stop=\"" + stamp(p.stop) +
               "\" channel=\"" + p.channel + "\"><title>" + p.title + "</title><sub-title>Sub " +
               p.title + "</sub-title><desc>About " + p.title + "</desc></programme>\n";
    return xml + "</tv>\n";
}

// A row's cells as "title@start-stop", a gap as "-@start-stop".
QStringList cellsOf(const GuideGridModel& vm, int row, qint64 from, qint64 to) {
    QStringList out;
    const GuideCells& cells = *vm.cells();
    for (int i = 0; i < cells.count(); ++i) {
        const auto& c = cells.at(i);
        if (c.row != row || c.stop <= from || c.start >= to)
            continue;
        out << (c.gap() ? (c.title.isEmpty() ? QStringLiteral("-") : "-" + c.title) : c.title) +
                   "@" + hm(c.start) + "-" + hm(c.stop);
    }
    return out;
}

QStringList keysOf(const GuideChannelRows& rows) {
    QStringList out;
    for (int i = 0; i < rows.count(); ++i)
        out << rows.at(i).key;
    return out;
}

} // namespace

// The guide grid over the content state of a small panel (real stores) and a guide store
// file read from an XMLTV guide made here, with a manual clock: rows, cells of a page, moves,
// filters, the now line and the marks, and what Enter asks for.
class TestGuideGridModel : public QObject {
    Q_OBJECT

    std::unique_ptr<PlayerFixture> m_fx;
    std::unique_ptr<XtreamPanel> m_panel;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<GuideStore> m_store;
    std::unique_ptr<ReminderService> m_reminders;

    qint64 clockNow() const { return T0 + m_fx->clock.now() / 1000; }

    std::unique_ptr<GuideGridModel> makeModel() {
        ScreenContext context = m_fx->context();
        context.timers = &m_fx->clock;
        auto vm = std::make_unique<GuideGridModel>(
            *m_fx->storage, *m_fx->util, context,
            GuideGridModel::Sources{.store = m_store.get(),
                                    .reminders = m_reminders.get(),
                                    .nowSeconds = [this] { return clockNow(); }});
        for (QAbstractItemModel* model : {static_cast<QAbstractItemModel*>(vm->rows()),
                                          static_cast<QAbstractItemModel*>(vm->cells()),
                                          static_cast<QAbstractItemModel*>(vm->filters()),
                                          static_cast<QAbstractItemModel*>(vm->days())})
            new QAbstractItemModelTester(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest, vm.get());
        return vm;
    }
    static int rowOf(const GuideGridModel& vm, const QString& key) {
        return vm.rows()->indexOf(key);
    }
    static PinCodeChecker* pinPrompt() {
        const QList<DialogSpec> open = DialogService::instance().dialogs();
        if (open.isEmpty())
            return nullptr;
        return qobject_cast<PinCodeChecker*>(
            open.last().properties.value("checker").value<QObject*>());
    }
    static QString focusText(const GuideGridModel& vm) {
        return vm.focusKey() + " " + (vm.details().gap ? QString("-") : vm.details().title) + "@" +
               hm(vm.focusStart()) + "-" + hm(vm.focusStop()) + " t" + hm(vm.focusTime());
    }

private slots:
    void initTestCase() {
        qputenv("TZ", "UTC");
        tzset();
        test_support::installEnglishCatalogue();
    }
    void init() {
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
        m_fx->storage->saveCoreData("time-format", "24-hour");
        m_fx->content->loadContents();
        QTRY_VERIFY_WITH_TIMEOUT(m_fx->content->state().status == ContentProcessStatus::LOADED,
                                 10000);
        QCOMPARE(m_fx->content->state().channels.size(), 7);

        m_dir = std::make_unique<QTemporaryDir>();
        QString error;
        m_store = GuideStore::open(m_dir->path(), QStringLiteral("1"), &error);
        QVERIFY2(m_store, qPrintable(error));
        QList<GuidePlaylistChannel> channels;
        for (const auto& c : m_fx->content->state().channels)
            channels.append({c->id, c->epgId, c->tvgName, c->title, 0});
        GuideImport import(*m_store, QStringLiteral("test-guide"), channels, {});
        QVERIFY(import.feed(guideXml()));
        QVERIFY(import.finish({}, {}));
        m_reminders = std::make_unique<ReminderService>(*m_fx->storage, m_fx->clock,
                                                        [this] { return clockNow(); });
    }
    void cleanup() {
        test_support::closeAllDialogs();
        m_reminders.reset();
        m_store.reset();
        m_dir.reset();
        m_fx->waitForLoads();
        m_fx.reset();
        m_panel.reset();
    }

    // The rows: the Live TV page's order and sort, hidden categories left out, numbers by
    // place, the guide and archive marks, adult channels marked.
    void rows_data() {
        QTest::addColumn<QString>("locked");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("all, as listed")
            << ""
            << "default" << QStringList{"201", "202", "203", "204", "205", "206", "207"};
        QTest::newRow("a-z") << ""
                             << "a-z"
                             << QStringList{"202", "201", "207", "205", "206", "203", "204"};
        QTest::newRow("music hidden")
            << "3"
            << "default" << QStringList{"201", "202", "203", "204", "206"};
    }
    void rows() {
        QFETCH(QString, locked);
        QFETCH(QString, sort);
        QFETCH(QStringList, keys);
        m_fx->storage->saveStringData("locked-channels", locked);
        m_fx->storage->saveCoreData("sort-channel-type", sort);
        auto vm = makeModel();
        QCOMPARE(keysOf(*vm->rows()), keys);
        for (int i = 0; i < vm->rows()->count(); ++i) {
            const QModelIndex index = vm->rows()->index(i);
            const QString key = index.data(GuideChannelRows::KeyRole).toString();
            QCOMPARE(index.data(GuideChannelRows::NumberRole).toInt(), i + 1);
            QCOMPARE(index.data(GuideChannelRows::HasGuideRole).toBool(),
                     key != "204" && key != "205");
            QCOMPARE(index.data(GuideChannelRows::ArchiveRole).toBool(),
                     key == "201" || key == "203" || key == "207");
            QCOMPARE(index.data(GuideChannelRows::AdultRole).toBool(), key == "206");
        }
    }

    // The days the guide stores, and the axis from the first one's midnight to the last
    // one's end.
    void days() {
        auto vm = makeModel();
        QStringList labels;
        for (int i = 0; i < vm->days()->count(); ++i)
            labels << vm->days()->at(i).label + "@" + hm(vm->days()->at(i).dayStart);
        QCOMPARE(labels, (QStringList{"Today@3 00:00", "Mon 4@4 00:00", "Sun 17@17 00:00"}));
        QCOMPARE(vm->windowStart(), at(0, 0));
        QCOMPARE(vm->windowEnd(), at(15, 0));
        QCOMPARE(vm->now(), T0);
    }

    // The cells of a row for a viewport: gaps between programmes and before the first, the
    // later start cutting an overlap, a channel without a guide as one cell named after it,
    // a programme crossing the axis' end clipped there, the page reaching the margins.
    void cells_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("gaps") << "201" << at(0, 8) << at(0, 14)
                              << QStringList{"-@3 05:00-3 08:00",  "N1@3 08:00-3 09:00",
                                             "N2@3 09:00-3 10:30", "N3@3 10:30-3 11:00",
                                             "-@3 11:00-3 12:00",  "N4@3 12:00-3 13:00",
                                             "-@3 13:00-3 17:00"};
        QTest::newRow("a programme crossing the page's start")
            << "201" << at(0, 15, 30) << at(0, 16)
            << QStringList{"N4@3 12:00-3 13:00", "-@3 13:00-3 19:00"};
        QTest::newRow("overlap cut by the later start")
            << "203" << at(0, 9) << at(0, 13)
            << QStringList{"-@3 06:00-3 08:00", "S1@3 08:00-3 10:30", "S2@3 10:30-3 12:00",
                           "S3@3 12:00-3 12:30", "-@3 12:30-3 16:00"};
        QTest::newRow("without a guide")
            << "204" << at(0, 9) << at(0, 13) << QStringList{"-Zed Sports@3 06:00-3 16:00"};
        QTest::newRow("clipped at the axis' end")
            << "203" << at(14, 22) << at(15, 0)
            << QStringList{"-@17 19:00-17 23:00", "Late@17 23:00-18 00:00"};
    }
    void cells() {
        QFETCH(QString, key);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(QStringList, expected);
        auto vm = makeModel();
        const int row = rowOf(*vm, key);
        vm->setViewport(row, row, from, to);
        QCOMPARE(cellsOf(*vm, row, 0, std::numeric_limits<qint64>::max()), expected);
        // The rows around the viewport are read with it, no further.
        for (int i = 0; i < vm->cells()->count(); ++i)
            QVERIFY(std::abs(vm->cells()->at(i).row - row) <= GuideGridModel::ROW_MARGIN);
    }

    // A scroll inside the page reads nothing; past it, the cells both pages hold stay (their
    // delegates are kept), the others come and go.
    void pageKeepsSharedCells() {
        auto vm = makeModel();
        const int row = rowOf(*vm, "201");
        vm->setViewport(0, 3, at(0, 9), at(0, 11));
        QModelIndex n3;
        for (int i = 0; i < vm->cells()->count(); ++i)
            if (vm->cells()->at(i).title == "N3")
                n3 = vm->cells()->index(i);
        QVERIFY(n3.isValid());
        const QPersistentModelIndex kept(n3);
        QSignalSpy reset(vm->cells(), &QAbstractItemModel::modelReset);
        QSignalSpy inserted(vm->cells(), &QAbstractItemModel::rowsInserted);
        vm->setViewport(0, 3, at(0, 9, 30), at(0, 11, 30));
        QCOMPARE(inserted.count(), 0);
        vm->setViewport(0, 3, at(0, 11), at(0, 15));
        QVERIFY(inserted.count() > 0);
        QCOMPARE(reset.count(), 0);
        QVERIFY(kept.isValid());
        QCOMPARE(kept.data(GuideCells::TitleRole).toString(), QString("N3"));
        QCOMPARE(cellsOf(*vm, row, at(0, 14), at(0, 20)), (QStringList{"-@3 13:00-3 18:00"}));
    }

    // Key moves from a cell: Left/Right by cell across gaps, Up/Down keeping the time, the
    // page keys, Home, the day strip, a click.
    void moves_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("time");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("expected");
        QTest::newRow("right into a gap and on") << "201" << T0 << "R R R"
                                                 << "201 N4@3 12:00-3 13:00 t3 12:00";
        QTest::newRow("right, then left back") << "201" << T0 << "R R L L"
                                               << "201 N2@3 09:00-3 10:30 t3 09:00";
        QTest::newRow("left before the first programme") << "202" << at(0, 10) << "L"
                                                         << "202 -@3 00:00-3 09:30 t3 00:00";
        QTest::newRow("down keeps the time") << "201" << at(0, 11, 30) << "D D"
                                             << "203 S2@3 10:30-3 12:00 t3 11:30";
        QTest::newRow("down onto a channel without a guide") << "203" << at(0, 11, 30) << "D"
                                                             << "204 -@3 00:00-18 00:00 t3 11:30";
        QTest::newRow("up at the top stays") << "201" << T0 << "U"
                                             << "201 N2@3 09:00-3 10:30 t3 10:00";
        QTest::newRow("page down by three") << "201" << T0 << "PD"
                                            << "204 -@3 00:00-18 00:00 t3 10:00";
        QTest::newRow("page down stops at the last row") << "205" << T0 << "PD"
                                                         << "207 M1@3 10:00-3 12:00 t3 10:00";
        QTest::newRow("page up") << "207" << T0 << "PU"
                                 << "204 -@3 00:00-18 00:00 t3 10:00";
        QTest::newRow("home after moving") << "201" << T0 << "R R R H"
                                           << "201 N2@3 09:00-3 10:30 t3 10:00";
        QTest::newRow("tomorrow at ten") << "201" << T0 << "J1:10"
                                         << "201 N5@4 10:00-4 11:00 t4 10:00";
        QTest::newRow("right at the axis' end stays") << "203" << at(14, 23, 30) << "R"
                                                      << "203 Late@17 23:00-18 00:00 t17 23:30";
        QTest::newRow("a click") << "201" << T0 << "C202:11"
                                 << "202 A2@3 10:30-3 12:00 t3 11:00";
    }
    void moves() {
        QFETCH(QString, key);
        QFETCH(qint64, time);
        QFETCH(QString, moves);
        QFETCH(QString, expected);
        auto vm = makeModel();
        vm->setViewport(0, 6, at(0, 8), at(0, 13));
        vm->focusAt(rowOf(*vm, key), time);
        for (const QString& move : moves.split(' ')) {
            if (move == "R")
                vm->moveRight();
            else if (move == "L")
                vm->moveLeft();
            else if (move == "U")
                vm->moveUp();
            else if (move == "D")
                vm->moveDown();
            else if (move == "PD")
                vm->pageDown(3);
            else if (move == "PU")
                vm->pageUp(3);
            else if (move == "H")
                vm->goNow();
            else if (move.startsWith('J'))
                vm->jumpTo(at(move.mid(1).section(':', 0, 0).toInt(), 0),
                           move.section(':', 1).toInt());
            else if (move.startsWith('C'))
                vm->focusAt(rowOf(*vm, move.mid(1).section(':', 0, 0)),
                            at(0, move.section(':', 1).toInt()));
        }
        QCOMPARE(focusText(*vm), expected);
        // The focused cell of the page is the one marked, and only it.
        int marked = 0;
        for (int i = 0; i < vm->cells()->count(); ++i)
            if (vm->cells()->at(i).focused) {
                ++marked;
                QCOMPARE(i, vm->focusedCellIndex());
                QCOMPARE(vm->cells()->at(i).row, vm->focusRow());
            }
        QVERIFY(marked <= 1);
    }

    // The filter: all, favourites, a category, only the channels with a guide; the focus keeps
    // its channel when the filter shows it; an adult category asks for the PIN first.
    void filter_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("all") << "all"
                             << "" << QStringList{"201", "202", "203", "204", "205", "206", "207"};
        QTest::newRow("favourites") << "favourites"
                                    << "" << QStringList{"203", "207"};
        QTest::newRow("sports") << "category"
                                << "Sports" << QStringList{"203", "204"};
        QTest::newRow("with a guide") << "guide"
                                      << "" << QStringList{"201", "202", "203", "206", "207"};
    }
    void filter() {
        QFETCH(QString, kind);
        QFETCH(QString, category);
        QFETCH(QStringList, keys);
        m_fx->content->liked(ContentsType::channel, "203", true);
        m_fx->content->liked(ContentsType::channel, "207", true);
        QTRY_VERIFY(m_fx->content->state().channels[2]->liked);
        auto vm = makeModel();
        QStringList titles;
        for (int i = 0; i < vm->filters()->count(); ++i)
            titles << vm->filters()->index(i).data(GuideFilters::TitleRole).toString();
        QCOMPARE(titles, (QStringList{"All", "Favorite", "News", "Sports", "Music", "XXX Adult",
                                      "With a guide"}));
        vm->setViewport(0, 6, at(0, 9), at(0, 12));
        vm->focusAt(rowOf(*vm, "203"), T0);
        int index = -1;
        for (int i = 0; i < vm->filters()->count(); ++i) {
            const QModelIndex f = vm->filters()->index(i);
            if (f.data(GuideFilters::KindRole).toString() == kind &&
                (category.isEmpty() || f.data(GuideFilters::TitleRole).toString() == category))
                index = i;
        }
        QVERIFY(index >= 0);
        vm->setFilterIndex(index);
        QCOMPARE(vm->filterIndex(), index);
        QCOMPARE(keysOf(*vm->rows()), keys);
        QCOMPARE(vm->focusKey(), QString("203"));
        // The page is the new rows'.
        for (int i = 0; i < vm->cells()->count(); ++i)
            QVERIFY(vm->cells()->at(i).row < vm->rows()->count());
        QCOMPARE(cellsOf(*vm, vm->focusRow(), at(0, 10), at(0, 11)),
                 (QStringList{"S1@3 08:00-3 10:30", "S2@3 10:30-3 12:00"}));
    }

    void adultFilterAsksPin() {
        auto vm = makeModel();
        const int adult = 5;
        QCOMPARE(vm->filters()->index(adult).data(GuideFilters::TitleRole).toString(),
                 QString("XXX Adult"));
        QVERIFY(vm->filters()->index(adult).data(GuideFilters::AdultRole).toBool());
        vm->setFilterIndex(adult);
        PinCodeChecker* checker = pinPrompt();
        QVERIFY(checker);
        QCOMPARE(vm->filterIndex(), 0);
        QCOMPARE(vm->rows()->count(), 7);
        QVERIFY(checker->check(m_fx->util->getLockCode()));
        QTRY_COMPARE(vm->filterIndex(), adult);
        QCOMPARE(keysOf(*vm->rows()), QStringList{"206"});
        // Its channel then plays without asking again.
        QSignalSpy play(vm.get(), &GuideGridModel::playRequested);
        QTRY_COMPARE(DialogService::instance().openCount(), 0);
        vm->focusAt(0, T0);
        vm->activate();
        QCOMPARE(DialogService::instance().openCount(), 0);
        QCOMPARE(play.count(), 1);
    }

    // The now line moves once a minute on the clock, and the marks follow it: on air, past
    // with the archive mark only where the channel keeps one, future.
    void nowAndMarks() {
        auto vm = makeModel();
        vm->setViewport(0, 6, at(0, 8), at(0, 13));
        auto mark = [&](const QString& key, const QString& title) {
            const int row = rowOf(*vm, key);
            for (int i = 0; i < vm->cells()->count(); ++i) {
                const auto& c = vm->cells()->at(i);
                if (c.row == row && c.title == title)
                    return QString("%1%2%3%4")
                        .arg(c.onAir ? "on-air " : "", c.past ? "past " : "",
                             c.archive ? "archive " : "", c.future ? "future" : "")
                        .trimmed();
            }
            return QString("missing");
        };
        QCOMPARE(mark("201", "N1"), QString("past archive"));
        QCOMPARE(mark("201", "N2"), QString("on-air"));
        QCOMPARE(mark("201", "N3"), QString("future"));
        QCOMPARE(mark("202", "A1"), QString("on-air"));
        QSignalSpy now(vm.get(), &GuideGridModel::nowChanged);
        m_fx->clock.advance(59 * 1000);
        QCOMPARE(now.count(), 0);
        m_fx->clock.advance(30 * 60 * 1000);
        // The minute's tick, not the seconds after it.
        QCOMPARE(vm->now(), T0 + 30 * 60);
        QVERIFY(now.count() >= 1);
        QCOMPARE(mark("201", "N2"), QString("past archive"));
        QCOMPARE(mark("201", "N3"), QString("on-air"));
        QCOMPARE(mark("202", "A1"), QString("past"));
        QCOMPARE(mark("202", "A2"), QString("on-air"));
    }

    // Enter on a cell: on air plays, again goes full screen; past with an archive plays it
    // back; past without one does nothing; future sets and removes a reminder, whose mark the
    // cell and the details show; the adult channel asks for the PIN first.
    void activate() {
        auto vm = makeModel();
        vm->setViewport(0, 6, at(0, 8), at(0, 13));
        QSignalSpy play(vm.get(), &GuideGridModel::playRequested);
        QSignalSpy full(vm.get(), &GuideGridModel::fullScreenRequested);
        QSignalSpy catchUp(vm.get(), &GuideGridModel::catchUpRequested);
        QSignalSpy toggled(vm.get(), &GuideGridModel::reminderToggled);

        vm->focusAt(rowOf(*vm, "201"), T0);
        vm->activate();
        QCOMPARE(play.count(), 1);
        QCOMPARE(play.last().at(0).toString(), QString("201"));
        vm->activate();
        QCOMPARE(full.count(), 1);

        vm->focusAt(rowOf(*vm, "201"), at(0, 8, 30));
        vm->activate();
        QCOMPARE(catchUp.count(), 1);
        QCOMPARE(catchUp.last().at(1).toLongLong(), at(0, 8));
        QCOMPARE(catchUp.last().at(2).toLongLong(), at(0, 9));

        // A past gap asks for nothing.
        vm->focusAt(rowOf(*vm, "202"), at(0, 8, 45));
        QVERIFY(vm->details().gap);
        vm->activate();

        vm->focusAt(rowOf(*vm, "201"), at(0, 12, 30));
        QVERIFY(vm->details().future);
        QCOMPARE(vm->details().subTitle, QString("Sub N4"));
        QCOMPARE(vm->details().description, QString("About N4"));
        QCOMPARE(vm->details().timeText, QString("12:00 - 13:00"));
        vm->activate();
        QCOMPARE(toggled.count(), 1);
        QVERIFY(toggled.last().at(2).toBool());
        QVERIFY(m_reminders->has("201", at(0, 12)));
        QVERIFY(vm->details().reminder);
        QVERIFY(vm->cells()->at(vm->focusedCellIndex()).reminder);
        vm->activate();
        QVERIFY(!m_reminders->has("201", at(0, 12)));
        QVERIFY(!vm->cells()->at(vm->focusedCellIndex()).reminder);
        QCOMPARE(play.count(), 1);
        QCOMPARE(catchUp.count(), 1);

        vm->focusAt(rowOf(*vm, "206"), T0);
        vm->activate();
        PinCodeChecker* checker = pinPrompt();
        QVERIFY(checker);
        QCOMPARE(play.count(), 1);
        QVERIFY(checker->check(m_fx->util->getLockCode()));
        QTRY_COMPARE(play.count(), 2);
        QCOMPARE(play.last().at(0).toString(), QString("206"));

        // Past without an archive asks for nothing either.
        vm->focusAt(rowOf(*vm, "202"), at(0, 9, 45));
        m_fx->clock.advance(60 * 60 * 1000);
        QVERIFY(vm->details().past);
        QVERIFY(!vm->details().archive);
        vm->activate();
        QCOMPARE(play.count(), 2);
        QCOMPARE(catchUp.count(), 1);
        QCOMPARE(full.count(), 1);
    }

    // QML makes the grid from the program's services: the playlist's rows, the days strip
    // and the texts of the filters.
    void madeByQml() {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import Velmora\nGuideGridModel {}\n", QUrl::fromLocalFile("/t.qml"));
        std::unique_ptr<QObject> made(component.create());
        QVERIFY2(made, qPrintable(component.errorString()));
        auto* grid = qobject_cast<GuideGridModel*>(made.get());
        QVERIFY(grid);
        QCOMPARE(keysOf(*grid->rows()),
                 (QStringList{"201", "202", "203", "204", "205", "206", "207"}));
        QVERIFY(grid->days()->count() >= 1);
        QCOMPARE(grid->filters()->index(0).data(GuideFilters::TitleRole).toString(),
                 QString("All"));
    }

    // A reminder set elsewhere (the channel page, the list page) shows on its cell.
    void reminderMarkFollowsTheService() {
        auto vm = makeModel();
        vm->setViewport(0, 6, at(0, 8), at(0, 13));
        Reminder r;
        r.channelKey = "202";
        r.title = "A2";
        r.start = at(0, 10, 30);
        r.stop = at(0, 12);
        m_reminders->add(r);
        const int row = rowOf(*vm, "202");
        bool marked = false;
        for (int i = 0; i < vm->cells()->count(); ++i)
            if (vm->cells()->at(i).row == row && vm->cells()->at(i).title == "A2")
                marked = vm->cells()->at(i).reminder;
        QVERIFY(marked);
        m_reminders->remove("202", at(0, 10, 30));
        for (int i = 0; i < vm->cells()->count(); ++i)
            if (vm->cells()->at(i).row == row && vm->cells()->at(i).title == "A2")
                QVERIFY(!vm->cells()->at(i).reminder);
    }
};

QTEST_MAIN(TestGuideGridModel)
#include "tst_guide_grid_model.moc"
