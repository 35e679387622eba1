/*
 * Checks the table that maps screen names to QML addresses, in both directions: each entry is well
 * formed and its file compiles, and the names in a fixed list resolve through Navigator to the
 * same address as in the table. Names outside the table must give an empty URL. One QML engine,
 * prepared in initTestCase, serves all tests.
 */
#include "shared/navigator.h"
#include "shared/screen_table.h"
#include "support/test_support.h"

#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>
#include <QtTest>

// Every screen and dialog the program opens by name has an address whose QML compiles.
class TestScreenTable : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;

private slots:
    void initTestCase() {
        test_support::prepareEngine(m_engine);
        // Without this an empty table would let the loops over it pass with nothing checked.
        QVERIFY(!screen_table::entries().isEmpty());
    }

    void namesAreUnique() {
        QSet<QString> seen;
        for (const screen_table::Entry& e : screen_table::entries()) {
            QVERIFY2(!e.name.isEmpty(), "an entry without a name");
            // Lookup is by name alone, so a second entry of the same name could not be told from
            // the first.
            QVERIFY2(!seen.contains(e.name), qPrintable("listed twice: " + e.name));
            seen.insert(e.name);
        }
    }

    void everyEntryCompiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QUrl>("url");
        // One row per entry, so a file that fails to compile is reported under its own name and
        // the others still run.
        for (const screen_table::Entry& e : screen_table::entries())
            QTest::newRow(qPrintable(e.name)) << e.name << e.url;
    }
    void everyEntryCompiles() {
        QFETCH(QString, name);
        QFETCH(QUrl, url);
        QVERIFY(!url.isEmpty());
        QVERIFY(url.isValid());
        // Screens are named by their QML type, which is the file's name.
        QCOMPARE(QFileInfo(url.path()).completeBaseName(), name);
        QCOMPARE(screen_table::urlOf(name), url);

        // Compiling resolves every type and import the file uses; no object is made, so
        // no service has to run.
        QQmlComponent component(&m_engine, url, QQmlComponent::PreferSynchronous);
        // PreferSynchronous is a preference: the component may still load in the background, and
        // its status is final only afterwards.
        QTRY_VERIFY(!component.isLoading());
        QVERIFY2(!component.isError(), qPrintable(component.errorString()));
        QCOMPARE(component.status(), QQmlComponent::Ready);
    }

    // The names the program pushes, replaces or opens by name.
    void programNamesResolve_data() {
        QTest::addColumn<QString>("name");
        // Written out by hand and not taken from the table, so that a name dropped there fails
        // here. A new screen opened by name belongs in this list.
        for (const char* name :
             {"SplashScreen", "HomeScreen", "PlayerScreen", "ChannelPlayerScreen", "Main",
              "SearchScreen", "ContentsScreen", "ChannelsScreen", "ReplyScreen", "NoConnectView",
              "PinCodeWidget", "SetSubtitleWidget", "ContentDetailScreen", "SeriesDetailScreen",
              "CastMoviesScreen"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void programNamesResolve() {
        QFETCH(QString, name);
        const QUrl url = Navigator::urlOf(name);
        QVERIFY2(!url.isEmpty(), qPrintable(name + " has no address"));
        QCOMPARE(url, screen_table::urlOf(name));
        QQmlComponent component(&m_engine, url, QQmlComponent::PreferSynchronous);
        QTRY_VERIFY(!component.isLoading());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    }

    void unknownNamesHaveNoAddress_data() {
        QTest::addColumn<QString>("name");
        // Lookup is exact: the last two rows differ from HomeScreen just by case or by the .qml
        // ending and must still find nothing.
        QTest::newRow("empty") << QString();
        QTest::newRow("unknown") << QStringLiteral("NoSuchScreen");
        QTest::newRow("other case") << QStringLiteral("homescreen");
        QTest::newRow("file name") << QStringLiteral("HomeScreen.qml");
    }
    void unknownNamesHaveNoAddress() {
        QFETCH(QString, name);
        QVERIFY(screen_table::urlOf(name).isEmpty());
        QVERIFY(Navigator::urlOf(name).isEmpty());
    }
};

QTEST_MAIN(TestScreenTable)
#include "tst_screen_table.moc"
