#include "system_media_controls.h"

#include "platform/media_art_cache.h"

#include <QCoreApplication>
#include <QUrl>

#include <utility>

#if defined(VELMORA_HAVE_DBUS) && !defined(Q_OS_WIN)
#include "mpris_player_adaptor.h"
#include "mpris_root_adaptor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#define VELMORA_MPRIS 1
#endif

namespace {

#if defined(VELMORA_MPRIS)
const QString PLAYER_INTERFACE = QStringLiteral("org.mpris.MediaPlayer2.Player");

bool sessionBusAnnounced() {
    // Without an address libdbus may try to autolaunch a bus; a headless run has none.
    return qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
}
#endif

} // namespace

SystemMediaControls::SystemMediaControls(QString name, QString identity, QString desktopEntry,
                                         QObject* parent)
    : QObject(parent)
    , m_name(std::move(name))
    , m_identity(std::move(identity))
    , m_desktopEntry(std::move(desktopEntry)) {}

// Gives up the bus name and the exported object while the state the adaptors refer to still
// exists.
SystemMediaControls::~SystemMediaControls() {
    setPublished(false);
}

QString SystemMediaControls::statusText(Status status) {
    switch (status) {
    case Status::Playing:
        return QStringLiteral("Playing");
    case Status::Paused:
        return QStringLiteral("Paused");
    case Status::Stopped:
        break;
    }
    return QStringLiteral("Stopped");
}

// The key may be any text and an object path may not, so the path carries a counter instead: the
// first item with a key is ".../track/1".
QString SystemMediaControls::trackPath() const {
    if (m_track.key.isEmpty())
        return QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");
    return QStringLiteral("/app/velmora/track/%1").arg(m_trackNumber);
}

void SystemMediaControls::setPublished(bool published) {
    if (published == m_published)
        return;
    // Set before the bus is tried, so isPublished() is true even when no bus answers; another try
    // needs setPublished(false) first.
    m_published = published;
#if defined(VELMORA_MPRIS)
    if (published) {
        if (!sessionBusAnnounced())
            return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        // Both adaptors are attached to this object before it is registered, and they go when it
        // is deleted.
        m_busObject = new QObject(this);
        new MprisRootAdaptor(m_busObject, *this);
        m_playerAdaptor = new MprisPlayerAdaptor(m_busObject, *this);
        // The object is registered before the name is taken, so a desktop that reacts to the name
        // finds something to talk to.
        if (!bus.registerObject(OBJECT_PATH, m_busObject)) {
            delete std::exchange(m_busObject, nullptr);
            m_playerAdaptor = nullptr;
            return;
        }
        // Another instance of the program holds the plain name.
        for (const QString& name :
             {SERVICE_PREFIX + m_name, SERVICE_PREFIX + m_name + QStringLiteral(".instance") +
                                           QString::number(QCoreApplication::applicationPid())}) {
            // The first free name wins: with "velmora" taken and process 4321, the second try ends
            // in "velmora.instance4321". If both fail, m_busName stays empty and announce sends
            // nothing.
            if (bus.registerService(name)) {
                m_busName = name;
                break;
            }
        }
    } else if (m_busObject) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!m_busName.isEmpty())
            bus.unregisterService(std::exchange(m_busName, QString()));
        bus.unregisterObject(OBJECT_PATH);
        // The player adaptor dies with its parent, so its pointer is cleared too; announce tests
        // it before use.
        delete std::exchange(m_busObject, nullptr);
        m_playerAdaptor = nullptr;
    }
#endif
}

void SystemMediaControls::setStatus(Status status) {
    if (status == m_status)
        return;
    m_status = status;
    announce({QStringLiteral("PlaybackStatus")});
}

void SystemMediaControls::setTrack(Track track) {
    // The peer's address can carry the panel account: the desktop sees a cached copy or none.
    track.artUrl = m_art ? m_art->fileFor(track.artUrl) : QString();
    if (track == m_track)
        return;
    if (track.key != m_track.key)
        ++m_trackNumber;
    m_track = std::move(track);
    announce({QStringLiteral("Metadata")});
}

void SystemMediaControls::setAbilities(Abilities abilities) {
    if (abilities == m_abilities)
        return;
    m_abilities = abilities;
    // All four are announced even if one changed; the desktop simply receives the others' present
    // values again.
    announce({QStringLiteral("CanGoNext"), QStringLiteral("CanGoPrevious"),
              QStringLiteral("CanSeek"), QStringLiteral("CanPause")});
}

void SystemMediaControls::setVolume(double volume) {
    // The comparison is relative, so rounding noise such as 0.1 + 0.2 against 0.3 announces
    // nothing.
    if (qFuzzyCompare(volume, m_volume))
        return;
    m_volume = volume;
    announce({QStringLiteral("Volume")});
}

void SystemMediaControls::reportSeeked(qint64 position) {
    // Stored before the signal, so a slot that reads positionUs() gets the new position.
    m_positionUs = position;
    emit seeked(position);
}

void SystemMediaControls::announce(const QStringList& properties) {
#if defined(VELMORA_MPRIS)
    // Qt DBus does not send PropertiesChanged by itself; the values are read back through the
    // adaptor, so the signal carries exactly what a Get would answer.
    if (!m_playerAdaptor || m_busName.isEmpty())
        return;
    QVariantMap changed;
    for (const QString& property : properties)
        changed.insert(property, m_playerAdaptor->property(property.toLatin1().constData()));
    QDBusMessage signal =
        QDBusMessage::createSignal(OBJECT_PATH, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    // The last argument lists properties whose values the receiver must fetch itself; it is empty
    // because each changed value is sent along.
    signal << PLAYER_INTERFACE << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
#else
    Q_UNUSED(properties)
#endif
}
