/*
 * Parses bytes with simdjson and keeps the parser beside the root element, because elements point
 * into the parser's memory.
 */
#include "json_document.h"

JsonDocument JsonDocument::parse(const QByteArray& bytes) {
    JsonDocument doc;
    auto parser = std::make_shared<simdjson::dom::parser>();
    // The true argument lets simdjson copy the input to add the padding it needs.
    simdjson::dom::element root;
    if (parser->parse(bytes.constData(), std::size_t(bytes.size()), true).get(root) !=
        simdjson::SUCCESS)
        return doc;
    doc.m_parser = std::move(parser);
    doc.m_root = root;
    return doc;
}

bool JsonDocument::isEmpty() const {
    if (!isValid())
        return true;
    if (m_root.is_object())
        return m_root.get_object().value_unsafe().size() == 0;
    if (m_root.is_array())
        return m_root.get_array().value_unsafe().size() == 0;
    // A bare number, text, boolean or null counts as content.
    return false;
}
