#pragma once

#include "shared_text.h"
#include "shared_text_pool.h"

#include <QString>

#include <simdjson.h>

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// A record that cannot be built from its map (a value of the wrong type, a missing member).
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One value of a JSON-like map with its exact type: an integer is not a real, a text is not
// a number, and an absent key is not a null.
struct JsonField {
    // QText, RecordText: a text the loader already holds as a QString or a record text
    // (shared, not converted again).
    enum class Kind { Absent, Null, Bool, Int, Real, Text, QText, RecordText, Other };
    Kind kind = Kind::Absent;
    bool boolean = false;
    std::int64_t integer = 0;
    double real = 0;
    std::string_view text;             // for Text; the caller keeps the bytes alive
    simdjson::dom::element element;    // for Other (arrays and objects)
    const QString* qtext = nullptr;    // for QText; the caller keeps it alive
    const SharedText* rtext = nullptr; // for RecordText; the caller keeps it alive

    static JsonField absent() { return {}; }
    static JsonField null() { return {Kind::Null}; }
    static JsonField of(bool v) { return {Kind::Bool, v}; }
    static JsonField of(std::int64_t v) { return {Kind::Int, false, v}; }
    static JsonField of(int v) { return of(std::int64_t(v)); }
    static JsonField of(double v) { return {Kind::Real, false, 0, v}; }
    static JsonField of(std::string_view v) { return {Kind::Text, false, 0, 0, v}; }
    static JsonField of(const QString* v) {
        JsonField f{Kind::QText};
        f.qtext = v;
        return f;
    }
    static JsonField of(const SharedText* v) {
        JsonField f{Kind::RecordText};
        f.rtext = v;
        return f;
    }
    static JsonField from(simdjson::dom::element element);

    bool isText() const {
        return kind == Kind::Text || kind == Kind::QText || kind == Kind::RecordText;
    }
};

// A peer's JSON object, optionally overlaid with members a loader adds or replaces
// ("liked", "watched", "progress", ...). Records are built from it with fromJson.
class JsonMap {
public:
    JsonMap() = default;
    explicit JsonMap(simdjson::dom::object base)
        : m_base(base) {}

    JsonMap& set(std::string_view key, JsonField value);
    JsonField get(std::string_view key) const;

    static constexpr std::size_t MAX_EXTRA = 16;

private:
    // A record reads a dozen keys of an object of about twenty: the object's keys are listed
    // once, on the first read, instead of walked again for every key.
    static constexpr std::size_t MAX_LISTED = 32;
    struct Member {
        std::string_view key;
        simdjson::dom::element value;
    };
    void list() const;

    std::optional<simdjson::dom::object> m_base;
    // Loaders add a handful of members; fixed arrays keep building a record free of
    // allocations for the map itself. Slots past the counts are left unset.
    struct Extra {
        std::string_view key;
        JsonField value;
    };
    union ExtraSlot {
        ExtraSlot() {}
        Extra extra;
    };
    union MemberSlot {
        MemberSlot() {}
        Member member;
    };
    std::array<ExtraSlot, MAX_EXTRA> m_extra;
    std::size_t m_extraCount = 0;
    mutable std::array<MemberSlot, MAX_LISTED> m_members;
    mutable std::size_t m_memberCount = 0;
    mutable bool m_listed = false;
    mutable bool m_allListed = false;
};

namespace json_read {

// "text of K": the value rendered as text whatever its type; integers in decimal, reals in
// their shortest form that reads back, always with a fraction or exponent ("7.0"), booleans
// as true / false, null and an absent key as "null". `absentAs` replaces an absent value.
QString textOf(const JsonMap& map, std::string_view key,
               std::optional<JsonField> absentAs = std::nullopt);
QString render(const JsonField& field);
// "text K, default D": must be a text; absent gives D.
QString text(const JsonMap& map, std::string_view key, const QString& absentAs);
// "flag K": must be a boolean; absent gives false.
bool flag(const JsonMap& map, std::string_view key);
// "real K": must be a real; absent gives 0.0 (an integer fails).
double real(const JsonMap& map, std::string_view key);
// "dropped text K": must be a text when present; the value is not kept.
void droppedText(const JsonMap& map, std::string_view key);

// The same reads as record texts: JSON texts are copied into `pool` as UTF-8, never through a
// QString.
SharedText render(const JsonField& field, SharedTextPool& pool);
SharedText textOf(const JsonMap& map, std::string_view key, SharedTextPool& pool,
                  std::optional<JsonField> absentAs = std::nullopt);
SharedText text(const JsonMap& map, std::string_view key, const SharedText& absentAs,
                SharedTextPool& pool);

// Shortest text that reads back to the same double, with ".0" added when it has no fraction.
QString renderReal(double value);

} // namespace json_read
