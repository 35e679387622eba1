#include "playlist_flow.h"

#include "blocs/content/content_bloc.h"
#include "models/contents_type.h"
#include "platform/window_controller.h"
#include "play_list_bloc.h"
#include "repositories/playlist_repository.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/app_constants.h"
#include "shared/app_globals.h"
#include "shared/app_localizations.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "shared/screen_table.h"
#include "shared/store_keys.h"
#include "shared/waits.h"

#include <QLoggingCategory>
#include <qcoro/qcorotimer.h>

#include <chrono>

Q_LOGGING_CATEGORY(lcPlaylistFlow, "velmora.playlist")

using namespace std::chrono_literals;

namespace {} // namespace

PlaylistFlow::PlaylistFlow(PlaylistRepository& playlists, StorageRepository& storage,
                           UtilRepository* util, TimerSource& timers)
    : m_playlists(playlists)
    , m_storage(storage)
    , m_util(util)
    , m_timers(timers) {}

// The function captures this, so the flow must outlive the bloc that holds it. notify is false
// because the bloc publishes SELECTED itself and this path does not navigate.
PlayListBloc::Selector PlaylistFlow::selector() {
    return [this](ScreenContext context, QString playlistId) {
        return select(std::move(context), std::move(playlistId), false);
    };
}

QCoro::Task<void> PlaylistFlow::load(ScreenContext context) {
    const quint64 start = m_startGeneration;
    auto registering = m_playlists.authenticate();
    const PlaylistRepository::Registration answer = co_await std::move(registering);
    if (start != m_startGeneration)
        co_return;
    DeviceInfo& device = appGlobals().device;
    if (answer.answered) {
        device.deviceKey = answer.deviceKey;
        if (!device.deviceKey.isEmpty())
            m_storage.set(store_keys::DEVICE_KEY, device.deviceKey);
        device.macAddress = answer.macAddress;
        if (!device.macAddress.isEmpty())
            m_storage.set(store_keys::MAC_ADDRESS, device.macAddress);
    }
    if (answer.registered) {
        device.latestVersion = answer.latestVersion;
        if (answer.tmdbKey)
            device.tmdbKey = *answer.tmdbKey;
        if (!answer.parentSynced && m_util) {
            auto reporting = m_playlists.updatePin(m_util->getLockCode());
            co_await std::move(reporting);
        }
    }
    if (!answer.registered) {
        auto fallback = loadLocalContents(context);
        co_await std::move(fallback);
        co_return;
    }
    auto listing = loadData(context, false, answer.data);
    co_await std::move(listing);
}

QCoro::Task<void> PlaylistFlow::loadLocalContents(ScreenContext context) {
    if (!m_storage.get(store_keys::PLAYLISTS).isEmpty()) {
        DeviceInfo& device = appGlobals().device;
        device.deviceKey = m_storage.get(store_keys::DEVICE_KEY);
        device.macAddress = m_storage.get(store_keys::MAC_ADDRESS);
        auto listing = loadData(context, true, JsonDocument());
        co_await std::move(listing);
    } else if (m_loadAttempts == 2) {
        m_loadAttempts = 0;
        showNoConnectAlert(context, [this, context] { load(context); });
    } else {
        ++m_loadAttempts;
        // The next try runs on its own; this one ends here.
        load(context);
    }
}

QCoro::Task<void> PlaylistFlow::loadData(ScreenContext context, bool isFromLocal,
                                         JsonDocument data) {
    try {
        QByteArray arrayText;
        if (isFromLocal) {
            arrayText = m_storage.get(store_keys::PLAYLISTS).toUtf8();
        } else {
            simdjson::dom::object object;
            simdjson::dom::array urls;
            if (data.isObject() && data.root().get_object().get(object) == simdjson::SUCCESS &&
                object.at_key("urls").get_array().get(urls) == simdjson::SUCCESS)
                arrayText = QByteArray::fromStdString(simdjson::minify(urls));
        }
        if (arrayText.isEmpty())
            co_return;
        const QList<PlayListModel> playlists = PlayListModel::listFromJson(arrayText);
        m_storage.set(store_keys::PLAYLISTS, QString::fromUtf8(arrayText));
        if (context.playListBloc)
            context.playListBloc->updatePlayLists(playlists);
        // With none there is nothing to select; a playlist added meanwhile (the command line,
        // the splash screen's form) is selected by whoever added it, exactly once.
        if (playlists.isEmpty())
            co_return;
        const quint64 start = m_startGeneration;
        co_await m_timers.sleep(waits::kBeforeStartupSelect);
        if (start != m_startGeneration)
            co_return;
        auto selecting = select(context, QString(), true);
        co_await std::move(selecting);
    } catch (const std::exception& error) {
        qCInfo(lcPlaylistFlow) << "playlist list unreadable:" << error.what();
    }
}

// Returns whether the repository deleted the playlist. On false the local list and the selection
// stay untouched.
QCoro::Task<bool> PlaylistFlow::deletePlaylist(ScreenContext context, QString playlistId) {
    auto deleting = m_playlists.deletePlaylist(playlistId);
    if (!co_await std::move(deleting))
        co_return false;
    if (!context.playListBloc)
        co_return true;
    const PlayListState& state = context.playListBloc->state();
    // A copy, so it stays valid when the selection below changes the bloc's state.
    QList<PlayListModel> playlists = state.playlists.value_or(QList<PlayListModel>());
    qsizetype position = -1;
    for (qsizetype i = 0; i < playlists.size() && position < 0; ++i)
        if (playlists.at(i).id == playlistId)
            position = i;
    if (state.selectedPlaylistId == playlistId) {
        // Without another playlist to move to, only the content is cleared.
        if (playlists.size() <= 1) {
            if (context.contentBloc)
                context.contentBloc->clear();
        } else if (position >= 0) {
            // Deleting the first of A, B, C selects B at index 1; deleting C at index 2 also
            // selects B. This runs before the removal below, while the indices still count the
            // deleted playlist.
            const PlayListModel& neighbour = playlists.at(position == 0 ? 1 : position - 1);
            context.playListBloc->selectPlayList(context, neighbour.id, false);
        }
    }
    if (position >= 0)
        playlists.removeAt(position);
    context.playListBloc->updatePlayLists(playlists);
    co_return true;
}

QCoro::Task<bool> PlaylistFlow::editPlaylist(ScreenContext context, QString playlistId,
                                             QString name, QString url, bool selectFirst) {
    auto saving =
        savePlaylist(context, std::move(playlistId), std::move(name), std::move(url), selectFirst);
    const DeviceService::SavedPlaylist result = co_await std::move(saving);
    co_return result.playlist.has_value();
}

QCoro::Task<DeviceService::SavedPlaylist> PlaylistFlow::savePlaylist(ScreenContext context,
                                                                     QString playlistId,
                                                                     QString name, QString url,
                                                                     bool selectFirst) {
    auto editing = m_playlists.editPlaylist(playlistId, name, url);
    const DeviceService::SavedPlaylist result = co_await std::move(editing);
    const std::optional<PlayListModel>& saved = result.playlist;
    if (!saved || !context.playListBloc)
        co_return result;
    QList<PlayListModel> playlists =
        context.playListBloc->state().playlists.value_or(QList<PlayListModel>());
    if (!playlistId.isEmpty()) {
        for (PlayListModel& playlist : playlists) {
            if (playlist.id == playlistId) {
                playlist = *saved;
                break;
            }
        }
        context.playListBloc->updatePlayLists(playlists);
    } else {
        playlists.append(*saved);
        context.playListBloc->updatePlayLists(playlists);
        if (playlists.size() == 1 && selectFirst)
            context.playListBloc->selectPlayList(context, saved->id, false);
    }
    co_return result;
}

QCoro::Task<PlaylistFlow::PinChange> PlaylistFlow::changePin(QString pin) {
    auto reporting = m_playlists.updatePin(pin);
    if (!co_await std::move(reporting))
        co_return PinChange::Refused;
    m_storage.set(store_keys::LOCK_CODE, pin);
    auto writing = m_storage.coreSaved(store_keys::LOCK_CODE.name);
    const bool saved = co_await std::move(writing);
    co_return saved ? PinChange::Saved : PinChange::KeptForThisRun;
}

QCoro::Task<bool> PlaylistFlow::playlistsSaved() {
    return m_storage.coreSaved(QString());
}

// Yes runs the retry and No closes the application; any other answer does nothing.
int PlaylistFlow::showNoConnectAlert(ScreenContext context, std::function<void()> retry) {
    return context.dialogs.showView(
        screen_table::urlOf(QStringLiteral("NoConnectView")), {},
        [retry = std::move(retry), window = context.window](DialogAnswer answer) {
            if (answer == DialogAnswer::Yes) {
                if (retry)
                    retry();
            } else if (answer == DialogAnswer::No && window) {
                window->exitApp();
            }
        });
}

QCoro::Task<PlaylistSession> PlaylistFlow::sessionFor(QString url, QString userAgent) {
    PlaylistSession next;
    next.USER_AGENT = userAgent.isEmpty() ? AppConstants::USER_AGENT_DEFAULT : userAgent;
    // A panel that does not answer leaves the last known clock offset in force.
    next.serverTimeOffset = appGlobals().session().serverTimeOffset;
    next.isM3uPlaylist = true;
    const auto account = PlaylistRepository::xtreamAccountOf(url);
    // An address that cannot be parsed is loaded as a playlist file; keeping the previous
    // panel's account would load another playlist's content.
    if (!account)
        co_return next;
    next.xtreamServer = account->server;
    next.xtreamUsername = account->username;
    next.xtreamPassword = account->password;
    next.xtreamLoginUrl = account->loginUrl();
    if (m_checkedLogin && m_checkedLogin->loginUrl == next.xtreamLoginUrl &&
        !m_checkedLogin->fresh.hasExpired()) {
        next.serverTimeOffset = m_checkedLogin->offset;
        next.isM3uPlaylist = false;
        m_checkedLogin.reset();
        co_return next;
    }
    m_checkedLogin.reset();
    auto signingIn = m_playlists.checkSignIn(next.xtreamLoginUrl);
    const PlaylistRepository::SignInAnswer answer = co_await std::move(signingIn);
    if (answer.offset) {
        next.serverTimeOffset = *answer.offset;
        next.isM3uPlaylist = false;
    } else if ((answer.problem == LoadProblem::unreachable ||
                answer.problem == LoadProblem::refused) &&
               !storesPlaylistFileOnly()) {
        // A panel that is down or turns the login away is still this account's panel: its
        // stored lists are shown with the reason, rather than the address tried as a file.
        next.isM3uPlaylist = false;
        next.signInProblem = answer.problem;
    }
    co_return next;
}

bool PlaylistFlow::storesPlaylistFileOnly() const {
    auto holds = [this](const store_keys::PlaylistText& key) {
        try {
            return !m_storage.bytes(key).isEmpty();
        } catch (const std::exception&) {
            return true; // something is stored there, if unreadable
        }
    };
    for (ContentsType type : {ContentsType::movie, ContentsType::series, ContentsType::channel})
        if (holds(store_keys::savedCategories(type)) || holds(store_keys::savedList(type)))
            return false;
    return holds(store_keys::SAVED_M3U_DATA);
}

// The message shows the store's reason, a blank line, then the translated explanation.
int PlaylistFlow::showStoreProblem(ScreenContext context, const QString& reason) {
    DialogService::Frame frame;
    frame.content = screen_table::urlOf(QStringLiteral("MessageWidget"));
    frame.properties = {
        {QStringLiteral("message"),
         reason + QStringLiteral("\n\n") + AppLocalizations::text("playlist_store_not_kept")}};
    frame.title = AppLocalizations::text("playlist_store_problem");
    frame.width = 600;
    frame.height = 280;
    return context.dialogs.showFrame(frame);
}

// More than a question: the session worked out for this address replaces the current one, whatever
// the result. The current user agent is passed on so that it survives the change.
QCoro::Task<bool> PlaylistFlow::checkIsXtreme(ScreenContext, QString url) {
    auto detecting = sessionFor(url, appGlobals().session().USER_AGENT);
    PlaylistSession next = co_await std::move(detecting);
    const bool xtream = !next.isM3uPlaylist;
    appGlobals().replaceSession(std::move(next));
    co_return xtream;
}

QCoro::Task<PlaylistRepository::SignInAnswer> PlaylistFlow::checkLogin(QString url) {
    const auto account = PlaylistRepository::xtreamAccountOf(url);
    if (!account) {
        PlaylistRepository::SignInAnswer none;
        none.problem = LoadProblem::notPlaylist;
        co_return none;
    }
    const QString loginUrl = account->loginUrl();
    auto signingIn = m_playlists.checkSignIn(loginUrl);
    const PlaylistRepository::SignInAnswer answer = co_await std::move(signingIn);
    if (answer.offset)
        m_checkedLogin = CheckedLogin{loginUrl, *answer.offset, QDeadlineTimer(30000)};
    co_return answer;
}

// Signs in again with the current session's login address and refreshes only the clock offset. A
// failed sign-in leaves the session alone.
QCoro::Task<bool> PlaylistFlow::login(ScreenContext) {
    auto signingIn = m_playlists.signIn(appGlobals().session().xtreamLoginUrl);
    const std::optional<qint64> offset = co_await std::move(signingIn);
    if (!offset)
        co_return false;
    // Copied after the wait, so a session replaced in the meantime is the one that gets the new
    // offset.
    PlaylistSession next = appGlobals().session();
    next.serverTimeOffset = *offset;
    appGlobals().replaceSession(std::move(next));
    co_return true;
}

// Gives a copy of the selected playlist, or nothing when there is no bloc, no list, no selection,
// or the selected id is not in the list.
std::optional<PlayListModel> PlaylistFlow::getCurrentPlaylst(const ScreenContext& context) const {
    if (!context.playListBloc)
        return std::nullopt;
    const PlayListState& state = context.playListBloc->state();
    if (!state.playlists || !state.selectedPlaylistId)
        return std::nullopt;
    for (const PlayListModel& playlist : *state.playlists)
        if (playlist.id == *state.selectedPlaylistId)
            return playlist;
    return std::nullopt;
}

QCoro::Task<void> PlaylistFlow::select(ScreenContext context, QString playlistId, bool notify) {
    const quint64 start = m_startGeneration;
    // Only the start-up's selection is given up when the user goes back from it.
    auto givenUp = [&] { return notify && start != m_startGeneration; };
    try {
        QList<PlayListModel> playlists;
        if (context.playListBloc && context.playListBloc->state().playlists)
            playlists = *context.playListBloc->state().playlists;
        if (playlists.isEmpty())
            co_return;
        if (playlistId.isEmpty())
            playlistId = m_storage.get(store_keys::RECENT_PLAYLIST_ID);
        if (playlistId.isEmpty())
            playlistId = playlists.first().id;
        PlayListModel chosen = playlists.first();
        for (const PlayListModel& playlist : playlists) {
            if (playlist.id == playlistId) {
                chosen = playlist;
                break;
            }
        }
        m_storage.set(store_keys::RECENT_PLAYLIST_ID, chosen.id);
        const bool opened = co_await m_storage.initDataStroage(chosen.id);
        if (givenUp())
            co_return;
        if (!opened) {
            // The playlist still plays; only what it would remember is lost at exit.
            const QString reason = m_storage.lastError();
            qCWarning(lcPlaylistFlow).noquote() << "playlist store not opened:" << reason;
            m_storage.useDataStorageInMemory(chosen.id);
            showStoreProblem(context, reason);
        }
        if (notify && context.playListBloc)
            context.playListBloc->selectPlayList(context, chosen.id, true);

        auto detecting = sessionFor(chosen.url, m_storage.get(store_keys::USER_AGENT));
        PlaylistSession session = co_await std::move(detecting);
        if (givenUp())
            co_return;
        const bool xtream = !session.isM3uPlaylist;
        appGlobals().replaceSession(session);
        if (context.contentBloc)
            context.contentBloc->loadContents(xtream ? QString() : chosen.url, session);

        if (notify) {
            co_await m_timers.sleep(waits::kSplashAfterSelect);
            // A reload keeps its splash screen, and with it Cancel, until the lists are in: a
            // frozen panel would otherwise leave the home screen empty for minutes.
            while (m_reloading && context.contentBloc && context.contentBloc->loading() &&
                   !givenUp())
                co_await m_timers.sleep(waits::kReloadPoll);
            if (!givenUp())
                m_reloading = false;
            if (context.navigator && !givenUp())
                context.navigator->replaceAll(QStringLiteral("HomeScreen"));
        }
    } catch (const std::exception& error) {
        qCWarning(lcPlaylistFlow) << "selection stopped:" << error.what();
    }
}
