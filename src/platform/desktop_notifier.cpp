#include "desktop_notifier.h"

#include <QCoreApplication>

#if defined(VELMORA_HAVE_DBUS) && !defined(Q_OS_WIN)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QVariantMap>
#endif

namespace {
#if defined(VELMORA_HAVE_DBUS) && !defined(Q_OS_WIN)
const QString SERVICE = QStringLiteral("org.freedesktop.Notifications");
const QString PATH = QStringLiteral("/org/freedesktop/Notifications");

bool sessionBusAnnounced() {
    // Without an address libdbus may try to autolaunch a bus; a headless run has none.
    return qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
}
#endif
} // namespace

DesktopNotifier::DesktopNotifier(QObject* parent)
    : QObject(parent) {}

DesktopNotifier::~DesktopNotifier() {
    // Notices of a program that has gone would offer a switch nobody answers.
    const QList<QString> keys = m_ids.values();
    for (const QString& key : keys)
        close(key);
}

void DesktopNotifier::show(const QString& key, const QString& title, const QString& body,
                           const QString& switchLabel, const QString& dismissLabel) {
#if defined(VELMORA_HAVE_DBUS) && !defined(Q_OS_WIN)
    if (!sessionBusAnnounced())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    if (!m_listening) {
        m_listening = true;
        bus.connect(SERVICE, PATH, SERVICE, QStringLiteral("ActionInvoked"), this,
                    SLOT(onActionInvoked(uint, QString)));
        bus.connect(SERVICE, PATH, SERVICE, QStringLiteral("NotificationClosed"), this,
                    SLOT(onClosed(uint, uint)));
    }
    QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, PATH, SERVICE, "Notify");
    const QStringList actions{QStringLiteral("switch"), switchLabel, QStringLiteral("dismiss"),
                              dismissLabel};
    const QVariantMap hints{{QStringLiteral("category"), QStringLiteral("im.received")},
                            {QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}};
    call << QCoreApplication::applicationName() << uint(0) << QString() << title
         << body.toHtmlEscaped() << actions << hints << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, key](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                QDBusPendingReply<uint> reply = *w;
                if (!reply.isError())
                    m_ids.insert(reply.value(), key);
            });
#else
    Q_UNUSED(key)
    Q_UNUSED(title)
    Q_UNUSED(body)
    Q_UNUSED(switchLabel)
    Q_UNUSED(dismissLabel)
#endif
}

void DesktopNotifier::close(const QString& key) {
#if defined(VELMORA_HAVE_DBUS) && !defined(Q_OS_WIN)
    const uint id = m_ids.key(key, 0);
    if (!id)
        return;
    m_ids.remove(id);
    QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, PATH, SERVICE, "CloseNotification");
    call << id;
    QDBusConnection::sessionBus().asyncCall(call);
#else
    Q_UNUSED(key)
#endif
}

void DesktopNotifier::onActionInvoked(uint id, const QString& action) {
    const auto it = m_ids.constFind(id);
    if (it == m_ids.cend())
        return; // another program's notice
    const QString key = it.value();
    if (action == QLatin1String("switch"))
        emit switchChosen(key);
    else if (action == QLatin1String("dismiss"))
        emit dismissed(key);
}

void DesktopNotifier::onClosed(uint id, uint) {
    const auto it = m_ids.constFind(id);
    if (it == m_ids.cend())
        return;
    const QString key = it.value();
    m_ids.erase(it);
    emit dismissed(key);
}
