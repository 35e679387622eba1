/*
 * Checks the registry that builds and holds the program's services: when an entry is made, how
 * often, and what happens on a wrong lookup or registration. The first tests register small local
 * types, one lazy and one asynchronous. The last one runs the real setUpRegistry() for several
 * device addresses and follows which services a single lookup brings into being. The registry and
 * the globals are shared by the whole process, so cleanup() resets both after each test and each
 * data row.
 */
#include "app/app_config.h"
#include "app/service_registry.h"
#include "blocs/playlist/playlist_flow.h"
#include "platform/http_client.h"
#include "repositories/content_repository.h"
#include "repositories/data_encode_repository.h"
#include "repositories/player_repository.h"
#include "repositories/playlist_repository.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/app_globals.h"
#include "support/test_support.h"

#include <QtTest>
#include <qcoro/qcorotimer.h>

using test_support::await;

namespace {

// Both counters are static and outlive a registry reset, so a test that reads them has to zero
// them first.
struct Counted {
    static inline int made = 0;
    static inline int destroyed = 0;
    Counted() { ++made; }
    ~Counted() { ++destroyed; }
};

struct SlowConfig {
    int value = 0;
};

} // namespace

class TestServiceRegistry : public QObject {
    Q_OBJECT

private slots:
    // Without this, a Counted entry left registered would make the lookup of an unknown type
    // succeed, and the next data row would register the services a second time.
    void cleanup() {
        ServiceRegistry::instance().reset();
        appGlobals().reset();
    }

    void lazyEntriesAreMadeOnceOnFirstLookup() {
        auto& r = ServiceRegistry::instance();
        Counted::made = Counted::destroyed = 0;
        r.registerLazy<Counted>([] { return std::make_unique<Counted>(); });
        QCOMPARE(Counted::made, 0);
        QVERIFY(!r.isCreated<Counted>());
        Counted* first = &r.get<Counted>();
        QCOMPARE(&r.get<Counted>(), first);
        QCOMPARE(Counted::made, 1);
        r.reset();
        QCOMPARE(Counted::destroyed, 1);
    }

    void asynchronousEntriesAreAwaited() {
        auto& r = ServiceRegistry::instance();
        r.registerAsync<SlowConfig>([]() -> QCoro::Task<std::unique_ptr<SlowConfig>> {
            // The delay keeps the entry unfinished, so the get() right after registration must
            // throw; once allReady() has been awaited, the same get() returns the object with 42.
            co_await QCoro::sleepFor(std::chrono::milliseconds(30));
            auto config = std::make_unique<SlowConfig>();
            config->value = 42;
            co_return config;
        });
        QVERIFY_THROWS_EXCEPTION(std::logic_error, r.get<SlowConfig>());
        await(r.allReady());
        QCOMPARE(r.get<SlowConfig>().value, 42);
    }

    void unknownAndDuplicateEntriesAreErrors() {
        auto& r = ServiceRegistry::instance();
        QVERIFY_THROWS_EXCEPTION(std::logic_error, r.get<Counted>());
        r.registerLazy<Counted>([] { return std::make_unique<Counted>(); });
        QVERIFY_THROWS_EXCEPTION(
            std::logic_error, r.registerLazy<Counted>([] { return std::make_unique<Counted>(); }));
    }

    void programServicesResolveTheirDependencies_data() {
        QTest::addColumn<QString>("apiUrl");
        QTest::addColumn<bool>("onTheWeb");
        QTest::newRow("device service on the web") << "http://127.0.0.1:9/api/" << true;
        QTest::newRow("built-in") << "local:" << false;
        // A lone space, unlike an empty string, shows that a blank address does not count as on
        // the web.
        QTest::newRow("no address") << " " << false;
    }
    void programServicesResolveTheirDependencies() {
        QFETCH(QString, apiUrl);
        QFETCH(bool, onTheWeb);
        appGlobals().device.apiUrl = apiUrl;
        await(setUpRegistry());
        auto& r = ServiceRegistry::instance();
        QVERIFY(r.isCreated<AppConfig>());
        // isCreated() only asks, while get() creates what is missing, so the checks for absence
        // come before any lookup of those types.
        for (bool created : {r.isCreated<UtilRepository>(), r.isCreated<PlaylistRepository>(),
                             r.isCreated<StorageRepository>(), r.isCreated<PlayerRepository>(),
                             r.isCreated<ContentRepository>(), r.isCreated<DataEncodeRepository>()})
            QVERIFY(!created);
        // The playlist flow is built from the playlist service (storage, and the scrambler
        // when the device service is on the web) and the utilities; nothing else is created.
        r.get<PlaylistFlow>();
        auto& playlists = r.get<PlaylistRepository>();
        QVERIFY(r.isCreated<StorageRepository>());
        QVERIFY(r.isCreated<UtilRepository>());
        // True only for the http row; with "local:" or a blank address the playlist service is
        // built without it.
        QCOMPARE(r.isCreated<DataEncodeRepository>(), onTheWeb);
        QVERIFY(!r.isCreated<ContentRepository>());
        QVERIFY(!r.isCreated<PlayerRepository>());
        QCOMPARE(playlists.http().transferTimeout(), 60000);
        // This get() creates the content service, so it has to follow the check that it did not
        // exist yet.
        QCOMPARE(r.get<ContentRepository>().http().transferTimeout(), 180000);
        r.get<PlayerRepository>();
        // Comparing addresses proves that both hold the one registered storage, not an equal copy.
        QCOMPARE(&r.get<UtilRepository>().storage(), &r.get<StorageRepository>());
    }
};

QTEST_GUILESS_MAIN(TestServiceRegistry)
#include "tst_service_registry.moc"
