/*
 * Answers the player's requests to register a device, set its parental PIN, and save or delete a
 * playlist. handle() picks a method by the action, unscrambles the text in "data" and passes the
 * parsed object on; the method checks the fields, calls the store and builds the answer. Only
 * authenticate() scrambles its successful answer; the other answers, errors included, are plain
 * JSON. Device data is read from the store for each request and not kept here.
 */
#include "device_api.h"

#include "device_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace {

HttpResponse failure(int status, const QString& message) {
    return HttpResponse::json(QJsonDocument(QJsonObject{{"status", false}, {"message", message}})
                                  .toJson(QJsonDocument::Compact),
                              status);
}

HttpResponse status(bool ok) {
    return HttpResponse::json(ok ? "{\"status\":true}" : "{\"status\":false}");
}

// A text member of the payload; nothing when absent or not a text.
std::optional<QString> field(const JsonDocument& payload, const char* key) {
    // Errors pass along the chain of simdjson calls, so one test covers a missing key and a value
    // of another type. An empty text still counts as present.
    std::string_view text;
    if (payload.root()[key].get_string().get(text) != simdjson::SUCCESS)
        return std::nullopt;
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// "app_device_id" is the Base64 text of the device id's UTF-8 bytes.
std::optional<QString> deviceIdOf(const JsonDocument& payload) {
    const std::optional<QString> encoded = field(payload, "app_device_id");
    if (!encoded)
        return std::nullopt;
    // Without the abort option the decoder skips characters outside the alphabet, and a damaged id
    // would turn into a different one.
    const auto bytes = QByteArray::fromBase64Encoding(
        encoded->toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes || bytes.decoded.isEmpty() || bytes.decoded.size() > 512)
        return std::nullopt;
    const QString id = QString::fromUtf8(*bytes);
    // Bad bytes become the replacement character, which encodes to other bytes: a lone FF comes
    // back as EF BF BD, so the two no longer match.
    if (id.toUtf8() != *bytes) // not UTF-8
        return std::nullopt;
    return id;
}

} // namespace

DeviceApi::DeviceApi(DeviceStore& store, ScramblerSettings scrambler, Settings settings)
    : m_store(store)
    , m_encoder(std::move(scrambler))
    , m_settings(std::move(settings)) {}

// Stored addresses may hold {{base}} in place of the server's address, which can change between
// starts when any free port is taken; it is filled in only when a record is sent.
QString DeviceApi::shownUrl(const QString& storedUrl, const QString& baseUrl) {
    QString url = storedUrl;
    return url.replace(QStringLiteral("{{base}}"), baseUrl);
}

// An empty result means that there is no problem. Lengths are measured before trimming, so outer
// spaces count: a name of 200 characters passes and one of 201 does not.
QString DeviceApi::playlistProblem(const QString& name, const QString& url) {
    if (name.trimmed().isEmpty())
        return QStringLiteral("The playlist needs a name.");
    if (name.size() > 200)
        return QStringLiteral("The name is longer than 200 characters.");
    const QUrl parsed(url.trimmed());
    if (url.size() > 2000 || !parsed.isValid() || parsed.host().isEmpty() ||
        (parsed.scheme() != QLatin1String("http") && parsed.scheme() != QLatin1String("https")))
        return QStringLiteral("The address must be an http or https URL.");
    return {};
}

QList<std::pair<QString, QString>> DeviceApi::demoPlaylists() {
    return {{QStringLiteral("Demo Panel"),
             QStringLiteral("{{base}}/get.php?username=demo&password=demo&type=m3u_plus")},
            {QStringLiteral("Demo M3U"), QStringLiteral("{{base}}/demo.m3u")}};
}

QJsonObject DeviceApi::record(const QString& id, const QString& name, const QString& storedUrl,
                              bool isProtected) const {
    return {{"id", id},
            {"name", name},
            {"url", shownUrl(storedUrl, m_settings.baseUrl)},
            {"is_protected", isProtected ? 1 : 0}};
}

void DeviceApi::handle(const QString& action, const HttpRequest& request,
                       const HttpResponder& responder) {
    using Handler = HttpResponse (DeviceApi::*)(const JsonDocument&);
    // value() gives a null pointer for an unknown action. The table can be shared by all objects,
    // as a pointer to a member function is bound to none until it is called with this.
    static const QHash<QString, Handler> handlers = {
        {QStringLiteral("authenticate"), &DeviceApi::authenticate},
        {QStringLiteral("parent-control/update"), &DeviceApi::updatePin},
        {QStringLiteral("playlists/delete"), &DeviceApi::deletePlaylist},
        {QStringLiteral("playlists"), &DeviceApi::savePlaylist},
    };
    const Handler handler = handlers.value(action);
    if (!handler) {
        responder.send(failure(404, QStringLiteral("unknown request")));
        return;
    }
    if (request.method != "POST") {
        HttpResponse answer = failure(405, QStringLiteral("use POST"));
        answer.headers.append(std::pair<QByteArray, QByteArray>("Allow", "POST"));
        responder.send(answer);
        return;
    }
    // A body that is not JSON, or not an object, gives an empty object here, so it ends in the
    // same 400 answer as a missing "data".
    const QJsonObject envelope = QJsonDocument::fromJson(request.body).object();
    const QJsonValue data = envelope.value(QStringLiteral("data"));
    if (!data.isString()) {
        responder.send(failure(400, QStringLiteral("the body must be {\"data\": text}")));
        return;
    }
    const JsonDocument payload = m_encoder.customDecode(data.toString());
    if (!payload.isObject()) {
        responder.send(failure(400, QStringLiteral("the data does not unscramble to an object")));
        return;
    }
    responder.send((this->*handler)(payload));
}

HttpResponse DeviceApi::authenticate(const JsonDocument& payload) {
    const std::optional<QString> deviceId = deviceIdOf(payload);
    if (!deviceId)
        return failure(400, QStringLiteral("app_device_id must be Base64 of the device id"));
    // Only the first demo playlist gets the fixed id, since the list is empty just for that one.
    // The second passes an empty id.
    QList<DeviceStore::Playlist> demo;
    for (const auto& [name, url] : demoPlaylists())
        demo.append({demo.isEmpty() ? QString::fromLatin1(DeviceStore::DEMO_ID) : QString(), name,
                     url, false});
    const auto device = m_store.registerDevice(*deviceId, field(payload, "app_type").value_or(""),
                                               field(payload, "version").value_or(""), demo);
    if (!device)
        return failure(500, QStringLiteral("the device could not be registered"));
    QJsonArray urls;
    for (const DeviceStore::Playlist& p : m_store.playlists(device->deviceId))
        urls.append(record(p.id, p.name, p.url, p.isProtected));
    const QJsonObject answer{
        {"device_key", device->deviceKey},
        {"mac_address", device->macAddress},
        {"windows", QJsonObject{{"version", m_settings.latestVersion}}},
        {"tmdbKey", m_settings.tmdbKey},
        {"parent_synced", device->parentSynced ? 1 : 0},
        {"urls", urls},
    };
    const auto scrambled = m_encoder.customEncode(
        QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
    if (!scrambled)
        return failure(500, QStringLiteral("the answer could not be scrambled"));
    return HttpResponse::json(
        QJsonDocument(QJsonObject{{"data", *scrambled}}).toJson(QJsonDocument::Compact));
}

HttpResponse DeviceApi::updatePin(const JsonDocument& payload) {
    const std::optional<QString> mac = field(payload, "mac_address");
    const std::optional<QString> pin = field(payload, "parent_control");
    // An empty PIN passes this test, since only a missing one is refused; the longest allowed is
    // 16 characters.
    if (!mac || !pin || pin->size() > 16)
        return failure(400, QStringLiteral("mac_address and parent_control are needed"));
    const auto device = m_store.deviceByMac(*mac);
    if (!device)
        return failure(404, QStringLiteral("unknown MAC address"));
    return status(m_store.setParentPin(device->deviceId, *pin));
}

HttpResponse DeviceApi::deletePlaylist(const JsonDocument& payload) {
    const std::optional<QString> deviceId = deviceIdOf(payload);
    const std::optional<QString> mac = field(payload, "mac_address");
    const std::optional<QString> playlistId = field(payload, "playlist_id");
    if (!deviceId || !mac || !playlistId)
        return failure(400,
                       QStringLiteral("app_device_id, mac_address and playlist_id are needed"));
    const auto device = m_store.deviceById(*deviceId);
    // The MAC address must belong to this very device. It is trimmed and put in lower case before
    // the comparison, so the store has to hold it in lower case. An unknown id and a wrong address
    // get the same answer.
    if (!device || device->macAddress != mac->trimmed().toLower())
        return failure(403, QStringLiteral("unknown device"));
    return status(m_store.deletePlaylist(device->deviceId, *playlistId));
}

// Missing fields give 400, a device that does not match 403, a bad name or address 422 and a
// refusal by the store 404, tested in this order.
HttpResponse DeviceApi::savePlaylist(const JsonDocument& payload) {
    const std::optional<QString> deviceId = deviceIdOf(payload);
    const std::optional<QString> mac = field(payload, "mac_address");
    const std::optional<QString> playlistId = field(payload, "playlist_id");
    const std::optional<QString> name = field(payload, "playlist_name");
    const std::optional<QString> url = field(payload, "playlist_url");
    if (!deviceId || !mac || !playlistId || !name || !url)
        return failure(400, QStringLiteral("app_device_id, mac_address, playlist_id, "
                                           "playlist_name and playlist_url are needed"));
    const auto device = m_store.deviceById(*deviceId);
    if (!device || device->macAddress != mac->trimmed().toLower())
        return failure(403, QStringLiteral("unknown device"));
    if (const QString problem = playlistProblem(*name, *url); !problem.isEmpty())
        return failure(422, problem);
    // The texts are checked as they came but passed on trimmed. The answer is built from the saved
    // record, so the player gets the stored values, with {{base}} filled in.
    const auto saved =
        m_store.savePlaylist(device->deviceId, *playlistId, name->trimmed(), url->trimmed());
    if (!saved)
        return failure(404, QStringLiteral("unknown playlist"));
    return HttpResponse::json(
        QJsonDocument(record(saved->id, saved->name, saved->url, saved->isProtected))
            .toJson(QJsonDocument::Compact));
}
