#include "splash_screen_model.h"

#include "blocs/content/content_bloc.h"
#include "blocs/playlist/play_list_bloc.h"
#include "blocs/playlist/playlist_flow.h"
#include "platform/window_controller.h"
#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "shared/app_globals.h"
#include "shared/navigator.h"
#include "shared/store_keys.h"
#include "views/app_services.h"
#include "views/widgets/edit_playlist_model.h"

#include <QPointer>

SplashScreenModel::SplashScreenModel(QObject* parent)
    : SplashScreenModel(AppServices::current().util(), AppServices::current().storage(),
                        AppServices::current().playlistFlow(),
                        AppServices::current().screenContext(), parent) {}

SplashScreenModel::SplashScreenModel(UtilRepository& util, StorageRepository& storage,
                                     PlaylistFlow& playlists, ScreenContext context,
                                     QObject* parent)
    : QObject(parent)
    , m_util(util)
    , m_storage(storage)
    , m_playlists(playlists)
    , m_context(context) {
    AppGlobals& globals = appGlobals();
    DeviceInfo& device = globals.device;
    device.macAddress = m_storage.get(store_keys::MAC_ADDRESS);
    device.deviceKey = m_storage.get(store_keys::DEVICE_KEY);
    globals.visibleArchiveIcon = m_storage.get(store_keys::VISIBLE_ARCHIVE_ICON);
    // The lines show what was known when the screen was built.
    m_macAddress = device.macAddress;
    m_deviceKey = device.deviceKey;
}

// Listening comes first so that no playlist state change caused by the loading is missed. The
// close guard is skipped when there is no window.
void SplashScreenModel::start() {
    watchPlaylists();
    initInfo();
    if (!m_context.window)
        return;
    // The window can outlive this screen, so the guard holds a QPointer and does nothing once the
    // model is gone.
    m_context.window->setCloseGuard([self = QPointer(this)] {
        if (self)
            self->onExit();
    });
}

void SplashScreenModel::watchPlaylists() {
    if (!m_context.playListBloc)
        return;
    auto follow = [this] {
        const PlayListState& state = m_context.playListBloc->state();
        const bool empty = state.status == PlayListProcessStatus::UPDATED && state.playlists &&
                           state.playlists->isEmpty();
        if (empty != m_noPlaylists) {
            m_noPlaylists = empty;
            emit noPlaylistsChanged();
        }
    };
    connect(m_context.playListBloc, &BlocBase::stateChanged, this, follow);
    // Shown again after the last playlist was deleted, the list is already known to be empty
    // and the registration publishes no change.
    follow();
}

QCoro::Task<void> SplashScreenModel::initInfo() {
    QPointer<SplashScreenModel> self(this);
    co_await m_util.getDeviceId();
    if (!self)
        co_return;
    // Registration goes on by itself; the selection replaces this screen when it is done.
    m_playlists.setReloading(m_reloading);
    m_playlists.load(m_context);
}

bool SplashScreenModel::builtInService() const {
    return appGlobals().device.builtInDeviceService();
}

void SplashScreenModel::addPlaylist() {
    EditPlaylistModel::open(m_util, m_playlists, m_context, std::nullopt);
}

// Used both by the screen itself and by the close guard, so both ways out ask the same question.
void SplashScreenModel::onExit() {
    m_util.showExitConfirmation(m_context);
}

void SplashScreenModel::setReloading(bool reloading) {
    if (m_reloading == reloading)
        return;
    m_reloading = reloading;
    emit reloadingChanged();
}

void SplashScreenModel::cancelReload() {
    if (!m_reloading)
        return;
    m_playlists.cancelStart();
    if (m_context.contentBloc) {
        // The reload may have emptied the lists on screen already; the store still holds them
        // (only complete new lists replace them).
        const PlaylistSession session = appGlobals().session();
        QString m3uUrl;
        if (session.isM3uPlaylist) {
            if (const auto playlist = m_playlists.getCurrentPlaylst(m_context))
                m3uUrl = playlist->url;
        }
        m_context.contentBloc->loadStoredContents(m3uUrl, session);
    }
    if (m_context.navigator)
        m_context.navigator->replaceAll(QStringLiteral("HomeScreen"));
}
