#pragma once

#include "device_info.h"
#include "playlist_session.h"

// The process-wide values: written during start-up and playlist selection, read everywhere.
// Held in memory only; what must survive a restart is also written to the core store.
class AppGlobals {
public:
    DeviceInfo device;
    bool visibleArchiveIcon = false;
    bool channelAutoPlay = false;

    const PlaylistSession& session() const { return m_session; }
    // The playlist flow replaces the session whole once a selection's kind is known.
    void replaceSession(PlaylistSession session) { m_session = std::move(session); }

    void reset() { *this = AppGlobals(); }

private:
    PlaylistSession m_session;
};

AppGlobals& appGlobals();
