#include "json_reader.h"

#include <charconv>
#include <cmath>

JsonField JsonField::from(simdjson::dom::element element) {
    using simdjson::dom::element_type;
    switch (element.type()) {
    case element_type::NULL_VALUE:
        return null();
    case element_type::BOOL:
        return of(bool(element.get_bool().value_unsafe()));
    case element_type::INT64:
        return of(std::int64_t(element.get_int64().value_unsafe()));
    case element_type::UINT64: {
        // Beyond int64: still an integer, rendered exactly.
        JsonField f{Kind::Other};
        f.element = element;
        return f;
    }
    case element_type::DOUBLE:
        return of(double(element.get_double().value_unsafe()));
    case element_type::STRING:
        return of(std::string_view(element.get_string().value_unsafe()));
    default: {
        JsonField f{Kind::Other};
        f.element = element;
        return f;
    }
    }
}

JsonMap& JsonMap::set(std::string_view key, JsonField value) {
    for (std::size_t i = 0; i < m_extraCount; ++i) {
        if (m_extra[i].first == key) {
            m_extra[i].second = value;
            return *this;
        }
    }
    if (m_extraCount == MAX_EXTRA)
        throw RecordError("too many members added to one record");
    m_extra[m_extraCount++] = {key, value};
    return *this;
}

JsonField JsonMap::get(std::string_view key) const {
    for (std::size_t i = 0; i < m_extraCount; ++i)
        if (m_extra[i].first == key)
            return m_extra[i].second;
    if (m_base) {
        simdjson::dom::element value;
        if (m_base->at_key(key).get(value) == simdjson::SUCCESS)
            return JsonField::from(value);
    }
    return JsonField::absent();
}

namespace json_read {

namespace {
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

[[noreturn]] void wrongType(std::string_view key, const char* wanted) {
    throw RecordError(std::string(key) + " is not " + wanted);
}
} // namespace

QString renderReal(double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view text(buffer, std::size_t(result.ptr - buffer));
    QString out = QString::fromLatin1(text.data(), qsizetype(text.size()));
    if (text.find_first_of(".e") == std::string_view::npos)
        out += QStringLiteral(".0");
    return out;
}

QString render(const JsonField& field) {
    switch (field.kind) {
    case JsonField::Kind::Absent:
    case JsonField::Kind::Null:
        return QStringLiteral("null");
    case JsonField::Kind::Bool:
        return field.boolean ? QStringLiteral("true") : QStringLiteral("false");
    case JsonField::Kind::Int:
        return QString::number(field.integer);
    case JsonField::Kind::Real:
        return renderReal(field.real);
    case JsonField::Kind::Text:
        return fromUtf8(field.text);
    case JsonField::Kind::QText:
        return *field.qtext;
    case JsonField::Kind::Other:
        break;
    }
    if (field.element.is_uint64())
        return QString::number(quint64(field.element.get_uint64().value_unsafe()));
    return QString::fromStdString(simdjson::minify(field.element));
}

QString textOf(const JsonMap& map, std::string_view key, std::optional<JsonField> absentAs) {
    JsonField field = map.get(key);
    if (field.kind == JsonField::Kind::Absent && absentAs)
        field = *absentAs;
    return render(field);
}

QString text(const JsonMap& map, std::string_view key, const QString& absentAs) {
    const JsonField field = map.get(key);
    if (field.kind == JsonField::Kind::Absent)
        return absentAs;
    if (field.kind == JsonField::Kind::QText)
        return *field.qtext;
    if (field.kind != JsonField::Kind::Text)
        wrongType(key, "a text");
    return fromUtf8(field.text);
}

bool flag(const JsonMap& map, std::string_view key) {
    const JsonField field = map.get(key);
    if (field.kind == JsonField::Kind::Absent)
        return false;
    if (field.kind != JsonField::Kind::Bool)
        wrongType(key, "a boolean");
    return field.boolean;
}

double real(const JsonMap& map, std::string_view key) {
    const JsonField field = map.get(key);
    if (field.kind == JsonField::Kind::Absent)
        return 0.0;
    if (field.kind != JsonField::Kind::Real)
        wrongType(key, "a real number");
    return field.real;
}

void droppedText(const JsonMap& map, std::string_view key) {
    const JsonField field = map.get(key);
    if (field.kind != JsonField::Kind::Absent && field.kind != JsonField::Kind::Text &&
        field.kind != JsonField::Kind::QText)
        wrongType(key, "a text");
}

} // namespace json_read
