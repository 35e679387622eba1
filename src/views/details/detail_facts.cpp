/*
 * Turns the "info" object of a panel answer into display texts. Small helpers read one value each
 * and throw when its type or form is wrong; read() calls them in a fixed order and turns a throw
 * into false. Each fact is assigned as soon as it is read, so the order decides what survives a
 * failure.
 */
#include "detail_facts.h"

#include "models/json_reader.h"

#include <QRegularExpression>

namespace {

bool absentOrNull(const JsonField& field) {
    return field.kind == JsonField::Kind::Absent || field.kind == JsonField::Kind::Null;
}

// The value as text whatever its type; empty when absent or null.
QString textOrEmpty(const JsonMap& map, std::string_view key) {
    const JsonField field = map.get(key);
    return absentOrNull(field) ? QString() : json_read::render(field);
}

// A text member, or none when absent or null; any other type cannot be read.
std::optional<QString> optionalText(const JsonMap& map, std::string_view key) {
    const JsonField field = map.get(key);
    if (absentOrNull(field))
        return std::nullopt;
    if (!field.isText())
        throw RecordError(std::string(key) + " is not a text");
    return json_read::render(field);
}

bool isArray(const JsonField& field) {
    return field.kind == JsonField::Kind::Other && field.element.is_array();
}
bool isObject(const JsonField& field) {
    return field.kind == JsonField::Kind::Other && field.element.is_object();
}
// An empty text, list or object counts as no value, so "", [] and {} take the same path as an
// absent member. Numbers and booleans are never empty.
bool isEmptyValue(const JsonField& field) {
    if (field.isText())
        return json_read::render(field).isEmpty();
    if (isArray(field))
        return field.element.get_array().value_unsafe().size() == 0;
    if (isObject(field))
        return field.element.get_object().value_unsafe().size() == 0;
    return false;
}

// Only the first two parts count: "01:45:00" gives "1hr 45min". Without a colon, as in "105", both
// flags stay false and the reading stops.
QString runningTimeOf(const QString& duration) {
    const QStringList parts = duration.split(QLatin1Char(':'));
    bool hoursOk = false;
    bool minutesOk = false;
    const int hours = parts.size() >= 2 ? parts[0].toInt(&hoursOk) : 0;
    const int minutes = parts.size() >= 2 ? parts[1].toInt(&minutesOk) : 0;
    if (!hoursOk || !minutesOk)
        throw RecordError("duration is not hours:minutes");
    return QStringLiteral("%1hr %2min").arg(hours).arg(minutes);
}

// An absent, null or empty value falls back to the poster, while a non-empty text or a number is
// an error.
QString backdropOf(const JsonMap& info, const QString& poster) {
    const JsonField field = info.get("backdrop_path");
    if (absentOrNull(field) || isEmptyValue(field))
        return poster;
    if (!isArray(field))
        throw RecordError("backdrop_path is not a list");
    // The emptiness check above guarantees a first element, which the unchecked at(0) depends on.
    const JsonField first =
        JsonField::from(field.element.get_array().value_unsafe().at(0).value_unsafe());
    if (!first.isText())
        throw RecordError("backdrop_path holds no address");
    return DetailFacts::backdropAt780(json_read::render(first));
}

// The "codec_name" of a "video" object; `fallback` when the object names none.
std::optional<QString> codecOf(const JsonMap& info, const QString& fallback) {
    // None means there is no video at all, so the caller leaves the codec as it was; the fallback
    // applies only to a non-empty object without a codec name.
    const JsonField video = info.get("video");
    if (absentOrNull(video) || isEmptyValue(video))
        return std::nullopt;
    if (!isObject(video))
        throw RecordError("video is not an object");
    const JsonMap map(video.element.get_object().value_unsafe());
    const JsonField name = map.get("codec_name");
    return absentOrNull(name) ? fallback : json_read::render(name);
}

} // namespace

QString DetailFacts::backdropAt780(const QString& address) {
    // Static, so the pattern is compiled once. Only the first match is replaced:
    // "/p/original/a.jpg" becomes "/p/w780/a.jpg".
    static const QRegularExpression sizeSegment(QStringLiteral("/w\\d+|/original"));
    const QRegularExpressionMatch match = sizeSegment.match(address);
    if (!match.hasMatch())
        return address;
    // The replacement works in place, hence on a copy of the constant argument.
    return QString(address).replace(match.capturedStart(), match.capturedLength(),
                                    QStringLiteral("/w780"));
}

bool DetailFacts::read(const JsonDocument& details, ContentsType kind, const QString& poster,
                       DetailFacts& facts) {
    if (!details.isObject())
        return true;
    // A missing "info" is not a failure: the facts stay as the caller set them and no toast
    // follows.
    simdjson::dom::element infoElement;
    if (details.root().at_key("info").get(infoElement) != simdjson::SUCCESS ||
        !infoElement.is_object())
        return true;
    const JsonMap info(infoElement.get_object().value_unsafe());
    const bool series = kind != ContentsType::movie;
    try {
        // "plot" is asked only when "description" is absent or null; an empty description is still
        // a present one.
        std::optional<QString> synopsis = optionalText(info, "description");
        if (!synopsis)
            synopsis = optionalText(info, "plot");
        facts.synopsis = synopsis.value_or(QString());
        // The key's spelling depends on the kind. "2019-05-17" gives "2019", and a text without a
        // dash is kept whole.
        facts.year = textOrEmpty(info, series ? "releaseDate" : "releasedate")
                         .section(QLatin1Char('-'), 0, 0);
        const QString duration = textOrEmpty(info, "duration");
        if (!duration.isEmpty())
            facts.runningTime = runningTimeOf(duration);
        const JsonField country = info.get("country");
        // Counts comma-separated parts: "USA, France" gives 2. An absent country counts as 1, and
        // so does an empty text, since splitting it yields one empty part.
        facts.languages = QString::number(
            absentOrNull(country) ? 1 : json_read::render(country).split(QLatin1Char(',')).size());
        facts.rating = textOrEmpty(info, "rating");
        facts.trailerId = textOrEmpty(info, "youtube_trailer");
        facts.backdrop = backdropOf(info, poster);
        facts.genre = textOrEmpty(info, "genre");
        // A series whose video names no codec shows "h264"; a movie then shows an empty text.
        if (const auto codec = codecOf(info, series ? QStringLiteral("h264") : QString()))
            facts.codec = *codec;
    } catch (const std::exception&) {
        return false;
    }
    return true;
}
