#include "playlist_repository.h"

#include "data_encode_repository.h"
#include "models/json_document.h"
#include "platform/http_client.h"
#include "platform/http_fetch.h"
#include "platform/my_http_overrides.h"
#include "shared/app_globals.h"
#include "storage_repository.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QSet>
#include <QUrl>

#include <chrono>

Q_LOGGING_CATEGORY(lcPlaylist, "velmora.playlist")

using namespace std::chrono_literals;

namespace {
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

// A query component as a form value: "+" is a space, then percent-decoding.
QString formDecoded(QString component) {
    component.replace(QLatin1Char('+'), QLatin1Char(' '));
    return QUrl::fromPercentEncoding(component.toUtf8());
}

// A user name or password percent-encoded for both places it goes: a query value and a
// path segment. Characters both allow stay as they are.
QString credentialText(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value, "!$'()*,;:@"));
}

// Text of a member; empty when absent or null.
QString textOrEmpty(simdjson::dom::object object, const char* key) {
    const JsonField field = JsonMap(object).get(key);
    if (field.kind == JsonField::Kind::Absent || field.kind == JsonField::Kind::Null)
        return QString();
    return json_read::render(field);
}
} // namespace

PlaylistRepository::PlaylistRepository(StorageRepository& storage, DataEncodeRepository* encoder)
    : m_storage(storage)
    , m_encoder(encoder)
    , m_http(MyHttpOverrides::createHttpClient(std::chrono::seconds(60))) {}

PlaylistRepository::~PlaylistRepository() = default;

QString PlaylistRepository::appDeviceId() const {
    return QString::fromLatin1(appGlobals().device.deviceId.toUtf8().toBase64());
}

QCoro::Task<std::optional<QByteArray>>
PlaylistRepository::post(QString path, QList<std::pair<QString, QString>> payload) {
    if (!m_encoder)
        co_return std::nullopt;
    const std::optional<QString> scrambled =
        m_encoder->customEncode(QString::fromUtf8(orderedObject(payload)));
    if (!scrambled)
        co_return std::nullopt;
    const QByteArray body = orderedObject({{QStringLiteral("data"), *scrambled}});
    http_fetch::Limits limits;
    limits.maxBytes = kServiceMaxBytes;
    limits.deadline = 120s;
    const QUrl url(appGlobals().device.apiUrl + path);
    const http_fetch::Result answer =
        co_await http_fetch::post(*m_http, url, body, "application/json", limits);
    if (!answer.ok) {
        qCInfo(lcPlaylist).noquote() << "device service" << path << "failed:" << answer.error;
        co_return std::nullopt;
    }
    co_return answer.body;
}

QCoro::Task<JsonDocument> PlaylistRepository::send(QString path,
                                                   QList<std::pair<QString, QString>> payload) {
    auto posting = post(std::move(path), std::move(payload));
    const std::optional<QByteArray> body = co_await std::move(posting);
    if (!body)
        co_return JsonDocument();
    co_return JsonDocument::parse(*body);
}

QCoro::Task<PlaylistRepository::Registration> PlaylistRepository::authenticate() {
    const DeviceInfo& g = appGlobals().device;
    Registration result;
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
            result.data = m_encoder->customDecode(
                QString::fromUtf8(scrambled.data(), qsizetype(scrambled.size())));
        }
        simdjson::dom::object object;
        if (result.data.isObject() &&
            result.data.root().get_object().get(object) == simdjson::SUCCESS) {
            result.answered = true;
            result.deviceKey = textOrEmpty(object, "device_key");
            result.macAddress = textOrEmpty(object, "mac_address");
            if (object.at_key("windows").get_object().get(windows) == simdjson::SUCCESS) {
                result.latestVersion = json_read::text(JsonMap(windows), "version", QString());
                const JsonField tmdbKey = JsonMap(object).get("tmdbKey");
                if (tmdbKey.kind != JsonField::Kind::Absent &&
                    tmdbKey.kind != JsonField::Kind::Null)
                    result.tmdbKey = json_read::render(tmdbKey);
                result.registered = true;
                result.parentSynced =
                    json_read::textOf(JsonMap(object), "parent_synced") == QLatin1String("1");
            }
        }
    } catch (const std::exception& error) {
        qCInfo(lcPlaylist) << "registration answer unreadable:" << error.what();
        result.registered = false;
    }
    co_return result;
}

QCoro::Task<bool> PlaylistRepository::deletePlaylist(QString playlistId) {
    try {
        const DeviceInfo& g = appGlobals().device;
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
        co_return true;
    } catch (const std::exception&) {
        co_return false;
    }
}

QCoro::Task<std::optional<PlayListModel>>
PlaylistRepository::editPlaylist(QString playlistId, QString name, QString url) {
    try {
        const DeviceInfo& g = appGlobals().device;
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
            co_return std::nullopt;
        co_return PlayListModel::fromJson(JsonMap(root));
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<qint64>> PlaylistRepository::signIn(QString loginUrl) {
    const QUrl url(loginUrl, QUrl::TolerantMode);
    http_fetch::Limits limits;
    limits.maxBytes = kLoginMaxBytes;
    limits.deadline = 60s;
    const http_fetch::Result answer = co_await http_fetch::get(*m_http, url, limits);
    if (!answer.ok) {
        qCInfo(lcPlaylist).noquote() << "sign-in failed:" << answer.error;
        co_return std::nullopt;
    }
    const JsonDocument document = JsonDocument::parse(answer.body);
    simdjson::dom::object root, serverInfo;
    simdjson::dom::element userInfo;
    if (!document.isObject() || document.root().get_object().get(root) != simdjson::SUCCESS ||
        root.at_key("user_info").get(userInfo) != simdjson::SUCCESS || userInfo.is_null() ||
        root.at_key("server_info").get_object().get(serverInfo) != simdjson::SUCCESS)
        co_return std::nullopt;
    std::string_view timeNow;
    if (serverInfo.at_key("time_now").get_string().get(timeNow) != simdjson::SUCCESS)
        co_return std::nullopt;
    const QDateTime local =
        QDateTime::fromString(QString::fromUtf8(timeNow.data(), qsizetype(timeNow.size())),
                              QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!local.isValid())
        co_return std::nullopt;
    bool ok = false;
    const qint64 timestamp =
        json_read::textOf(JsonMap(serverInfo), "timestamp_now").toLongLong(&ok);
    if (!ok)
        co_return std::nullopt;
    co_return timestamp - local.toSecsSinceEpoch();
}

QCoro::Task<bool> PlaylistRepository::updatePin(QString pin) {
    const DeviceInfo& g = appGlobals().device;
    auto posting = post(QStringLiteral("parent-control/update"),
                        {{QStringLiteral("mac_address"), g.macAddress},
                         {QStringLiteral("parent_control"), pin},
                         {QStringLiteral("app_type"), g.appType},
                         {QStringLiteral("version"), g.appVersion}});
    // A completed request is the acceptance; the answer's body is not read (it need not be
    // JSON).
    const std::optional<QByteArray> answer = co_await std::move(posting);
    co_return answer.has_value();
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
        // Read as browsers do: accounts often hold a space, "|", "{" and the like unencoded,
        // and such an address is still the panel's, not a playlist file.
        const QUrl parsed(url, QUrl::TolerantMode);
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

        // Values are read as a form value (a "+" is a space) and kept percent-encoded, so
        // that they go into the sign-in query and the stream paths as they are.
        QSet<QString> seen;
        const QString query = parsed.query(QUrl::FullyEncoded);
        for (const QString& pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
            const qsizetype eq = pair.indexOf(QLatin1Char('='));
            const QString name = formDecoded(eq < 0 ? pair : pair.left(eq));
            const QString value = eq < 0 ? QString() : formDecoded(pair.mid(eq + 1));
            if (seen.contains(name))
                continue;
            seen.insert(name);
            const QString lower = name.toLower();
            if (lower == QLatin1String("username") && !value.isEmpty())
                account.username = credentialText(value);
            else if (lower == QLatin1String("password") && !value.isEmpty())
                account.password = credentialText(value);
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
