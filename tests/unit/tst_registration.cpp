#include "blocs/content/content_bloc.h"
#include "blocs/playlist/play_list_bloc.h"
#include "blocs/playlist/playlist_flow.h"
#include "platform/window_controller.h"
#include "repositories/content_repository.h"
#include "repositories/data_encode_repository.h"
#include "repositories/player_repository.h"
#include "repositories/playlist_repository.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/app_globals.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/app_fixture.h"
#include "support/device_service_stub.h"
#include "support/manual_clock.h"
#include "support/test_http_server.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using test_support::await;
using test_support::awaitSkippingWaits;
using test_support::TestHttpServer;

namespace {

// The address is copied out before the local server is destroyed at the return, so the text
// outlives its listener. Playlists that point here have an address of valid form with no test
// server behind it.
QString deadUrl() {
    TestHttpServer gone;
    return gone.baseUrl();
}

// Id "9" gives the name "P9" and an address ending in "/9.m3u". Each call starts and drops a
// server of its own, so two records may carry different ports.
QJsonObject playlistJson(const QString& id) {
    return {{"id", id}, {"name", "P" + id}, {"url", deadUrl() + "/" + id + ".m3u"}};
}

// A list that was never set and an empty one both come out as an empty result, so a comparison
// with this helper cannot tell them apart. List order is kept, which lets the tests check order as
// well as membership.
QStringList ids(const PlayListBloc& bloc) {
    QStringList out;
    for (const auto& p : bloc.state().playlists.value_or(QList<PlayListModel>()))
        out << p.id;
    return out;
}

} // namespace

class TestRegistration : public QObject {
    Q_OBJECT

    // The flow's fixed waits run on it: the tests step over them instead of sitting them out.
    test_support::ManualClock m_clock;
    std::unique_ptr<test_support::AppFixture> m_app;
    // The flow reaches this stub through the address stored in the device globals, so a test can
    // change its answer at any time before the request is made.
    std::unique_ptr<test_support::DeviceServiceStub> m_service;

    ScreenContext context() { return m_app->context(); }
    int openViews() const {
        int n = 0;
        for (const DialogSpec& d : DialogService::instance().dialogs())
            n += d.kind == "view";
        return n;
    }

private slots:
    void init() {
        m_app = std::make_unique<test_support::AppFixture>(QString(), m_clock);
        DeviceInfo& device = appGlobals().device;
        device.deviceId = "device-1";
        device.appType = "Windows";
        device.appVersion = "0.1.0";
        device.tmdbKey = "from-config";
        m_service = std::make_unique<test_support::DeviceServiceStub>();
        appGlobals().device.apiUrl = m_service->apiUrl();
        m_service->answer = {{"device_key", 123456},
                             {"mac_address", "0a:1b:2c:3d:4e:5f"},
                             {"windows", QJsonObject{{"version", "0.2.0"}}},
                             {"parent_synced", 1},
                             {"urls", QJsonArray{playlistJson("0"), playlistJson("9")}}};
    }
    void cleanup() {
        m_clock.runOut();
        m_app.reset();
        m_service.reset();
    }

    void answers_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("tmdbKey");
        QTest::addColumn<bool>("pinSent");
        QTest::newRow("synced as a number")
            << "parent_synced" << QJsonValue(1) << "from-config" << false;
        QTest::newRow("synced as text")
            << "parent_synced" << QJsonValue("1") << "from-config" << false;
        QTest::newRow("not synced") << "parent_synced" << QJsonValue("0") << "from-config" << true;
        QTest::newRow("synced absent")
            << "parent_synced" << QJsonValue(QJsonValue::Undefined) << "from-config" << true;
        QTest::newRow("synced null")
            << "parent_synced" << QJsonValue(QJsonValue::Null) << "from-config" << true;
        QTest::newRow("TMDB key given") << "tmdbKey" << QJsonValue("k-42") << "k-42" << false;
        QTest::newRow("TMDB key null")
            << "tmdbKey" << QJsonValue(QJsonValue::Null) << "from-config" << false;
    }
    void answers() {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(bool, pinSent);
        if (value.isUndefined())
            m_service->answer.remove(member);
        else
            m_service->answer.insert(member, value);
        awaitSkippingWaits(m_clock, m_app->playlistFlow->load(context()));

        QCOMPARE(appGlobals().device.deviceKey, QString("123456"));
        QCOMPARE(m_app->storage->getCoreData("device-key"), QString("123456"));
        QCOMPARE(m_app->storage->getCoreData("mac-address"), QString("0a:1b:2c:3d:4e:5f"));
        QCOMPARE(appGlobals().device.latestVersion, QString("0.2.0"));
        QTEST(appGlobals().device.tmdbKey, "tmdbKey");
        QCOMPARE(m_service->count("parent-control/update"), pinSent ? 1 : 0);
        if (pinSent) {
            // The PIN goes first, before the playlists are handed on.
            QCOMPARE(m_service->received.at(1).first, QString("parent-control/update"));
            QCOMPARE(m_service->received.at(1).second.value("parent_control").toString(),
                     m_app->util->getLockCode());
        }
        const QJsonObject sent = m_service->received.first().second;
        QCOMPARE(sent.keys().size(), 3);
        QCOMPARE(sent.value("app_device_id").toString(),
                 QString::fromLatin1(QByteArray("device-1").toBase64()));
        QCOMPARE(ids(*m_app->playLists), (QStringList{"0", "9"}));
        QCOMPARE(m_app->playLists->state().selectedPlaylistId, std::optional<QString>("0"));
        QVERIFY(m_app->storage->getCoreData("playlists").contains("\"9\""));
        QCOMPARE(Navigator::instance().currentScreen(), QString("HomeScreen"));
    }

    // The splash screen stays for its 2 s once the playlist is selected, and not a moment longer.
    void splashStaysTwoSecondsAfterSelecting() {
        Navigator::instance().replaceAll("SplashScreen");
        QCoro::Task<void> loading = m_app->playlistFlow->load(context());
        // The playlists are in the list a moment before the start-up selects one.
        QTRY_COMPARE(m_clock.pending(), 1);
        QCOMPARE(m_app->playLists->selectedPlaylistId(), QString());
        m_clock.advance(50);
        QTRY_COMPARE(m_app->playLists->selectedPlaylistId(), QString("0"));
        // Then only the splash wait is left, once the playlist's kind is known.
        QTRY_COMPARE(m_clock.pending(), 1);
        const qint64 selectedAt = m_clock.now();
        m_clock.advance(1999);
        QCOMPARE(Navigator::instance().currentScreen(), QString("SplashScreen"));
        m_clock.advance(1);
        QCOMPARE(Navigator::instance().currentScreen(), QString("HomeScreen"));
        QCOMPARE(m_clock.now() - selectedAt, 2000);
        QVERIFY(loading.isReady());
    }

    // Without "windows" the registration failed, but the identity it brought is kept.
    void answerWithoutWindowsUsesTheStoredCopy() {
        m_app->storage->saveCoreData(
            "playlists",
            QJsonDocument(QJsonArray{playlistJson("5")}).toJson(QJsonDocument::Compact));
        m_service->answer.remove("windows");
        awaitSkippingWaits(m_clock, m_app->playlistFlow->load(context()));
        QCOMPARE(m_app->storage->getCoreData("device-key"), QString("123456"));
        QCOMPARE(ids(*m_app->playLists), QStringList{"5"});
    }

    void noNetworkWithStoredCopy() {
        m_app->storage->saveCoreData(
            "playlists",
            QJsonDocument(QJsonArray{playlistJson("5")}).toJson(QJsonDocument::Compact));
        m_app->storage->saveCoreData("device-key", "777");
        m_service->failStatus = 500;
        awaitSkippingWaits(m_clock, m_app->playlistFlow->load(context()));
        QCOMPARE(ids(*m_app->playLists), QStringList{"5"});
        QCOMPARE(appGlobals().device.deviceKey, QString("777"));
        QCOMPARE(openViews(), 0);
    }

    void noNetworkWithoutCopyShowsTheNoticeAfterThreeTries() {
        m_service->failStatus = 500;
        m_app->playlistFlow->load(context());
        QTRY_COMPARE(openViews(), 1);
        QCOMPARE(m_service->count("authenticate"), 3);
        QCOMPARE(m_app->playlistFlow->loadAttempts(), 0);
        // Reload: three more tries, then the notice again.
        const int notice = DialogService::instance().dialogs().first().id;
        DialogService::instance().answer(notice, "yes");
        QTRY_COMPARE(m_service->count("authenticate"), 6);
        QTRY_COMPARE(openViews(), 1);
        QVERIFY(m_app->playLists->state().status == PlayListProcessStatus::INIT);
    }

    // When the selected playlist is deleted, the one that moves into its place is selected:
    // deleting "a" from a, b, c gives "b". At the end of the list the previous one is taken, so
    // deleting "c" also gives "b". Deleting another playlist leaves the selection alone, and after
    // the last one is gone the selected id still reads "a".
    void deletion_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("nowSelected");
        QTest::newRow("first of three") << QStringList{"a", "b", "c"} << "a"
                                        << "a" << QStringList{"b", "c"} << "b";
        QTest::newRow("last of three") << QStringList{"a", "b", "c"} << "c"
                                       << "c" << QStringList{"a", "b"} << "b";
        QTest::newRow("not the selected one") << QStringList{"a", "b", "c"} << "a"
                                              << "b" << QStringList{"a", "c"} << "a";
        QTest::newRow("the only one") << QStringList{"a"} << "a"
                                      << "a" << QStringList{} << "a";
    }
    // Selection and content are both brought to a settled state before the deletion, so that the
    // later checks see changes made by the deletion and not leftovers of the setup.
    void deletion() {
        QFETCH(QStringList, before);
        QFETCH(QString, selected);
        QFETCH(QString, deleted);
        QFETCH(QString, nowSelected);
        QList<PlayListModel> list;
        for (const QString& id : before) {
            PlayListModel p;
            p.id = id;
            p.url = "http://127.0.0.1:9/" + id + ".m3u";
            list << p;
        }
        m_app->playLists->updatePlayLists(list);
        m_app->playLists->selectPlayList(context(), selected, true);
        QTRY_COMPARE(m_app->playLists->selectedPlaylistId(), selected);
        m_app->content->loadContents("http://127.0.0.1:9/x.m3u");
        // Content must have reached LOADED here, otherwise finding INIT after the only playlist is
        // deleted would prove nothing.
        QTRY_COMPARE(m_app->content->state().status, ContentProcessStatus::LOADED);

        QVERIFY(await(m_app->playlistFlow->deletePlaylist(context(), deleted)));
        QTEST(ids(*m_app->playLists), "after");
        // The new selection may settle after the deletion has returned, so it is polled, with a
        // limit of ten seconds in place of the default five.
        QTRY_COMPARE_WITH_TIMEOUT(m_app->playLists->selectedPlaylistId(), nowSelected, 10000);
        if (before.size() == 1)
            QCOMPARE(m_app->content->state().status, ContentProcessStatus::INIT);
        // The deletion request must be the last one the service received, and it names the
        // playlist by its id.
        QCOMPARE(m_service->received.last().second.value("playlist_id").toString(), deleted);
    }

    // The service answers but declines. The flow then has to return false and keep the local list
    // as it was.
    void refusedDeletionChangesNothing() {
        m_service->deleteStatus = false;
        m_app->playLists->updatePlayLists(PlayListModel::listFromJson(R"([{"id":"a","url":"u"}])"));
        QVERIFY(!await(m_app->playlistFlow->deletePlaylist(context(), "a")));
        QCOMPARE(ids(*m_app->playLists), QStringList{"a"});
    }

    void addingTheFirstPlaylistSelectsIt() {
        m_app->playLists->updatePlayLists({});
        // An empty id asks for a new playlist, while the later call passes "new" to change the
        // existing one. The id "new" is not supplied by this call, so the record must have
        // received it during the flow.
        QVERIFY(
            await(m_app->playlistFlow->editPlaylist(context(), "", "Mine", deadUrl() + "/m.m3u")));
        QCOMPARE(ids(*m_app->playLists), QStringList{"new"});
        QTRY_COMPARE(m_app->playLists->selectedPlaylistId(), QString("new"));
        QCOMPARE(m_app->storage->getCoreData("recent-playlist-id"), QString("new"));
        // This is read before the edit below, which would put a later request at the end of the
        // list.
        const QJsonObject sent = m_service->received.last().second;
        QCOMPARE(sent.value("playlist_type").toString(), QString("general"));
        QCOMPARE(sent.value("playlist_name").toString(), QString("Mine"));
        // Editing replaces the record in place.
        QVERIFY(await(
            m_app->playlistFlow->editPlaylist(context(), "new", "Renamed", deadUrl() + "/m.m3u")));
        QCOMPARE(m_app->playLists->state().playlists->first().name, QString("Renamed"));
    }
};

// No window is needed, so a core application without a GUI supplies the event loop for the network
// and the waits.
QTEST_GUILESS_MAIN(TestRegistration)
#include "tst_registration.moc"
