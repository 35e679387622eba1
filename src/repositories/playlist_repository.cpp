#include "playlist_repository.h"

#include "app/service_registry.h"
#include "blocs/content/content_bloc.h"
#include "blocs/playlist/play_list_bloc.h"
#include "data_encode_repository.h"
#include "models/json_document.h"
#include "platform/http_client.h"
#include "platform/http_fetch.h"
#include "platform/my_http_overrides.h"
#include "platform/window_controller.h"
#include "shared/app_constants.h"
#include "shared/app_globals.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "storage_repository.h"
#include "util_repository.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QSet>
#include <QUrl>
#include <qcoro/qcorotimer.h>

#include <chrono>

Q_LOGGING_CATEGORY(lcPlaylist, "velmora.playlist")

using namespace std::chrono_literals;

namespace {
const QString kRecentPlaylist = QStringLiteral("recent-playlist-id");
const QString kPlaylists = QStringLiteral("playlists");
constexpr qint64 kLoginMaxBytes = 4 * 1024 * 1024;
constexpr qint64 kServiceMaxBytes = 8 * 1024 * 1024;

// A JSON text of one string, quoted and escaped.
QByteArray quoted(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// A JSON object of text fields in the given order (the service reads them in that order).
QByteArray orderedObject(const QList<std::pair<QString, QString>>& fields) {
    QByteArray out = "{";
    for (const auto& [name, value] : fields) {
        if (out.size() > 1)
            out += ',';
        out += quoted(name) + ':' + quoted(value);
    }
    return out + '}';
}

// Text of a member; empty when absent or null.
QString textOrEmpty(simdjson::dom::object object, const char* key) {
    const JsonField field = JsonMap(object).get(key);
    if (field.kind == JsonField::Kind::Absent || field.kind == JsonField::Kind::Null)
        return QString();
    return json_read::render(field);
}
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

QString PlaylistRepository::appDeviceId() const {
    return QString::fromLatin1(appGlobals().deviceId.toUtf8().toBase64());
}

QCoro::Task<JsonDocument> PlaylistRepository::send(QString path,
                                                   QList<std::pair<QString, QString>> payload) {
    if (!m_encoder)
        co_return JsonDocument();
    const std::optional<QString> scrambled =
        m_encoder->customEncode(QString::fromUtf8(orderedObject(payload)));
    if (!scrambled)
        co_return JsonDocument();
    const QByteArray body = orderedObject({{QStringLiteral("data"), *scrambled}});
    http_fetch::Limits limits;
    limits.maxBytes = kServiceMaxBytes;
    limits.deadline = 120s;
    const QUrl url(appGlobals().apiUrl + path);
    const http_fetch::Result answer =
        co_await http_fetch::post(*m_http, url, body, "application/json", limits);
    if (!answer.ok) {
        qCInfo(lcPlaylist).noquote() << "device service" << path << "failed:" << answer.error;
        co_return JsonDocument();
    }
    co_return JsonDocument::parse(answer.body);
}

QCoro::Task<void> PlaylistRepository::load(ScreenContext context) {
    const AppGlobals& g = appGlobals();
    bool registered = false;
    JsonDocument data;
    try {
        auto sending =
            send(QStringLiteral("authenticate"), {{QStringLiteral("app_device_id"), appDeviceId()},
                                                  {QStringLiteral("app_type"), g.appType},
                                                  {QStringLiteral("version"), g.appVersion}});
        const JsonDocument answer = co_await std::move(sending);
        simdjson::dom::object root, windows;
        std::string_view scrambled;
        if (answer.isObject() && answer.root().get_object().get(root) == simdjson::SUCCESS &&
            root.at_key("data").get_string().get(scrambled) == simdjson::SUCCESS && m_encoder) {
            data = m_encoder->customDecode(
                QString::fromUtf8(scrambled.data(), qsizetype(scrambled.size())));
        }
        simdjson::dom::object object;
        if (data.isObject() && data.root().get_object().get(object) == simdjson::SUCCESS) {
            AppGlobals& globals = appGlobals();
            globals.deviceKey = textOrEmpty(object, "device_key");
            if (!globals.deviceKey.isEmpty())
                m_storage.saveCoreData(QStringLiteral("device-key"), globals.deviceKey);
            globals.macAddress = textOrEmpty(object, "mac_address");
            if (!globals.macAddress.isEmpty())
                m_storage.saveCoreData(QStringLiteral("mac-address"), globals.macAddress);
            if (object.at_key("windows").get_object().get(windows) == simdjson::SUCCESS) {
                globals.latestVersion = json_read::text(JsonMap(windows), "version", QString());
                const JsonField tmdbKey = JsonMap(object).get("tmdbKey");
                if (tmdbKey.kind != JsonField::Kind::Absent &&
                    tmdbKey.kind != JsonField::Kind::Null)
                    globals.tmdbKey = json_read::render(tmdbKey);
                registered = true;
                const bool synced =
                    json_read::textOf(JsonMap(object), "parent_synced") == QLatin1String("1");
                if (!synced && m_util) {
                    auto reporting = updatePin(m_util->getLockCode());
                    co_await std::move(reporting);
                }
            }
        }
    } catch (const std::exception& error) {
        qCInfo(lcPlaylist) << "registration answer unreadable:" << error.what();
        registered = false;
    }
    if (!registered) {
        auto fallback = loadLocalContents(context);
        co_await std::move(fallback);
        co_return;
    }
    auto listing = loadData(context, false, data);
    co_await std::move(listing);
}

QCoro::Task<void> PlaylistRepository::loadLocalContents(ScreenContext context) {
    if (!m_storage.getCoreData(kPlaylists).isEmpty()) {
        appGlobals().deviceKey = m_storage.getCoreData(QStringLiteral("device-key"));
        appGlobals().macAddress = m_storage.getCoreData(QStringLiteral("mac-address"));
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

QCoro::Task<void> PlaylistRepository::loadData(ScreenContext context, bool isFromLocal,
                                               JsonDocument data) {
    try {
        QByteArray arrayText;
        if (isFromLocal) {
            arrayText = m_storage.getCoreData(kPlaylists).toUtf8();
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
        m_storage.saveCoreData(kPlaylists, QString::fromUtf8(arrayText));
        if (context.playListBloc)
            context.playListBloc->updatePlayLists(playlists);
        co_await QCoro::sleepFor(50ms);
        auto selecting = select(context, QString(), true);
        co_await std::move(selecting);
    } catch (const std::exception& error) {
        qCInfo(lcPlaylist) << "playlist list unreadable:" << error.what();
    }
}

QCoro::Task<bool> PlaylistRepository::updatePin(QString pin) {
    const AppGlobals& g = appGlobals();
    auto sending = send(QStringLiteral("parent-control/update"),
                        {{QStringLiteral("mac_address"), g.macAddress},
                         {QStringLiteral("parent_control"), pin},
                         {QStringLiteral("app_type"), g.appType},
                         {QStringLiteral("version"), g.appVersion}});
    const JsonDocument answer = co_await std::move(sending);
    // Only the request's success counts; the answer is not read.
    co_return answer.isValid();
}

QCoro::Task<bool> PlaylistRepository::deletePlaylist(ScreenContext context, QString playlistId) {
    try {
        const AppGlobals& g = appGlobals();
        auto sending = send(QStringLiteral("playlists/delete"),
                            {{QStringLiteral("app_device_id"), appDeviceId()},
                             {QStringLiteral("app_type"), g.appType},
                             {QStringLiteral("version"), g.appVersion},
                             {QStringLiteral("mac_address"), g.macAddress},
                             {QStringLiteral("playlist_id"), playlistId}});
        const JsonDocument answer = co_await std::move(sending);
        simdjson::dom::object root;
        bool status = false;
        if (!answer.isObject() || answer.root().get_object().get(root) != simdjson::SUCCESS ||
            root.at_key("status").get_bool().get(status) != simdjson::SUCCESS || !status)
            co_return false;
        // The playlist's store is let go; its file stays on disk.
        m_storage.closeDataStorage(playlistId);
        if (!context.playListBloc)
            co_return true;
        const PlayListState& state = context.playListBloc->state();
        QList<PlayListModel> playlists = state.playlists.value_or(QList<PlayListModel>());
        qsizetype position = -1;
        for (qsizetype i = 0; i < playlists.size() && position < 0; ++i)
            if (playlists.at(i).id == playlistId)
                position = i;
        if (state.selectedPlaylistId == playlistId) {
            if (playlists.size() <= 1) {
                if (context.contentBloc)
                    context.contentBloc->clear();
            } else if (position >= 0) {
                const PlayListModel& neighbour = playlists.at(position == 0 ? 1 : position - 1);
                context.playListBloc->selectPlayList(context, neighbour.id, false);
            }
        }
        if (position >= 0)
            playlists.removeAt(position);
        context.playListBloc->updatePlayLists(playlists);
        co_return true;
    } catch (const std::exception&) {
        co_return false;
    }
}

QCoro::Task<bool> PlaylistRepository::editPlaylist(ScreenContext context, QString playlistId,
                                                   QString name, QString url) {
    try {
        const AppGlobals& g = appGlobals();
        auto sending = send(QStringLiteral("playlists"),
                            {{QStringLiteral("app_device_id"), appDeviceId()},
                             {QStringLiteral("playlist_id"), playlistId},
                             {QStringLiteral("playlist_name"), name},
                             {QStringLiteral("playlist_url"), url},
                             {QStringLiteral("playlist_type"), QStringLiteral("general")},
                             {QStringLiteral("app_type"), g.appType},
                             {QStringLiteral("version"), g.appVersion},
                             {QStringLiteral("mac_address"), g.macAddress}});
        const JsonDocument answer = co_await std::move(sending);
        simdjson::dom::object root;
        if (!answer.isObject() || answer.root().get_object().get(root) != simdjson::SUCCESS)
            co_return false;
        const PlayListModel saved = PlayListModel::fromJson(JsonMap(root));
        if (!context.playListBloc)
            co_return true;
        QList<PlayListModel> playlists =
            context.playListBloc->state().playlists.value_or(QList<PlayListModel>());
        if (!playlistId.isEmpty()) {
            for (PlayListModel& playlist : playlists) {
                if (playlist.id == playlistId) {
                    playlist = saved;
                    break;
                }
            }
            context.playListBloc->updatePlayLists(playlists);
        } else {
            playlists.append(saved);
            context.playListBloc->updatePlayLists(playlists);
            if (playlists.size() == 1)
                context.playListBloc->selectPlayList(context, saved.id, false);
        }
        co_return true;
    } catch (const std::exception&) {
        co_return false;
    }
}

int PlaylistRepository::showNoConnectAlert(ScreenContext context, std::function<void()> retry) {
    return context.dialogs.showView(
        QUrl(QStringLiteral("qrc:/Velmora/src/views/splash_screen/NoConnectView.qml")), {},
        [retry = std::move(retry)](DialogAnswer answer) {
            if (answer == DialogAnswer::Yes) {
                if (retry)
                    retry();
            } else if (answer == DialogAnswer::No) {
                WindowController::instance().exitApp();
            }
        });
}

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
