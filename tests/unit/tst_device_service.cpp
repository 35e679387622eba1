// One table of device service requests, run through the playlist flow against both device
// services: the development services on 127.0.0.1 (over HTTP, scrambled) and the built-in one
// answering from the core store.

#include "blocs/content/content_bloc.h"
#include "repositories/data_encode_repository.h"
#include "repositories/http_device_service.h"
#include "repositories/local_device_service.h"
#include "shared/app_globals.h"
#include "shared/scrambler_settings.h"
#include "support/app_fixture.h"
#include "support/dev_services_process.h"
#include "support/test_http_server.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <QtTest>

#ifndef DEV_SERVICES_BINARY
#error "DEV_SERVICES_BINARY must name the dev services program"
#endif

using test_support::await;

namespace {

// Addresses nobody answers: selections fail fast and fall back to M3U.
QString deadUrl(const QString& name) {
    // The temporary server exists only long enough to be given a port; it is destroyed when the
    // lambda returns, so the address then has no listener. The static keeps one base for the whole
    // run, which makes deadUrl("A") the same string on each call. The URL comparisons in
    // selected() and in the registration step rely on that.
    static const QString base = [] {
        test_support::TestHttpServer gone;
        return gone.baseUrl();
    }();
    return base + "/" + name + ".m3u";
}

// Crosses from simdjson to Qt JSON by writing the root out as text and parsing it again. A
// document that is not an object becomes an empty one, so a chained value("urls").toArray() yields
// an empty array and loops over it do nothing.
QJsonObject objectOf(const JsonDocument& document) {
    if (!document.isObject())
        return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(simdjson::minify(document.root())))
        .object();
}

} // namespace

class TestDeviceService : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    test_support::DevServicesProcess m_services;
    DataEncodeRepository m_encoder{ScramblerSettings::defaults()};
    std::unique_ptr<test_support::AppFixture> m_app;

    ScreenContext context() { return m_app->context(); }
    PlaylistRepository& repository() { return *m_app->playlistRepository; }
    // Names in the order the bloc holds them, which the list comparisons depend on. A state
    // without playlists reads as an empty list.
    QStringList names() const {
        QStringList out;
        for (const auto& p : m_app->playLists->state().playlists.value_or(QList<PlayListModel>()))
            out << p.name;
        return out;
    }
    // The first playlist with that name wins, so a step needs distinct names. An unknown name
    // gives an empty id, which editPlaylist takes as a request to add.
    QString idOf(const QString& name) const {
        for (const auto& p : m_app->playLists->state().playlists.value_or(QList<PlayListModel>()))
            if (p.name == name)
                return p.id;
        return {};
    }
    // What the service lists now, by name.
    QStringList registeredNames() {
        QStringList out;
        const auto answer = await(repository().authenticate());
        for (const QJsonValue& p : objectOf(answer.data).value("urls").toArray())
            out << p.toObject().value("name").toString();
        return out;
    }
    // Adds through the flow, as the form does.
    bool add(const QString& name) {
        return await(m_app->playlistFlow->editPlaylist(context(), "", name, deadUrl(name)));
    }

    // The selection of that playlist has run to its content load, and the load has ended.
    void selected(const QString& name) {
        // A failed check here returns from this helper only, not from the calling step. The
        // session address is awaited before the loads, since the selected id alone does not show
        // that the load was reached.
        QTRY_COMPARE(m_app->playLists->selectedPlaylistId(), idOf(name));
        QTRY_COMPARE_WITH_TIMEOUT(appGlobals().session().xtreamServer, deadUrl(name), 30000);
        m_app->waitForLoads();
    }

    // A fresh device on the chosen service, registered and without playlists.
    void startDevice(const QString& backend) {
        m_app = std::make_unique<test_support::AppFixture>();
        DeviceInfo& device = appGlobals().device;
        // The services process keeps running between rows, so a new id is what separates one row's
        // playlists from another's.
        device.deviceId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        device.appType = "Windows";
        device.appVersion = "0.1.0";
        if (backend == "web") {
            device.apiUrl = m_services.base() + "/api/";
            m_app->useDeviceService(std::make_unique<HttpDeviceService>(&m_encoder));
        } else {
            device.apiUrl = "local:";
            m_app->useDeviceService(std::make_unique<LocalDeviceService>(*m_app->storage));
        }
        const auto answer = await(repository().authenticate());
        QVERIFY(answer.registered);
        // The address is known only from the first answer, and the deletions below run with it in
        // place.
        device.macAddress = answer.macAddress;
        // The web service starts a device with its demo playlists; take them away.
        for (const QJsonValue& p : objectOf(answer.data).value("urls").toArray())
            QVERIFY(await(repository().deletePlaylist(p.toObject().value("id").toString())));
        // The deletions went straight to the repository and bypassed the flow, so the bloc is
        // emptied by hand to match the service.
        m_app->playLists->updatePlayLists({});
        QCOMPARE(registeredNames(), QStringList());
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_services.start(DEV_SERVICES_BINARY, m_dir.path()));
    }
    // Runs after every row, failed ones included, so no fixture lives on into the next
    // startDevice().
    void cleanup() { m_app.reset(); }

    void requests_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("step");
        for (const char* backend : {"web", "built-in"})
            for (const char* step : {"registration", "add and edit", "refused", "delete current",
                                     "delete another", "delete last", "pin report"})
                QTest::addRow("%s: %s", backend, step) << QString(backend) << QString(step);
    }
    void requests() {
        QFETCH(QString, backend);
        QFETCH(QString, step);
        startDevice(backend);
        if (QTest::currentTestFailed())
            return;
        PlayListBloc& bloc = *m_app->playLists;

        if (step == "registration") {
            QVERIFY(add("First"));
            QVERIFY(add("Zweite Ünïcode"));
            selected("First");
            const auto answer = await(repository().authenticate());
            QVERIFY(answer.answered && answer.registered);
            const QJsonObject data = objectOf(answer.data);
            QVERIFY(data.value("windows").isObject());
            const QJsonArray urls = data.value("urls").toArray();
            QCOMPARE(urls.size(), 2);
            const QList<PlayListModel> listed =
                PlayListModel::listFromJson(QJsonDocument(urls).toJson(QJsonDocument::Compact));
            QVERIFY(listed == bloc.state().playlists.value());
            QCOMPARE(listed.at(1).name, QString("Zweite Ünïcode"));
            QCOMPARE(listed.at(1).url, deadUrl("Zweite Ünïcode"));
            for (const PlayListModel& p : listed)
                QVERIFY(!p.id.isEmpty() && !p.isDemo && !p.isProtected);
            QVERIFY(listed.at(0).id != listed.at(1).id);
        } else if (step == "add and edit") {
            QVERIFY(add("First"));
            // The first playlist of a device is chosen at once.
            selected("First");
            const QString id = idOf("First");
            QVERIFY(await(m_app->playlistFlow->editPlaylist(context(), id, "Renamed",
                                                            "https://example.com/other.m3u")));
            QCOMPARE(names(), QStringList{"Renamed"});
            QCOMPARE(bloc.state().playlists->first().id, id);
            QCOMPARE(bloc.state().playlists->first().url, QString("https://example.com/other.m3u"));
            QCOMPARE(registeredNames(), QStringList{"Renamed"});
        } else if (step == "refused") {
            QVERIFY(add("Kept"));
            selected("Kept");
            const auto flow = m_app->playlistFlow.get();
            QVERIFY(!await(flow->editPlaylist(context(), "99999", "x", "http://h/x.m3u")));
            QVERIFY(!await(flow->editPlaylist(context(), "", "x", "file:///etc/passwd")));
            QVERIFY(!await(flow->editPlaylist(context(), "", " ", "http://h/x.m3u")));
            QVERIFY(!await(flow->deletePlaylist(context(), "99999")));
            QCOMPARE(names(), QStringList{"Kept"});
            QCOMPARE(registeredNames(), QStringList{"Kept"});
        } else if (step.startsWith("delete")) {
            const QStringList all =
                step == "delete last" ? QStringList{"A"} : QStringList{"A", "B", "C"};
            for (const QString& name : all)
                QVERIFY(add(name));
            selected("A");
            const QString gone = idOf(step == "delete another" ? "C" : "A");
            QVERIFY(await(m_app->playlistFlow->deletePlaylist(context(), gone)));
            if (step == "delete current") {
                // The neighbour takes over.
                QCOMPARE(names(), (QStringList{"B", "C"}));
                selected("B");
            } else if (step == "delete another") {
                QCOMPARE(names(), (QStringList{"A", "B"}));
                QCOMPARE(bloc.selectedPlaylistId(), idOf("A"));
            } else {
                QCOMPARE(names(), QStringList());
                QTRY_COMPARE(m_app->content->state().status, ContentProcessStatus::INIT);
            }
            QCOMPARE(registeredNames(), names());
            QVERIFY(!await(m_app->playlistFlow->deletePlaylist(context(), gone)));
            // A new playlist never takes a deleted one's id (its store stays on disk).
            QVERIFY(add("Later"));
            QVERIFY(idOf("Later") != gone);
            if (step == "delete last")
                selected("Later");
        } else if (step == "pin report") {
            QCOMPARE(await(m_app->playlistFlow->changePin("4321")), PlaylistFlow::PinChange::Saved);
            QCOMPARE(m_app->storage->getCoreData("lock-code"), QString("4321"));
            QVERIFY(await(repository().authenticate()).parentSynced);
        } else {
            QFAIL("unknown step");
        }
    }
};

QTEST_MAIN(TestDeviceService)
#include "tst_device_service.moc"
