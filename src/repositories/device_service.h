#pragma once

#include "models/json_document.h"
#include "models/play_list_model.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <optional>

// The device service's four requests: registration, the PIN report and the playlist changes.
// Answered either by a web service (`HttpDeviceService`) or inside the program from the core
// store (`LocalDeviceService`); the composition root picks one at start-up.
class DeviceService {
public:
    virtual ~DeviceService();

    // What the registration answer says; `registered` is false on any failure, `answered`
    // when a readable answer came (it may still lack the registration).
    struct Registration {
        bool answered = false;
        bool registered = false;
        QString deviceKey;
        QString macAddress;
        QString latestVersion;
        std::optional<QString> tmdbKey;
        bool parentSynced = false;
        // The decoded answer, with the device's playlists under "urls".
        JsonDocument data;
    };
    virtual QCoro::Task<Registration> authenticate() = 0;
    // True when the service took the PIN.
    virtual QCoro::Task<bool> updatePin(QString pin) = 0;
    // True once the service confirmed the deletion.
    virtual QCoro::Task<bool> deletePlaylist(QString playlistId) = 0;
    // Why a playlist was not saved, so that the form can tell the user.
    enum class SaveProblem { none, refused, unreachable, unreadable, missing };
    struct SavedPlaylist {
        std::optional<PlayListModel> playlist;
        SaveProblem problem = SaveProblem::none;
    };
    // An empty id adds a playlist. The saved record, or why there is none.
    virtual QCoro::Task<SavedPlaylist> editPlaylist(QString playlistId, QString name,
                                                    QString url) = 0;
};
