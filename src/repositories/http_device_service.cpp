#include "http_device_service.h"

#include "data_encode_repository.h"
#include "platform/http_client.h"
#include "platform/http_fetch.h"
#include "platform/my_http_overrides.h"
#include "shared/app_globals.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QUrl>

#include <chrono>

Q_LOGGING_CATEGORY(lcDeviceService, "velmora.playlist")

using namespace std::chrono_literals;

namespace {
constexpr qint64 kServiceMaxBytes = 8 * 1024 * 1024;

// A JSON text of one string, quoted and escaped.
QByteArray quoted(const QString& text) {
    // QJsonDocument takes only an array or object at the top, so the text goes into a one-element
    // array and the brackets are cut off again: ["abc"] becomes "abc" with its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// A JSON object of text fields in the given order (the service reads them in that order).
QByteArray orderedObject(const QList<std::pair<QString, QString>>& fields) {
    // Put together by hand because QJsonObject sorts its keys and would lose the given order.
    QByteArray out = "{";
    for (const auto& [name, value] : fields) {
        // Before the first field the text holds just the opening brace, so a size of 1 means that
        // no comma is due.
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

HttpDeviceService::HttpDeviceService(DataEncodeRepository* encoder)
    : m_encoder(encoder)
    , m_http(MyHttpOverrides::createHttpClient(std::chrono::seconds(60))) {}

HttpDeviceService::~HttpDeviceService() = default;

QString HttpDeviceService::appDeviceId() const {
    // The id is encoded as UTF-8 first, so characters beyond Latin-1 survive; the Base64 text is
    // ASCII, which makes the conversion back to QString lossless.
    return QString::fromLatin1(appGlobals().device.deviceId.toUtf8().toBase64());
}

QCoro::Task<std::optional<QByteArray>>
HttpDeviceService::post(QString path, QList<std::pair<QString, QString>> payload,
                        std::optional<http_fetch::Result>* failure) {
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
        qCInfo(lcDeviceService).noquote() << "device service" << path << "failed:" << answer.error;
        if (failure)
            *failure = answer;
        co_return std::nullopt;
    }
    co_return answer.body;
}

QCoro::Task<JsonDocument> HttpDeviceService::send(QString path,
                                                  QList<std::pair<QString, QString>> payload) {
    auto posting = post(std::move(path), std::move(payload));
    const std::optional<QByteArray> body = co_await std::move(posting);
    if (!body)
        co_return JsonDocument();
    co_return JsonDocument::parse(*body);
}

DeviceService::Registration HttpDeviceService::registrationOf(const JsonDocument& answer,
                                                              const DataEncodeRepository* encoder) {
    Registration result;
    try {
        simdjson::dom::object root, windows;
        std::string_view scrambled;
        if (answer.isObject() && answer.root().get_object().get(root) == simdjson::SUCCESS &&
            root.at_key("data").get_string().get(scrambled) == simdjson::SUCCESS && encoder) {
            result.data = encoder->customDecode(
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
        qCInfo(lcDeviceService) << "registration answer unreadable:" << error.what();
        result.registered = false;
    }
    return result;
}

bool HttpDeviceService::deletionConfirmed(const JsonDocument& answer) {
    try {
        simdjson::dom::object root;
        bool status = false;
        return answer.isObject() && answer.root().get_object().get(root) == simdjson::SUCCESS &&
               root.at_key("status").get_bool().get(status) == simdjson::SUCCESS && status;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<PlayListModel> HttpDeviceService::savedPlaylistOf(const JsonDocument& answer) {
    try {
        simdjson::dom::object root;
        if (!answer.isObject() || answer.root().get_object().get(root) != simdjson::SUCCESS)
            return std::nullopt;
        return PlayListModel::fromJson(JsonMap(root));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QCoro::Task<DeviceService::Registration> HttpDeviceService::authenticate() {
    const DeviceInfo& g = appGlobals().device;
    try {
        auto sending =
            send(QStringLiteral("authenticate"), {{QStringLiteral("app_device_id"), appDeviceId()},
                                                  {QStringLiteral("app_type"), g.appType},
                                                  {QStringLiteral("version"), g.appVersion}});
        const JsonDocument answer = co_await std::move(sending);
        co_return registrationOf(answer, m_encoder);
    } catch (const std::exception& error) {
        qCInfo(lcDeviceService) << "registration request failed:" << error.what();
        co_return Registration();
    }
}

QCoro::Task<bool> HttpDeviceService::deletePlaylist(QString playlistId) {
    try {
        const DeviceInfo& g = appGlobals().device;
        auto sending = send(QStringLiteral("playlists/delete"),
                            {{QStringLiteral("app_device_id"), appDeviceId()},
                             {QStringLiteral("app_type"), g.appType},
                             {QStringLiteral("version"), g.appVersion},
                             {QStringLiteral("mac_address"), g.macAddress},
                             {QStringLiteral("playlist_id"), playlistId}});
        const JsonDocument answer = co_await std::move(sending);
        co_return deletionConfirmed(answer);
    } catch (const std::exception&) {
        co_return false;
    }
}

QCoro::Task<DeviceService::SavedPlaylist>
HttpDeviceService::editPlaylist(QString playlistId, QString name, QString url) {
    SavedPlaylist result;
    try {
        const DeviceInfo& g = appGlobals().device;
        std::optional<http_fetch::Result> failure;
        auto posting = post(QStringLiteral("playlists"),
                            {{QStringLiteral("app_device_id"), appDeviceId()},
                             {QStringLiteral("playlist_id"), playlistId},
                             {QStringLiteral("playlist_name"), name},
                             {QStringLiteral("playlist_url"), url},
                             {QStringLiteral("playlist_type"), QStringLiteral("general")},
                             {QStringLiteral("app_type"), g.appType},
                             {QStringLiteral("version"), g.appVersion},
                             {QStringLiteral("mac_address"), g.macAddress}},
                            &failure);
        const std::optional<QByteArray> body = co_await std::move(posting);
        if (!body) {
            result.problem = saveProblemOf(failure);
            co_return result;
        }
        result.playlist = savedPlaylistOf(JsonDocument::parse(*body));
        if (!result.playlist)
            result.problem = SaveProblem::unreadable;
        co_return result;
    } catch (const std::exception&) {
        result.problem = SaveProblem::unreadable;
        co_return result;
    }
}

DeviceService::SaveProblem
HttpDeviceService::saveProblemOf(const std::optional<http_fetch::Result>& failure) {
    // A status the service chose is a refusal; no answer at all is an unreachable service.
    if (failure && failure->status >= 400 && failure->status < 500)
        return SaveProblem::refused;
    if (failure && failure->failure == http_fetch::Failure::tooLarge)
        return SaveProblem::unreadable;
    return SaveProblem::unreachable;
}

QCoro::Task<bool> HttpDeviceService::updatePin(QString pin) {
    const DeviceInfo& g = appGlobals().device;
    // Uses post() because send() returns an invalid document both for a failed request and for a
    // body that is not JSON, and this method must tell the two apart.
    auto posting = post(QStringLiteral("parent-control/update"),
                        {{QStringLiteral("mac_address"), g.macAddress},
                         {QStringLiteral("parent_control"), pin},
                         {QStringLiteral("app_type"), g.appType},
                         {QStringLiteral("version"), g.appVersion}});
    // A completed request is the acceptance; the answer's body is not read (it need not be
    // JSON).
    const std::optional<QByteArray> answer = co_await std::move(posting);
    // An empty body still counts as acceptance: has_value() asks whether an answer came, not
    // whether it holds anything.
    co_return answer.has_value();
}
