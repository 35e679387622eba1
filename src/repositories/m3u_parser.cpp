/*
 * Cuts playlist text into entries at each "#EXTINF:" and sorts them into channels, movies and
 * series by their stream address. Names, logos and addresses travel as views into the caller's
 * bytes, so that buffer must stay unchanged until parsing ends. readEntry picks the attribute line
 * and the address, the attribute helpers pull out the texts, and Builder turns them into models
 * and collects the categories. Favourite and watched flags come from the marks passed in, matched
 * by the ids made here.
 */
#include "m3u_parser.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace {

using sv = std::string_view;

bool contains(sv text, sv what) {
    return text.find(what) != sv::npos;
}

bool hasWebAddress(sv line) {
    return contains(line, "http:") || contains(line, "https:");
}

// First match of  key="([^"]*)"  in the line; empty when it does not match.
sv attribute(sv line, sv key) {
    const std::size_t at = line.find(key);
    if (at == sv::npos)
        return {};
    const std::size_t valueStart = at + key.size();
    const std::size_t close = line.find('"', valueStart);
    if (close == sv::npos)
        return {};
    return line.substr(valueStart, close - valueStart);
}

// First match of  group-title="[^"]*",(.+)  : the rest of the line after the comma that
// follows the group attribute; "." stops at line terminators.
sv nameAfterGroup(sv line) {
    // For  group-title="News",City One  the result is "City One".
    constexpr sv key = "group-title=\"";
    std::size_t from = 0;
    while ((from = line.find(key, from)) != sv::npos) {
        const std::size_t close = line.find('"', from + key.size());
        if (close == sv::npos)
            return {};
        // A closing quote with no comma after it, or with no text after the comma, sends the
        // search on to a later group-title.
        if (close + 1 < line.size() && line[close + 1] == ',') {
            const sv rest = line.substr(close + 2);
            std::size_t end = 0;
            // In files with CRLF line ends the attribute line still carries its "\r", which would
            // otherwise end up in the name. The two byte triples are the UTF-8 forms of U+2028 and
            // U+2029.
            while (end < rest.size() && rest[end] != '\r' &&
                   !(rest.compare(end, 3, "\xE2\x80\xA8") == 0) &&
                   !(rest.compare(end, 3, "\xE2\x80\xA9") == 0))
                ++end;
            if (end > 0)
                return rest.substr(0, end);
        }
        // Steps past the start of this match; without it find() would return the same place
        // forever.
        from += 1;
    }
    return {};
}

// "News,Local" gives "News"; with no comma, find() returns npos and substr keeps the whole text.
sv beforeComma(sv text) {
    return text.substr(0, text.find(','));
}

// Plain substring tests on the whole address, host included, and case-sensitive.
bool isMovieAddress(sv url) {
    return contains(url, "/movies") || contains(url, "/movie") || contains(url, "vod") ||
           contains(url, "=movie") || contains(url, "==movie==");
}

// Position of the first  S[0-9]{2}  in the name, or npos.
std::size_t seasonMarker(sv name) {
    // The bound keeps both digits inside the name, and addEpisode relies on that when it reads
    // them. A lower-case "s01" or a single digit as in "S1" does not match.
    for (std::size_t i = 0; i + 2 < name.size(); ++i) {
        if (name[i] == 'S' && name[i + 1] >= '0' && name[i + 1] <= '9' && name[i + 2] >= '0' &&
            name[i + 2] <= '9')
            return i;
    }
    return sv::npos;
}

// A view has no terminating NUL, so the length has to be passed.
QString qs(sv text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

struct Entry {
    sv attributes;
    sv address;
};

// The attribute line and the stream address of one entry, or false to skip it.
bool readEntry(sv piece, Entry& entry) {
    const std::size_t firstBreak = piece.find('\n');
    if (firstBreak == sv::npos)
        return false; // fewer than two lines
    entry.attributes = piece.substr(0, firstBreak);
    const std::size_t secondEnd = piece.find('\n', firstBreak + 1);
    const sv second =
        piece.substr(firstBreak + 1, secondEnd == sv::npos ? sv::npos : secondEnd - firstBreak - 1);
    // The usual layout has the address straight after the attributes. Other lines in between, such
    // as player options, lead to the backward search below.
    if (!second.empty() && hasWebAddress(second)) {
        entry.address = second;
        return true;
    }
    // The last non-empty line with an address, the attribute line included.
    std::size_t end = piece.size();
    while (true) {
        // The zero check is needed when the piece begins with a line break: end - 1 would wrap
        // round, rfind would search the whole piece again and the loop would not end.
        const std::size_t start = end == 0 ? sv::npos : piece.rfind('\n', end - 1);
        const std::size_t lineStart = start == sv::npos ? 0 : start + 1;
        const sv line = piece.substr(lineStart, end - lineStart);
        if (!line.empty() && hasWebAddress(line)) {
            entry.address = line;
            return true;
        }
        if (lineStart == 0)
            return false;
        // Moves to the line break before this line, so that the next round ends just short of it.
        end = lineStart - 1;
    }
}

// Collects the lists while the entries are fed in file order. That order matters for series, since
// an episode is joined only to the series added last.
class Builder {
public:
    explicit Builder(const ContentMarks& marks)
        : m_marks(marks) {}

    ContentLists lists;

    void addChannel(const QString& qid, sv name, sv logo, sv category, sv url) {
        // The reference points into the map's node, which stays put when the map grows, so it
        // remains valid while the record is built. The category's name doubles as its id.
        const QString& cut =
            addCategory(lists.channelCategories, m_channelCategories, beforeComma(category));
        JsonMap map;
        map.set("stream_id", JsonField::of(&qid))
            .set("name", JsonField::of(name))
            .set("stream_icon", JsonField::of(logo))
            .set("category_id", JsonField::of(&cut))
            .set("m3u_url", JsonField::of(url))
            .set("liked", JsonField::of(m_marks.favoriteChannels.contains(qid)))
            .set("watched", JsonField::of(m_marks.watchedChannels.contains(qid)));
        lists.channels.append(ChannelModel::fromJson(map));
    }

    void addMovie(const QString& qid, sv name, sv logo, sv category, sv url) {
        // Movies keep the full group title; channels and series use the part before the first
        // comma.
        const QString& categoryId = addCategory(lists.movieCategories, m_movieCategories, category);
        JsonMap map;
        map.set("id", JsonField::of(&qid))
            .set("category_id", JsonField::of(&categoryId))
            .set("title", JsonField::of(name))
            .set("icon", JsonField::of(logo))
            .set("m3u_url", JsonField::of(url))
            .set("liked", JsonField::of(m_marks.favoriteMovies.contains(qid)))
            .set("watched", JsonField::of(m_marks.watchedMovies.contains(qid)));
        lists.movies.append(ContentModel::fromJson(map));
    }

    void addEpisode(const QString& qid, sv name, sv logo, sv category, sv url) {
        const sv cut = beforeComma(category);
        const std::size_t marker = seasonMarker(name);
        if (marker == sv::npos)
            return; // not an episode name: skipped
        const sv seriesName = name.substr(0, marker);
        // "Dark S01 E02" has its marker at 5: the series title is "Dark " and the season value 1,
        // giving number "1" and title "Season 1".
        const int seasonValue = (name[marker + 1] - '0') * 10 + (name[marker + 2] - '0');
        const std::string seasonNumber = std::to_string(seasonValue);
        const std::string seasonTitle = "Season " + seasonNumber;
        std::string seriesId;
        seriesId.reserve(seriesName.size());
        // Dropping spaces and hyphens lets "Dark - S01" and "Dark S01" share the id "Dark".
        for (char c : seriesName)
            if (c != ' ' && c != '-')
                seriesId += c;
        const QString qSeriesId = QString::fromStdString(seriesId);
        // Episode marks are looked up by series and entry together: entry 7 of "Dark" is "Dark-7".
        const QString episodeKey = qSeriesId + QLatin1Char('-') + qid;

        JsonMap seriesMap;
        seriesMap.set("id", JsonField::of(sv(seriesId)))
            .set("category_id", JsonField::of(cut))
            .set("title", JsonField::of(seriesName))
            .set("liked", JsonField::of(m_marks.favoriteSeries.contains(qSeriesId)))
            .set("watched", JsonField::of(m_marks.watchedSeries.contains(qSeriesId)));
        JsonMap seasonMap;
        seasonMap.set("name", JsonField::of(sv(seasonTitle)))
            .set("season_number", JsonField::of(sv(seasonNumber)));
        JsonMap episodeMap;
        episodeMap.set("id", JsonField::of(&qid))
            .set("series_id", JsonField::of(sv(seriesId)))
            .set("title", JsonField::of(name))
            .set("movie_image", JsonField::of(logo))
            .set("season", JsonField::of(sv(seasonNumber)))
            .set("m3u_url", JsonField::of(url))
            .set("liked", JsonField::of(m_marks.favoriteEpisods.contains(episodeKey)))
            .set("watched", JsonField::of(m_marks.watchedEpisods.contains(episodeKey)));
        // All three models are made before any list changes, so a RecordError here leaves no
        // half-added series behind.
        auto series = ContentModel::fromJson(seriesMap);
        auto season = SeasonModel::fromJson(seasonMap);
        auto episode = EpisodModel::fromJson(episodeMap);
        series->categoryId = addCategory(lists.seriesCategories, m_seriesCategories, cut);

        // Only the last series is compared: episodes of A, B, then A again give three series
        // records. Channels or movies in between do not break a run. Seasons are grouped the same
        // way within a series.
        if (lists.series.isEmpty() || lists.series.last()->id != series->id)
            lists.series.append(series);
        ContentModel& current = *lists.series.last();
        if (current.seasons.isEmpty() ||
            current.seasons.last()->seasonNumber != season->seasonNumber)
            current.seasons.append(season);
        current.episods.append(episode);
    }

private:
    // The category's name, made once and shared by every record in it.
    static const QString& addCategory(CategoryList& list,
                                      std::unordered_map<std::string, QString>& known, sv name) {
        auto it = known.find(std::string(name));
        if (it != known.end())
            return it->second;
        const QString id = qs(name);
        list.append(CategoryModel::make(id, id));
        return known.emplace(std::string(name), id).first->second;
    }

    const ContentMarks& m_marks;
    std::unordered_map<std::string, QString> m_channelCategories, m_movieCategories,
        m_seriesCategories;
};

} // namespace

ContentLists parseM3uText(QByteArrayView bytes, const ContentMarks& marks,
                          std::atomic<qint64>* entriesRead) {
    const sv text(bytes.data(), std::size_t(bytes.size()));
    Builder builder(marks);
    constexpr sv marker = "#EXTINF:";
    // Text without "tvg-" anywhere yields empty lists, even when it has entries.
    if (contains(text, "tvg-")) {
        std::size_t at = text.find(marker);
        long index = 0;
        while (at != sv::npos) {
            const std::size_t start = at + marker.size();
            const std::size_t next = text.find(marker, start);
            const sv piece = text.substr(start, next == sv::npos ? sv::npos : next - start);
            at = next;
            // The id is the entry's position in the file, counted before any skipping, so an
            // unusable entry still takes a number. Marks are matched on these ids, so numbering
            // differently would detach them.
            const QString id = QString::number(index++);
            // Progress is stored once per 4096 entries. Relaxed order is enough, as the number
            // announces no other data.
            if (entriesRead && (index & 4095) == 0)
                entriesRead->store(index, std::memory_order_relaxed);
            Entry entry;
            if (!readEntry(piece, entry))
                continue;
            sv name = attribute(entry.attributes, "tvg-name=\"");
            const sv logo = attribute(entry.attributes, "tvg-logo=\"");
            sv category = attribute(entry.attributes, "group-title=\"");
            if (category.empty())
                category = "Uncategorized";
            if (name.empty())
                name = nameAfterGroup(entry.attributes);
            try {
                // The movie test comes first, so an address holding both "/series/" and "vod" is a
                // movie.
                if (isMovieAddress(entry.address))
                    builder.addMovie(id, name, logo, category, entry.address);
                else if (contains(entry.address, "/series/"))
                    builder.addEpisode(id, name, logo, category, entry.address);
                else
                    builder.addChannel(id, name, logo, category, entry.address);
            } catch (const RecordError&) {
                // One bad entry is skipped; the rest of the playlist still loads.
            }
        }
    }
    ContentLists& lists = builder.lists;
    // The final figure replaces the running count and counts records: episodes are included only
    // through their series.
    if (entriesRead)
        entriesRead->store(
            qint64(lists.movies.size() + lists.series.size() + lists.channels.size()),
            std::memory_order_relaxed);
    // Only lists that gained a category get the special ones in front; an empty list stays empty.
    if (!lists.movieCategories.isEmpty())
        special_categories::prependForMovies(lists.movieCategories);
    if (!lists.seriesCategories.isEmpty())
        special_categories::prependForSeriesOrChannels(lists.seriesCategories);
    if (!lists.channelCategories.isEmpty())
        special_categories::prependForSeriesOrChannels(lists.channelCategories);
    // lists is a reference to a member, so without the move the return would copy everything.
    return std::move(lists);
}
