#include "platform/screen_saver_inhibitor.h"
#include "support/child_process.h"

#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

// Stands in for the desktop's screen saver on a private session bus.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList calls;
    // Raised before it is returned, so the first Inhibit answers 41 and the next 42. init() leaves
    // it alone, so tests compare with this field, not a fixed number.
    uint lastCookie = 40;

public slots:
    uint Inhibit(const QString& application, const QString& reason) {
        calls << QStringLiteral("Inhibit %1: %2").arg(application, reason);
        return ++lastCookie;
    }
    void UnInhibit(uint cookie) { calls << QStringLiteral("UnInhibit %1").arg(cookie); }
};

// The freedesktop path of ScreenSaverInhibitor, against a bus of the test's own.
class TestScreenSaverInhibitor : public QObject {
    Q_OBJECT

    QProcess m_bus;
    FakeScreenSaver m_saver;

private slots:
    void initTestCase() {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            QSKIP("dbus-daemon is not installed");
        test_support::endWithTest(m_bus);
        m_bus.start(daemon, {"--session", "--nofork", "--print-address=1"});
        QVERIFY(m_bus.waitForStarted());
        QTRY_VERIFY(m_bus.canReadLine());
        const QByteArray address = m_bus.readLine().trimmed();
        // Before the program's first use of the session bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QDBusConnection saver = QDBusConnection::connectToBus(QString::fromUtf8(address), "saver");
        QVERIFY(saver.isConnected());
        QVERIFY(saver.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        QVERIFY(saver.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &m_saver,
                                     QDBusConnection::ExportAllSlots));
        QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus(QStringLiteral("saver"));
        m_bus.kill();
        m_bus.waitForFinished();
    }

    void init() { m_saver.calls.clear(); }

    void holdersShareOneInhibition() {
        ScreenSaverInhibitor first;
        ScreenSaverInhibitor second;
        first.setActive(true);
        second.setActive(true);
        QCOMPARE(ScreenSaverInhibitor::activeHolders(), 2);
        QTRY_COMPARE(m_saver.calls, QStringList{"Inhibit Velmora: Playing video"});
        const uint cookie = m_saver.lastCookie;
        first.setActive(false);
        // One holder is left, so no release may come; the wait gives a wrong UnInhibit time to
        // show up.
        QTest::qWait(200);
        QCOMPARE(m_saver.calls.size(), 1);
        second.setActive(false);
        QCOMPARE(ScreenSaverInhibitor::activeHolders(), 0);
        // value(1) gives an empty string while the list has one entry, so polling never reads out
        // of range.
        QTRY_COMPARE(m_saver.calls.value(1), QStringLiteral("UnInhibit %1").arg(cookie));
    }

    void aReleaseBeforeTheAnswerStillReleases() {
        {
            ScreenSaverInhibitor brief;
            brief.setActive(true);
        } // released at once, before the cookie came back
        // Inhibit and UnInhibit must both have arrived before lastCookie is compared.
        QTRY_COMPARE(m_saver.calls.size(), 2);
        QCOMPARE(m_saver.calls.value(1), QStringLiteral("UnInhibit %1").arg(m_saver.lastCookie));
        QTest::qWait(200);
        QCOMPARE(m_saver.calls.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestScreenSaverInhibitor)
#include "tst_screen_saver_inhibitor.moc"
