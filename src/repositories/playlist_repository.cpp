#include "playlist_repository.h"

#include "content_repository.h"
#include "http_device_service.h"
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
#include <limits>

Q_LOGGING_CATEGORY(lcPlaylist, "velmora.playlist")

using namespace std::chrono_literals;

namespace {
constexpr qint64 kLoginMaxBytes = 4 * 1024 * 1024;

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

} // namespace

PlaylistRepository::PlaylistRepository(StorageRepository& storage,
                                       std::unique_ptr<DeviceService> service)
    : m_storage(storage)
    , m_service(std::move(service))
    , m_http(MyHttpOverrides::createHttpClient(std::chrono::seconds(60))) {}

PlaylistRepository::PlaylistRepository(StorageRepository& storage, DataEncodeRepository* encoder)
    : PlaylistRepository(storage, std::make_unique<HttpDeviceService>(encoder)) {}

PlaylistRepository::~PlaylistRepository() = default;

QCoro::Task<DeviceService::Registration> PlaylistRepository::authenticate() {
    return m_service->authenticate();
}

QCoro::Task<bool> PlaylistRepository::updatePin(QString pin) {
    return m_service->updatePin(std::move(pin));
}

QCoro::Task<bool> PlaylistRepository::deletePlaylist(QString playlistId) {
    auto deleting = m_service->deletePlaylist(playlistId);
    if (!co_await std::move(deleting))
        co_return false;
    // The playlist's store is let go; its file stays on disk.
    m_storage.closeDataStorage(playlistId);
    co_return true;
}

QCoro::Task<DeviceService::SavedPlaylist>
PlaylistRepository::editPlaylist(QString playlistId, QString name, QString url) {
    return m_service->editPlaylist(std::move(playlistId), std::move(name), std::move(url));
}

QCoro::Task<std::optional<qint64>> PlaylistRepository::signIn(QString loginUrl) {
    const SignInAnswer answer = co_await checkSignIn(std::move(loginUrl));
    co_return answer.offset;
}

namespace {
// "auth" as panels write it: 1, "1" or true.
bool authAccepted(simdjson::dom::element auth) {
    int64_t number = 0;
    bool flag = false;
    std::string_view text;
    if (auth.get_int64().get(number) == simdjson::SUCCESS)
        return number != 0;
    if (auth.get_bool().get(flag) == simdjson::SUCCESS)
        return flag;
    if (auth.get_string().get(text) == simdjson::SUCCESS)
        return !text.empty() && text != "0" && text != "false";
    return false;
}
} // namespace

QCoro::Task<PlaylistRepository::SignInAnswer> PlaylistRepository::checkSignIn(QString loginUrl) {
    const QUrl url(loginUrl, QUrl::TolerantMode);
    http_fetch::Limits limits;
    limits.maxBytes = kLoginMaxBytes;
    limits.deadline = 60s;
    const http_fetch::Result answer = co_await http_fetch::get(*m_http, url, limits);
    if (!answer.ok) {
        qCInfo(lcPlaylist).noquote() << "sign-in failed:" << answer.error;
        SignInAnswer result;
        result.problem = answer.failure == http_fetch::Failure::tooLarge
                             ? LoadProblem::notPlaylist
                             : ContentRepository::problemOf(answer.status, false);
        co_return result;
    }
    co_return signInAnswerOf(answer.body);
}

PlaylistRepository::SignInAnswer PlaylistRepository::signInAnswerOf(const QByteArray& body) {
    SignInAnswer result;
    result.problem = LoadProblem::notPlaylist;
    const JsonDocument document = JsonDocument::parse(body);
    simdjson::dom::object root, serverInfo;
    simdjson::dom::element userInfo;
    if (!document.isObject() || document.root().get_object().get(root) != simdjson::SUCCESS ||
        root.at_key("user_info").get(userInfo) != simdjson::SUCCESS || userInfo.is_null())
        return result;
    simdjson::dom::element auth;
    if (userInfo.is_object() && userInfo.at_key("auth").get(auth) == simdjson::SUCCESS) {
        result.accepted = authAccepted(auth);
        if (!result.accepted) {
            // A panel answers a wrong password with 200 and "auth": 0.
            result.problem = LoadProblem::refused;
            return result;
        }
    }
    if (root.at_key("server_info").get_object().get(serverInfo) != simdjson::SUCCESS)
        return result;
    std::string_view timeNow;
    if (serverInfo.at_key("time_now").get_string().get(timeNow) != simdjson::SUCCESS)
        return result;
    const QDateTime local =
        QDateTime::fromString(QString::fromUtf8(timeNow.data(), qsizetype(timeNow.size())),
                              QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!local.isValid())
        return result;
    bool ok = false;
    const qint64 timestamp =
        json_read::textOf(JsonMap(serverInfo), "timestamp_now").toLongLong(&ok);
    if (!ok)
        return result;
    // A number so far from the panel's own clock text that the offset cannot be held is no
    // clock reading either.
    const qint64 seconds = local.toSecsSinceEpoch();
    if ((seconds > 0 && timestamp < std::numeric_limits<qint64>::min() + seconds) ||
        (seconds < 0 && timestamp > std::numeric_limits<qint64>::max() + seconds))
        return result;
    result.offset = timestamp - seconds;
    result.accepted = true;
    result.problem = LoadProblem::none;
    return result;
}

std::optional<qint64> PlaylistRepository::clockOffsetOf(const QByteArray& answer) {
    return signInAnswerOf(answer).offset;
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
