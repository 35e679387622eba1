#include "fuzz_targets.h"

#include "repositories/data_encode_repository.h"
#include "repositories/http_device_service.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Draws taken from the input, so that a finding replays exactly.
DataEncodeRepository::Draw drawsFrom(const std::uint8_t* data, std::size_t size) {
    auto at = std::make_shared<std::size_t>(0);
    return [=](int low, int high) {
        const qint64 span = qint64(high) - low + 1;
        const std::uint8_t byte = *at < size ? data[(*at)++] : 0;
        return span > 0 ? int(low + byte % span) : low;
    };
}

std::string minified(const JsonDocument& doc) {
    return simdjson::minify(doc.root());
}

} // namespace

// The device service's answers: the first byte picks the request; for the registration the
// rest is either the whole answer or the JSON it carries scrambled under "data".
int fuzzDevice(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const QByteArray body(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    DataEncodeRepository encoder(ScramblerSettings::defaults());
    encoder.setDraw(drawsFrom(data, size));
    switch (data[0] % 4) {
    case 0: {
        const QString payload = QString::fromUtf8(body);
        const std::optional<QString> scrambled = encoder.customEncode(payload);
        if (!scrambled)
            return 0;
        const QByteArray answer =
            QJsonDocument(QJsonObject{{QStringLiteral("data"), *scrambled}}).toJson();
        const auto registration =
            HttpDeviceService::registrationOf(JsonDocument::parse(answer), &encoder);
        fuzzCheck(registration.answered == JsonDocument::parse(payload.toUtf8()).isObject(),
                  "a scrambled object is a readable answer");
        fuzzCheck(!registration.registered || registration.answered, "a registration is an answer");
        break;
    }
    case 1: {
        const auto registration =
            HttpDeviceService::registrationOf(JsonDocument::parse(body), &encoder);
        fuzzCheck(!registration.registered || registration.answered, "a registration is an answer");
        break;
    }
    case 2:
        HttpDeviceService::deletionConfirmed(JsonDocument::parse(body));
        break;
    default:
        HttpDeviceService::savedPlaylistOf(JsonDocument::parse(body));
        break;
    }
    return 0;
}

// The payload scrambler: unscrambling any text must not crash, and a scrambled text comes
// back as the JSON it was made from.
int fuzzScrambler(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);
    DataEncodeRepository encoder(ScramblerSettings::defaults());
    encoder.customDecode(text);
    encoder.setDraw(drawsFrom(data, size));
    const std::optional<QString> scrambled = encoder.customEncode(text);
    if (!scrambled)
        return 0;
    const JsonDocument original = JsonDocument::parse(text.toUtf8());
    const JsonDocument back = encoder.customDecode(*scrambled);
    fuzzCheck(back.isValid() == original.isValid(), "a scrambled text unscrambles");
    if (original.isValid())
        fuzzCheck(minified(back) == minified(original), "a scrambled text keeps its value");
    return 0;
}
