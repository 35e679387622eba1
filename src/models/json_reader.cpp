/*
 * Turns parsed JSON members into typed fields and then into the texts, flags and reals that
 * records are made of. A read goes through JsonMap::get, which looks at the overlaid members
 * first, then at the listed members of the base object, and last at the object itself. The
 * json_read functions then either render the field whatever its type or insist on one type and
 * throw RecordError. The QString and pool versions follow the same rules, so a change to one
 * rendering belongs in both.
 */
#include "json_reader.h"

#include <charconv>
#include <cmath>

// Text fields and the Other kind still point into the parsed document, which must outlive the
// field.
JsonField JsonField::from(simdjson::dom::element element) {
    using simdjson::dom::element_type;
    switch (element.type()) {
    case element_type::NULL_VALUE:
        return null();
    case element_type::BOOL:
        return of(bool(element.get_bool().value_unsafe()));
    case element_type::INT64:
        return of(std::int64_t(element.get_int64().value_unsafe()));
    // simdjson reports this type from 9223372036854775808 upwards; smaller integers arrive as
    // INT64.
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

// A key set twice keeps its slot and takes the new value. The key's bytes are not copied, so they
// must live as long as the map.
JsonMap& JsonMap::set(std::string_view key, JsonField value) {
    for (std::size_t i = 0; i < m_extraCount; ++i) {
        if (m_extra[i].extra.key == key) {
            m_extra[i].extra.value = value;
            return *this;
        }
    }
    // Checked after the search, so a full map still accepts a new value for a key it has; a 17th
    // distinct key throws.
    if (m_extraCount == MAX_EXTRA)
        throw RecordError("too many members added to one record");
    // The slot holds no object yet, so one is constructed in place instead of assigned.
    new (&m_extra[m_extraCount++].extra) Extra{key, value};
    return *this;
}

// Fills the mutable cache from a const method, so one map must not be read from two threads at
// once. The caller has made sure that there is a base object.
void JsonMap::list() const {
    m_listed = true;
    m_allListed = true;
    for (simdjson::dom::key_value_pair member : *m_base) {
        // Reached with a 33rd member; an object of exactly 32 still counts as fully listed.
        if (m_memberCount == MAX_LISTED) {
            m_allListed = false;
            return;
        }
        new (&m_members[m_memberCount++].member) Member{member.key, member.value};
    }
}

// An overlaid member hides the base member of the same name, even when its value is null.
JsonField JsonMap::get(std::string_view key) const {
    for (std::size_t i = 0; i < m_extraCount; ++i)
        if (m_extra[i].extra.key == key)
            return m_extra[i].extra.value;
    if (!m_base)
        return JsonField::absent();
    if (!m_listed)
        list();
    // The first member of that name, as simdjson's at_key finds it.
    for (std::size_t i = 0; i < m_memberCount; ++i)
        if (m_members[i].member.key == key)
            return JsonField::from(m_members[i].member.value);
    // The key is not among the first 32 members, so the object itself is searched for the rest.
    if (!m_allListed) {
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

// The rendering of a real into `buffer` (64 bytes); ASCII.
std::string_view realText(double value, char* buffer) {
    // Handled before to_chars, whose "nan" and "inf" would otherwise get ".0" appended below.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // The limit of 60 leaves room in the 64 bytes for the two characters added below.
    const auto result = std::to_chars(buffer, buffer + 60, value);
    std::size_t size = std::size_t(result.ptr - buffer);
    // 7.0 comes out as "7" and becomes "7.0", so it stays distinct from the integer 7; 100000.0
    // comes out as "1e+05" and is left as it is.
    if (std::string_view(buffer, size).find_first_of(".e") == std::string_view::npos) {
        buffer[size++] = '.';
        buffer[size++] = '0';
    }
    return std::string_view(buffer, size);
}

std::string_view integerText(std::int64_t value, char* buffer) {
    const auto result = std::to_chars(buffer, buffer + 60, value);
    return std::string_view(buffer, std::size_t(result.ptr - buffer));
}
} // namespace

QString renderReal(double value) {
    char buffer[64];
    const std::string_view text = realText(value, buffer);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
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
    case JsonField::Kind::RecordText:
        return *field.rtext;
    case JsonField::Kind::Other:
        break;
    }
    // Other holds either an integer beyond int64, written in decimal, or an array or object,
    // written as compact JSON.
    if (field.element.is_uint64())
        return QString::number(quint64(field.element.get_uint64().value_unsafe()));
    return QString::fromStdString(simdjson::minify(field.element));
}

// The default replaces an absent key alone: a null still renders as "null", and so does an absent
// key without a default.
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
    if (field.kind == JsonField::Kind::RecordText)
        return *field.rtext;
    // A null ends here too, so callers that accept one must turn it into an absent field first.
    if (field.kind != JsonField::Kind::Text)
        wrongType(key, "a text");
    return fromUtf8(field.text);
}

// Numbers are written into the local buffer and copied into the pool before it goes out of scope.
SharedText render(const JsonField& field, SharedTextPool& pool) {
    char buffer[64];
    switch (field.kind) {
    case JsonField::Kind::Absent:
    case JsonField::Kind::Null:
        return pool.copy("null");
    case JsonField::Kind::Bool:
        return pool.copy(field.boolean ? "true" : "false");
    case JsonField::Kind::Int:
        return pool.copy(integerText(field.integer, buffer));
    case JsonField::Kind::Real:
        return pool.copy(realText(field.real, buffer));
    case JsonField::Kind::Text:
        return pool.copy(field.text);
    case JsonField::Kind::QText:
        return *field.qtext;
    case JsonField::Kind::RecordText:
        return *field.rtext;
    case JsonField::Kind::Other:
        break;
    }
    if (field.element.is_uint64()) {
        const auto result = std::to_chars(buffer, buffer + 60,
                                          std::uint64_t(field.element.get_uint64().value_unsafe()));
        return pool.copy(std::string_view(buffer, std::size_t(result.ptr - buffer)));
    }
    return pool.copy(simdjson::minify(field.element));
}

SharedText textOf(const JsonMap& map, std::string_view key, SharedTextPool& pool,
                  std::optional<JsonField> absentAs) {
    JsonField field = map.get(key);
    if (field.kind == JsonField::Kind::Absent && absentAs)
        field = *absentAs;
    return render(field, pool);
}

SharedText text(const JsonMap& map, std::string_view key, const SharedText& absentAs,
                SharedTextPool& pool) {
    const JsonField field = map.get(key);
    if (field.kind == JsonField::Kind::Absent)
        return absentAs;
    // After this check render can meet only the three text kinds, so no number or null slips
    // through as text.
    if (!field.isText())
        wrongType(key, "a text");
    return render(field, pool);
}

bool flag(const JsonMap& map, std::string_view key) {
    const JsonField field = map.get(key);
    if (field.kind == JsonField::Kind::Absent)
        return false;
    // No conversion is tried: 1, "true" and null all throw.
    if (field.kind != JsonField::Kind::Bool)
        wrongType(key, "a boolean");
    return field.boolean;
}

double real(const JsonMap& map, std::string_view key) {
    const JsonField field = map.get(key);
    if (field.kind == JsonField::Kind::Absent)
        return 0.0;
    // The JSON number 0 is an integer and throws, while 0.0 passes; a loader overlaying such a
    // member must set it as a double.
    if (field.kind != JsonField::Kind::Real)
        wrongType(key, "a real number");
    return field.real;
}

// Checks the type for its effect on the record: a wrong one throws, and an absent key passes.
void droppedText(const JsonMap& map, std::string_view key) {
    const JsonField field = map.get(key);
    if (field.kind != JsonField::Kind::Absent && !field.isText())
        wrongType(key, "a text");
}

} // namespace json_read
