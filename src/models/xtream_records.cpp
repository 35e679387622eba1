/*
 * Converts a panel's JSON answers into lists of categories, movies, series and channels, and into
 * a programme guide. The list builders share buildEach, which parses the body, runs a callback on
 * each element and drops the whole list if one element raises RecordError. The callbacks rename
 * the panel's keys to those the models read, fill in defaults and apply the user's marks. The
 * guide follows its own path, because its array sits inside an object and its times must first be
 * turned into timestamps.
 */
#include "models/xtream_records.h"

#include "models/shared_text_pool.h"

#include <QDateTime>

#include <string>

namespace xtream_records {

namespace {

using sv = std::string_view;

// The answer as an array: nothing when it is not JSON or not an array.
std::optional<simdjson::dom::array> parseArray(simdjson::dom::parser& parser,
                                               const QByteArray& body) {
    simdjson::dom::element root;
    // simdjson needs spare bytes after its input; `true` lets it copy the body into a padded
    // buffer when they are lacking.
    if (parser.parse(body.constData(), std::size_t(body.size()), true).get(root) !=
        simdjson::SUCCESS)
        return std::nullopt;
    simdjson::dom::array array;
    if (root.get_array().get(array) != simdjson::SUCCESS)
        return std::nullopt;
    return array;
}

// The answer parsed as one JSON array, so it is kept as received (no second encoding).
QByteArray storeTextOf(simdjson::dom::array array, const QByteArray& body) {
    return array.size() == 0 ? QByteArray() : body;
}

simdjson::dom::object objectOf(simdjson::dom::element element) {
    simdjson::dom::object object;
    // Throwing abandons the whole answer: buildEach and programs catch it outside their loops.
    if (element.get_object().get(object) != simdjson::SUCCESS)
        throw RecordError("list element is not an object");
    return object;
}

// Builds one record per element of an array answer. `ok` is false when the answer is not an
// array or an element fails to build; the answer is kept for the store in either case.
template <class List, class Make>
Built<List> buildEach(const QByteArray& body, bool& ok, Make make) {
    Built<List> built;
    ok = false;
    // The array and its elements point into this parser's document, so the parser must live, and
    // parse nothing else, until the loop ends.
    simdjson::dom::parser parser;
    const auto array = parseArray(parser, body);
    if (!array)
        return built;
    built.storeText = storeTextOf(*array, body);
    try {
        // Filled apart from the result, so a failure at the tenth element leaves built.list empty
        // instead of holding nine records.
        List list;
        list.reserve(qsizetype(array->size()));
        for (simdjson::dom::element element : *array)
            list.append(make(objectOf(element)));
        built.list = std::move(list);
        ok = true;
        built.readable = true;
    } catch (const RecordError&) {
    }
    return built;
}

// Seconds since the epoch of a local wall-clock time written "yyyy-MM-dd HH:mm:ss". A time in
// the hour a daylight-saving change skips does not exist, and Qt refuses it: it is read with
// the offset in force before the change, which moves it past the gap as the clocks moved.
std::optional<qint64> localSeconds(const QString& text) {
    const QDateTime parsed = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (parsed.isValid())
        return parsed.toSecsSinceEpoch();
    // Ten characters of date, a space and eight of time make 19; any other shape is an error, not
    // a skipped hour.
    if (text.size() != 19 || text.at(10) != QLatin1Char(' '))
        return std::nullopt;
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // With clocks going from +1 to +2 at 02:00, 02:30 is first taken as 02:30 UTC. The offset a
    // day earlier is 3600 seconds, so the result is 01:30 UTC, which local clocks show as 03:30.
    const QDateTime wall(date, time, Qt::UTC);
    const int offsetBefore = wall.addDays(-1).toLocalTime().offsetFromUtc();
    return wall.toSecsSinceEpoch() - offsetBefore;
}

} // namespace

Built<CategoryList> categories(const QByteArray& body, ContentsType kind) {
    if (kind != ContentsType::movie && kind != ContentsType::series &&
        kind != ContentsType::channel)
        return {};
    bool ok = false;
    auto built = buildEach<CategoryList>(body, ok, [](simdjson::dom::object object) {
        const JsonMap source(object);
        JsonMap map;
        map.set("id", source.get("category_id"));
        const JsonField name = source.get("category_name");
        // The default stands in for an absent name; whatever else the field holds goes to the
        // model as it is.
        map.set("title",
                name.kind == JsonField::Kind::Absent ? JsonField::of(sv("Unknown")) : name);
        return CategoryModel::fromJson(map);
    });
    // A failed answer must keep its empty list, so the special categories are added after this
    // test. An empty array passes it and yields the special categories alone.
    if (!ok)
        return built;
    if (kind == ContentsType::movie)
        special_categories::prependForMovies(built.list);
    else
        special_categories::prependForSeriesOrChannels(built.list);
    return built;
}

// The id is the part before the first "-" and the fraction the part after the last, so "42-0.35"
// gives 0.35 for id "42". The first entry with the id decides, even if its fraction is not a
// number, which counts as 0.
double resumeFraction(const QStringList& resume, const QString& id) {
    for (const QString& entry : resume) {
        if (entry.section(QLatin1Char('-'), 0, 0) != id)
            continue;
        bool ok = false;
        const double fraction = entry.section(QLatin1Char('-'), -1).toDouble(&ok);
        return ok ? fraction : 0.0;
    }
    return 0.0;
}

Built<ContentList> contents(const QByteArray& body, ContentsType kind, const ContentMarks& marks,
                            const QStringList& resume) {
    const bool movies = kind == ContentsType::movie;
    if (!movies && kind != ContentsType::series)
        return {};
    // Movies and series carry the same facts under different keys; from here on one callback
    // serves both.
    const sv idKey = movies ? "stream_id" : "series_id";
    const sv pictureKey = movies ? "stream_icon" : "cover";
    const sv trailerKey = movies ? "trailer" : "youtube_trailer";
    const sv addedKey = movies ? "added" : "last_modified";
    const QSet<QString>& favorites = movies ? marks.favoriteMovies : marks.favoriteSeries;
    const QSet<QString>& watched = movies ? marks.watchedMovies : marks.watchedSeries;
    // Series never consult the resume list, which is keyed by movie ids.
    const bool resumable = movies && !resume.isEmpty();

    // One pool serves the whole list, so long texts of many records are packed together. It may
    // end with this call because the texts hold their blocks.
    SharedTextPool pool;
    bool ok = false;
    return buildEach<ContentList>(body, ok, [&](simdjson::dom::object object) {
        const JsonMap source(object);
        // The map below is given pointers to these five texts, so they have to stay in scope until
        // ContentModel::fromJson returns.
        const SharedText id = json_read::textOf(source, idKey, pool);
        const SharedText category =
            json_read::textOf(source, "category_id", pool, JsonField::of(sv()));
        const SharedText rating = json_read::textOf(source, "rating", pool, JsonField::of(sv("0")));
        const SharedText added = json_read::textOf(source, addedKey, pool, JsonField::of(sv("0")));
        const SharedText tmdb = json_read::textOf(source, "tmdb", pool, JsonField::of(sv()));
        // Keeps a present field in its own JSON form and uses the default just for an absent one.
        auto valueOr = [&source](sv key, sv absentAs) {
            const JsonField f = source.get(key);
            return f.kind == JsonField::Kind::Absent ? JsonField::of(absentAs) : f;
        };
        JsonMap map;
        map.set("id", JsonField::of(&id))
            .set("category_id", JsonField::of(&category))
            .set("title", valueOr("name", "Unknown"))
            .set("icon", valueOr(pictureKey, ""))
            .set("rating", JsonField::of(&rating))
            .set("extension", valueOr("container_extension", "mp4"))
            .set("added", JsonField::of(&added))
            .set("trailer", valueOr(trailerKey, ""))
            .set("tmdb", JsonField::of(&tmdb));
        auto record = ContentModel::fromJson(map, pool);
        // The marks and the resume list are keyed by the id as text.
        if (!favorites.isEmpty() || !watched.isEmpty() || resumable) {
            // The UTF-16 key is made once per record, and not at all when there is nothing to look
            // up; the record then keeps the values the model gave it.
            const QString key = id.toString();
            record->liked = favorites.contains(key);
            record->watched = watched.contains(key);
            record->progress = resumable ? resumeFraction(resume, key) : 0.0;
        }
        return record;
    });
}

Built<ChannelList> channels(const QByteArray& body, const ContentMarks& marks) {
    // Without any channel marks the id lookup is skipped for every element, and both flags are
    // written as false.
    const bool markable = !marks.favoriteChannels.isEmpty() || !marks.watchedChannels.isEmpty();
    SharedTextPool pool;
    bool ok = false;
    return buildEach<ChannelList>(body, ok, [&](simdjson::dom::object object) {
        JsonMap map(object);
        bool liked = false, watched = false;
        if (markable) {
            const QString id = json_read::textOf(map, "stream_id");
            liked = marks.favoriteChannels.contains(id);
            watched = marks.watchedChannels.contains(id);
        }
        // The marks replace whatever the panel sent under these names.
        map.set("liked", JsonField::of(liked)).set("watched", JsonField::of(watched));
        return ChannelModel::fromJson(map, pool);
    });
}

// Each programme's local start and end are rewritten as epoch seconds before the model reads it.
// One unreadable programme discards the whole guide, while an empty array gives an empty guide.
std::optional<ProgramGuide> programs(const QByteArray& body, bool isOnlyReply, qint64 now,
                                     qint64 serverTimeOffset) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(body.constData(), std::size_t(body.size()), true).get(root) !=
        simdjson::SUCCESS)
        return std::nullopt;
    simdjson::dom::object object;
    if (root.get_object().get(object) != simdjson::SUCCESS)
        return std::nullopt;
    simdjson::dom::element listings;
    // A null listing is treated like a missing one.
    if (object.at_key("epg_listings").get(listings) != simdjson::SUCCESS || listings.is_null())
        return std::nullopt;
    simdjson::dom::array array;
    if (listings.get_array().get(array) != simdjson::SUCCESS)
        return std::nullopt;

    auto timestamp = [&](const JsonMap& map, sv key) {
        const JsonField field = map.get(key);
        if (field.kind != JsonField::Kind::Text)
            throw RecordError("programme time is not a text");
        const std::optional<qint64> seconds = localSeconds(json_read::render(field));
        if (!seconds)
            throw RecordError("programme time does not match the pattern");
        // The offset is in seconds: 1000 with an offset of 3600 becomes 4600.
        return *seconds + serverTimeOffset;
    };
    ProgramGuide guide;
    try {
        for (simdjson::dom::element element : array) {
            JsonMap map(objectOf(element));
            // The map's fields are made from views of these strings, so both must live until the
            // model has been built.
            const std::string start = std::to_string(timestamp(map, "start"));
            const std::string stop = std::to_string(timestamp(map, "end"));
            map.set("start_timestamp", JsonField::of(sv(start)))
                .set("stop_timestamp", JsonField::of(sv(stop)));
            auto program = ProgramModel::fromJson(map);
            // For an only reply, programmes without an archive are left out of the list, yet they
            // can still become the current programme below.
            if (!isOnlyReply || program->hasArchive)
                guide.programs.append(program);
            if (!guide.currentProgram) {
                // Both bounds are exclusive: a programme from 100 to 200 is current for 101 to
                // 199. Where programmes overlap, the first one listed is kept.
                if (program->startTime < now && program->stopTime > now)
                    guide.currentProgram = program;
            }
        }
    } catch (const RecordError&) {
        return std::nullopt;
    }
    return guide;
}

} // namespace xtream_records
