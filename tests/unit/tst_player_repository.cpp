#include "repositories/player_repository.h"
#include "repositories/storage_repository.h"
#include "shared/app_globals.h"
#include "support/test_support.h"

#include <QtTest>

using test_support::await;
Q_DECLARE_METATYPE(ContentsType)

class TestPlayerRepository : public QObject {
    Q_OBJECT

    test_support::TempDataDir m_dir;
    std::unique_ptr<StorageRepository> m_storage;
    std::unique_ptr<PlayerRepository> m_player;

private slots:
    void init() {
        m_storage = m_dir.openStorage();
        QVERIFY(await(
            m_storage->initDataStroage(QString::number(QRandomGenerator::global()->generate()))));
        m_player = std::make_unique<PlayerRepository>(nullptr, *m_storage);
        AppGlobals& g = appGlobals();
        g.xtreamServer = "http://panel.example:8080";
        g.xtreamUsername = "alice";
        g.xtreamPassword = "s3cr3t";
        g.serverTimeOffset = 0;
    }

    void streamAddresses_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        QTest::newRow("movie") << "movie"
                               << "1203"
                               << "mkv"
                               << "http://panel.example:8080/movie/alice/s3cr3t/1203.mkv";
        QTest::newRow("live ignores its extension")
            << "live"
            << "88"
            << "m3u8"
            << "http://panel.example:8080/live/alice/s3cr3t/88.ts";
        QTest::newRow("episode") << "series"
                                 << "901"
                                 << "mp4"
                                 << "http://panel.example:8080/series/alice/s3cr3t/901.mp4";
    }
    void streamAddresses() {
        QFETCH(QString, kind);
        QFETCH(QString, id);
        QFETCH(QString, extension);
        QFETCH(QString, expected);
        QCOMPARE(PlayerRepository::getPlayUrl(kind, id, extension), expected);
    }

    void catchUpAddresses_data() {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("minutes");
        QTest::newRow("one hour, panel an hour ahead")
            << qint64(3600) << qint64(3600) << qint64(60);
        QTest::newRow("59:59 rounds down") << qint64(3599) << qint64(0) << qint64(59);
    }
    void catchUpAddresses() {
        QFETCH(qint64, length);
        QFETCH(qint64, offset);
        QFETCH(qint64, minutes);
        appGlobals().serverTimeOffset = offset;
        const QDateTime t(QDate(2024, 3, 5), QTime(20, 30));
        ProgramModel program;
        program.start = QString::number(t.toSecsSinceEpoch());
        program.stop = QString::number(t.toSecsSinceEpoch() + length);
        const QString start = t.addSecs(-offset).toString("yyyy-MM-dd:HH-mm");
        QCOMPARE(
            PlayerRepository::getProgramPlayUrl("77", program),
            QString(
                "http://panel.example:8080/streaming/timeshift.php?username=alice&password=s3cr3t"
                "&stream=77&start=%1&duration=%2")
                .arg(start)
                .arg(minutes));
        if (offset == 0)
            QCOMPARE(start, QString("2024-03-05:20-30"));
    }

    void watchedListKeepsItsOrder() {
        QVERIFY(await(m_player->watched(ContentsType::movie, "5")));
        QCOMPARE(m_storage->getStringData("watched-movies"), QString("5,"));
        QVERIFY(await(m_player->watched(ContentsType::movie, "7")));
        QCOMPARE(m_storage->getStringData("watched-movies"), QString("7,5,"));
        QVERIFY(await(m_player->watched(ContentsType::movie, "5")));
        QCOMPARE(m_storage->getStringData("watched-movies"), QString("7,5,"));
        QVERIFY(await(m_player->watched(ContentsType::episod, "12-3")));
        QCOMPARE(m_storage->getStringData("watched-episods"), QString("12-3,"));
    }

    void favouritesToggle() {
        QVERIFY(await(m_player->liked(ContentsType::movie, "5")));
        QCOMPARE(m_storage->getStringData("favorite-movies"), QString(",5"));
        QVERIFY(await(m_player->liked(ContentsType::movie, "9")));
        QCOMPARE(m_storage->getStringData("favorite-movies"), QString(",5,9"));
        QVERIFY(await(m_player->liked(ContentsType::movie, "5")));
        QCOMPARE(m_storage->getStringData("favorite-movies"), QString(",9"));
        QVERIFY(await(m_player->liked(ContentsType::movie, "9")));
        QCOMPARE(m_storage->getStringData("favorite-movies"), QString(""));
    }

    void kindsWithoutListsStoreNothing_data() {
        QTest::addColumn<ContentsType>("type");
        QTest::newRow("programme") << ContentsType::program;
        QTest::newRow("none") << ContentsType::none;
    }
    void kindsWithoutListsStoreNothing() {
        QFETCH(ContentsType, type);
        QVERIFY(!await(m_player->watched(type, "5")));
        QVERIFY(!await(m_player->liked(type, "5")));
        for (const char* key :
             {"watched-program", "favorite-program", "watched-movies", "favorite-movies"})
            QCOMPARE(m_storage->getStringData(key), QString());
    }

    void resumeEntries() {
        m_storage->saveStringData("continue-watch-movies", "8-0.50,5-0.10,");
        QVERIFY(await(m_player->saveToContinueWatching(ContentsType::movie, "5", 0.4267)));
        QCOMPARE(m_storage->getStringData("continue-watch-movies"), QString("5-0.43,8-0.50,"));
        // A key is the text before the first "-": 55 is not 5.
        QVERIFY(await(m_player->saveToContinueWatching(ContentsType::movie, "55", 1)));
        QCOMPARE(m_storage->getStringData("continue-watch-movies"),
                 QString("55-1.00,5-0.43,8-0.50,"));
        QVERIFY(await(m_player->saveToContinueWatching(ContentsType::episod, "77:901", 0.2)));
        QCOMPARE(m_storage->getStringData("continue-watch-episods"), QString("77:901-0.20,"));
        QVERIFY(await(m_player->removeFromContinueWatching("5")));
        QCOMPARE(m_storage->getStringData("continue-watch-movies"), QString("55-1.00,8-0.50,"));
        QVERIFY(await(m_player->removeFromContinueWatching("404")));
        QCOMPARE(m_storage->getStringData("continue-watch-movies"), QString("55-1.00,8-0.50,"));
    }

    void playerSettings() {
        QCOMPARE(m_player->getSubtitleColor(false).rgba(), 0xFFFFFFFFu);
        QCOMPARE(m_player->getSubtitleColor(true).rgba(), 0xDD000000u);
        QCOMPARE(m_player->getSubtitleSize(), 40.0);
        QVERIFY(m_player->getSubtitleEnabled());
        QCOMPARE(m_player->getPicturePostion(), 0);
        m_storage->saveCoreData("subtitle-color", QString::number(0xFF1E90FFu));
        m_storage->saveCoreData("subtitle-size", "62.5");
        m_storage->saveCoreData("subtitle-enabled", "0");
        m_storage->saveCoreData("pip-position", "2");
        QCOMPARE(m_player->getSubtitleColor(false).rgba(), 0xFF1E90FFu);
        QCOMPARE(m_player->getSubtitleSize(), 62.5);
        QVERIFY(!m_player->getSubtitleEnabled());
        QCOMPARE(m_player->getPicturePostion(), 2);
        m_storage->saveCoreData("subtitle-enabled", "");
        QVERIFY(m_player->getSubtitleEnabled());
    }
};

QTEST_GUILESS_MAIN(TestPlayerRepository)
#include "tst_player_repository.moc"
