/*
 * Translates between D-Bus and a SystemMediaControls object and keeps no playback state of its
 * own. Property reads are answered from what the controls report at that moment. Method calls go
 * the other way: they only emit a request signal on the controls, and carrying it out is left to
 * whoever listens. Skipping, pausing and seeking are first checked against the current abilities,
 * while Play, Stop and volume changes are passed on unconditionally.
 */
#include "mpris_player_adaptor.h"

#if defined(VELMORA_HAVE_DBUS)

#include "system_media_controls.h"

MprisPlayerAdaptor::MprisPlayerAdaptor(QObject* busObject, SystemMediaControls& controls)
    : QDBusAbstractAdaptor(busObject)
    , m_controls(controls) {
    // Qt relays an adaptor's signals to the bus, so chaining signal to signal is enough to
    // announce a seek.
    connect(&m_controls, &SystemMediaControls::seeked, this, &MprisPlayerAdaptor::Seeked);
}

QString MprisPlayerAdaptor::playbackStatus() const {
    return SystemMediaControls::statusText(m_controls.status());
}

QVariantMap MprisPlayerAdaptor::metadata() const {
    const SystemMediaControls::Track track = m_controls.track();
    QVariantMap map;
    // An empty key means there is no current track, and clients then get an empty map.
    if (track.key.isEmpty())
        return map;
    // MPRIS types the track id as an object path; a plain string would reach clients with the
    // wrong D-Bus type. SetPosition() compares against this same path.
    map.insert(QStringLiteral("mpris:trackid"),
               QVariant::fromValue(QDBusObjectPath(m_controls.trackPath())));
    map.insert(QStringLiteral("xesam:title"), track.title);
    if (!track.artUrl.isEmpty())
        map.insert(QStringLiteral("mpris:artUrl"), track.artUrl);
    // A length of zero or less counts as unknown and is left out.
    if (track.lengthUs > 0)
        map.insert(QStringLiteral("mpris:length"), qlonglong(track.lengthUs));
    return map;
}

double MprisPlayerAdaptor::volume() const {
    return m_controls.volume();
}

void MprisPlayerAdaptor::setVolume(double volume) {
    emit m_controls.volumeRequested(volume);
}

qlonglong MprisPlayerAdaptor::position() const {
    return m_controls.positionUs();
}

bool MprisPlayerAdaptor::canGoNext() const {
    return m_controls.abilities().next;
}

bool MprisPlayerAdaptor::canGoPrevious() const {
    return m_controls.abilities().previous;
}

bool MprisPlayerAdaptor::canPause() const {
    return m_controls.abilities().pause;
}

bool MprisPlayerAdaptor::canSeek() const {
    return m_controls.abilities().seek;
}

void MprisPlayerAdaptor::Next() {
    if (canGoNext())
        emit m_controls.nextRequested();
}

void MprisPlayerAdaptor::Previous() {
    if (canGoPrevious())
        emit m_controls.previousRequested();
}

void MprisPlayerAdaptor::Pause() {
    if (canPause())
        emit m_controls.pauseRequested();
}

void MprisPlayerAdaptor::PlayPause() {
    // CanPlay is constantly true, so the pause ability alone decides about toggling.
    if (canPause())
        emit m_controls.playPauseRequested();
}

void MprisPlayerAdaptor::Stop() {
    emit m_controls.stopRequested();
}

void MprisPlayerAdaptor::Play() {
    emit m_controls.playRequested();
}

void MprisPlayerAdaptor::Seek(qlonglong offset) {
    // The offset is relative and in microseconds: -5000000 asks for five seconds back.
    if (canSeek())
        emit m_controls.seekRequested(offset);
}

// Takes an absolute position in microseconds. With a length of 180000000, position 180000000 still
// passes and 180000001 is dropped; with an unknown length only the lower bound applies.
void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath& trackId, qlonglong position) {
    // A request for an item that has meanwhile been replaced is dropped, as MPRIS asks.
    if (canSeek() && trackId.path() == m_controls.trackPath() && position >= 0 &&
        (m_controls.track().lengthUs <= 0 || position <= m_controls.track().lengthUs))
        emit m_controls.positionRequested(position);
}

#endif
