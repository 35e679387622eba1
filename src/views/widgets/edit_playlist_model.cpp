#include "edit_playlist_model.h"

#include "blocs/playlist/playlist_flow.h"
#include "repositories/playlist_repository.h"
#include "repositories/util_repository.h"
#include "shared/app_localizations.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "shared/playlist_input.h"
#include "shared/screen_table.h"

#include <QPointer>
#include <QUrl>

namespace {
// Kept out of the coroutine: GCC 12 mishandles conditional class temporaries there.
QString successText(bool adding) {
    return QStringLiteral("Success to ") +
           (adding ? QStringLiteral("add") : QStringLiteral("edit")) + QStringLiteral(" playlist");
}
} // namespace

QString EditPlaylistModel::saveFailureText(bool adding, DeviceService::SaveProblem problem) {
    using Problem = DeviceService::SaveProblem;
    const char* reason = problem == Problem::refused      ? "playlist_service_refused"
                         : problem == Problem::unreadable ? "playlist_service_unreadable"
                         : problem == Problem::missing    ? "playlist_missing"
                                                          : "playlist_service_unreachable";
    return AppLocalizations::text(adding ? "playlist_add_failed" : "playlist_edit_failed") +
           QLatin1Char(' ') + AppLocalizations::text(reason);
}

EditPlaylistModel::EditPlaylistModel(UtilRepository& util, PlaylistFlow& flow,
                                     ScreenContext context, std::optional<PlayListModel> editing,
                                     QObject* parent)
    : QObject(parent)
    , m_util(util)
    , m_flow(flow)
    , m_context(context)
    , m_editing(std::move(editing)) {
    if (m_editing)
        m_login = xtreamLoginOf(m_editing->url);
}

QString EditPlaylistModel::xtreamAddress(const XtreamLogin& login) {
    QString server = login.server.trimmed();
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    if (server.isEmpty() || login.username.isEmpty() || login.password.isEmpty())
        return QString();
    if (!server.contains(QLatin1String("://")))
        server.prepend(QStringLiteral("http://"));
    return server + QStringLiteral("/get.php?username=") +
           QString::fromLatin1(QUrl::toPercentEncoding(login.username)) +
           QStringLiteral("&password=") +
           QString::fromLatin1(QUrl::toPercentEncoding(login.password)) +
           QStringLiteral("&type=m3u_plus");
}

std::optional<EditPlaylistModel::XtreamLogin> EditPlaylistModel::xtreamLoginOf(const QString& url) {
    if (!url.contains(QLatin1String("username=")) || !url.contains(QLatin1String("password=")))
        return std::nullopt;
    const auto account = PlaylistRepository::xtreamAccountOf(url);
    if (!account || account->username.isEmpty() || account->password.isEmpty())
        return std::nullopt;
    XtreamLogin login;
    login.server = account->server;
    while (login.server.endsWith(QLatin1Char('/')))
        login.server.chop(1);
    login.username = QUrl::fromPercentEncoding(account->username.toUtf8());
    login.password = QUrl::fromPercentEncoding(account->password.toUtf8());
    return login;
}

int EditPlaylistModel::open(UtilRepository& util, PlaylistFlow& flow, ScreenContext context,
                            std::optional<PlayListModel> editing) {
    const bool adding = !editing;
    auto* form = new EditPlaylistModel(util, flow, context, std::move(editing), &context.dialogs);
    DialogService::Frame frame;
    frame.content = screen_table::urlOf(QStringLiteral("EditPlaylistWidget"));
    frame.properties = {{QStringLiteral("dialogModel"), QVariant::fromValue<QObject*>(form)}};
    frame.title = AppLocalizations::text(adding ? "add_playlist" : "str_edit_playlist");
    frame.width = 500;
    frame.height = 560;
    frame.padding = QMarginsF(30, 10, 30, 10);
    frame.titleRole = QStringLiteral("headlineMedium");
    return context.dialogs.showFrame(frame, [form](DialogAnswer) { form->deleteLater(); });
}

bool EditPlaylistModel::validate(const QString& name, const QString& url) {
    m_serverValid = m_usernameValid = m_passwordValid = true;
    m_saveFailed = false;
    const QString clean = playlist_input::cleanName(name);
    m_nameValid = playlist_input::isAcceptableName(name);
    m_urlValid = playlist_input::isAcceptableUrl(url);
    if (!m_urlValid)
        m_message = QStringLiteral("Invalid URL");
    else if (clean.isEmpty())
        m_message = AppLocalizations::text("playlist_name_required");
    else if (!m_nameValid)
        m_message =
            AppLocalizations::text("playlist_name_too_long").arg(playlist_input::MAX_NAME_LENGTH);
    emit validityChanged();
    return m_nameValid && m_urlValid;
}

void EditPlaylistModel::editPlaylist(const QString& name, const QString& url) {
    save(name, url);
}

void EditPlaylistModel::editXtreamPlaylist(const QString& name, const QString& server,
                                           const QString& username, const QString& password) {
    saveXtream(name, XtreamLogin{server, username, password});
}

void EditPlaylistModel::loginEdited() {
    if (!m_loginCheckFailed)
        return;
    m_loginCheckFailed = false;
    emit validityChanged();
}

QCoro::Task<bool> EditPlaylistModel::saveXtream(QString name, XtreamLogin login) {
    const QString url = xtreamAddress(login);
    if (m_busy)
        co_return false;
    // A missing part is asked for; a server that gives no http or https address is marked
    // on its own, with what is wrong with it.
    QString server = login.server.trimmed();
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    const bool missing = server.isEmpty() || login.username.isEmpty() || login.password.isEmpty();
    if (missing || !playlist_input::isAcceptableUrl(url)) {
        m_nameValid = !name.trimmed().isEmpty();
        m_urlValid = true;
        m_saveFailed = false;
        m_serverValid = missing && !server.isEmpty();
        m_usernameValid = !login.username.isEmpty();
        m_passwordValid = !login.password.isEmpty();
        m_message =
            AppLocalizations::text(missing ? "xtream_login_required" : "xtream_server_invalid");
        emit validityChanged();
        m_util.showToast(m_context, m_message, 30, 400);
        co_return false;
    }
    // A form that fails its own checks says so without asking the panel.
    if (name.trimmed().isEmpty()) {
        auto saving = save(std::move(name), url);
        co_return co_await std::move(saving);
    }
    if (!m_loginCheckFailed || m_refusedLogin != login) {
        // The panel is asked first, so that a mistyped password is told apart from a dead
        // server before the playlist is saved.
        m_busy = true;
        emit busyChanged();
        ScreenContext context = m_context;
        const int progress = m_util.showProgressing(context);
        QPointer self(this);
        auto checking = m_flow.checkLogin(url);
        const PlaylistRepository::SignInAnswer answer = co_await std::move(checking);
        context.dialogs.close(progress);
        if (!self)
            co_return false;
        m_busy = false;
        emit busyChanged();
        if (!answer.accepted) {
            m_loginCheckFailed = true;
            m_refusedLogin = login;
            m_nameValid = true;
            m_urlValid = true;
            m_serverValid = m_usernameValid = m_passwordValid = true;
            m_saveFailed = false;
            const QString key = loadProblemKey(answer.problem);
            m_message = AppLocalizations::text(key.isEmpty() ? "load_not_playlist"
                                                             : key.toLatin1().constData());
            emit validityChanged();
            co_return false;
        }
    }
    if (m_loginCheckFailed) {
        m_loginCheckFailed = false;
        emit validityChanged();
    }
    auto saving = save(std::move(name), url);
    co_return co_await std::move(saving);
}

QCoro::Task<bool> EditPlaylistModel::save(QString name, QString url) {
    if (m_busy)
        co_return false;
    if (!validate(name, url)) {
        m_util.showToast(m_context, m_message, 30, 400);
        co_return false;
    }
    m_busy = true;
    emit busyChanged();
    ScreenContext context = m_context;
    UtilRepository& util = m_util;
    const bool adding = !m_editing;
    const QString id = m_editing ? m_editing->id : QString();
    // Whether the demo playlist is current decides, before the list changes, what follows; so
    // does having none (the first playlist, added from the splash screen).
    const std::optional<PlayListModel> current = m_flow.getCurrentPlaylst(context);
    const bool startAgain = !current || current->isDemo;
    const int progress = util.showProgressing(context);
    QPointer self(this);
    const bool startsOver = startAgain && context.navigator;
    PlaylistFlow& flow = m_flow;
    auto saving =
        flow.savePlaylist(context, id, playlist_input::cleanName(name), url.trimmed(), !startsOver);
    const DeviceService::SavedPlaylist result = co_await std::move(saving);
    const bool saved = result.playlist.has_value();
    auto writing = flow.playlistsSaved();
    const bool onDisk = co_await std::move(writing);
    context.dialogs.close(progress);
    // A playlist kept in memory only is told by the save failure message, not as a success.
    if (saved && onDisk)
        util.showToast(context, successText(adding));
    // The form closes first, so that the keyboard goes back before any screen changes.
    if (self) {
        self->m_busy = false;
        emit self->busyChanged();
        if (saved) {
            emit self->finished();
        } else {
            // Said in the form, beside the fields, rather than in a toast over its buttons.
            self->m_saveFailed = true;
            self->m_message = saveFailureText(adding, result.problem);
            emit self->validityChanged();
        }
    }
    if (saved && startsOver) {
        // The device's data is loaded anew from the start.
        context.navigator->replaceAll(QStringLiteral("SplashScreen"));
    }
    co_return saved;
}
