#include "app/service_graph.h"
#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "blocs/playlist/play_list_bloc.h"
#include "blocs/playlist/playlist_flow.h"
#include "platform/http_client.h"
#include "repositories/content_repository.h"
#include "repositories/data_encode_repository.h"
#include "repositories/playlist_repository.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/app_globals.h"
#include "shared/app_settings.h"
#include "support/test_http_server.h"
#include "support/test_support.h"

#include <QtTest>

#include <algorithm>

using test_support::await;
using test_support::TempDataDir;
using test_support::TestHttpServer;

class TestServiceGraph : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        appGlobals().reset();
        appSettings().scrambler = ScramblerSettings::defaults();
    }

    // Start-up opens the core store before it applies the configuration: the device service
    // is chosen from the address when the playlist service is first needed, and only then.
    void deviceServiceFollowsTheAddressOnFirstUse_data() {
        QTest::addColumn<QString>("apiUrl"); // "server": the test server's
        QTest::addColumn<bool>("onTheWeb");
        QTest::newRow("device service on the web") << "server" << true;
        QTest::newRow("built-in") << "local:" << false;
        QTest::newRow("no address") << " " << false;
    }
    void deviceServiceFollowsTheAddressOnFirstUse() {
        QFETCH(QString, apiUrl);
        QFETCH(bool, onTheWeb);
        TestHttpServer server;
        const QString serverApi = server.baseUrl() + "/api/";
        TempDataDir dir;
        ServiceGraph graph;
        QVERIFY(await(graph.storage().initCoreStorage()));
        appGlobals().device.apiUrl = apiUrl == "server" ? serverApi : apiUrl;
        ScramblerSettings configured = ScramblerSettings::defaults();
        std::reverse(configured.alphabet.begin(), configured.alphabet.end());
        appSettings().scrambler = configured;

        PlaylistFlow& flow = graph.playlistFlow();
        QCOMPARE(&graph.playlistFlow(), &flow);
        const auto registration = await(graph.playlists().authenticate());
        QCOMPARE(server.requestCount() > 0, onTheWeb);
        QCOMPARE(registration.registered, !onTheWeb);
        // The scrambler, too, takes the configuration applied before its first use.
        QCOMPARE(graph.encoder().settings().alphabet, configured.alphabet);

        // A later address changes nothing: the built-in service still answers, and the one
        // on the web now fails on the built-in service's address.
        appGlobals().device.apiUrl = onTheWeb ? QString("local:") : serverApi;
        server.clearRequests();
        const auto again = await(graph.playlists().authenticate());
        QCOMPARE(again.registered, !onTheWeb);
        QCOMPARE(server.requestCount(), 0);
    }

    // Each service is made once and built from the graph's own services.
    void servicesAreSharedAndConfigured() {
        TempDataDir dir;
        ServiceGraph graph;
        QVERIFY(await(graph.storage().initCoreStorage()));
        QCOMPARE(&graph.util().storage(), &graph.storage());
        QCOMPARE(&graph.util(), &graph.util());
        QCOMPARE(graph.playlists().http().transferTimeout(), 60000);
        QCOMPARE(graph.content().http().transferTimeout(), 180000);
        QCOMPARE(&graph.content(), &graph.content());
        const ScreenContext context = graph.screenContext();
        QCOMPARE(context.contentBloc, &graph.contentBloc());
        QCOMPARE(context.episodsBloc, &graph.episodsBloc());
        QCOMPARE(context.playListBloc, &graph.playListBloc());
        QCOMPARE(&AppServices::current(), static_cast<AppServices*>(&graph));
    }
};

QTEST_GUILESS_MAIN(TestServiceGraph)
#include "tst_service_graph.moc"
