/*
 * Builds the season and episode records of one series from the panel's details. build checks that
 * the root is an object and runs a Builder once. The season descriptions are read first, because
 * the episode groups look up their season and some pictures in them; then each group adds one
 * season and its episodes, in the order given. A wrong shape ends the run by an empty return or by
 * an exception that build catches, so a half-filled result never reaches the caller.
 */
#include "episods_builder.h"

#include "models/json_reader.h"

using namespace json_read;

namespace episods_builder {
namespace {

// The fraction of the first resume entry for this key; 0 when none or unreadable.
double resumeFraction(const QStringList& resume, const QString& key) {
    for (const QString& entry : resume) {
        // The entry "12:345-0.4" is cut at its first dash and compared as "12:345"; the text after
        // the last dash, 0.4, is the fraction. An entry without a dash yields its whole text both
        // times, which is no number and gives 0.
        if (entry.section(QLatin1Char('-'), 0, 0) != key)
            continue;
        bool ok = false;
        const double fraction = entry.section(QLatin1Char('-'), -1).toDouble(&ok);
        return ok ? fraction : 0;
    }
    return 0;
}

// Serves one build: the series and the marks are held by reference and must outlive it, and run
// moves the result out at the end.
class Builder {
public:
    Builder(const ContentModel& series, const Marks& marks, const QString& seasonWord)
        : m_series(series)
        , m_marks(marks)
        , m_seasonWord(seasonWord) {}

    std::optional<Result> run(simdjson::dom::object details) {
        simdjson::dom::element seasons;
        // Panels send "seasons": null for a series without descriptions: read as absent.
        if (details.at_key("seasons").get(seasons) == simdjson::SUCCESS && !seasons.is_null()) {
            // A "seasons" member that is present must be a list of objects; anything else but null
            // gives up the whole build.
            simdjson::dom::array array;
            if (seasons.get_array().get(array) != simdjson::SUCCESS)
                return std::nullopt;
            for (simdjson::dom::element element : array) {
                simdjson::dom::object object;
                if (element.get_object().get(object) != simdjson::SUCCESS)
                    return std::nullopt;
                m_described.append(SeasonModel::fromJson(JsonMap(object), m_pool));
            }
        }
        simdjson::dom::element episodes;
        if (details.at_key("episodes").get(episodes) != simdjson::SUCCESS)
            return std::nullopt;
        simdjson::dom::object groups;
        simdjson::dom::array groupList;
        if (episodes.get_object().get(groups) == simdjson::SUCCESS) {
            // In the object form the member name is the season, as in {"1": [...], "2": [...]}. An
            // empty group is accepted here and gives a season without episodes.
            for (auto [key, value] : groups) {
                simdjson::dom::array group;
                if (value.get_array().get(group) != simdjson::SUCCESS)
                    return std::nullopt;
                addGroup(QString::fromUtf8(key.data(), qsizetype(key.size())), group);
            }
        } else if (episodes.get_array().get(groupList) == simdjson::SUCCESS) {
            // In the list form a group has no name, so its season comes from the "season" member
            // of its first episode. An empty group has no first episode and ends the build with
            // nothing.
            for (simdjson::dom::element element : groupList) {
                simdjson::dom::array group;
                simdjson::dom::object first;
                if (element.get_array().get(group) != simdjson::SUCCESS ||
                    group.at(0).get_object().get(first) != simdjson::SUCCESS)
                    return std::nullopt;
                addGroup(textOf(JsonMap(first), "season"), group);
            }
        } else {
            return std::nullopt;
        }
        // A member is not moved implicitly on return; without std::move both lists would be
        // copied.
        return std::move(m_result);
    }

private:
    // Season numbers are compared as texts, so "1" finds the description "1" but "01" does not.
    // With several equal descriptions the first one is used.
    void addGroup(const QString& seasonKey, simdjson::dom::array group) {
        std::shared_ptr<SeasonModel> season;
        for (const auto& described : m_described) {
            if (described->seasonNumber == seasonKey) {
                season = described;
                break;
            }
        }
        if (!season) {
            bool ok = false;
            const qint64 number = seasonKey.toLongLong(&ok);
            // Only a season without a description needs a numeric key. A key such as "extras"
            // throws here and so ends the whole build, not just this group.
            if (!ok)
                throw RecordError("season key is not a number");
            // With the word "Season" and the key "3" the name becomes "Season 3". The map is given
            // the address of this local, which therefore has to last until fromJson has run.
            const QString name = m_seasonWord + QLatin1Char(' ') + seasonKey;
            JsonMap map;
            map.set("name", JsonField::of(&name));
            map.set("season_number", JsonField::of(std::int64_t(number)));
            map.set("cover", JsonField::of(&m_series.icon));
            season = SeasonModel::fromJson(map, m_pool);
        }
        m_result.seasons.append(season);
        for (simdjson::dom::element element : group) {
            simdjson::dom::object episode;
            if (element.get_object().get(episode) != simdjson::SUCCESS)
                throw RecordError("episode is not an object");
            m_result.episods.append(episodeOf(episode));
        }
    }

    // A "season" written as the text "2" can find its description's icon; the number 2, or a text
    // no description has, gets the icon of the series.
    QString describedIcon(const JsonField& season) const {
        // Only a text can equal a description's season number, which is a text.
        if (season.kind == JsonField::Kind::Text) {
            const QString number =
                QString::fromUtf8(season.text.data(), qsizetype(season.text.size()));
            for (const auto& described : m_described)
                if (described->seasonNumber == number)
                    return described->icon;
        }
        return m_series.icon;
    }

    // Starts from the panel's own episode object, works out the picture, texts and marks, and sets
    // them on a copy that EpisodModel::fromJson reads.
    std::shared_ptr<EpisodModel> episodeOf(simdjson::dom::object object) {
        const JsonMap source(object);
        QString picture, overview, duration;
        const JsonField info = source.get("info");
        // "info": null is an episode without details, like one without the member.
        if (info.kind == JsonField::Kind::Absent || info.kind == JsonField::Kind::Null) {
            picture = describedIcon(source.get("season"));
        } else {
            // A read that fails blanks itself and every later one.
            simdjson::dom::object infoObject;
            // Details of another shape, such as a list, leave all three texts empty; the season's
            // icon is not used for them.
            if (info.kind == JsonField::Kind::Other &&
                info.element.get_object().get(infoObject) == simdjson::SUCCESS) {
                const JsonMap infoMap(infoObject);
                try {
                    // The order decides what survives a failure: if duration_secs cannot be read,
                    // the overview stays while the duration and the picture remain empty.
                    overview = text(infoMap, "overview", QString());
                    duration = textOf(infoMap, "duration_secs", JsonField::of(std::int64_t(0)));
                    picture = text(infoMap, "movie_image", QString());
                } catch (const RecordError&) {
                    // The failed read and the ones after it were never assigned.
                }
            }
        }
        QString title = text(source, "title", QString());
        // An episode without a title is named after the series and its number: "Harbour" and 4
        // give "Harbour-4".
        if (title.isEmpty())
            title = m_series.title + QLatin1Char('-') +
                    textOf(source, "episode_num", JsonField::of(std::string_view()));
        const QString episodeId = textOf(source, "id");
        // Marks are stored under "12-345" but resume entries under "12:345", where the dash
        // already separates the fraction. The two separators must not be swapped.
        const QString markKey = m_series.id + QLatin1Char('-') + episodeId;
        const double progress =
            resumeFraction(m_marks.resume, m_series.id + QLatin1Char(':') + episodeId);

        JsonMap copy(object);
        // The texts are passed by address, so the locals above must stay alive and unchanged until
        // fromJson returns.
        copy.set("series_id", JsonField::of(&m_series.id));
        copy.set("title", JsonField::of(&title));
        copy.set("movie_image", JsonField::of(&picture));
        copy.set("overview", JsonField::of(&overview));
        copy.set("duration", JsonField::of(&duration));
        copy.set("liked", JsonField::of(m_marks.favorites.contains(markKey)));
        copy.set("watched", JsonField::of(m_marks.watched.contains(markKey)));
        copy.set("progress", JsonField::of(progress));
        return EpisodModel::fromJson(copy, m_pool);
    }

    const ContentModel& m_series;
    const Marks& m_marks;
    const QString m_seasonWord;
    SeasonList m_described;
    Result m_result;
    SharedTextPool m_pool;
};

} // namespace

std::optional<Result> build(const ContentModel& series, const JsonDocument& details,
                            const Marks& marks, const QString& seasonWord) {
    simdjson::dom::object object;
    // isValid is asked first so that root() is not called on a document that holds nothing.
    if (!details.isValid() || details.root().get_object().get(object) != simdjson::SUCCESS)
        return std::nullopt;
    try {
        return Builder(series, marks, seasonWord).run(object);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace episods_builder
