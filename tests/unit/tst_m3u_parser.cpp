#include "models/m3u_parser.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// The guide attribute contains "tvg-", so a text that starts with this header passes the
// whole-text check for that string whatever its entries hold. Its http address is not taken for a
// stream, because everything before the first #EXTINF: is dropped.
const QByteArray kHeader = "#EXTM3U x-tvg-url=\"http://epg.example/guide.xml\"\n";

// The rest may hold several lines, as the #EXTGRP row uses it. The closing newline lets entries be
// joined with + and still start on a line of their own.
QByteArray entry(const QByteArray& attributes, const QByteArray& rest) {
    return "#EXTINF:-1 " + attributes + "\n" + rest + "\n";
}

// The shared playlist corpus: beside the repository, or beside the folder of its worktrees.
QDir corpusDir(const QString& name) {
    for (const char* up : {"/../shared/corpus/", "/../../shared/corpus/"}) {
        const QDir dir(QStringLiteral(VELMORA_SOURCE_DIR) + QLatin1String(up) + name);
        if (dir.exists())
            return dir;
    }
    return QDir(QStringLiteral(VELMORA_SOURCE_DIR "/../shared/corpus/") + name);
}

// Today's public lists, one file per country.
QStringList todaysLists() {
    const QDir dir = corpusDir("m3u-2026/iptv-org-streams");
    QStringList files;
    for (const QString& f : dir.entryList({"*.m3u"}, QDir::Files, QDir::Name))
        files << dir.filePath(f);
    return files;
}

QStringList ids(const CategoryList& list) {
    QStringList out;
    for (const auto& c : list)
        out << c.get()->id;
    return out;
}

// The loader's rules written plainly with the patterns as they are stated: every entry kept,
// with its kind and its values, to compare with on real playlists.
struct ReferenceEntry {
    enum Kind { channel, movie, episode } kind;
    int index;
    QString name, logo, group, address;
};

QList<ReferenceEntry> referenceEntries(const QString& text) {
    QList<ReferenceEntry> entries;
    const QRegularExpression name(R"x(tvg-name="([^"]*)")x"), group(R"x(group-title="([^"]*)")x");
    const QRegularExpression logo(R"x(tvg-logo="([^"]*)")x");
    const QRegularExpression fallback(
        QStringLiteral("group-title=\"[^\"]*\",([^\\r\\n\\x{2028}\\x{2029}]+)"));
    // The entry's own title: after the comma that ends the attribute list.
    const QRegularExpression ownTitle(
        QStringLiteral("^(?:[^\",]|\"[^\"]*\")*,([^\\r\\n\\x{2028}\\x{2029}]*)"));
    const QRegularExpression season(R"(S[0-9]{2})");
    QStringList pieces = text.split("#EXTINF:");
    pieces.removeFirst();
    if (!text.contains("tvg-"))
        return entries;
    int index = -1;
    for (const QString& piece : pieces) {
        ++index;
        const QStringList lines = piece.split('\n');
        if (lines.size() < 2)
            continue;
        auto web = [](const QString& l) { return l.contains("http:") || l.contains("https:"); };
        QString address;
        if (!lines[1].isEmpty() && web(lines[1]))
            address = lines[1];
        else
            for (const QString& l : lines)
                if (!l.isEmpty() && web(l))
                    address = l;
        if (address.isEmpty())
            continue;
        // The address the program plays: without line end and surrounding blanks.
        static const QRegularExpression blanks(R"(^[ \t\r\n\v\f]+|[ \t\r\n\v\f]+$)");
        address.remove(blanks);
        QString n = name.match(lines[0]).captured(1);
        QString g = group.match(lines[0]).captured(1);
        if (g.isEmpty())
            g = "Uncategorized";
        if (n.isEmpty())
            n = fallback.match(lines[0]).captured(1);
        if (n.isEmpty())
            n = ownTitle.match(lines[0]).captured(1).remove(blanks);
        const bool movie = address.contains("/movies") || address.contains("/movie") ||
                           address.contains("vod") || address.contains("=movie");
        ReferenceEntry::Kind kind = ReferenceEntry::channel;
        if (movie)
            kind = ReferenceEntry::movie;
        else if (address.contains("/series/")) {
            if (!season.match(n).hasMatch())
                continue;
            kind = ReferenceEntry::episode;
        }
        entries.append({kind, index, n, logo.match(lines[0]).captured(1), g, address});
    }
    return entries;
}

// Categories are kept as sets because the parser's lists are expected to name each category once,
// however many entries share it.
struct ReferenceCounts {
    int channels = 0, movies = 0, episodes = 0;
    QSet<QString> liveCategories, movieCategories, seriesCategories;
};

ReferenceCounts referenceCounts(const QString& text) {
    ReferenceCounts counts;
    for (const ReferenceEntry& e : referenceEntries(text)) {
        switch (e.kind) {
        case ReferenceEntry::movie:
            ++counts.movies;
            // Movies keep the full group while the other two kinds are cut at the first comma:
            // "News,Local" counts as "News,Local" here and as "News" for a channel.
            counts.movieCategories << e.group;
            break;
        case ReferenceEntry::episode:
            ++counts.episodes;
            counts.seriesCategories << e.group.section(',', 0, 0);
            break;
        case ReferenceEntry::channel:
            ++counts.channels;
            counts.liveCategories << e.group.section(',', 0, 0);
            break;
        }
    }
    return counts;
}

// What the general reading rules (fromJson) make of an entry's values.
std::shared_ptr<ChannelModel> expectedChannel(const ReferenceEntry& e) {
    // The fields are given pointers, so the derived strings are named locals that live until
    // fromJson has returned; a temporary would be gone before the map is read.
    const QString id = QString::number(e.index), category = e.group.section(',', 0, 0);
    JsonMap map;
    map.set("stream_id", JsonField::of(&id))
        .set("name", JsonField::of(&e.name))
        .set("stream_icon", JsonField::of(&e.logo))
        .set("category_id", JsonField::of(&category))
        .set("m3u_url", JsonField::of(&e.address));
    return ChannelModel::fromJson(map);
}

// Same scheme as for channels but with the keys id, title and icon, and with the group passed on
// uncut.
std::shared_ptr<ContentModel> expectedMovie(const ReferenceEntry& e) {
    const QString id = QString::number(e.index);
    JsonMap map;
    map.set("id", JsonField::of(&id))
        .set("category_id", JsonField::of(&e.group))
        .set("title", JsonField::of(&e.name))
        .set("icon", JsonField::of(&e.logo))
        .set("m3u_url", JsonField::of(&e.address));
    return ContentModel::fromJson(map);
}

struct ExpectedEpisode {
    std::shared_ptr<ContentModel> series;
    std::shared_ptr<SeasonModel> season;
    std::shared_ptr<EpisodModel> episode;
};

// Expects a name that contains the season mark, which referenceEntries ensures for its episodes.
// For "Show S10 E01" the mark is at 5, giving the series name "Show " with its trailing blank and
// the season number "10".
ExpectedEpisode expectedEpisode(const ReferenceEntry& e) {
    const qsizetype marker = e.name.indexOf(QRegularExpression(R"(S[0-9]{2})"));
    const QString seriesName = e.name.left(marker);
    // The round trip through int drops the leading zero: "01" becomes "1", hence "Season 1".
    const QString number = QString::number(e.name.mid(marker + 1, 2).toInt());
    const QString seasonTitle = "Season " + number;
    // Works on a copy, so the title keeps its blanks and hyphens: "The - Show " has the id
    // "TheShow". A name that starts with the mark, such as "S01E01", gives an empty title and an
    // empty id.
    const QString seriesId = QString(seriesName).remove(' ').remove('-');
    const QString id = QString::number(e.index), category = e.group.section(',', 0, 0);
    JsonMap series, season, episode;
    series.set("id", JsonField::of(&seriesId))
        .set("category_id", JsonField::of(&category))
        .set("title", JsonField::of(&seriesName));
    season.set("name", JsonField::of(&seasonTitle)).set("season_number", JsonField::of(&number));
    episode.set("id", JsonField::of(&id))
        .set("series_id", JsonField::of(&seriesId))
        .set("title", JsonField::of(&e.name))
        .set("movie_image", JsonField::of(&e.logo))
        .set("season", JsonField::of(&number))
        .set("m3u_url", JsonField::of(&e.address));
    return {ContentModel::fromJson(series), SeasonModel::fromJson(season),
            EpisodModel::fromJson(episode)};
}

// The overloads turn a record into strings so that one QCOMPARE covers all the listed fields and
// reports the position of the first difference. The liked and watched flags and the nested season
// and episode lists are not included; a new model field is only compared once it is added here.
QStringList fieldsOf(const ChannelModel& c) {
    return {
        c.id, c.title, c.icon, c.extension, c.categoryId, c.m3uUrl, QString::number(c.tvArchived)};
}
QStringList fieldsOf(const ContentModel& c) {
    return {c.id,        c.categoryId, c.title,  c.icon,    c.rating,
            c.extension, c.added,      c.m3uUrl, c.trailer, c.tmdb};
}
QStringList fieldsOf(const SeasonModel& s) {
    return {s.title, s.icon, s.seasonNumber};
}
QStringList fieldsOf(const EpisodModel& e) {
    return {e.id,        e.seriesId, e.title,    e.icon,  e.season,
            e.extension, e.duration, e.overview, e.m3uUrl};
}

// A category list that is not empty starts with three fixed entries, so 2 categories make a list
// of 5; with no category the fixed entries are left out too and the list is empty.
int specials(int categories) {
    return categories ? categories + 3 : 0;
}

} // namespace

class TestM3uParser : public QObject {
    Q_OBJECT

private slots:
    void liveChannelCutsItsCategoryAtTheComma() {
        const auto lists = parseM3uText(
            kHeader + entry("tvg-name=\"News 24\" tvg-logo=\"http://logo.example/n.png\" "
                            "group-title=\"News,Local\",News 24",
                            "http://panel.example/live/alice/pw/7.ts"),
            {});
        QCOMPARE(lists.channels.size(), 1);
        const ChannelModel& c = *lists.channels.first();
        QCOMPARE(c.id, QString("0"));
        QCOMPARE(c.title, QString("News 24"));
        QCOMPARE(c.icon, QString("http://logo.example/n.png"));
        QCOMPARE(c.categoryId, QString("News"));
        QCOMPARE(c.m3uUrl, QString("http://panel.example/live/alice/pw/7.ts"));
        QCOMPARE(c.extension, QString("ts"));
        QCOMPARE(ids(lists.channelCategories), (QStringList{"recent", "all", "favorites", "News"}));
        QCOMPARE(lists.channelCategories.first()->title, QString("Recently Viewed"));
        QVERIFY(lists.movieCategories.isEmpty() && lists.seriesCategories.isEmpty());
    }

    void movieKeepsTheWholeCategory() {
        const auto lists = parseM3uText(
            kHeader + entry("tvg-name=\"News 24\" tvg-logo=\"http://logo.example/n.png\" "
                            "group-title=\"News,Local\",News 24",
                            "http://panel.example/movie/alice/pw/8.mp4"),
            {});
        QCOMPARE(lists.movies.size(), 1);
        QCOMPARE(lists.movies.first()->categoryId, QString("News,Local"));
        QCOMPARE(lists.movies.first()->rating, QString("0.0"));
        QCOMPARE(lists.movies.first()->added, QString("0"));
        QCOMPARE(ids(lists.movieCategories),
                 (QStringList{"continue-watching", "all", "favorites", "News,Local"}));
    }

    void episodesFormSeriesAndSeasons() {
        QByteArray text = kHeader;
        // The order matters: the second run of "Show" comes after "Other" and must open a new
        // series rather than join the first. All share one address, so only the names can separate
        // them.
        const char* names[] = {"Show S01 E01",  "Show S01 E02", "Show S10 E01",
                               "Other S01 E01", "Show S02 E01", "Show E03"};
        for (const char* n : names)
            text += entry(QByteArray("tvg-name=\"") + n + "\" group-title=\"Drama,Series\"",
                          "http://panel.example/series/alice/pw/9.mkv");
        const auto lists = parseM3uText(text, {});
        // Show, Other, Show again: grouping is by neighbourhood; "Show E03" has no season.
        QCOMPARE(lists.series.size(), 3);
        const ContentModel& show = *lists.series[0];
        QCOMPARE(show.id, QString("Show"));
        QCOMPARE(show.title, QString("Show "));
        QCOMPARE(show.categoryId, QString("Drama"));
        QCOMPARE(show.seasons.size(), 2);
        QCOMPARE(show.seasons[0]->title, QString("Season 1"));
        QCOMPARE(show.seasons[1]->title, QString("Season 10"));
        QCOMPARE(show.seasons[1]->seasonNumber, QString("10"));
        // The series holds the episodes of all its seasons in one list; each episode's season
        // value tells which season it belongs to.
        QCOMPARE(show.episods.size(), 3);
        QCOMPARE(show.episods[0]->id, QString("0"));
        QCOMPARE(show.episods[0]->seriesId, QString("Show"));
        QCOMPARE(show.episods[0]->title, QString("Show S01 E01"));
        QCOMPARE(show.episods[0]->season, QString("1"));
        // The address ends in .mkv, yet mp4 is expected: for episodes the extension does not
        // follow the address.
        QCOMPARE(show.episods[0]->extension, QString("mp4"));
        QCOMPARE(lists.series[1]->id, QString("Other"));
        QCOMPARE(lists.series[2]->id, QString("Show"));
        // Ids run through the whole playlist and do not restart per series: this is the fifth
        // entry, so its id is 4.
        QCOMPARE(lists.series[2]->episods.first()->id, QString("4"));
        QCOMPARE(ids(lists.seriesCategories), (QStringList{"recent", "all", "favorites", "Drama"}));
    }

    void entryRules_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("name"); // channel title expected, empty: no channel
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("category");
        QTest::newRow("name after the group attribute")
            << kHeader + entry(R"(tvg-logo="" group-title="Kids",Cartoon Time)",
                               "http://h.example/live/1.ts")
            << "Cartoon Time"
            << "http://h.example/live/1.ts"
            << "Kids";
        QTest::newRow("an #EXTGRP second line: the third line is the address")
            << kHeader + entry(R"(tvg-name="Sky" group-title="Sport")",
                               "#EXTGRP:Sport\nhttp://h.example/live/2.ts")
            << "Sky"
            << "http://h.example/live/2.ts"
            << "Sport";
        QTest::newRow("CRLF: the carriage return is no part of the address")
            << QByteArray("#EXTM3U\r\n#EXTINF:-1 tvg-name=\"A\" "
                          "group-title=\"G\",A\r\nhttp://h.example/live/3.ts\r\n")
            << "A"
            << "http://h.example/live/3.ts"
            << "G";
        QTest::newRow("blanks around the address")
            << kHeader +
                   entry(R"(tvg-name="A" group-title="G")", " \t http://h.example/live/7.ts \t")
            << "A"
            << "http://h.example/live/7.ts"
            << "G";
        QTest::newRow("no group gives Uncategorized")
            << kHeader + entry(R"(tvg-name="B")", "https://h.example/live/4.m3u8") << "B"
            << "https://h.example/live/4.m3u8"
            << "Uncategorized";
        QTest::newRow("fallback name stops at a carriage return")
            << QByteArray(
                   "#EXTINF:-1 tvg-id=\"x\" group-title=\"K\",Kid TV\r\nhttp://h.example/5\r\n")
            << "Kid TV"
            << "http://h.example/5"
            << "K";
        QTest::newRow("address found on the attribute line itself")
            << QByteArray("#EXTINF:-1 tvg-name=\"C\" "
                          "tvg-logo=\"http://logo.example/c.png\",C\n#EXTVLCOPT:x\n")
            << "C"
            << "-1 tvg-name=\"C\" tvg-logo=\"http://logo.example/c.png\",C"
            << "Uncategorized";
        QTest::newRow("no address: skipped")
            << kHeader + entry(R"(tvg-name="D")", "rtmp://h.example/live") << ""
            << ""
            << "";
        QTest::newRow("one line only: skipped") << QByteArray("#EXTINF:-1 tvg-name=\"E\",E") << ""
                                                << ""
                                                << "";
        QTest::newRow("today's form: the title after the attribute list")
            << kHeader +
                   entry(R"(tvg-id="6WiseTv.us@SD",6 Wise Tv (720p))", "https://h.example/6.m3u8")
            << "6 Wise Tv (720p)"
            << "https://h.example/6.m3u8"
            << "Uncategorized";
        QTest::newRow("commas inside quoted values do not end the attributes")
            << kHeader + entry("tvg-id=\"a,b\" tvg-logo=\"http://l.example/x,y.png\",News, Weather",
                               "http://h.example/live/8.ts")
            << "News, Weather"
            << "http://h.example/live/8.ts"
            << "Uncategorized";
        QTest::newRow("an empty tvg-name gives way to the own title")
            << kHeader + entry(R"(tvg-name="" tvg-id="x",Real Name)", "http://h.example/live/9.ts")
            << "Real Name"
            << "http://h.example/live/9.ts"
            << "Uncategorized";
        QTest::newRow("group-title before other attributes")
            << kHeader + entry("group-title=\"News\" tvg-logo=\"http://l.example/c.png\",CNN",
                               "http://h.example/live/10.ts")
            << "CNN"
            << "http://h.example/live/10.ts"
            << "News";
        QTest::newRow("no attributes at all")
            << kHeader + "#EXTINF:-1,Plain Name\nhttp://h.example/live/11.ts\n"
            << "Plain Name"
            << "http://h.example/live/11.ts"
            << "Uncategorized";
        QTest::newRow("blanks and a CRLF around the own title")
            << QByteArray("#EXTM3U\r\n#EXTINF:-1 tvg-id=\"x\",  Spaced Out \t\r\n"
                          "http://h.example/live/12.ts\r\n")
            << "Spaced Out"
            << "http://h.example/live/12.ts"
            << "Uncategorized";
        QTest::newRow("an unclosed quote leaves no title")
            << kHeader + entry(R"(tvg-id="x,Lost)", "http://h.example/live/13.ts") << "Unknown"
            << "http://h.example/live/13.ts"
            << "Uncategorized";
        QTest::newRow("tvg-name still comes first")
            << kHeader +
                   entry(R"(tvg-name="Given" tvg-id="x",Other)", "http://h.example/live/14.ts")
            << "Given"
            << "http://h.example/live/14.ts"
            << "Uncategorized";
        QTest::newRow("no tvg- anywhere: nothing")
            << QByteArray("#EXTM3U\n#EXTINF:-1,Plain\nhttp://h.example/live/6.ts\n") << ""
            << ""
            << "";
    }
    // The header's guide addresses: every one of the three names, comma lists, in order,
    // without repeats; a longer name that ends in one of them is not it.
    void headerGuideAddresses_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<qint64>("shift");
        QTest::newRow("x-tvg-url") << QByteArray("#EXTM3U x-tvg-url=\"http://a.example/g.xml.gz\"")
                                   << QStringList{"http://a.example/g.xml.gz"} << qint64(0);
        QTest::newRow("url-tvg") << QByteArray("#EXTM3U url-tvg=\"http://a.example/u.xml\"")
                                 << QStringList{"http://a.example/u.xml"} << qint64(0);
        QTest::newRow("tvg-url") << QByteArray("#EXTM3U tvg-url=\"http://a.example/t.xml\"")
                                 << QStringList{"http://a.example/t.xml"} << qint64(0);
        QTest::newRow("comma list with blanks and an empty item")
            << QByteArray("#EXTM3U x-tvg-url=\"http://a.example/1.xml, "
                          "http://b.example/2.xml.gz,,http://c.example/3.xz\"")
            << QStringList{"http://a.example/1.xml", "http://b.example/2.xml.gz",
                           "http://c.example/3.xz"}
            << qint64(0);
        QTest::newRow("all three names, repeats once")
            << QByteArray("#EXTM3U x-tvg-url=\"http://a.example/1.xml\" "
                          "url-tvg=\"http://a.example/1.xml,http://b.example/2.xml\" "
                          "tvg-url=\"http://c.example/3.xml\"")
            << QStringList{"http://a.example/1.xml", "http://b.example/2.xml",
                           "http://c.example/3.xml"}
            << qint64(0);
        QTest::newRow("x-tvg-url alone is not also a tvg-url")
            << QByteArray("#EXTM3U x-tvg-url=\"http://a.example/only.xml\"")
            << QStringList{"http://a.example/only.xml"} << qint64(0);
        QTest::newRow("single quotes and a bare value")
            << QByteArray("#EXTM3U url-tvg='http://a.example/s.xml' tvg-url=http://b.example/b.xml")
            << QStringList{"http://a.example/s.xml", "http://b.example/b.xml"} << qint64(0);
        QTest::newRow("CRLF header") << QByteArray("#EXTM3U x-tvg-url=\"http://a.example/c.xml\"\r")
                                     << QStringList{"http://a.example/c.xml"} << qint64(0);
        QTest::newRow("header shift, fractional and negative")
            << QByteArray("#EXTM3U tvg-shift=\"-1.5\" x-tvg-url=\"http://a.example/g.xml\"")
            << QStringList{"http://a.example/g.xml"} << qint64(-5400);
        QTest::newRow("header shift bare")
            << QByteArray("#EXTM3U tvg-shift=2") << QStringList{} << qint64(7200);
        QTest::newRow("an unreadable shift is none")
            << QByteArray(R"(#EXTM3U tvg-shift="two")") << QStringList{} << qint64(0);
        QTest::newRow("no header") << QByteArray() << QStringList{} << qint64(0);
        QString many = "#EXTM3U x-tvg-url=\"";
        QStringList manyAddresses;
        for (int i = 0; i < 101; ++i)
            manyAddresses << QStringLiteral("http://epg%1.example/guide.xml.gz").arg(i);
        many += manyAddresses.join(',') + "\"";
        QTest::newRow("101 addresses") << many.toUtf8() << manyAddresses << qint64(0);
    }
    void headerGuideAddresses() {
        QFETCH(QByteArray, header);
        QFETCH(QStringList, addresses);
        QFETCH(qint64, shift);
        const auto lists = parseM3uText(
            header + "\n" + entry(R"(tvg-name="A" group-title="G")", "http://h.example/live/1.ts"),
            {});
        QCOMPARE(lists.guideAddresses, addresses);
        QCOMPARE(lists.guideShiftSeconds, shift);
        QCOMPARE(lists.channels.size(), 1);
        QCOMPARE(lists.channels.first()->shiftSeconds, shift);
    }

    // An entry's guide fields: tvg-id and tvg-name as written, tvg-shift in seconds (the
    // entry's wins over the header's).
    void entryGuideFields_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<QString>("epgId");
        QTest::addColumn<QString>("tvgName");
        QTest::addColumn<qint64>("shift");
        const QByteArray plain = "#EXTM3U";
        const QByteArray shifted = "#EXTM3U tvg-shift=\"+2\"";
        QTest::newRow("id and name")
            << plain << QByteArray(R"(tvg-id="bbc1.uk" tvg-name="BBC One")") << "bbc1.uk"
            << "BBC One" << qint64(0);
        QTest::newRow("id with a feed suffix kept as written")
            << plain << QByteArray(R"(tvg-id="BBCOne.uk@HD" tvg-name="BBC One")") << "BBCOne.uk@HD"
            << "BBC One" << qint64(0);
        QTest::newRow("no id, no name: the title is not the tvg-name")
            << plain << QByteArray(R"(tvg-logo="" group-title="G",Title Only)") << ""
            << "" << qint64(0);
        QTest::newRow("blanks around the id")
            << plain << QByteArray(R"(tvg-id=" x.uk " tvg-name="X")") << "x.uk"
            << "X" << qint64(0);
        QTest::newRow("entry shift") << plain << QByteArray(R"(tvg-id="a" tvg-shift="3")") << "a"
                                     << "" << qint64(10800);
        QTest::newRow("entry shift negative fraction")
            << plain << QByteArray(R"(tvg-id="a" tvg-shift="-0.25")") << "a"
            << "" << qint64(-900);
        QTest::newRow("entry shift with a comma")
            << plain << QByteArray(R"(tvg-id="a" tvg-shift="5,5")") << "a"
            << "" << qint64(19800);
        QTest::newRow("header shift applies") << shifted << QByteArray(R"(tvg-id="a")") << "a"
                                              << "" << qint64(7200);
        QTest::newRow("entry shift wins over the header's")
            << shifted << QByteArray(R"(tvg-id="a" tvg-shift="-1")") << "a"
            << "" << qint64(-3600);
        QTest::newRow("entry shift zero wins over the header's")
            << shifted << QByteArray(R"(tvg-id="a" tvg-shift="0")") << "a"
            << "" << qint64(0);
        QTest::newRow("an unreadable entry shift leaves the header's")
            << shifted << QByteArray(R"(tvg-id="a" tvg-shift="x")") << "a"
            << "" << qint64(7200);
        QTest::newRow("a longer attribute name is not tvg-id")
            << plain << QByteArray(R"(xtvg-id="wrong" tvg-name="N")") << ""
            << "N" << qint64(0);
    }
    void entryGuideFields() {
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, attributes);
        QFETCH(QString, epgId);
        QFETCH(QString, tvgName);
        QFETCH(qint64, shift);
        const auto lists =
            parseM3uText(header + "\n" + entry(attributes, "http://h.example/live/1.ts"), {});
        QCOMPARE(lists.channels.size(), 1);
        const ChannelModel& c = *lists.channels.first();
        QCOMPARE(c.epgId.toString(), epgId);
        QCOMPARE(c.tvgName.toString(), tvgName);
        QCOMPARE(c.shiftSeconds, shift);
    }

    void entryRules() {
        QFETCH(QByteArray, text);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, category);
        const auto lists = parseM3uText(text, {});
        if (name.isEmpty()) {
            QVERIFY(lists.channels.isEmpty());
            QVERIFY(lists.channelCategories.isEmpty());
            return;
        }
        QCOMPARE(lists.channels.size(), 1);
        QCOMPARE(lists.channels.first()->title, name);
        QCOMPARE(lists.channels.first()->m3uUrl, address);
        QCOMPARE(lists.channels.first()->categoryId, category);
    }

    // Movies and episodes take their own title too; a long one stays a slice of the playlist.
    void ownTitleNamesMoviesAndEpisodes() {
        QByteArray text = kHeader;
        text += entry(R"(tvg-id="f" group-title="Films",The Long Goodbye, Director's Cut (1973))",
                      "http://h.example/movie/1.mkv");
        text += entry(R"(tvg-id="",Harbour Lights S02 E05)", "http://h.example/series/2.mkv");
        text += entry(R"(tvg-id="",Harbour Lights S02 E06)", "http://h.example/series/3.mkv");
        text += entry(R"(tvg-id="n.cc@SD",Nightly News From The Coast (1080p))",
                      "http://h.example/live/4.m3u8");
        const auto lists = parseM3uText(text, {});
        QCOMPARE(lists.movies.size(), 1);
        QCOMPARE(lists.movies.first()->title, QString("The Long Goodbye, Director's Cut (1973)"));
        QCOMPARE(lists.series.size(), 1);
        const ContentModel& show = *lists.series.first();
        QCOMPARE(show.id, QString("HarbourLights"));
        QCOMPARE(show.title, QString("Harbour Lights "));
        QCOMPARE(show.seasons.size(), 1);
        QCOMPARE(show.seasons.first()->title, QString("Season 2"));
        QCOMPARE(show.episods.size(), 2);
        QCOMPARE(show.episods[0]->title, QString("Harbour Lights S02 E05"));
        QCOMPARE(show.episods[1]->title, QString("Harbour Lights S02 E06"));
        QCOMPARE(lists.channels.size(), 1);
        QCOMPARE(lists.channels.first()->title, QString("Nightly News From The Coast (1080p)"));

        // Longer than the field holds inline: the title points into the playlist's own bytes.
        const auto inText = [&text](const SharedText& t) {
            const char* at = t.utf8().data();
            return at >= text.constData() && at + t.utf8().size() <= text.constData() + text.size();
        };
        QVERIFY(inText(lists.movies.first()->title));
        QVERIFY(inText(show.episods[0]->title));
        QVERIFY(inText(lists.channels.first()->title));
    }

    // Today's public lists name every entry after the comma: none is left "Unknown".
    void todaysListsLeaveNoEntryUntitled() {
        const QStringList files = todaysLists();
        if (files.isEmpty())
            QSKIP("the shared playlist corpus is not beside the repository");
        qsizetype entries = 0, untitled = 0;
        QString firstOfUs;
        for (const QString& path : files) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const auto lists = parseM3uText(f.readAll(), {});
            for (const auto& c : lists.channels)
                untitled += c->title == QStringLiteral("Unknown");
            for (const auto& m : lists.movies)
                untitled += m->title == QStringLiteral("Unknown");
            entries += lists.channels.size() + lists.movies.size();
            if (path.endsWith("/us.m3u"))
                firstOfUs = lists.channels.first()->title;
        }
        QVERIFY(entries > 16000);
        QCOMPARE(untitled, 0);
        QCOMPARE(firstOfUs, QString("6 Wise Tv (720p)"));
    }

    // The first entry has no address and uses up id 0, so the channel, the movie and the episode
    // have the ids 1, 2 and 3, which the marks below refer to.
    void idsKeepGapsAndMarksApply() {
        QByteArray text = kHeader;
        text += entry(R"(tvg-name="Skipped")", "no address here");
        text += entry(R"(tvg-name="One" group-title="G")", "http://h.example/live/1.ts");
        text += entry(R"(tvg-name="Film" group-title="M")", "http://h.example/vod/2.mkv");
        text +=
            entry(R"(tvg-name="Serie S01 E01" group-title="S")", "http://h.example/series/3.mkv");
        ContentMarks marks;
        marks.favoriteChannels = {"1"};
        marks.watchedMovies = {"2"};
        // An episode is marked by its series id, a hyphen and its own id, while a series is marked
        // by its id alone.
        marks.favoriteEpisods = {"Serie-3"};
        marks.watchedSeries = {"Serie"};
        const auto lists = parseM3uText(text, marks);
        QCOMPARE(lists.channels.first()->id, QString("1"));
        QVERIFY(lists.channels.first()->liked);
        QVERIFY(!lists.channels.first()->watched);
        QCOMPARE(lists.movies.first()->id, QString("2"));
        QVERIFY(lists.movies.first()->watched);
        QVERIFY(lists.series.first()->watched);
        QVERIFY(lists.series.first()->episods.first()->liked);
    }

    // Stored resume positions reach the movies and episodes of a playlist, whether written with
    // four decimals or, as older lists are, with two.
    void resumePositions_data() {
        QTest::addColumn<QString>("movieList");
        QTest::addColumn<QString>("episodeList");
        QTest::addColumn<QList<double>>("movies");   // entries 1, 4, 5
        QTest::addColumn<QList<double>>("episodes"); // entries 2, 3
        QTest::newRow("four decimals")
            << "4-0.0175,1-0.9000"
            << "Show:3-0.4267" << QList<double>{0.9, 0.0175, 0} << QList<double>{0, 0.4267};
        QTest::newRow("two decimals, as older lists hold")
            << "5-0.43,"
            << "Show:2-0.37,Show:3-0.05" << QList<double>{0, 0, 0.43} << QList<double>{0.37, 0.05};
        QTest::newRow("the newest entry of a key counts")
            << "1-0.2500,4-0.10,1-0.90"
            << "Show:2-0.6000,Show:2-0.10" << QList<double>{0.25, 0.1, 0} << QList<double>{0.6, 0};
        // A key is the text before the first "-"; the fraction the text after the last.
        QTest::newRow("keys match whole") << "55-0.5,15-0.3,4-x-0.75"
                                          << "Show:22-0.5,2-0.5,Other:2-0.5,Show-2-0.5"
                                          << QList<double>{0, 0.75, 0} << QList<double>{0, 0};
        QTest::newRow("an unreadable fraction reads as 0")
            << "1-abc,4-"
            << "Show:2-" << QList<double>{0, 0, 0} << QList<double>{0, 0};
        QTest::newRow("no resume lists") << ""
                                         << "" << QList<double>{0, 0, 0} << QList<double>{0, 0};
    }
    void resumePositions() {
        QFETCH(QString, movieList);
        QFETCH(QString, episodeList);
        QFETCH(QList<double>, movies);
        QFETCH(QList<double>, episodes);
        QByteArray text = kHeader;
        text += entry(R"(tvg-name="Live" group-title="L")", "http://h.example/live/0.ts");
        text += entry(R"(tvg-name="Film One" group-title="M")", "http://h.example/movie/1.mkv");
        text += entry(R"(tvg-name="Show S01 E01" group-title="S")", "http://h.example/series/2");
        text += entry(R"(tvg-name="Show S01 E02" group-title="S")", "http://h.example/series/3");
        text += entry(R"(tvg-name="Film Four" group-title="M")", "http://h.example/movie/4.mkv");
        text += entry(R"(tvg-id="f5",Film Five)", "http://h.example/vod/5.mp4");
        ContentMarks marks;
        marks.resumeMovies = resume_entries::byKey(movieList.split(','));
        marks.resumeEpisods = resume_entries::byKey(episodeList.split(','));
        const auto lists = parseM3uText(text, marks);
        QCOMPARE(lists.movies.size(), 3);
        QList<double> movieProgress, episodeProgress;
        for (const auto& m : lists.movies)
            movieProgress << m->progress;
        QCOMPARE(lists.series.size(), 1);
        QCOMPARE(lists.series.first()->progress, 0.0);
        for (const auto& e : lists.series.first()->episods)
            episodeProgress << e->progress;
        QCOMPARE(movieProgress, movies);
        QCOMPARE(episodeProgress, episodes);
        QCOMPARE(lists.channels.size(), 1);
    }

    void realPlaylistsMatchTheStatedRules_data() {
        QTest::addColumn<QString>("file");
        const QDir corpus = corpusDir("m3u");
        const auto files = corpus.entryList({"*.m3u"}, QDir::Files, QDir::Name);
        if (files.isEmpty())
            QSKIP("the shared playlist corpus is not beside the repository");
        for (const QString& f : files)
            QTest::newRow(qPrintable(f)) << corpus.filePath(f);
        // Today's lists, joined: they name their entries only after the comma.
        QTest::newRow("m3u-2026, every file") << QString();
    }
    void realPlaylistsMatchTheStatedRules() {
        QFETCH(QString, file);
        QByteArray bytes;
        for (const QString& path : file.isEmpty() ? todaysLists() : QStringList{file}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            bytes += f.readAll();
        }
        const ReferenceCounts expected = referenceCounts(QString::fromUtf8(bytes));
        const auto lists = parseM3uText(bytes, {});
        int episodes = 0;
        for (const auto& s : lists.series)
            episodes += s->episods.size();
        QCOMPARE(lists.channels.size(), expected.channels);
        QCOMPARE(lists.movies.size(), expected.movies);
        QCOMPARE(episodes, expected.episodes);
        QCOMPARE(lists.channelCategories.size(), specials(expected.liveCategories.size()));
        QCOMPARE(lists.movieCategories.size(), specials(expected.movieCategories.size()));
        QCOMPARE(lists.seriesCategories.size(), specials(expected.seriesCategories.size()));
        QVERIFY(lists.channels.size() > 100);
    }

    // Every field of every record is what the general reading rules make of the entry's
    // values, on the real playlists and on a fixture of awkward names.
    void recordsFollowTheReadingRules_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("awkward names")
            << kHeader +
                   entry("tvg-name=\"A=B==C\" tvg-logo=\"http://logo.example/a-long-picture.png\"",
                         "http://h.example/live/1.ts") +
                   entry(R"(tvg-name="=" group-title="G")", "http://h.example/live/2.ts") +
                   entry(R"(tvg-name="" group-title="G",)", "http://h.example/live/3.ts") +
                   entry("tvg-name=\"Bad\xC3=\xA9 bytes\"", "http://h.example/live/4.ts") +
                   entry(R"(tvg-name="" group-title="Films, new")", "http://h.example/vod/5") +
                   entry(R"(tvg-name="S01E01" group-title="S,T")", "http://h.example/series/6") +
                   entry(R"(tvg-name="The - Show S01 E01")", "http://h.example/series/7") +
                   entry(R"(tvg-name="The - Show S01 E02")", "http://h.example/series/8") +
                   entry(R"(tvg-name="The - Show S07 E01")", "http://h.example/series/9") +
                   entry(R"(tvg-name="A very long series name indeed S02 E01")",
                         "http://h.example/series/10");
        const QDir corpus = corpusDir("m3u");
        for (const QString& f : corpus.entryList({"*.m3u"}, QDir::Files, QDir::Name)) {
            QFile file(corpus.filePath(f));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QTest::newRow(qPrintable(f)) << file.readAll();
        }
        QByteArray today;
        for (const QString& path : todaysLists()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            today += file.readAll();
        }
        if (!today.isEmpty())
            QTest::newRow("m3u-2026, every file") << today;
    }
    void recordsFollowTheReadingRules() {
        QFETCH(QByteArray, bytes);
        const auto lists = parseM3uText(bytes, {});
        QList<std::shared_ptr<EpisodModel>> episodes;
        QList<std::shared_ptr<ContentModel>> seriesOfEpisode;
        QList<std::shared_ptr<SeasonModel>> seasonOfEpisode;
        for (const auto& s : lists.series) {
            QVERIFY(!s->seasons.isEmpty());
            for (const auto& e : s->episods) {
                episodes << e;
                seriesOfEpisode << s;
                for (const auto& season : s->seasons)
                    if (season->seasonNumber == e->season)
                        seasonOfEpisode << season;
            }
        }
        QCOMPARE(seasonOfEpisode.size(), episodes.size());
        qsizetype channel = 0, movie = 0, episode = 0;
        for (const ReferenceEntry& e : referenceEntries(QString::fromUtf8(bytes))) {
            switch (e.kind) {
            case ReferenceEntry::channel:
                QVERIFY(channel < lists.channels.size());
                QCOMPARE(fieldsOf(*lists.channels[channel++]), fieldsOf(*expectedChannel(e)));
                break;
            case ReferenceEntry::movie:
                QVERIFY(movie < lists.movies.size());
                QCOMPARE(fieldsOf(*lists.movies[movie++]), fieldsOf(*expectedMovie(e)));
                break;
            case ReferenceEntry::episode: {
                QVERIFY(episode < episodes.size());
                const ExpectedEpisode expected = expectedEpisode(e);
                QCOMPARE(fieldsOf(*episodes[episode]), fieldsOf(*expected.episode));
                QCOMPARE(fieldsOf(*seriesOfEpisode[episode]), fieldsOf(*expected.series));
                QCOMPARE(fieldsOf(*seasonOfEpisode[episode]), fieldsOf(*expected.season));
                ++episode;
                break;
            }
            }
        }
        QCOMPARE(channel, lists.channels.size());
        QCOMPARE(movie, lists.movies.size());
        QCOMPARE(episode, episodes.size());
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc include is required
// because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestM3uParser)
#include "tst_m3u_parser.moc"
