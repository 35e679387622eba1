/*
 * Answers the desktop's questions about the player's identity from the controls, and turns a
 * request to raise the player into a signal on them.
 */
#include "mpris_root_adaptor.h"

#if defined(VELMORA_HAVE_DBUS)

#include "system_media_controls.h"

MprisRootAdaptor::MprisRootAdaptor(QObject* busObject, SystemMediaControls& controls)
    : QDBusAbstractAdaptor(busObject)
    , m_controls(controls) {}

QString MprisRootAdaptor::identity() const {
    return m_controls.identity();
}

QString MprisRootAdaptor::desktopEntry() const {
    return m_controls.desktopEntry();
}

void MprisRootAdaptor::Raise() {
    emit m_controls.raiseRequested();
}

#endif
