/*
 * Keeps the screen awake while at least one ScreenSaverInhibitor is active. All instances share
 * one counter: the step from 0 to 1 calls inhibit(), the step back to 0 calls release(), and the
 * platform decides which pair is compiled in. The counter and the D-Bus state have no locking, so
 * instances belong on one thread.
 */
#include "screen_saver_inhibitor.h"

#include <QCoreApplication>

#include <utility>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(VELMORA_HAVE_DBUS)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace {

int holders = 0;

#if defined(VELMORA_HAVE_DBUS) && !defined(Q_OS_WIN)
// The cookie of the inhibition in force; a release asked for before the answer came is
// carried out when it comes.
struct DbusState {
    // Zero means that no inhibition is held.
    quint32 cookie = 0;
    bool pending = false;
    // The latest wish, which the answer handler checks when a cookie arrives.
    bool wanted = false;
};
DbusState dbus;

const QString SERVICE = QStringLiteral("org.freedesktop.ScreenSaver");
const QString PATH = QStringLiteral("/org/freedesktop/ScreenSaver");

bool sessionBusAnnounced() {
    // Without an address libdbus may try to autolaunch a bus; a headless run has none.
    return qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
}

void sendUninhibit(quint32 cookie) {
    QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, PATH, SERVICE, "UnInhibit");
    call << cookie;
    QDBusConnection::sessionBus().asyncCall(call);
}

void inhibit(const QString& reason) {
    dbus.wanted = true;
    // A call still in flight is not repeated. For inhibit, release, inhibit before the first
    // answer, one request is sent and its cookie is kept, because `wanted` is true again.
    if (dbus.pending || dbus.cookie || !sessionBusAnnounced())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, PATH, SERVICE, "Inhibit");
    call << QCoreApplication::applicationName() << reason;
    dbus.pending = true;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        dbus.pending = false;
        QDBusPendingReply<quint32> reply = *w;
        if (reply.isError())
            return; // no screen saver service: nothing to keep awake
        if (dbus.wanted)
            dbus.cookie = reply.value();
        else
            sendUninhibit(reply.value());
    });
}

void release() {
    dbus.wanted = false;
    // The cookie is cleared as it is handed over, so it cannot be returned twice.
    if (dbus.cookie)
        sendUninhibit(std::exchange(dbus.cookie, 0));
}
#elif defined(Q_OS_WIN)
void inhibit(const QString&) {
    // ES_CONTINUOUS keeps the setting until the next such call from the same thread, so release()
    // must run on the thread that called inhibit().
    SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED);
}
void release() {
    SetThreadExecutionState(ES_CONTINUOUS);
}
#else
void inhibit(const QString&) {}
void release() {}
#endif

} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QString reason)
    : m_reason(std::move(reason)) {}

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
    setActive(false);
}

void ScreenSaverInhibitor::setActive(bool active) {
    // Repeated calls must not count twice, or the counter would never return to zero.
    if (active == m_active)
        return;
    m_active = active;
    // With two holders, switching one off leaves the counter at 1 and the screen awake. Only the
    // first holder's reason is passed on.
    if (active && holders++ == 0)
        inhibit(m_reason);
    else if (!active && --holders == 0)
        release();
}

int ScreenSaverInhibitor::activeHolders() {
    return holders;
}
