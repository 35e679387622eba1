#include "blocs/guide/reminder_service.h"
#include "platform/desktop_notifier.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/store_keys.h"
#include "support/child_process.h"
#include "support/manual_clock.h"
#include "support/test_support.h"
#include "views/widgets/reminder_notice_model.h"

#include <QAbstractItemModelTester>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
} // namespace

// Stands in for the desktop's notification server on a private session bus: a real one shows
// bubbles nobody can click deterministically.
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Notice {
        QString application, icon, summary, body;
        uint replaces = 0;
        QStringList actions;
        QVariantMap hints;
        int timeout = 0;
    };
    QList<Notice> notices;
    QList<uint> ids;    // of `notices`; never reused, as on a real server
    QList<uint> closed; // of `ids` only: a notifier of an earlier case may close its own late
    uint lastId = 0;

    // Sends one of the server's signals as the desktop would.
    void emitSignal(const QString& name, const QVariantList& arguments) {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, name);
        signal.setArguments(arguments);
        QVERIFY(QDBusConnection(QStringLiteral("notifications")).send(signal));
    }

public slots:
    uint Notify(const QString& application, uint replaces, const QString& icon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int timeout) {
        notices.append({application, icon, summary, body, replaces, actions, hints, timeout});
        ids.append(++lastId);
        return lastId;
    }
    void CloseNotification(uint id) {
        if (ids.contains(id))
            closed.append(id);
    }
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
};

// DesktopNotifier and the window's reminder notices against a notification server on a bus
// of the test's own.
class TestDesktopNotifier : public QObject {
    Q_OBJECT

    QProcess m_bus;
    FakeNotificationServer m_server;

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
        QDBusConnection server =
            QDBusConnection::connectToBus(QString::fromUtf8(address), "notifications");
        QVERIFY(server.isConnected());
        QVERIFY(server.registerService(kInterface));
        QVERIFY(server.registerObject(kPath, &m_server, QDBusConnection::ExportAllSlots));
        QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
        test_support::installEnglishCatalogue();
        qRegisterMetaType<Reminder>();
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus(QStringLiteral("notifications"));
        m_bus.kill();
        m_bus.waitForFinished();
    }

    void init() {
        m_server.notices.clear();
        m_server.ids.clear();
        m_server.closed.clear();
    }

    void notifyCarriesPlainTextAndBothActions() {
        DesktopNotifier notifier;
        notifier.show(QStringLiteral("k"), QStringLiteral("Tom & Jerry <b>live</b>"),
                      QStringLiteral("<i>BBC</i> & Co at 20:00"), QStringLiteral("Switch"),
                      QStringLiteral("Dismiss"));
        QTRY_COMPARE(m_server.notices.size(), 1);
        const FakeNotificationServer::Notice n = m_server.notices.at(0);
        QCOMPARE(n.application, QStringLiteral("Velmora"));
        QCOMPARE(n.replaces, 0u);
        // The summary is plain text to every server; the body may be read as markup.
        QCOMPARE(n.summary, QStringLiteral("Tom & Jerry <b>live</b>"));
        QCOMPARE(n.body, QStringLiteral("&lt;i&gt;BBC&lt;/i&gt; &amp; Co at 20:00"));
        QCOMPARE(n.actions, (QStringList{QStringLiteral("switch"), QStringLiteral("Switch"),
                                         QStringLiteral("dismiss"), QStringLiteral("Dismiss")}));
        QCOMPARE(n.timeout, -1);
        QTRY_COMPARE(notifier.shown(), 1);
    }

    void answersFromTheDesktop_data() {
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("ours");
        QTest::addColumn<QStringList>("switched");
        QTest::addColumn<QStringList>("dismissed");
        const QStringList none;
        const QStringList b{QStringLiteral("b")};
        QTest::newRow("switch") << "ActionInvoked"
                                << "switch" << true << b << none;
        QTest::newRow("dismiss") << "ActionInvoked"
                                 << "dismiss" << true << none << b;
        QTest::newRow("default action") << "ActionInvoked"
                                        << "default" << true << none << none;
        QTest::newRow("closed") << "NotificationClosed" << QString() << true << none << b;
        QTest::newRow("another program's") << "ActionInvoked"
                                           << "switch" << false << none << none;
    }
    void answersFromTheDesktop() {
        QFETCH(QString, signal);
        QFETCH(QString, action);
        QFETCH(bool, ours);
        QFETCH(QStringList, switched);
        QFETCH(QStringList, dismissed);
        DesktopNotifier notifier;
        QSignalSpy switchSpy(&notifier, &DesktopNotifier::switchChosen);
        QSignalSpy dismissSpy(&notifier, &DesktopNotifier::dismissed);
        notifier.show(QStringLiteral("a"), QStringLiteral("A"), QString(), QStringLiteral("S"),
                      QStringLiteral("D"));
        notifier.show(QStringLiteral("b"), QStringLiteral("B"), QString(), QStringLiteral("S"),
                      QStringLiteral("D"));
        QTRY_COMPARE(notifier.shown(), 2);
        const uint first = m_server.ids.at(0);
        const uint id = ours ? m_server.ids.at(1) : m_server.lastId + 50;
        if (signal == QLatin1String("ActionInvoked"))
            m_server.emitSignal(signal, {id, action});
        else
            m_server.emitSignal(signal, {id, 2u});
        // A later signal that must be heard shows that the earlier one has been handled.
        m_server.emitSignal(QStringLiteral("ActionInvoked"), {first, QStringLiteral("switch")});
        QTRY_VERIFY(!switchSpy.isEmpty() && switchSpy.last().at(0) == QStringLiteral("a"));
        QStringList switchedKeys, dismissedKeys;
        for (const auto& call : switchSpy)
            switchedKeys << call.at(0).toString();
        for (const auto& call : dismissSpy)
            dismissedKeys << call.at(0).toString();
        QCOMPARE(switchedKeys, switched + QStringList{QStringLiteral("a")});
        QCOMPARE(dismissedKeys, dismissed);
    }

    void closeTakesTheNoticeOff() {
        DesktopNotifier notifier;
        notifier.show(QStringLiteral("a"), QStringLiteral("A"), QString(), QStringLiteral("S"),
                      QStringLiteral("D"));
        QTRY_COMPARE(notifier.shown(), 1);
        notifier.close(QStringLiteral("unknown"));
        notifier.close(QStringLiteral("a"));
        QTRY_COMPARE(m_server.closed, QList<uint>{m_server.ids.at(0)});
        QCOMPARE(notifier.shown(), 0);
    }

    // A reminder falls due: it shows in the window and on the desktop; "switch" chosen on the
    // desktop plays its channel and takes both notices away.
    void switchOnTheDesktopSwitches() {
        test_support::TempDataDir dir;
        auto storage = dir.openStorage();
        QVERIFY(test_support::await(storage->initDataStroage(QStringLiteral("3"))));
        storage->set(store_keys::RECENT_PLAYLIST_ID, QStringLiteral("3"));
        storage->set(store_keys::TIME_FORMAT, QStringLiteral("24-hour"));
        UtilRepository util(*storage);
        test_support::ManualClock clock;
        const qint64 base = QDateTime(QDate(2026, 3, 1), QTime(19, 58)).toSecsSinceEpoch();
        ReminderService reminders(*storage, clock, [&] { return base + clock.now() / 1000; });
        reminders.load();
        reminders.setLeadMinutes(1);
        QStringList opened;
        auto* desktop = new DesktopNotifier;
        ReminderNoticeModel notices(
            &reminders, &util, [&](const QString& key) { opened << key; }, desktop);
        QAbstractItemModelTester tester(&notices);

        Reminder r;
        r.channelKey = QStringLiteral("1234");
        r.channelName = QStringLiteral("Sport <1>");
        r.title = QStringLiteral("Final & more");
        r.start = base + 120;
        r.stop = base + 3600;
        reminders.add(r);
        Reminder other = r;
        other.channelKey = QStringLiteral("99");
        reminders.add(other);
        clock.advance(59 * 1000);
        QCOMPARE(notices.rowCount(), 0);
        clock.advance(1000);
        QCOMPARE(notices.rowCount(), 2);
        QCOMPARE(notices.data(notices.index(0), ReminderNoticeModel::TitleRole).toString(),
                 r.title);
        QCOMPARE(notices.data(notices.index(0), ReminderNoticeModel::TimeTextRole).toString(),
                 QStringLiteral("20:00"));
        QTRY_COMPARE(m_server.notices.size(), 2);
        QCOMPARE(m_server.notices.at(0).summary, r.title);
        QCOMPARE(m_server.notices.at(0).body, QStringLiteral("Sport &lt;1&gt; at 20:00"));
        QTRY_COMPARE(desktop->shown(), 2);

        m_server.emitSignal(QStringLiteral("ActionInvoked"),
                            {m_server.ids.at(0), QStringLiteral("switch")});
        QTRY_COMPARE(opened, QStringList{QStringLiteral("1234")});
        QCOMPARE(notices.rowCount(), 1);
        QCOMPARE(notices.data(notices.index(0), ReminderNoticeModel::ChannelKeyRole).toString(),
                 QStringLiteral("99"));
        QTRY_COMPARE(m_server.closed, QList<uint>{m_server.ids.at(0)});
        // Dismissed in the window: off the desktop too, nothing played.
        notices.dismissAt(0);
        QCOMPARE(notices.rowCount(), 0);
        QTRY_COMPARE(m_server.closed, m_server.ids);
        QCOMPARE(opened, QStringList{QStringLiteral("1234")});
    }
};

QTEST_GUILESS_MAIN(TestDesktopNotifier)
#include "tst_desktop_notifier.moc"
