#pragma once

#include "models/json_document.h"
#include "models/play_list_model.h"
#include "play_list_bloc.h"
#include "repositories/playlist_repository.h"
#include "shared/playlist_session.h"
#include "shared/screen_context.h"
#include "shared/timer_source.h"

#include <QDeadlineTimer>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class StorageRepository;
class UtilRepository;

// What follows from the device service's answers and the user's choices: registration with
// its fallbacks, the playlist list in the playlist state, the choice of the current playlist
// with its kind, the content load and the way to the home screen. The repository underneath
// only talks to the peers.
class PlaylistFlow {
public:
    PlaylistFlow(PlaylistRepository& playlists, StorageRepository& storage, UtilRepository* util,
                 TimerSource& timers = TimerSource::system());

    // Registers the device with the device service and hands its playlists on; falls back to
    // the stored copy, retries, and shows the no-connection notice after three failures.
    QCoro::Task<void> load(ScreenContext context);
    QCoro::Task<void> loadLocalContents(ScreenContext context);
    // The playlists of an answer (or of the stored copy) to the playlist state, then the
    // start-up selection.
    QCoro::Task<void> loadData(ScreenContext context, bool isFromLocal, JsonDocument data);
    QCoro::Task<bool> deletePlaylist(ScreenContext context, QString playlistId);
    // An empty id adds a playlist; an added playlist that is the only one is selected, unless
    // the caller starts the program's flow over, which selects it (and would download it again).
    QCoro::Task<bool> editPlaylist(ScreenContext context, QString playlistId, QString name,
                                   QString url, bool selectFirst = true);
    // The same, telling why a playlist was not saved.
    QCoro::Task<DeviceService::SavedPlaylist> savePlaylist(ScreenContext context,
                                                           QString playlistId, QString name,
                                                           QString url, bool selectFirst = true);
    // Reports a new parental PIN to the device service and keeps it only when the service
    // took it; otherwise the PIN in force stays. A PIN the store could not write is in force
    // for this run and written again with the next write.
    enum class PinChange { Refused, Saved, KeptForThisRun };
    QCoro::Task<PinChange> changePin(QString pin);
    // Waits for the core store's writes: true when the playlists as stored on this device
    // (the built-in device service's, or the copy of a remote one's) are on disk.
    QCoro::Task<bool> playlistsSaved();
    int showNoConnectAlert(ScreenContext context, std::function<void()> retry);
    // Tells that the playlist's store could not be used (naming the file and why) and that
    // its favourites and history are kept for this run only.
    int showStoreProblem(ScreenContext context, const QString& reason);
    int loadAttempts() const { return m_loadAttempts; }
    // The user left the start-up flow that is running (Cancel on a reload): it goes no
    // further, neither loading nor showing the home screen.
    void cancelStart() {
        ++m_startGeneration;
        m_reloading = false;
    }
    // The start-up that follows is the home screen's Reload: its splash screen stays until the
    // content has loaded.
    void setReloading(bool reloading) { m_reloading = reloading; }

    // Chooses the playlist (an empty id: the last one chosen), opens its store, detects its
    // kind and asks the content state to load it. With `notify` (start-up) the home screen
    // follows 2 seconds later. Completes once the load is requested.
    QCoro::Task<void> select(ScreenContext context, QString playlistId, bool notify);
    // True when the address is treated as an Xtream account that signs in; the session
    // becomes that address's.
    QCoro::Task<bool> checkIsXtreme(ScreenContext context, QString url);
    // True when the session's panel answers as an Xtream panel; updates the clock offset.
    QCoro::Task<bool> login(ScreenContext context);
    // Signs in with the panel account of a playlist address before it is saved; the answer
    // says whether the panel accepted it and otherwise why not.
    QCoro::Task<PlaylistRepository::SignInAnswer> checkLogin(QString url);
    // The selected playlist's record; none when the selection is not in the list.
    std::optional<PlayListModel> getCurrentPlaylst(const ScreenContext& context) const;

    // What the playlist state runs when a playlist is chosen.
    PlayListBloc::Selector selector();

private:
    // The session an address gives: its panel account and clock offset when the panel signs
    // in, a playlist file's otherwise.
    QCoro::Task<PlaylistSession> sessionFor(QString url, QString userAgent);
    // The playlist's store holds a downloaded playlist file and no panel lists.
    bool storesPlaylistFileOnly() const;

    PlaylistRepository& m_playlists;
    StorageRepository& m_storage;
    UtilRepository* m_util;
    TimerSource& m_timers;
    int m_loadAttempts = 0;
    quint64 m_startGeneration = 0;
    bool m_reloading = false;
    // The add form's accepted sign-in, taken once by the selection of that login right after
    // it is saved: the panel sees one sign-in for the add, not two.
    struct CheckedLogin {
        QString loginUrl;
        qint64 offset = 0;
        QDeadlineTimer fresh;
    };
    std::optional<CheckedLogin> m_checkedLogin;
};
