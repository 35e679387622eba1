#include "playlist_repository.h"

#include "app/service_registry.h"
#include "blocs/content/content_bloc.h"
#include "blocs/playlist/play_list_bloc.h"
#include "data_encode_repository.h"
#include "models/json_document.h"
#include "platform/http_client.h"
#include "platform/http_fetch.h"
#include "platform/my_http_overrides.h"
#include "shared/app_constants.h"
#include "shared/app_globals.h"
#include "shared/navigator.h"
#include "storage_repository.h"
#include "util_repository.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QSet>
#include <QUrl>
#include <qcoro/qcorotimer.h>

#include <chrono>

Q_LOGGING_CATEGORY(lcPlaylist, "velmora.playlist")

using namespace std::chrono_literals;

namespace {
const QString kRecentPlaylist = QStringLiteral("recent-playlist-id");
constexpr qint64 kLoginMaxBytes = 4 * 1024 * 1024;
} // namespace

PlaylistRepository::PlaylistRepository()
    : PlaylistRepository(ServiceRegistry::instance().get<StorageRepository>(),
                         &ServiceRegistry::instance().get<UtilRepository>(),
                         &ServiceRegistry::instance().get<DataEncodeRepository>()) {}

PlaylistRepository::PlaylistRepository(StorageRepository& storage, UtilRepository* util,
                                       DataEncodeRepository* encoder)
    : m_storage(storage)
    , m_util(util)
    , m_encoder(encoder)
    , m_http(MyHttpOverrides::createHttpClient(std::chrono::seconds(60))) {}

PlaylistRepository::~PlaylistRepository() = default;

QString PlaylistRepository::XtreamAccount::loginUrl() const {
    // Nothing is escaped: the values are used as the playlist address writes them.
    return server + QStringLiteral("/player_api.php?username=") + username +
           QStringLiteral("&password=") + password;
}

std::optional<PlaylistRepository::XtreamAccount>
PlaylistRepository::xtreamAccountOf(const QString& url) {
    XtreamAccount account;
    if (url.contains(QLatin1String("username=")) && url.contains(QLatin1String("password="))) {
        const QUrl parsed(url, QUrl::StrictMode);
        if (!parsed.isValid())
            return std::nullopt;
        // QUrl lower-cases scheme and host; a port equal to the scheme's default is dropped.
        const QString scheme = parsed.scheme();
        int port = parsed.port();
        if ((scheme == QLatin1String("http") && port == 80) ||
            (scheme == QLatin1String("https") && port == 443))
            port = -1;
        account.server = scheme + QStringLiteral("://") + parsed.host(QUrl::FullyEncoded);
        if (port >= 0)
            account.server += QLatin1Char(':') + QString::number(port);
        const QStringList pieces = parsed.path(QUrl::FullyEncoded).split(QLatin1Char('/'));
        if (pieces.size() > 2)
            account.server += QLatin1Char('/') + pieces.at(1) + QLatin1Char('/');

        // Values stay as written (percent-encoded): a password with reserved characters then
        // survives into the sign-in and stream addresses.
        QSet<QString> seen;
        const QString query = parsed.query(QUrl::FullyEncoded);
        for (const QString& pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
            const qsizetype eq = pair.indexOf(QLatin1Char('='));
            QString name = eq < 0 ? pair : pair.left(eq);
            const QString value = eq < 0 ? QString() : pair.mid(eq + 1);
            name = QUrl::fromPercentEncoding(
                name.replace(QLatin1Char('+'), QLatin1Char(' ')).toUtf8());
            if (seen.contains(name))
                continue;
            seen.insert(name);
            const QString lower = name.toLower();
            if (lower == QLatin1String("username") && !value.isEmpty())
                account.username = value;
            else if (lower == QLatin1String("password") && !value.isEmpty())
                account.password = value;
        }
    } else if (url.contains(QLatin1String("/playlist/"))) {
        const QStringList pieces = url.split(QStringLiteral("/playlist/"));
        const QStringList account2 = pieces.at(1).split(QLatin1Char('/'));
        if (account2.size() >= 2) {
            account.server = pieces.at(0);
            account.username = account2.at(0);
            account.password = account2.at(1);
        } else {
            account.server = url;
        }
    } else {
        account.server = url;
    }
    return account;
}

QCoro::Task<bool> PlaylistRepository::checkIsXtreme(ScreenContext context, QString url) {
    const std::optional<XtreamAccount> account = xtreamAccountOf(url);
    // An address that cannot be parsed is loaded as a playlist file; keeping the previous
    // panel's account would load another playlist's content.
    if (!account)
        co_return false;
    AppGlobals& globals = appGlobals();
    globals.xtreamServer = account->server;
    globals.xtreamUsername = account->username;
    globals.xtreamPassword = account->password;
    globals.xtreamLoginUrl = account->loginUrl();
    const bool signedIn = co_await login(context);
    co_return signedIn;
}

QCoro::Task<bool> PlaylistRepository::login(ScreenContext) {
    const QUrl url(appGlobals().xtreamLoginUrl, QUrl::TolerantMode);
    http_fetch::Limits limits;
    limits.maxBytes = kLoginMaxBytes;
    limits.deadline = 60s;
    const http_fetch::Result answer = co_await http_fetch::get(*m_http, url, limits);
    if (!answer.ok) {
        qCInfo(lcPlaylist).noquote() << "sign-in failed:" << answer.error;
        co_return false;
    }
    const JsonDocument document = JsonDocument::parse(answer.body);
    simdjson::dom::object root, serverInfo;
    simdjson::dom::element userInfo;
    if (!document.isObject() || document.root().get_object().get(root) != simdjson::SUCCESS ||
        root.at_key("user_info").get(userInfo) != simdjson::SUCCESS || userInfo.is_null() ||
        root.at_key("server_info").get_object().get(serverInfo) != simdjson::SUCCESS)
        co_return false;
    std::string_view timeNow;
    if (serverInfo.at_key("time_now").get_string().get(timeNow) != simdjson::SUCCESS)
        co_return false;
    const QDateTime local =
        QDateTime::fromString(QString::fromUtf8(timeNow.data(), qsizetype(timeNow.size())),
                              QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!local.isValid())
        co_return false;
    bool ok = false;
    const qint64 timestamp =
        json_read::textOf(JsonMap(serverInfo), "timestamp_now").toLongLong(&ok);
    if (!ok)
        co_return false;
    appGlobals().serverTimeOffset = timestamp - local.toSecsSinceEpoch();
    co_return true;
}

std::optional<PlayListModel>
PlaylistRepository::getCurrentPlaylst(const ScreenContext& context) const {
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

QCoro::Task<void> PlaylistRepository::select(ScreenContext context, QString playlistId,
                                             bool notify) {
    try {
        QList<PlayListModel> playlists;
        if (context.playListBloc && context.playListBloc->state().playlists)
            playlists = *context.playListBloc->state().playlists;
        if (playlists.isEmpty())
            co_return;
        if (playlistId.isEmpty())
            playlistId = m_storage.getCoreData(kRecentPlaylist);
        if (playlistId.isEmpty())
            playlistId = playlists.first().id;
        PlayListModel chosen = playlists.first();
        for (const PlayListModel& playlist : playlists) {
            if (playlist.id == playlistId) {
                chosen = playlist;
                break;
            }
        }
        m_storage.saveCoreData(kRecentPlaylist, chosen.id);
        const bool opened = co_await m_storage.initDataStroage(chosen.id);
        if (!opened) {
            qCWarning(lcPlaylist).noquote()
                << "playlist store not opened:" << m_storage.lastError();
            co_return;
        }
        if (notify && context.playListBloc)
            context.playListBloc->selectPlayList(context, chosen.id, true);

        const QString agent = m_storage.getStringData(QStringLiteral("user-agent"));
        appGlobals().USER_AGENT = agent.isEmpty() ? AppConstants::USER_AGENT_DEFAULT : agent;

        const bool xtream = co_await checkIsXtreme(context, chosen.url);
        appGlobals().isM3uPlaylist = !xtream;
        if (context.contentBloc)
            context.contentBloc->loadContents(xtream ? QString() : chosen.url);

        if (notify) {
            co_await QCoro::sleepFor(2s);
            if (context.navigator)
                context.navigator->replaceAll(QStringLiteral("HomeScreen"));
        }
    } catch (const std::exception& error) {
        qCWarning(lcPlaylist) << "selection stopped:" << error.what();
    }
}
