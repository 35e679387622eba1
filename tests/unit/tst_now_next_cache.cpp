#include "repositories/guide_import.h"
#include "repositories/guide_store.h"
#include "support/manual_clock.h"
#include "views/lists/channel_list_model.h"
#include "views/lists/now_next_cache.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A fixed moment, on the hour, so that the programmes below line up with it.
constexpr qint64 kNow = 1'767'225'600; // 2026-01-01 00:00 UTC

QByteArray xmltvTime(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString("yyyyMMddHHmmss").toUtf8() +
           " +0000";
}

QByteArray programme(const QByteArray& channel, qint64 start, qint64 stop,
                     const QByteArray& title) {
    return "<programme start=\"" + xmltvTime(start) + "\" stop=\"" + xmltvTime(stop) +
           "\" channel=\"" + channel + "\"><title>" + title + "</title></programme>\n";
}

} // namespace

// The cache the channel rows read the guide through, over a real guide store file filled by
// its import: which rows get which texts, that a row asks the store for a page of keys around
// it and never for the whole list, and that one timer moves the rows on when a programme ends
// (a manual clock drives it).
class TestNowNextCache : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<GuideStore> m_store;
    QList<std::shared_ptr<ChannelModel>> m_channels;
    static constexpr int kChannels = 10000;

    // Over the store, at kNow plus the manual clock's time.
    std::unique_ptr<NowNextCache> makeCache(test_support::ManualClock& clock) {
        auto cache =
            std::make_unique<NowNextCache>([this] { return m_store.get(); }, nullptr, clock);
        cache->setClock([&clock] { return kNow + clock.now() / 1000; });
        return cache;
    }
    static QString text(const ChannelListModel& model, int row, const char* role) {
        return model.data(model.index(row), roleOf(model, role)).toString();
    }
    static int roleOf(const ChannelListModel& model, const char* name) {
        return model.roleNames().key(name, -1);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QString error;
        m_store = GuideStore::open(m_dir.path(), "7", &error);
        QVERIFY2(m_store, qPrintable(error));
        // Every channel but each tenth has a guide: one on air until kNow + 60 + 10 * (i % 7)
        // minutes, then the next.
        QList<GuidePlaylistChannel> playlist;
        QByteArray xml = "<tv>\n";
        for (int i = 0; i < kChannels; ++i) {
            auto channel = std::make_shared<ChannelModel>();
            channel->id = QString::number(1000 + i);
            channel->title = QStringLiteral("Channel %1").arg(i);
            m_channels.append(channel);
            playlist.append({channel->id, QStringLiteral("g%1").arg(i), {}, channel->title, 0});
            if (i % 10 == 9)
                continue;
            const QByteArray id = "g" + QByteArray::number(i);
            xml += "<channel id=\"" + id + "\"><display-name>G</display-name></channel>\n";
            const qint64 end = kNow + 60 + 600 * (i % 7);
            xml += programme(id, kNow - 1800, end, "On air " + QByteArray::number(i));
            xml += programme(id, end, end + 3600, "Next " + QByteArray::number(i));
        }
        xml += "</tv>\n";
        GuideImport reading(*m_store, "test", playlist, {});
        QVERIFY(reading.feed(xml));
        QVERIFY(reading.finish());
    }

    // Rows read the titles, the elapsed share and the next start; a row whose channel has no
    // guide reads empty texts; a cache or model without a store reads empty texts too.
    void rowsReadTheirProgrammes() {
        test_support::ManualClock clock;
        auto cache = makeCache(clock);
        ChannelListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRecords(m_channels.mid(0, 30));
        QCOMPARE(text(model, 0, "guideNow"), QString());
        model.setGuide(cache.get());
        QCOMPARE(text(model, 0, "guideNow"), QString("On air 0"));
        QCOMPARE(text(model, 0, "guideNext"), QString("Next 0"));
        QCOMPARE(text(model, 0, "guideNextTime"), cache->timeText(kNow + 60));
        // Half an hour of 31 minutes gone.
        QCOMPARE(model.data(model.index(0), roleOf(model, "guideProgress")).toDouble(),
                 1800.0 / 1860.0);
        QCOMPARE(text(model, 3, "guideNow"), QString("On air 3"));
        QCOMPARE(text(model, 9, "guideNow"), QString());
        QCOMPARE(text(model, 9, "guideNext"), QString());
        QCOMPARE(text(model, 9, "guideNextTime"), QString());
        QCOMPARE(model.data(model.index(9), roleOf(model, "guideProgress")).toDouble(), 0.0);
        // The record roles are untouched.
        QCOMPARE(text(model, 3, "title"), QString("Channel 3"));

        NowNextCache none([] { return nullptr; }, nullptr, clock);
        model.setGuide(&none);
        QCOMPARE(text(model, 0, "guideNow"), QString());
        QVERIFY(!none.timerArmed());
    }

    // Reading one row far down a long list asks for one page around it, not for the list.
    void aRowReadsAPageNotTheList() {
        test_support::ManualClock clock;
        auto cache = makeCache(clock);
        ChannelListModel model;
        model.setRecords(m_channels);
        model.setGuide(cache.get());
        QCOMPARE(text(model, 5000, "guideNow"), QString("On air 5000"));
        QCOMPARE(cache->cachedKeys(), NowNextCache::PAGE);
        // Its neighbours come from the same page.
        QCOMPARE(text(model, 5001, "guideNow"), QString("On air 5001"));
        QCOMPARE(text(model, 4995, "guideNext"), QString("Next 4995"));
        QCOMPARE(cache->cachedKeys(), NowNextCache::PAGE);
        // A filter shows other rows: their keys are read for the rows shown.
        model.setFilterText("Channel 77");
        QVERIFY(model.count() > 1);
        QCOMPARE(text(model, 0, "guideNow"), QString("On air 77"));
        QVERIFY(cache->cachedKeys() <= 2 * NowNextCache::PAGE);
    }

    // One timer to the first end among the rows read; when it fires the rows are told to read
    // again and show the next programme on air. With only rows without a guide, nothing waits.
    void rowsMoveOnWhenAProgrammeEnds() {
        test_support::ManualClock clock;
        auto cache = makeCache(clock);
        ChannelListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRecords(m_channels.mid(0, 20));
        model.setGuide(cache.get());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QCOMPARE(text(model, 0, "guideNow"), QString("On air 0"));
        QCOMPARE(text(model, 1, "guideNow"), QString("On air 1"));
        QVERIFY(cache->timerArmed());
        const int timersAfterRead = clock.pending();
        // More rows read: still the one timer.
        for (int row = 2; row < 20; ++row)
            text(model, row, "guideNow");
        QCOMPARE(clock.pending(), timersAfterRead);

        // Channel 0's programme ends a minute after kNow; channel 1's ten minutes later.
        clock.advance(61'000);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(text(model, 0, "guideNow"), QString("Next 0"));
        QCOMPARE(text(model, 0, "guideNext"), QString());
        QCOMPARE(text(model, 1, "guideNow"), QString("On air 1"));
        changed.clear();
        clock.advance(600'000);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(text(model, 1, "guideNow"), QString("Next 1"));

        // Only a row without a guide: no timer left.
        auto quiet = makeCache(clock);
        ChannelListModel single;
        single.setRecords({m_channels[9]});
        single.setGuide(quiet.get());
        QCOMPARE(text(single, 0, "guideNow"), QString());
        QVERIFY(!quiet->timerArmed());
    }

    // A new guide (invalidate, as on the flow's guideChanged) makes every row read again.
    void invalidateRereads() {
        test_support::ManualClock clock;
        auto cache = makeCache(clock);
        ChannelListModel model;
        model.setRecords(m_channels.mid(0, 5));
        model.setGuide(cache.get());
        QCOMPARE(text(model, 0, "guideNow"), QString("On air 0"));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        cache->invalidate();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 4);
        QCOMPARE(cache->cachedKeys(), 0);
        QVERIFY(!cache->timerArmed());
    }
};

QTEST_GUILESS_MAIN(TestNowNextCache)
#include "tst_now_next_cache.moc"
