/*
 * Builds playlist values from JSON: listFromJson checks the outer shape and passes each object to
 * fromJson, which fills in defaults for some fields and rejects a record whose url is not a text.
 */
#include "play_list_model.h"

#include "json_document.h"

using namespace json_read;

PlayListModel PlayListModel::fromJson(const JsonMap& map) {
    PlayListModel p;
    p.id = textOf(map, "id");
    const JsonField url = map.get("url");
    if (url.kind != JsonField::Kind::Text && url.kind != JsonField::Kind::QText)
        throw RecordError("playlist without a text url");
    p.url = render(url);
    p.name = textOf(map, "name", JsonField::of(std::string_view()));
    // Tested after the read, so a name that is present but empty also becomes Unknown.
    if (p.name.isEmpty())
        p.name = QStringLiteral("Unknown");
    p.isProtected =
        textOf(map, "is_protected", JsonField::of(std::string_view("0"))) == QLatin1String("1");
    // The demo playlist is the one whose id reads "0" (a number 0 included, "00" not).
    p.isDemo = textOf(map, "id", JsonField::of(std::string_view())) == QLatin1String("0");
    return p;
}

// All or nothing: one bad element throws and the records read before it are lost. An empty array
// gives an empty list.
QList<PlayListModel> PlayListModel::listFromJson(const QByteArray& arrayText) {
    // Has to stay alive through the loop, since simdjson elements only point into the parsed
    // document.
    const JsonDocument document = JsonDocument::parse(arrayText);
    if (!document.isArray())
        throw RecordError("playlists are not an array");
    simdjson::dom::array array;
    if (document.root().get_array().get(array) != simdjson::SUCCESS)
        throw RecordError("playlists are not an array");
    QList<PlayListModel> list;
    for (simdjson::dom::element element : array) {
        simdjson::dom::object object;
        if (element.get_object().get(object) != simdjson::SUCCESS)
            throw RecordError("playlist is not an object");
        list.append(fromJson(JsonMap(object)));
    }
    return list;
}
