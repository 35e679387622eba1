#include "repositories/storage_repository.h"
#include "shared/app_globals.h"
#include "shared/config_file.h"
#include "support/child_process.h"
#include "support/test_support.h"

#include <QProcess>
#include <QtTest>

#include <sqlite3.h>

using Values = QHash<QString, QString>;
// Test columns travel as QVariant, so the type has to be known to the meta-type system. The alias
// is needed because the macro would take the comma in QHash<QString, QString> as an argument
// separator.
Q_DECLARE_METATYPE(Values)

class TestConfig : public QObject {
    Q_OBJECT

private slots:
    void parse_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Values>("expected");
        QTest::newRow("plain") << QByteArray("API_URL=http://h/api/\nAPP_VERSION=1.2\n")
                               << Values{{"API_URL", "http://h/api/"}, {"APP_VERSION", "1.2"}};
        QTest::newRow("comments, blanks, spaces, CRLF")
            << QByteArray("# note\r\n\r\n  TMDB_KEY = abc \r\n") << Values{{"TMDB_KEY", "abc"}};
        QTest::newRow("value keeps later equals signs")
            << QByteArray("API_URL=http://h/?a=b") << Values{{"API_URL", "http://h/?a=b"}};
        QTest::newRow("quotes removed")
            << QByteArray("APP_VERSION=\"2.0\"") << Values{{"APP_VERSION", "2.0"}};
        // One of three lines survives: "=x" has an empty key and "noequals" has no separator, so
        // both vanish, while "A=" has a key and stays with an empty value.
        QTest::newRow("line without key ignored")
            << QByteArray("=x\nnoequals\nA=") << Values{{"A", ""}};
    }
    void parse() {
        QFETCH(QByteArray, text);
        QFETCH(Values, expected);
        QCOMPARE(config_file::parse(text), expected);
    }

    // The first apply gets none of the three keys and the second gets all of them, so fallbacks
    // and replacement are both seen. The fallbacks differ: apiUrl becomes empty, the other two
    // become the literal text "null".
    void absentKeysGiveDefaults() {
        config_file::apply(config_file::parse("OTHER=1\n"));
        QCOMPARE(appGlobals().device.apiUrl, QString(""));
        QCOMPARE(appGlobals().device.tmdbKey, QString("null"));
        QCOMPARE(appGlobals().device.appVersion, QString("null"));
        config_file::apply(config_file::parse("API_URL=http://x/\nTMDB_KEY=k\nAPP_VERSION=3\n"));
        QCOMPARE(appGlobals().device.apiUrl, QString("http://x/"));
        QCOMPARE(appGlobals().device.tmdbKey, QString("k"));
        QCOMPARE(appGlobals().device.appVersion, QString("3"));
    }

    void shippedConfigurationLoads() {
        QString error;
        const auto values = config_file::load(config_file::DEFAULT_PATH, &error);
        QVERIFY2(values, qPrintable(error));
        QVERIFY(values->contains("API_URL"));
    }

    // The program itself: a start-up that cannot continue says why in one line and exits 1.
    void failedStartUp_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing configuration") << "missing"
                                               << "is missing";
        QTest::newRow("empty configuration") << "empty"
                                             << "is empty";
        QTest::newRow("data folder not creatable") << "datafile"
                                                   << "data folder";
        QTest::newRow("core store not openable") << "badstore"
                                                 << "velmora-core.db";
        QTest::newRow("core value not text") << "blob"
                                             << "\"lock-code\" is not text";
    }
    void failedStartUp() {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString dataDir = dir.filePath("data");
        QString config = dir.filePath("app.env");
        QFile configFile(config);
        QVERIFY(configFile.open(QIODevice::WriteOnly));
        configFile.write(setup == "empty" ? "\n  \n" : "API_URL=http://127.0.0.1:9/\n");
        configFile.close();
        if (setup == "missing")
            config = dir.filePath("nowhere.env");
        if (setup == "datafile") {
            QFile blocker(dir.filePath("blocker"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            dataDir = dir.filePath("blocker/data");
        }
        if (setup == "badstore") {
            QVERIFY(QDir().mkpath(dataDir));
            QFile bad(dataDir + "/velmora-core.db");
            QVERIFY(bad.open(QIODevice::WriteOnly));
            bad.write(QByteArray(4096, 'B'));
        }
        if (setup == "blob") {
            QVERIFY(QDir().mkpath(dataDir));
            {
                StorageRepository storage;
                appGlobals().device.localDataPath = dataDir;
                QVERIFY(test_support::await(storage.initCoreStorage()));
                storage.saveCoreData("lock-code", "0000");
            }
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open((dataDir + "/velmora-core.db").toUtf8().constData(), &db),
                     SQLITE_OK);
            QCOMPARE(sqlite3_exec(db, "UPDATE entries SET value = X'3132' WHERE key = 'lock-code'",
                                  nullptr, nullptr, nullptr),
                     SQLITE_OK);
            sqlite3_close(db);
        }
        QProcess app;
        app.setProcessChannelMode(QProcess::SeparateChannels);
        test_support::endWithTest(app);
        app.start(VELMORA_BINARY,
                  {"-platform", "offscreen", "--data-dir", dataDir, "--config", config});
        QVERIFY(app.waitForFinished(30000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 1);
        const QStringList lines = QString::fromLocal8Bit(app.readAllStandardError())
                                      .split('\n', Qt::SkipEmptyParts)
                                      .filter(QRegularExpression("^velmora: "));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(message), qPrintable(lines.first()));
    }
};

QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
