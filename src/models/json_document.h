#pragma once

#include <QByteArray>

#include <simdjson.h>

#include <memory>

// A parsed JSON answer that owns its bytes; elements stay valid while a copy lives.
class JsonDocument {
public:
    JsonDocument() = default;
    // Null when the bytes are not one well-formed JSON value (UTF-8 included).
    static JsonDocument parse(const QByteArray& bytes);

    bool isValid() const { return m_parser != nullptr; }
    bool isObject() const { return isValid() && m_root.is_object(); }
    bool isArray() const { return isValid() && m_root.is_array(); }
    // True for no document and for an object or array without members.
    bool isEmpty() const;
    simdjson::dom::element root() const { return m_root; }

private:
    std::shared_ptr<simdjson::dom::parser> m_parser;
    simdjson::dom::element m_root;
};
