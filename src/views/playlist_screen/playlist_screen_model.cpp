#include "playlist_screen_model.h"

#include "blocs/playlist/play_list_bloc.h"
#include "blocs/playlist/playlist_flow.h"
#include "platform/url_launcher.h"
#include "repositories/util_repository.h"
#include "shared/app_globals.h"
#include "shared/app_localizations.h"
#include "shared/app_settings.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "shared/screen_table.h"
#include "shared/waits.h"
#include "views/app_services.h"
#include "views/widgets/edit_playlist_model.h"

#include <QPointer>
#include <qcoro/qcorotimer.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {
QString deleteOutcome(bool deleted) {
    return deleted ? QStringLiteral("Success to delete playlist")
                   : QStringLiteral("Failed to delete  playlist");
}
} // namespace

PlaylistScreenModel::PlaylistScreenModel(QObject* parent)
    : PlaylistScreenModel(AppServices::current().util(), AppServices::current().playlistFlow(),
                          AppServices::current().screenContext(), parent) {}

PlaylistScreenModel::PlaylistScreenModel(UtilRepository& util, PlaylistFlow& flow,
                                         ScreenContext context, QObject* parent)
    : QObject(parent)
    , m_util(util)
    , m_flow(flow)
    , m_context(context)
    , m_cards(new PlaylistCardListModel(this)) {
    // stateChanged reports later changes, so the state the bloc already holds is taken over here.
    refresh();
    if (m_context.playListBloc)
        connect(m_context.playListBloc, &BlocBase::stateChanged, this, [this] { refresh(); });
}

void PlaylistScreenModel::refresh() {
    if (!m_context.playListBloc)
        return;
    const PlayListState& state = m_context.playListBloc->state();
    m_cards->setPlaylists(state.playlists.value_or(QList<PlayListModel>()),
                          state.selectedPlaylistId.value_or(QString()));
    // After a deletion the highlight may lie past the end: on card 3 of four cards, a drop to
    // three cards moves it to 2, the add card. The initial -1 passes untouched.
    if (m_highlighted >= m_cards->count()) {
        m_highlighted = m_cards->count() - 1;
        emit highlightedIndexChanged();
    }
}

QString PlaylistScreenModel::macAddress() const {
    return appGlobals().device.macAddress;
}

QString PlaylistScreenModel::deviceKey() const {
    return appGlobals().device.deviceKey;
}

QString PlaylistScreenModel::websiteUrl() const {
    return appSettings().websiteUrl;
}

bool PlaylistScreenModel::builtInService() const {
    return appGlobals().device.builtInDeviceService();
}

void PlaylistScreenModel::setBusy(bool busy) {
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void PlaylistScreenModel::selectItem(int position) {
    // handleKey relies on this range check to stop at both ends without wrapping. From the initial
    // -1, Down gives 0, while Up asks for -2 and is ignored.
    if (position < 0 || position >= m_cards->count() || position == m_highlighted)
        return;
    m_highlighted = position;
    emit highlightedIndexChanged();
}

bool PlaylistScreenModel::handleKey(int key) {
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Right:
    case Qt::Key_Tab:
        selectItem(m_highlighted + 1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
        selectItem(m_highlighted - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        onClick();
        return true;
    }
    return false;
}

std::optional<PlayListModel> PlaylistScreenModel::highlighted() const {
    const auto& playlists = m_cards->playlists();
    // The add card's index equals playlists.size(), so it yields no playlist; onClick and goToEdit
    // take that to mean a new one.
    if (m_highlighted < 0 || m_highlighted >= playlists.size())
        return std::nullopt;
    return playlists.at(m_highlighted);
}

std::optional<PlayListModel> PlaylistScreenModel::target() const {
    return m_menuFor ? m_menuFor : highlighted();
}

void PlaylistScreenModel::onClick() {
    if (m_highlighted < 0 || m_busy)
        return;
    // A menu closed without a choice leaves its card behind. Without this reset, target() would
    // prefer that card and the add card would open the form on an old playlist.
    m_menuFor.reset();
    if (highlighted())
        selectAction();
    else
        goToEdit();
}

void PlaylistScreenModel::selectAction() {
    m_menuFor = highlighted();
    DialogService::Frame frame;
    frame.content = screen_table::urlOf(QStringLiteral("PlaylistActionMenu"));
    frame.properties = {{QStringLiteral("screen"), QVariant::fromValue<QObject*>(this)}};
    frame.width = 340;
    frame.height = 300;
    frame.padding = QMarginsF(20, 10, 20, 10);
    m_dialog = m_context.dialogs.showFrame(frame);
}

void PlaylistScreenModel::connectHighlighted() {
    m_context.dialogs.close(m_dialog);
    // target() returns a copy, so the playlist outlives the reset of m_menuFor on the next line.
    const std::optional<PlayListModel> playlist = target();
    m_menuFor.reset();
    if (playlist)
        changePlaylist(playlist->id == m_cards->currentId(), playlist->id);
}

QCoro::Task<void> PlaylistScreenModel::changePlaylist(bool isCurrent, QString playlistId) {
    if (isCurrent || !m_context.playListBloc || m_busy)
        co_return;
    setBusy(true);
    // The screen may be destroyed while the selection runs, so the busy flag is cleared through a
    // guarded pointer. The id is a by-value parameter and lives in the coroutine's frame.
    QPointer self(this);
    auto selecting = m_context.playListBloc->selectAndWait(m_context, playlistId);
    co_await std::move(selecting);
    if (self)
        self->setBusy(false);
}

void PlaylistScreenModel::goToEdit() {
    m_context.dialogs.close(m_dialog);
    const std::optional<PlayListModel> playlist = target();
    m_menuFor.reset();
    if (playlist && playlist->isDemo) {
        m_util.showToast(m_context, AppLocalizations::text("cant_edit_demo"));
        return;
    }
    if (playlist && playlist->isProtected) {
        m_util.showToast(m_context, QStringLiteral("Disabled to edit playlist"));
        return;
    }
    m_dialog = EditPlaylistModel::open(m_util, m_flow, m_context, playlist);
}

void PlaylistScreenModel::hoverItem(int position) {
    // A dialog over the screen acts on the card it was opened for; the pointer passing over
    // the cards behind it on its way to the buttons does not move the highlight.
    if (!m_context.dialogs.dialogs().isEmpty())
        return;
    selectItem(position);
}

void PlaylistScreenModel::showDeleteAlert() {
    m_context.dialogs.close(m_dialog);
    const std::optional<PlayListModel> playlist = target();
    // The question names the playlist it deletes.
    const QString question =
        playlist ? AppLocalizations::text("delete_playlist_named").arg(playlist->name)
                 : AppLocalizations::text("delete_playlist_desc");
    m_util.showYesNoAlertDialog(
        m_context,
        [self = QPointer(this)] {
            if (self)
                self->remove();
        },
        question, AppLocalizations::text("delete_playlist"), 250);
}

QCoro::Task<bool> PlaylistScreenModel::remove() {
    const std::optional<PlayListModel> playlist = target();
    m_menuFor.reset();
    if (!playlist)
        co_return false;
    ScreenContext context = m_context;
    UtilRepository& util = m_util;
    if (playlist->isDemo) {
        util.showToast(context, AppLocalizations::text("cant_delete_demo"));
        co_return false;
    }
    const int progress = util.showProgressing(context);
    PlaylistFlow& flow = m_flow;
    auto deleting = flow.deletePlaylist(context, playlist->id);
    const bool deleted = co_await std::move(deleting);
    auto writing = flow.playlistsSaved();
    const bool onDisk = co_await std::move(writing);
    context.dialogs.close(progress);
    // A deletion kept in memory only is told by the save failure message.
    if (!deleted || onDisk)
        util.showToast(context, deleteOutcome(deleted));
    co_await context.clock().sleep(waits::kAfterPlaylistDeleted);
    // With no playlist left the start-up runs again and registers the device anew.
    if (deleted && context.playListBloc && context.playListBloc->count() == 0 && context.navigator)
        context.navigator->replaceAll(QStringLiteral("SplashScreen"));
    co_return deleted;
}

void PlaylistScreenModel::openWebsite() const {
    openWebPage(QUrl(websiteUrl()));
}
