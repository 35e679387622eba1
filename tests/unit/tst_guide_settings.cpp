#include "blocs/guide/guide_flow.h"
#include "models/xmltv_records.h"
#include "repositories/guide_import.h"
#include "repositories/guide_store.h"
#include "shared/app_globals.h"
#include "shared/app_localizations.h"
#include "shared/store_keys.h"
#include "support/app_fixture.h"
#include "support/fake_peers.h"
#include "views/settings/guide_channel_list_model.h"
#include "views/settings/guide_channel_search_model.h"
#include "views/settings/guide_settings_model.h"
#include "views/settings/guide_source_list_model.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A guide of `count` channels "ch<i>.tv" named "Channel <i>", each with one programme on air.
QByteArray guideOf(int count, const QByteArray& extraChannels = {}) {
    const QByteArray start =
        QDateTime::currentDateTimeUtc().addSecs(-1800).toString("yyyyMMddHHmmss +0000").toLatin1();
    const QByteArray stop =
        QDateTime::currentDateTimeUtc().addSecs(1800).toString("yyyyMMddHHmmss +0000").toLatin1();
    QByteArray xml = "<?xml version=\"1.0\"?>\n<tv>\n";
    for (int i = 0; i < count; ++i)
        xml += "<channel id=\"ch" + QByteArray::number(i) + ".tv\"><display-name>Channel " +
               QByteArray::number(i) + "</display-name></channel>\n";
    xml += extraChannels;
    for (int i = 0; i < count; ++i)
        xml += "<programme channel=\"ch" + QByteArray::number(i) + ".tv\" start=\"" + start +
               "\" stop=\"" + stop + "\"><title>Show " + QByteArray::number(i) +
               "</title></programme>\n";
    return xml + "</tv>\n";
}

bool import(GuideStore& store, const QList<GuidePlaylistChannel>& channels, const QByteArray& xml) {
    GuideImport job(store, "http://127.0.0.1:1/guide.xml", channels, {});
    return job.feed(xml) && job.finish();
}

} // namespace

// The guide page's view model and list models: the settings' steps and texts over the
// fixture's real stores, the channel list at 100k rows, and the search over a real guide store.
class TestGuideSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_fx;

    static QStringList titles(const QAbstractItemModel& model) {
        QStringList out;
        for (int r = 0; r < model.rowCount(); ++r)
            out << model.index(r, 0).data(GuideChannelListModel::TitleRole).toString();
        return out;
    }
    static QStringList ids(const GuideChannelSearchModel& model) {
        QStringList out;
        for (int r = 0; r < model.rowCount(); ++r)
            out << model.guideIdAt(r);
        return out;
    }

private slots:
    void initTestCase() { test_support::installEnglishCatalogue(); }
    void init() { m_fx = std::make_unique<test_support::AppFixture>(); }
    void cleanup() {
        m_fx->waitForLoads();
        m_fx.reset();
    }

    void offsetText_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "+00:00";
        QTest::newRow("a quarter past one") << 75 << "+01:15";
        QTest::newRow("minus three quarters") << -45 << "\u221200:45";
        QTest::newRow("the lowest") << -720 << "\u221212:00";
        QTest::newRow("the highest") << 840 << "+14:00";
        QTest::newRow("five and a half") << 330 << "+05:30";
    }
    void offsetText() {
        QFETCH(int, minutes);
        QTEST(GuideSettingsModel::offsetTextOf(minutes), "text");
    }

    // Each setting steps within its range and is stored at once, in the form the guide flow
    // reads; a value stored off the steps (by hand or an older version) snaps onto them.
    void steps_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QString>("shown");
        QTest::newRow("offset up") << "offset"
                                   << "" << QList<int>{1, 1, 1, 1, 1} << "75"
                                   << "+01:15";
        QTest::newRow("offset down past zero") << "offset"
                                               << "15" << QList<int>{-1, -1, -1} << "-30"
                                               << "\u221200:30";
        QTest::newRow("offset stops at -12:00") << "offset"
                                                << "-705" << QList<int>{-1, -1, -1} << "-720"
                                                << "\u221212:00";
        QTest::newRow("offset stops at +14:00") << "offset"
                                                << "825" << QList<int>{1, 1} << "840"
                                                << "+14:00";
        QTest::newRow("offset off the steps, up") << "offset"
                                                  << "50" << QList<int>{1} << "60"
                                                  << "+01:00";
        QTest::newRow("offset off the steps, down") << "offset"
                                                    << "50" << QList<int>{-1} << "45"
                                                    << "+00:45";
        QTest::newRow("offset unreadable counts as 0") << "offset"
                                                       << "x" << QList<int>{-1} << "-15"
                                                       << "\u221200:15";
        QTest::newRow("limit down from the default") << "limit"
                                                     << "" << QList<int>{-1} << "2048"
                                                     << "2 GB";
        QTest::newRow("limit up twice") << "limit"
                                        << "" << QList<int>{1, 1} << "16384"
                                        << "16 GB";
        QTest::newRow("limit to MB") << "limit"
                                     << "1024" << QList<int>{-1, -1} << "256"
                                     << "256 MB";
        QTest::newRow("limit stops at the lowest") << "limit"
                                                   << "256" << QList<int>{-1} << "256"
                                                   << "256 MB";
        QTest::newRow("limit between steps, up") << "limit"
                                                 << "3000" << QList<int>{1} << "4096"
                                                 << "4 GB";
        QTest::newRow("limit between steps, down") << "limit"
                                                   << "3000" << QList<int>{-1} << "2048"
                                                   << "2 GB";
        QTest::newRow("days back from the default") << "back"
                                                    << "" << QList<int>{1, 1} << "4"
                                                    << "4";
        QTest::newRow("days back stop at 0") << "back"
                                             << "1" << QList<int>{-1, -1} << "0"
                                             << "0";
        QTest::newRow("days ahead stop at 1") << "ahead"
                                              << "2" << QList<int>{-1, -1, -1} << "1"
                                              << "1";
        QTest::newRow("days ahead up") << "ahead"
                                       << "" << QList<int>{1} << "9"
                                       << "9";
    }
    void steps() {
        QFETCH(QString, setting);
        QFETCH(QString, stored);
        QFETCH(QList<int>, steps);
        StorageRepository& storage = *m_fx->storage;
        const QString key = setting == "offset"  ? QString(store_keys::GUIDE_OFFSET_MINUTES.name)
                            : setting == "limit" ? QString(store_keys::GUIDE_UNPACKED_LIMIT_MB.name)
                            : setting == "back"  ? QString(store_keys::GUIDE_DAYS_BACK.name)
                                                 : QString(store_keys::GUIDE_DAYS_AHEAD.name);
        const bool perPlaylist = setting == "offset";
        if (!stored.isEmpty()) {
            if (perPlaylist)
                storage.saveStringData(key, stored);
            else
                storage.saveCoreData(key, stored);
        }
        GuideSettingsModel page({storage, nullptr}, m_fx->context());
        QSignalSpy changed(&page, &GuideSettingsModel::settingsChanged);
        for (int step : steps) {
            if (setting == "offset")
                page.stepOffset(step);
            else if (setting == "limit")
                page.stepLimit(step);
            else if (setting == "back")
                page.stepDaysBack(step);
            else
                page.stepDaysAhead(step);
        }
        QVERIFY(!changed.isEmpty());
        QTEST(perPlaylist ? storage.getStringData(key) : storage.getCoreData(key), "storedAfter");
        const QString shown = setting == "offset"  ? page.offsetText()
                              : setting == "limit" ? page.limitText()
                              : setting == "back"  ? QString::number(page.daysBack())
                                                   : QString::number(page.daysAhead());
        QTEST(shown, "shown");
    }

    // Without a guide flow (or a playlist) nothing can be added, and the page says why.
    void nothingToAddTo() {
        GuideSettingsModel page({*m_fx->storage, nullptr}, m_fx->context());
        QVERIFY(!page.available());
        QVERIFY(!page.addAddress("http://127.0.0.1:1/guide.xml"));
        QCOMPARE(page.addMessage(), AppLocalizations::text("guide_no_playlist"));
        QCOMPARE(page.coverageText(), AppLocalizations::text("guide_no_playlist"));
        QCOMPARE(page.sources()->count(), 0);
        QCOMPARE(page.openChannel(0), -1);
    }

    // Only http and https addresses with a host become guide sources; anything else is
    // refused with the page's message and nothing is added or fetched.
    void addAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("message"); // empty: taken
        const QString invalid = AppLocalizations::text("guide_address_invalid");
        QTest::newRow("http") << "http://127.0.0.1:9/a.xml"
                              << "";
        QTest::newRow("https, blanks around") << "  https://127.0.0.1:9/b.xml.gz "
                                              << "";
        QTest::newRow("empty") << "" << invalid;
        QTest::newRow("ftp") << "ftp://127.0.0.1/a.xml" << invalid;
        QTest::newRow("a local file by address") << "file:///etc/passwd" << invalid;
        QTest::newRow("no host") << "http:///a.xml" << invalid;
        QTest::newRow("no scheme") << "127.0.0.1/a.xml" << invalid;
        QTest::newRow("a script") << "javascript:alert(1)" << invalid;
        QTest::newRow("a control inside") << "http://127.0.0.1:9/a\x01.xml" << invalid;
        QTest::newRow("too long") << "http://127.0.0.1:9/" + QString(2000, 'a') << invalid;
        QTest::newRow("the playlist's own")
            << "http://127.0.0.1:9/own.xml" << AppLocalizations::text("guide_already_listed");
    }
    void addAddress() {
        QFETCH(QString, address);
        QFETCH(QString, message);
        test_support::M3uHost host;
        host.setPlaylist("/p.m3u", "#EXTM3U x-tvg-url=\"http://127.0.0.1:9/own.xml\"\n"
                                   "#EXTINF:-1 tvg-id=\"one.tv\",One\nhttp://127.0.0.1:1/1.ts\n");
        GuideFlow* flow = m_fx->graph->guideFlow();
        m_fx->storage->set(store_keys::RECENT_PLAYLIST_ID, QString("7"));
        test_support::updateSession([](PlaylistSession& s) { s.isM3uPlaylist = true; });
        m_fx->content->loadContents(host.url("/p.m3u"));
        QVERIFY(QTest::qWaitFor([&] { return flow->store() && flow->sources().size() == 1; }));
        QVERIFY(QTest::qWaitFor([&] { return !flow->busy(); }, 15000));
        GuideSettingsModel page({*m_fx->storage, flow}, m_fx->context());
        QVERIFY(page.available());
        QSignalSpy sources(flow, &GuideFlow::sourcesChanged);
        QCOMPARE(page.addAddress(address), message.isEmpty());
        QCOMPARE(page.addMessage(), message);
        QCOMPARE(flow->sources().size(), message.isEmpty() ? 2 : 1);
        QCOMPARE(page.sources()->count(), flow->sources().size());
        if (message.isEmpty()) {
            QCOMPARE(flow->sources().last().address, address.trimmed());
            QCOMPARE(page.sources()->index(1).data(GuideSourceListModel::RemovableRole).toBool(),
                     true);
        } else {
            QCOMPARE(sources.size(), 0);
        }
        QVERIFY(QTest::qWaitFor([&] { return !flow->busy(); }, 15000));
    }

    // The channel list: the channels without a guide or all of them, narrowed by a search
    // (case folded), over 100k channels; each row says where its guide comes from.
    void channelList_data() {
        QTest::addColumn<bool>("withoutOnly");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("first");
        // Every seventh channel has no guide; channel 14 is the user's pick.
        QTest::newRow("without") << true << "" << 14285
                                 << QStringList{"Sport 0", "Sport 7", "Sport 21"};
        QTest::newRow("all") << false << "" << 100000
                             << QStringList{"Sport 0", "Sport 1", "Sport 2"};
        QTest::newRow("all, searched") << false << "sport 9999" << 11
                                       << QStringList{"Sport 9999", "Sport 99990", "Sport 99991"};
        QTest::newRow("without, searched in another case")
            << true << "SPORT 7" << 1590 << QStringList{"Sport 7", "Sport 70", "Sport 77"};
        QTest::newRow("nothing matches") << false << "news" << 0 << QStringList{};
    }
    void channelList() {
        QFETCH(bool, withoutOnly);
        QFETCH(QString, filter);
        QFETCH(int, rows);
        QFETCH(QStringList, first);
        GuideChannelListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<GuideChannelListModel::Channel> channels;
        QStringList without;
        for (int i = 0; i < 100000; ++i) {
            channels.append({QString::number(i), QString("Sport %1").arg(i)});
            if (i % 7 == 0 && i != 14)
                without << QString::number(i);
        }
        model.setChannels(channels, without, {{"14", "picked.tv"}},
                          [](const QString& key) { return "g" + key; });
        QSignalSpy counted(&model, &GuideChannelListModel::countChanged);
        model.setWithoutOnly(withoutOnly);
        model.setFilterText(filter);
        QCOMPARE(model.count(), rows);
        QCOMPARE(titles(model).mid(0, 3), first);
        if (rows == 0)
            return;
        const QModelIndex top = model.index(0, 0);
        QCOMPARE(top.data(GuideChannelListModel::StatusRole).toString(), first.value(0) == "Sport 0"
                                                                             ? "none"
                                                                         : withoutOnly ? "none"
                                                                                       : "found");
        QCOMPARE(top.data(GuideChannelListModel::GuideIdRole).toString(),
                 "g" + top.data(GuideChannelListModel::KeyRole).toString());
        QCOMPARE(model.channelAt(0).title, first.value(0));
        QCOMPARE(model.channelAt(rows).key, QString());
    }

    // A pick is its own status, and only "all" lists it once it has a guide.
    void pickedChannelStatus() {
        GuideChannelListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setChannels({{"1", "One"}, {"2", "Two"}, {"3", "Three"}}, {"2"}, {{"3", "three.tv"}});
        QCOMPARE(titles(model), QStringList{"Two"});
        model.setWithoutOnly(false);
        QCOMPARE(titles(model), (QStringList{"One", "Two", "Three"}));
        QStringList statuses;
        QStringList chosen;
        for (int r = 0; r < 3; ++r) {
            statuses << model.index(r, 0).data(GuideChannelListModel::StatusRole).toString();
            chosen << model.index(r, 0).data(GuideChannelListModel::ChosenIdRole).toString();
        }
        QCOMPARE(statuses, (QStringList{"found", "none", "chosen"}));
        QCOMPARE(chosen, (QStringList{"", "", "three.tv"}));
    }

    // The source rows: changed results update rows in place; a removed or added source
    // resets; only the user's sources can be removed, by their place among the user's.
    void sourceRows() {
        GuideSourceListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        using Kind = GuideSource::Kind;
        QList<GuideSourceListModel::Row> rows = {
            {{Kind::Playlist, "http://a/x.xml", "a/x.xml", true}, {}, false},
            {{Kind::UserAddress, "http://b/y.xml", "b/y.xml", true}, {}, false},
            {{Kind::Playlist, "http://c/z.xml", "c/z.xml", false}, {}, false},
            {{Kind::UserFile, "/tmp/g.xml", "g.xml", true}, {}, false},
        };
        model.setRows(rows);
        QCOMPARE(model.count(), 4);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        rows[1].line = "3 channels, 10 programmes, updated 10:42";
        model.setRows(rows);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(model.index(1).data(GuideSourceListModel::LineRole).toString(), rows[1].line);
        QCOMPARE(model.index(0).data(GuideSourceListModel::KindKeyRole).toString(),
                 "guide_kind_playlist");
        QCOMPARE(model.index(3).data(GuideSourceListModel::KindKeyRole).toString(),
                 "guide_kind_file");
        QCOMPARE(model.index(2).data(GuideSourceListModel::EnabledRole).toBool(), false);
        QList<int> user;
        QList<bool> removable;
        for (int r = 0; r < 4; ++r) {
            user << model.userIndexOf(r);
            removable << model.index(r).data(GuideSourceListModel::RemovableRole).toBool();
        }
        QCOMPARE(user, (QList<int>{-1, 0, -1, 1}));
        QCOMPARE(removable, (QList<bool>{false, true, false, true}));
        rows.removeAt(1);
        model.setRows(rows);
        QCOMPARE(reset.size(), 1);
        QCOMPARE(model.userIndexOf(2), 0);
    }

    // The search over a real guide store's channels: by id or any display-name, case folded,
    // a page at a time.
    void search_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("by id") << "ch12.tv" << QStringList{"ch12.tv"};
        QTest::newRow("by name, other case")
            << "CHANNEL 11"
            << QStringList{"ch11.tv",  "ch110.tv", "ch111.tv", "ch112.tv", "ch113.tv", "ch114.tv",
                           "ch115.tv", "ch116.tv", "ch117.tv", "ch118.tv", "ch119.tv"};
        QTest::newRow("by a second display-name") << "Zweites" << QStringList{"das-erste.de"};
        QTest::newRow("diacritics are kept") << "télé" << QStringList{"tele.fr"};
        QTest::newRow("nothing") << "no such" << QStringList{};
    }
    void search() {
        QFETCH(QString, text);
        QTemporaryDir dir;
        QString error;
        auto store = GuideStore::open(dir.path(), "9", &error);
        QVERIFY2(store, qPrintable(error));
        QVERIFY(import(*store, {{"k1", "ch1.tv", {}, "One", 0}},
                       guideOf(130, "<channel id=\"das-erste.de\"><display-name>Das Erste"
                                    "</display-name><display-name>Zweites Programm"
                                    "</display-name></channel>\n<channel id=\"tele.fr\">"
                                    "<display-name>Télé Soleil</display-name></channel>\n")));
        GuideChannelSearchModel model(store.get());
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setText(text);
        QTEST(ids(model), "found");
    }

    void searchPages() {
        QTemporaryDir dir;
        QString error;
        auto store = GuideStore::open(dir.path(), "9", &error);
        QVERIFY2(store, qPrintable(error));
        QVERIFY(import(*store, {{"k1", "ch1.tv", {}, "One", 0}}, guideOf(130)));
        GuideChannelSearchModel model(store.get());
        // The model tester fetches every page itself: it watches the model from the new text on.
        QCOMPARE(model.count(), GuideChannelSearchModel::PAGE);
        QVERIFY(model.canFetchMore({}));
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.fetchMore({});
        QCOMPARE(model.count(), 2 * GuideChannelSearchModel::PAGE);
        QCOMPARE(inserted.size(), 1);
        model.fetchMore({});
        QCOMPARE(model.count(), 130);
        QVERIFY(!model.canFetchMore({}));
        QCOMPARE(model.guideIdAt(129), "ch129.tv");
        QCOMPARE(model.index(3).data(GuideChannelSearchModel::NameRole).toString(), "Channel 3");
        // A new text starts again at the first page.
        model.setText("channel");
        QCOMPARE(model.count(), GuideChannelSearchModel::PAGE);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    // A pick outlives the next complete read of the guide (a refresh): it is kept in the
    // store, it wins over the program's own match, and the coverage counts it.
    void choiceSurvivesRefresh() {
        QTemporaryDir dir;
        QString error;
        const QList<GuidePlaylistChannel> channels = {{"k1", "ch1.tv", {}, "One", 0},
                                                      {"k2", {}, {}, "Unknown name", 0},
                                                      {"k3", "ch3.tv", {}, "Three", 0}};
        {
            auto store = GuideStore::open(dir.path(), "9", &error);
            QVERIFY2(store, qPrintable(error));
            QVERIFY(import(*store, channels, guideOf(5)));
            QCOMPARE(store->coverage().without, 1);
            QCOMPARE(store->coverage().withoutKeys, QStringList{"k2"});
            store->setChosenChannel("k2", "ch4.tv");
            store->setChosenChannel("k3", "ch0.tv");
            QCOMPARE(store->coverage().byChoice, 2);
            QCOMPARE(store->coverage().without, 0);
        }
        // The next start reads the guide again.
        auto store = GuideStore::open(dir.path(), "9", &error);
        QVERIFY2(store, qPrintable(error));
        QVERIFY(import(*store, channels, guideOf(6)));
        QCOMPARE(store->chosenChannels(),
                 (QHash<QString, QString>{{"k2", "ch4.tv"}, {"k3", "ch0.tv"}}));
        QCOMPARE(store->mappedChannel("k2"), std::pair(QString("ch4.tv"), GuideMatchPass::Chosen));
        QCOMPARE(store->mappedChannel("k3"), std::pair(QString("ch0.tv"), GuideMatchPass::Chosen));
        const GuideCoverage coverage = store->coverage();
        QCOMPARE(coverage.byChoice, 2);
        QCOMPARE(coverage.byId, 1);
        QCOMPARE(coverage.without, 0);
        const auto now = store->nowAndNext({"k2"}, QDateTime::currentSecsSinceEpoch());
        QVERIFY(now.value("k2").now);
        QCOMPARE(now.value("k2").now->title, "Show 4");
    }
};

QTEST_MAIN(TestGuideSettings)
#include "tst_guide_settings.moc"
