#include "blocs/guide/reminder_service.h"
#include "repositories/storage_repository.h"
#include "shared/store_keys.h"
#include "support/manual_clock.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using test_support::await;
using test_support::ManualClock;
using test_support::TempDataDir;

namespace {
// 2026-03-01 20:00 UTC: the tests' wall clock starts here and follows the manual clock.
constexpr qint64 kBase = 1772395200;
const QString kPlaylist = QStringLiteral("7");

Reminder programme(const QString& channel, qint64 start, qint64 length = 1800) {
    Reminder r;
    r.channelKey = channel;
    r.channelName = QStringLiteral("Channel ") + channel;
    r.title = QStringLiteral("News at ") + QString::number(start);
    r.start = start;
    r.stop = start + length;
    return r;
}

QStringList keysOf(const QSignalSpy& spy) {
    QStringList keys;
    for (const QList<QVariant>& call : spy)
        keys << call.at(0).value<Reminder>().channelKey;
    return keys;
}
} // namespace

class TestReminderService : public QObject {
    Q_OBJECT

    struct Program {
        ManualClock clock;
        std::unique_ptr<StorageRepository> storage;
        std::unique_ptr<ReminderService> service;
        qint64 now() const { return kBase + clock.now() / 1000; }
    };

    // Starts the program's storage and reminders on `dir`, as a start of the program does;
    // `elapsedMs` is how much later than kBase it starts.
    static std::unique_ptr<Program> start(const TempDataDir& dir, int elapsedMs = 0) {
        auto p = std::make_unique<Program>();
        p->clock.advance(elapsedMs);
        p->storage = dir.openStorage();
        if (!await(p->storage->initDataStroage(kPlaylist)))
            qFatal("the playlist store did not open");
        p->storage->set(store_keys::RECENT_PLAYLIST_ID, kPlaylist);
        Program* raw = p.get();
        p->service =
            std::make_unique<ReminderService>(*p->storage, p->clock, [raw] { return raw->now(); });
        return p;
    }

private slots:
    void initTestCase() { qRegisterMetaType<Reminder>(); }

    void showsAtStartMinusLead_data() {
        QTest::addColumn<int>("lead");
        QTest::addColumn<int>("startsInS");
        QTest::newRow("no lead") << 0 << 120;
        QTest::newRow("1 minute") << 1 << 120;
        QTest::newRow("5 minutes") << 5 << 600;
        QTest::newRow("10 minutes, days ahead") << 10 << 3 * 86400;
    }
    void showsAtStartMinusLead() {
        QFETCH(int, lead);
        QFETCH(int, startsInS);
        TempDataDir dir;
        auto p = start(dir);
        p->service->load();
        p->service->setLeadMinutes(lead);
        QCOMPARE(p->service->leadMinutes(), lead);
        QSignalSpy due(p->service.get(), &ReminderService::due);
        QSignalSpy switched(p->service.get(), &ReminderService::switchRequested);
        const Reminder r = programme(QStringLiteral("bbc1"), kBase + startsInS);
        p->service->add(r);
        QVERIFY(p->service->has(r.channelKey, r.start));

        const int dueInMs = (startsInS - lead * 60) * 1000;
        p->clock.advance(dueInMs - 1000);
        QCOMPARE(due.size(), 0);
        p->clock.advance(1000);
        QCOMPARE(due.size(), 1);
        const Reminder shown = due.at(0).at(0).value<Reminder>();
        QCOMPARE(shown.channelKey, r.channelKey);
        QCOMPARE(shown.title, r.title);
        QCOMPARE(shown.start, r.start);
        QCOMPARE(shown.playlistId, kPlaylist);
        // Shown once, still marked until the programme ends, then gone; no switch unasked.
        p->clock.advance(lead * 60 * 1000 + 60 * 1000);
        QCOMPARE(due.size(), 1);
        QVERIFY(p->service->has(r.channelKey, r.start));
        p->clock.advance(1800 * 1000);
        QVERIFY(!p->service->has(r.channelKey, r.start));
        QCOMPARE(due.size(), 1);
        QCOMPARE(switched.size(), 0);
    }

    void leadOutsideTheChoicesIsRefused_data() {
        QTest::addColumn<int>("asked");
        QTest::newRow("2") << 2;
        QTest::newRow("-1") << -1;
        QTest::newRow("60") << 60;
    }
    void leadOutsideTheChoicesIsRefused() {
        QFETCH(int, asked);
        TempDataDir dir;
        auto p = start(dir);
        p->service->setLeadMinutes(5);
        p->service->setLeadMinutes(asked);
        QCOMPARE(p->service->leadMinutes(), 5);
        // A value written by something else reads as the default.
        p->storage->set(store_keys::REMINDER_LEAD_MINUTES, asked);
        QCOMPARE(p->service->leadMinutes(), store_keys::REMINDER_LEAD_MINUTES.fallback);
    }

    void twoAtOnceAreBothShown() {
        TempDataDir dir;
        auto p = start(dir);
        p->service->load();
        p->service->setLeadMinutes(1);
        QSignalSpy due(p->service.get(), &ReminderService::due);
        p->service->add(programme(QStringLiteral("b"), kBase + 600));
        p->service->add(programme(QStringLiteral("a"), kBase + 600));
        p->service->add(programme(QStringLiteral("later"), kBase + 900));
        QCOMPARE(p->service->count(), 3);
        p->clock.advance(540 * 1000);
        QCOMPARE(keysOf(due), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
        p->clock.advance(300 * 1000);
        QCOMPARE(keysOf(due),
                 (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("later")}));
    }

    void removedOneNeverShows() {
        TempDataDir dir;
        {
            auto p = start(dir);
            p->service->load();
            QSignalSpy due(p->service.get(), &ReminderService::due);
            QSignalSpy changed(p->service.get(), &ReminderService::changed);
            const Reminder kept = programme(QStringLiteral("kept"), kBase + 600);
            const Reminder gone = programme(QStringLiteral("gone"), kBase + 300);
            p->service->add(kept);
            QVERIFY(p->service->toggle(gone));
            QVERIFY(!p->service->toggle(gone));
            QVERIFY(p->service->toggle(gone));
            p->service->remove(gone.channelKey, gone.start);
            QVERIFY(!p->service->has(gone.channelKey, gone.start));
            QCOMPARE(changed.size(), 5);
            p->clock.advance(400 * 1000);
            QCOMPARE(due.size(), 0);
            QCOMPARE(p->service->count(), 1);
        }
        // Nor after a restart.
        auto p = start(dir, 400 * 1000);
        QSignalSpy due(p->service.get(), &ReminderService::due);
        p->service->load();
        QCOMPARE(p->service->count(), 1);
        QCOMPARE(p->service->list().at(0).channelKey, QStringLiteral("kept"));
        p->clock.advance(200 * 1000);
        QCOMPARE(keysOf(due), QStringList{QStringLiteral("kept")});
    }

    void restartShowsWhatIsStillOnAndDropsThePast() {
        TempDataDir dir;
        {
            auto p = start(dir);
            p->service->load();
            p->service->setLeadMinutes(0);
            p->service->add(programme(QStringLiteral("running"), kBase + 600, 3600));
            p->service->add(programme(QStringLiteral("ended"), kBase + 300, 600));
            p->service->add(programme(QStringLiteral("tomorrow"), kBase + 86400));
            // A reminder shown before the program closed is not shown again.
            p->service->add(programme(QStringLiteral("shown"), kBase + 60, 7200));
            QSignalSpy due(p->service.get(), &ReminderService::due);
            p->clock.advance(60 * 1000);
            QCOMPARE(keysOf(due), QStringList{QStringLiteral("shown")});
        } // the program closes: its storage flushes
        // It starts again 20 minutes later: "running" began meanwhile, "ended" is over.
        auto p = start(dir, 1200 * 1000);
        QSignalSpy due(p->service.get(), &ReminderService::due);
        p->service->load();
        QCOMPARE(keysOf(due), QStringList{QStringLiteral("running")});
        QStringList left;
        for (const Reminder& r : p->service->list())
            left << r.channelKey;
        QCOMPARE(left, (QStringList{QStringLiteral("shown"), QStringLiteral("running"),
                                    QStringLiteral("tomorrow")}));
        const QJsonArray stored =
            QJsonDocument::fromJson(p->storage->bytes(store_keys::REMINDERS)).array();
        QCOMPARE(stored.size(), 3);
        p->clock.advance(86400 * 1000);
        QCOMPARE(keysOf(due), (QStringList{QStringLiteral("running"), QStringLiteral("tomorrow")}));
    }

    void unreadableEntriesAreSkipped() {
        TempDataDir dir;
        auto p = start(dir);
        const QByteArray stored = QByteArrayLiteral(
            R"([{"channel":"ok","start":1772395800,"stop":1772397600,"title":"T"},)"
            R"({"channel":"","start":1772395800,"stop":1772397600},)"
            R"({"channel":"nostop","start":1772395800},)"
            R"("text",{"channel":"backwards","start":1772397600,"stop":1772395800}])");
        p->storage->setBytes(store_keys::REMINDERS, stored);
        p->service->load();
        QCOMPARE(p->service->count(), 1);
        QVERIFY(p->service->has(QStringLiteral("ok"), 1772395800));
        p->storage->setBytes(store_keys::REMINDERS, QByteArrayLiteral("{not json"));
        p->service->load();
        QCOMPARE(p->service->count(), 0);
    }

    void automaticSwitch_data() {
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void automaticSwitch() {
        QFETCH(bool, on);
        TempDataDir dir;
        auto p = start(dir);
        p->service->load();
        p->service->setLeadMinutes(5);
        p->service->setAutoSwitch(on);
        QCOMPARE(p->service->autoSwitch(), on);
        QSignalSpy due(p->service.get(), &ReminderService::due);
        QSignalSpy switched(p->service.get(), &ReminderService::switchRequested);
        p->service->add(programme(QStringLiteral("first"), kBase + 600));
        p->service->add(programme(QStringLiteral("second"), kBase + 600));
        p->clock.advance(300 * 1000);
        QCOMPARE(due.size(), 2);
        // Shown at the lead time, switched to only when the programme starts.
        QCOMPARE(switched.size(), 0);
        p->clock.advance(299 * 1000);
        QCOMPARE(switched.size(), 0);
        p->clock.advance(1000);
        if (on) {
            QCOMPARE(switched.size(), 1);
            QCOMPARE(switched.at(0).at(0).toString(), QStringLiteral("first"));
        } else {
            QCOMPARE(switched.size(), 0);
        }
        p->clock.advance(3600 * 1000);
        QCOMPARE(switched.size(), on ? 1 : 0);
        // The user's own choice switches whatever the setting.
        p->service->switchTo(QStringLiteral("second"));
        QCOMPARE(switched.size(), on ? 2 : 1);
        QCOMPARE(switched.last().at(0).toString(), QStringLiteral("second"));
    }

    void endedProgrammeIsNotAdded() {
        TempDataDir dir;
        auto p = start(dir);
        p->service->load();
        QSignalSpy due(p->service.get(), &ReminderService::due);
        p->service->add(programme(QStringLiteral("over"), kBase - 3600, 1800));
        QCOMPARE(p->service->count(), 0);
        // One already running is shown at once.
        p->service->add(programme(QStringLiteral("on"), kBase - 600, 1800));
        QCOMPARE(keysOf(due), QStringList{QStringLiteral("on")});
    }
};

QTEST_GUILESS_MAIN(TestReminderService)
#include "tst_reminder_service.moc"
