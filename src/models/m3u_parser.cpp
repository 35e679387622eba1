#include "models/m3u_parser.h"

#include "models/shared_text_pool.h"

#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

using sv = std::string_view;

bool contains(sv text, sv what) {
    return text.find(what) != sv::npos;
}

// Both forms are tested because the "s" keeps "http:" from matching inside "https:". The match is
// case-sensitive and may lie anywhere in the line.
bool hasWebAddress(sv line) {
    return contains(line, "http:") || contains(line, "https:");
}

// First match of  key="([^"]*)"  in the line; empty when it does not match.
sv attribute(sv line, sv key) {
    // The key ends with the opening quote, so the value starts right behind it. A missing
    // attribute and an empty value both come back empty, and the caller treats them alike.
    const std::size_t at = line.find(key);
    if (at == sv::npos)
        return {};
    const std::size_t valueStart = at + key.size();
    const std::size_t close = line.find('"', valueStart);
    if (close == sv::npos)
        return {};
    return line.substr(valueStart, close - valueStart);
}

// The text up to the first line terminator (a carriage return, U+2028, U+2029).
sv untilLineEnd(sv text) {
    std::size_t end = 0;
    while (end < text.size() && text[end] != '\r' && !(text.compare(end, 3, "\xE2\x80\xA8") == 0) &&
           !(text.compare(end, 3, "\xE2\x80\xA9") == 0))
        ++end;
    return text.substr(0, end);
}

// First match of  group-title="[^"]*",(.+)  : the rest of the line after the comma that
// follows the group attribute; "." stops at line terminators.
sv nameAfterGroup(sv line) {
    constexpr sv key = "group-title=\"";
    std::size_t from = 0;
    while ((from = line.find(key, from)) != sv::npos) {
        const std::size_t close = line.find('"', from + key.size());
        if (close == sv::npos)
            return {};
        if (close + 1 < line.size() && line[close + 1] == ',') {
            const sv rest = untilLineEnd(line.substr(close + 2));
            if (!rest.empty())
                return rest;
        }
        from += 1;
    }
    return {};
}

sv beforeComma(sv text) {
    return text.substr(0, text.find(','));
}

enum class Kind { channel, movie, episode };

// Movie when the address holds "/movies", "/movie", "vod", "=movie" or "==movie=="
// (the longer ones hold the shorter), else an episode when it holds "/series/". One pass.
Kind kindOf(sv url) {
    // The series mark is only remembered, because a movie mark further on still wins:
    // "/series/vod/1" is a movie.
    bool series = false;
    const char* p = url.data();
    const std::size_t n = url.size();
    for (std::size_t i = 0; i < n; ++i) {
        switch (p[i]) {
        case '/':
            if (url.compare(i, 6, "/movie") == 0)
                return Kind::movie;
            if (!series && url.compare(i, 8, "/series/") == 0)
                series = true;
            break;
        case '=':
            if (url.compare(i, 6, "=movie") == 0)
                return Kind::movie;
            break;
        case 'v':
            if (url.compare(i, 3, "vod") == 0)
                return Kind::movie;
            break;
        default:
            break;
        }
    }
    return series ? Kind::episode : Kind::channel;
}

// Position of the first  S[0-9]{2}  in the name, or npos.
std::size_t seasonMarker(sv name) {
    // Adding 2 to i, not subtracting it from the unsigned size, keeps names under three bytes from
    // wrapping round. "Show S01E02" gives 5, "Show S1" gives npos.
    for (std::size_t i = 0; i + 2 < name.size(); ++i) {
        if (name[i] == 'S' && name[i + 1] >= '0' && name[i + 1] <= '9' && name[i + 2] >= '0' &&
            name[i + 2] <= '9')
            return i;
    }
    return sv::npos;
}

QString qs(sv text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Two views into the playlist text; an Entry owns nothing and is valid only as long as that text.
struct Entry {
    sv attributes;
    sv address;
};

// Without the white space around it: a playlist saved with Windows line ends leaves a carriage
// return on every line, and the address must be the one the player is given.
sv trimmed(sv text) {
    constexpr sv blank = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blank);
    if (first == sv::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

// The entry's own title: what follows the comma that ends the attribute list (a comma inside
// a quoted value belongs to the value), up to the line's end, without the blanks around it.
// Today's public lists name their entries only this way.
sv ownTitle(sv line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ',' && !quoted)
            return trimmed(untilLineEnd(line.substr(i + 1)));
    }
    return {};
}

sv trimmedBlanks(sv text) {
    return trimmed(text);
}

// The value of an attribute named exactly `name` (not the end of a longer name:
// "tvg-url" is not "x-tvg-url"): quoted with " or ', or bare up to the next blank.
// `found` tells an empty value from an absent one.
sv namedAttribute(sv line, sv name, bool* found = nullptr) {
    if (found)
        *found = false;
    std::size_t from = 0;
    while ((from = line.find(name, from)) != sv::npos) {
        const std::size_t after = from + name.size();
        const bool startsName = from == 0 || line[from - 1] == ' ' || line[from - 1] == '\t';
        if (!startsName || after >= line.size() || line[after] != '=') {
            from = after;
            continue;
        }
        if (found)
            *found = true;
        const std::size_t valueStart = after + 1;
        if (valueStart < line.size() && (line[valueStart] == '"' || line[valueStart] == '\'')) {
            const std::size_t close = line.find(line[valueStart], valueStart + 1);
            if (close == sv::npos)
                return {};
            return line.substr(valueStart + 1, close - valueStart - 1);
        }
        std::size_t end = valueStart;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' &&
               line[end] != '\n')
            ++end;
        return line.substr(valueStart, end - valueStart);
    }
    return {};
}

// tvg-shift: hours, maybe signed and fractional ("-1.5", "+2", "5,5"), as whole seconds;
// nothing when it is no such number.
std::optional<qint64> shiftSeconds(sv text) {
    text = trimmedBlanks(text);
    if (text.empty())
        return std::nullopt;
    bool negative = false;
    std::size_t i = 0;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        ++i;
    }
    qint64 whole = 0;
    qint64 fraction = 0, scale = 1;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            if (point) {
                if (scale < 1000000) {
                    fraction = fraction * 10 + (c - '0');
                    scale *= 10;
                }
            } else {
                whole = whole * 10 + (c - '0');
                if (whole > 48)
                    return std::nullopt; // no zone is two days away
            }
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    const qint64 seconds = whole * 3600 + (fraction * 3600 + scale / 2) / scale;
    return negative ? -seconds : seconds;
}

// The header lines before the first entry: "#EXTM3U" with the guide's addresses and shift.
void readHeader(sv text, std::size_t firstEntry, ContentLists& lists) {
    const sv head = text.substr(0, firstEntry == sv::npos ? text.size() : firstEntry);
    std::size_t at = 0;
    while ((at = head.find("#EXTM3U", at)) != sv::npos) {
        std::size_t end = head.find('\n', at);
        if (end == sv::npos)
            end = head.size();
        const sv line = head.substr(at + 7, end - at - 7);
        at = end;
        for (const sv name : {sv("x-tvg-url"), sv("url-tvg"), sv("tvg-url")}) {
            sv list = namedAttribute(line, name);
            while (!list.empty()) {
                const std::size_t comma = list.find(',');
                const sv one = trimmedBlanks(list.substr(0, comma));
                list = comma == sv::npos ? sv() : list.substr(comma + 1);
                if (one.empty())
                    continue;
                const QString address = qs(one);
                if (!lists.guideAddresses.contains(address))
                    lists.guideAddresses.append(address);
            }
        }
        if (const auto shift = shiftSeconds(namedAttribute(line, "tvg-shift")))
            lists.guideShiftSeconds = *shift;
    }
}

// The attribute line and the stream address of one entry, or false to skip it.
bool readEntry(sv piece, Entry& entry) {
    const std::size_t firstBreak = piece.find('\n');
    if (firstBreak == sv::npos)
        return false; // fewer than two lines
    entry.attributes = piece.substr(0, firstBreak);
    const std::size_t secondEnd = piece.find('\n', firstBreak + 1);
    const sv second =
        piece.substr(firstBreak + 1, secondEnd == sv::npos ? sv::npos : secondEnd - firstBreak - 1);
    // The line right under the attributes wins when it holds an address, even if a later line
    // holds one too.
    if (!second.empty() && hasWebAddress(second)) {
        entry.address = trimmed(second);
        return true;
    }
    // The last non-empty line with an address, the attribute line included.
    std::size_t end = piece.size();
    // Walks the lines from last to first. If the piece ends in a newline, the first round sees an
    // empty line and passes over it.
    while (true) {
        // With end at 0, end - 1 would wrap round and rfind would search the whole piece again.
        const std::size_t start = end == 0 ? sv::npos : piece.rfind('\n', end - 1);
        const std::size_t lineStart = start == sv::npos ? 0 : start + 1;
        const sv line = piece.substr(lineStart, end - lineStart);
        if (!line.empty() && hasWebAddress(line)) {
            entry.address = trimmed(line);
            return true;
        }
        if (lineStart == 0)
            return false;
        // The new end is the newline before this line, which keeps it out of the next slice.
        end = lineStart - 1;
    }
}

constexpr sv MARKER = "#EXTINF:";

std::size_t findMarker(sv text, std::size_t from) {
    return text.find(MARKER, from);
}

// Gives an upper bound for the records, since pieces without an address are skipped later.
qsizetype countMarkers(sv text) {
    qsizetype count = 0;
    for (std::size_t at = findMarker(text, 0); at != sv::npos;
         at = findMarker(text, at + MARKER.size()))
        ++count;
    return count;
}

// Record texts are slices of the playlist text where they can be; the values the rules
// supply are short and sit inside the field.
class Builder {
public:
    // The fixed texts are made once and shared by the records. The builder keeps references to
    // `marks` and `pool`, so both must outlive it.
    Builder(const ContentMarks& marks, SharedTextPool& pool)
        : m_marks(marks)
        , m_pool(pool)
        , m_unknown(pool.copy("Unknown"))
        , m_ts(pool.copy("ts"))
        , m_mp4(pool.copy("mp4"))
        , m_zero(pool.copy("0"))
        , m_zeroRating(pool.copy("0.0")) {}

    ContentLists lists;

    // Channels and movies each get room for every entry, as the split between the kinds is not
    // known yet.
    void reserve(qsizetype entries) {
        lists.channels.reserve(entries);
        lists.movies.reserve(entries);
    }

    void addChannel(const SharedText& id, qint64 index, sv name, sv logo, sv category, sv url,
                    sv attributes) {
        auto c = std::make_shared<ChannelModel>();
        c->id = id;
        c->epgId = m_pool.slice(trimmed(namedAttribute(attributes, "tvg-id")));
        c->tvgName = m_pool.slice(trimmed(namedAttribute(attributes, "tvg-name")));
        c->shiftSeconds =
            shiftSeconds(namedAttribute(attributes, "tvg-shift")).value_or(lists.guideShiftSeconds);
        c->title = channelTitle(name);
        c->icon = m_pool.slice(logo);
        c->extension = m_ts;
        c->categoryId =
            categoryText(m_channelCategories, lists.channelCategories, beforeComma(category));
        c->m3uUrl = m_pool.slice(url);
        c->liked = marked(m_marks.favoriteChannels, index);
        c->watched = marked(m_marks.watchedChannels, index);
        lists.channels.append(std::move(c));
    }

    void addMovie(const SharedText& id, qint64 index, sv name, sv logo, sv category, sv url) {
        auto c = std::make_shared<ContentModel>();
        c->id = id;
        c->categoryId = categoryText(m_movieCategories, lists.movieCategories, category);
        c->title = name.empty() ? m_unknown : m_pool.slice(name);
        c->icon = m_pool.slice(logo);
        c->rating = m_zeroRating;
        c->added = m_zero;
        c->m3uUrl = m_pool.slice(url);
        c->liked = marked(m_marks.favoriteMovies, index);
        c->watched = marked(m_marks.watchedMovies, index);
        if (!m_marks.resumeMovies.isEmpty())
            c->progress = m_marks.resumeMovies.value(QString::number(index));
        lists.movies.append(std::move(c));
    }

    void addEpisode(const SharedText& id, qint64 index, sv name, sv logo, sv category, sv url) {
        const std::size_t marker = seasonMarker(name);
        if (marker == sv::npos)
            return; // not an episode name: skipped
        const sv seriesName = name.substr(0, marker);
        const int seasonValue = (name[marker + 1] - '0') * 10 + (name[marker + 2] - '0');
        m_seriesId.clear();
        for (char c : seriesName)
            if (c != ' ' && c != '-')
                m_seriesId += c;
        const SharedText& categoryId =
            categoryText(m_seriesCategories, lists.seriesCategories, beforeComma(category));

        if (lists.series.isEmpty() || lists.series.last()->id.utf8() != QByteArrayView(m_seriesId))
            lists.series.append(series(categoryId, seriesName));
        ContentModel& current = *lists.series.last();
        char number[16];
        const auto written = std::to_chars(number, number + sizeof number, seasonValue);
        const sv seasonNumber(number, std::size_t(written.ptr - number));
        if (current.seasons.isEmpty() ||
            current.seasons.last()->seasonNumber.utf8() !=
                QByteArrayView(seasonNumber.data(), qsizetype(seasonNumber.size())))
            current.seasons.append(season(seasonNumber));

        auto e = std::make_shared<EpisodModel>();
        e->id = id;
        e->seriesId = current.id;
        e->title = name.empty() ? m_unknown : m_pool.slice(name);
        e->icon = m_pool.slice(logo);
        e->season = current.seasons.last()->seasonNumber;
        e->extension = m_mp4;
        e->duration = m_zero;
        e->m3uUrl = m_pool.slice(url);
        if (!m_marks.favoriteEpisods.isEmpty() || !m_marks.watchedEpisods.isEmpty()) {
            const QString key = qs(m_seriesId) + QLatin1Char('-') + QString::number(index);
            e->liked = m_marks.favoriteEpisods.contains(key);
            e->watched = m_marks.watchedEpisods.contains(key);
        }
        if (!m_marks.resumeEpisods.isEmpty())
            e->progress = m_marks.resumeEpisods.value(qs(m_seriesId) + QLatin1Char(':') +
                                                      QString::number(index));
        current.episods.append(std::move(e));
    }

private:
    // The map keys and `lastName` are views and need their text alive. `last` points into the map,
    // whose elements stay in place when it rehashes.
    struct Known {
        std::unordered_map<sv, SharedText> map;
        sv lastName;
        const SharedText* last = nullptr;
    };

    static bool marked(const QSet<QString>& set, qint64 index) {
        return !set.isEmpty() && set.contains(QString::number(index));
    }

    SharedText channelTitle(sv name) {
        if (name.empty())
            return m_unknown;
        if (name.find('=') == sv::npos)
            return m_pool.slice(name);
        // Through UTF-16, so that bytes around a removed sign never merge into a new character.
        QString title = qs(name);
        title.remove(QLatin1Char('='));
        const QByteArray bytes = title.toUtf8();
        // Once a sign is removed the title is no longer one run of the source, so it is copied
        // instead of sliced.
        return m_pool.copy(sv(bytes.constData(), std::size_t(bytes.size())));
    }

    // Reads m_seriesId, which addEpisode has to fill first.
    std::shared_ptr<ContentModel> series(const SharedText& categoryId, sv seriesName) {
        auto s = std::make_shared<ContentModel>();
        s->id = m_pool.copy(m_seriesId);
        s->categoryId = categoryId;
        s->title = seriesName.empty() ? m_unknown : m_pool.slice(seriesName);
        s->rating = m_zeroRating;
        s->added = m_zero;
        if (!m_marks.favoriteSeries.isEmpty() || !m_marks.watchedSeries.isEmpty()) {
            const QString id = qs(m_seriesId);
            s->liked = m_marks.favoriteSeries.contains(id);
            s->watched = m_marks.watchedSeries.contains(id);
        }
        return s;
    }

    std::shared_ptr<SeasonModel> season(sv number) {
        auto s = std::make_shared<SeasonModel>();
        s->title = m_pool.copy("Season " + std::string(number));
        s->seasonNumber = m_pool.copy(number);
        return s;
    }

    // The category's text, made once and shared by every record in it; entries come group by
    // group, so the last one is checked first.
    const SharedText& categoryText(Known& known, CategoryList& list, sv name) {
        // The null test is needed: an unused `lastName` is empty and would equal the empty name
        // that a group starting with a comma gives, and `last` would then be dereferenced while
        // null.
        if (known.last && known.lastName == name)
            return *known.last;
        auto it = known.map.find(name);
        if (it == known.map.end()) {
            const QString id = qs(name);
            // Appending only on a map miss lists each name once, in order of first appearance.
            list.append(CategoryModel::make(id, id));
            it = known.map.emplace(name, m_pool.slice(name)).first;
        }
        known.lastName = name;
        known.last = &it->second;
        return it->second;
    }

    const ContentMarks& m_marks;
    SharedTextPool& m_pool;
    const SharedText m_unknown, m_ts, m_mp4, m_zero, m_zeroRating;
    Known m_channelCategories, m_movieCategories, m_seriesCategories;
    std::string m_seriesId;
};

} // namespace

ContentLists parseM3uText(const QByteArray& bytes, const ContentMarks& marks,
                          std::atomic<qint64>* entriesRead) {
    SharedTextPool pool(bytes);
    const sv text = pool.source();
    Builder builder(marks, pool);
    readHeader(text, findMarker(text, 0), builder.lists);
    if (contains(text, "tvg-")) {
        builder.reserve(countMarkers(text));
        std::size_t at = findMarker(text, 0);
        qint64 index = 0;
        char digits[24];
        while (at != sv::npos) {
            const std::size_t start = at + MARKER.size();
            const std::size_t next = findMarker(text, start);
            const sv piece = text.substr(start, next == sv::npos ? sv::npos : next - start);
            at = next;
            const qint64 entryIndex = index++;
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
            if (name.empty())
                name = ownTitle(entry.attributes);
            const auto written = std::to_chars(digits, digits + sizeof digits, entryIndex);
            const SharedText id = SharedText::inlined(QByteArrayView(digits, written.ptr));
            switch (kindOf(entry.address)) {
            case Kind::movie:
                builder.addMovie(id, entryIndex, name, logo, category, entry.address);
                break;
            case Kind::episode:
                builder.addEpisode(id, entryIndex, name, logo, category, entry.address);
                break;
            case Kind::channel:
                builder.addChannel(id, entryIndex, name, logo, category, entry.address,
                                   entry.attributes);
                break;
            }
        }
    }
    ContentLists& lists = builder.lists;
    if (entriesRead)
        entriesRead->store(
            qint64(lists.movies.size() + lists.series.size() + lists.channels.size()),
            std::memory_order_relaxed);
    if (!lists.movieCategories.isEmpty())
        special_categories::prependForMovies(lists.movieCategories);
    if (!lists.seriesCategories.isEmpty())
        special_categories::prependForSeriesOrChannels(lists.seriesCategories);
    if (!lists.channelCategories.isEmpty())
        special_categories::prependForSeriesOrChannels(lists.channelCategories);
    return std::move(lists);
}
