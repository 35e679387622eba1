/*
 * Holds the fixed demo content and answers look-ups in it. The constructor fills the lists once,
 * and the other methods only read them. Records refer to each other by id: a channel, movie or
 * series names its category, and a person names movies. Nothing checks these links, so an id must
 * be changed in both places. A look-up of a single item returns a pointer into a list, or nullptr
 * for an unknown id, and that pointer must not outlive the catalogue.
 */
#include "demo_catalog.h"

// Rows are filled by position, in the order of the fields in the struct, and two swapped texts
// would still compile. The id ranges do not overlap: categories stay below 100, channels start at
// 101, movies at 201, series at 301 and people at 5001.
DemoCatalog::DemoCatalog() {
    // Every kind has a category whose name passes the program's adult test, so that the
    // parental PIN can be seen at work.
    m_liveCategories = {{"1", "News"},
                        {"2", "Sports"},
                        {"3", "Kids & Family"},
                        {"4", "Music"},
                        {"5", "XXX Adults"}};
    m_vodCategories = {{"10", "Action"},
                       {"11", "Drama"},
                       {"12", "Comedy"},
                       {"13", "Documentary"},
                       {"14", "XXX Adults"}};
    m_seriesCategories = {{"20", "Drama Series"},
                          {"21", "Comedy Series"},
                          {"22", "Documentaries"},
                          {"23", "Adults Only"}};

    // The number after the guide id is the count of catch-up days: 3 for channel 101, 0 for 102,
    // which has none. The tone differs for each channel, so channels can be told apart by ear.
    m_channels = {
        {101, "Velmora News 24", "1", "news24.demo", 3, "testsrc2", 440},
        {102, "World Report", "1", "worldreport.demo", 0, "smptebars", 480},
        {103, "Sports Arena HD", "2", "arena.demo", 2, "testsrc", 520},
        {104, "Goal TV", "2", "goal.demo", 0, "rgbtestsrc", 560},
        {105, "Cartoon Corner", "3", "cartoons.demo", 1, "yuvtestsrc", 600},
        {106, "Family Cinema", "3", "family.demo", 0, "pal75bars", 640},
        {107, "Classic Hits", "4", "classic.demo", 0, "smptehdbars", 680},
        {108, "Jazz Lounge", "4", "jazz.demo", 7, "testsrc2", 720},
        {109, QStringLiteral("Новости Мира"), "1", "novosti.demo", 1, "smptebars", 760},
        {110, "Late Night Test Card", "5", "late.demo", 0, "testsrc", 800},
    };

    m_movies = {
        {201, "The Signal Path (2021)", "10", "mkv", "7.4", "9001", "2021-03-12",
         "Action, Thriller", "United Kingdom", "Ada Marsh",
         "A courier races a failing network across a sleepless city.", 6120, "testsrc2"},
        {202, "Night Runner", "10", "mp4", "6.8", "9002", "2019-10-04", "Action",
         "United States of America, Canada", "Leo Brandt",
         "A driver with one night to cross the border.", 5580, "testsrc"},
        {203, "Colour Bars Forever", "11", "mkv", "8.1", "9003", "2017-05-30", "Drama", "Germany",
         "Ines Kohl", "An old broadcast engineer keeps a channel on air alone.", 6900, "smptebars"},
        {204, "Sine Wave Symphony", "11", "mkv", "7.9", "9004", "2020-01-17", "Drama, Music",
         "Austria, Germany", "Ines Kohl", "A composer hears music in the hum of a transmitter.",
         7260, "smptehdbars"},
        {205, "Test Card Holiday", "12", "mp4", "6.2", "9005", "2018-07-06", "Comedy", "France",
         "Paul Girard", "A family holiday planned entirely from the TV guide.", 5400, "pal75bars"},
        {206, QStringLiteral("Ирония тестовой таблицы"), "12", "mkv", "7.0", "9006", "2016-12-31",
         QStringLiteral("комедия"), QStringLiteral("Россия"), QStringLiteral("Олег Петров"),
         QStringLiteral("Новогодняя история о телевизионной таблице."), 5880, "rgbtestsrc"},
        {207, "Deep Frame Rate", "13", "mkv", "8.5", "9007", "2022-09-09", "Documentary", "Japan",
         "Aiko Tanaka", "How moving pictures learned to move smoothly.", 4980, "yuvtestsrc"},
        {208, "The Keyframe Interval", "13", "mkv", "7.1", "", "2015-02-20", "Documentary",
         "Sweden", "Nils Berg", "A short history of compression, told by its engineers.", 3960,
         "testsrc2"},
        {209, QStringLiteral("Déjà Vu Buffer"), "10", "mkv", "6.5", "9009", "2023-04-14",
         "Action, Science Fiction", "Spain, France", "Lucia Vega",
         "A stream that keeps replaying the same ten seconds.", 6300, "testsrc"},
        {210, "XXX Late Test Pattern", "14", "mkv", "5.0", "9010", "2014-11-11", "Drama", "Italy",
         "Marco Ferri", "A test pattern that only airs after midnight.", 5100, "smptebars"},
    };

    // Builds the episodes of one series from the number in each season: {3, 2} gives three in
    // season 1 and two in season 2. Seasons count from 1 and the list from 0, hence the minus 1.
    const auto episodes = [](int seriesId, const QString& name, QList<int> perSeason,
                             const QString& extension) {
        QList<Episode> list;
        // An id joins the series id, the season and the episode: series 301, season 2, episode 1
        // gives 30100 + 20 + 1 = 30121. It stays unique only while seasons and episodes are below
        // 10; episode 11 of season 1 would get 30121 too. Episode 2 of each season is an mp4
        // whatever extension is passed, and episode 1 lasts 2640 + 60 = 2700 seconds.
        for (int season = 1; season <= perSeason.size(); ++season)
            for (int n = 1; n <= perSeason[season - 1]; ++n)
                list.append(
                    {seriesId * 100 + season * 10 + n, season, n,
                     QStringLiteral("%1 - S%2E%3")
                         .arg(name)
                         .arg(season, 2, 10, QLatin1Char('0'))
                         .arg(n, 2, 10, QLatin1Char('0')),
                     (n == 2 ? QStringLiteral("mp4") : extension), 2640 + 60 * n,
                     QStringLiteral("Season %1, episode %2 of %3.").arg(season).arg(n).arg(name)});
        return list;
    };
    // The id and name passed to episodes() must repeat those of the row, as the episode ids and
    // titles come from them.
    m_series = {
        {301, "Pixel Street", "20", "8.2", "9101", "2019-02-01", "Drama",
         "Neighbours on a street where every window is a screen.", "testsrc2",
         episodes(301, "Pixel Street", {3, 2}, "mkv")},
        {302, "The Codec Files", "20", "7.7", "9102", "2020-06-15", "Drama, Mystery",
         "Two archivists restore tapes nobody should have kept.", "smptebars",
         episodes(302, "The Codec Files", {2, 3}, "mkv")},
        {303, "Laugh Track Lab", "21", "7.1", "9103", "2021-09-20", "Comedy",
         "A sitcom about the people who record sitcom laughter.", "pal75bars",
         episodes(303, "Laugh Track Lab", {2, 2}, "mkv")},
        {304, "Planet Test Signal", "22", "8.8", "9104", "2018-04-22", "Documentary",
         "Signals from every continent, and the people who send them.", "yuvtestsrc",
         episodes(304, "Planet Test Signal", {3, 2}, "mkv")},
        {305, "Midnight Static", "23", "6.4", "9105", "2022-11-03", "Drama",
         "Stories told between the end of the broadcast day and the test card.", "smptehdbars",
         episodes(305, "Midnight Static", {2, 2}, "mkv")},
    };

    // The last list of a row holds ids from m_movies. Movie 208 is in none of them, so its cast is
    // empty.
    m_people = {
        {5001, "Ada Marsh", 21.4, true, {201, 203, 209}},
        {5002, "Leo Brandt", 18.9, true, {201, 202, 210}},
        {5003, QStringLiteral("Ingrid Solberg"), 12.3, true, {203, 204, 207}},
        {5004, QStringLiteral("Jean-Luc Moreau"), 9.8, false, {205, 209}},
        {5005, QStringLiteral("Ольга Смирнова"), 15.2, true, {206, 204}},
        {5006, "Kenji Watanabe", 7.5, true, {207, 202, 205}},
        {5007, "Maria Costa", 11.1, true, {209, 210, 201}},
    };
}

const DemoCatalog::Channel* DemoCatalog::channel(int id) const {
    for (const Channel& c : m_channels)
        if (c.id == id)
            return &c;
    return nullptr;
}

const DemoCatalog::Movie* DemoCatalog::movie(int id) const {
    for (const Movie& m : m_movies)
        if (m.id == id)
            return &m;
    return nullptr;
}

// Movies without a TMDB id are passed over, so a search for an empty id finds nothing rather than
// the first such movie.
const DemoCatalog::Movie* DemoCatalog::movieByTmdb(const QString& tmdbId) const {
    for (const Movie& m : m_movies)
        if (!m.tmdb.isEmpty() && m.tmdb == tmdbId)
            return &m;
    return nullptr;
}

const DemoCatalog::Series* DemoCatalog::seriesById(int id) const {
    for (const Series& s : m_series)
        if (s.id == id)
            return &s;
    return nullptr;
}

const DemoCatalog::Series* DemoCatalog::seriesByTmdb(const QString& tmdbId) const {
    for (const Series& s : m_series)
        if (s.tmdb == tmdbId)
            return &s;
    return nullptr;
}

// Both pointers are set or both are null, so testing one is enough. The id 30122 leads to series
// 301 and episode 2 of its season 2.
std::pair<const DemoCatalog::Series*, const DemoCatalog::Episode*>
DemoCatalog::episode(int id) const {
    for (const Series& s : m_series)
        for (const Episode& e : s.episodes)
            if (e.id == id)
                return {&s, &e};
    return {nullptr, nullptr};
}

const DemoCatalog::Person* DemoCatalog::person(int id) const {
    for (const Person& p : m_people)
        if (p.id == id)
            return &p;
    return nullptr;
}

// The link is kept on the person's side only, so all people are searched and the result follows
// their order: movie 201 gives 5001, 5002 and 5007. An unknown movie gives an empty list.
QList<const DemoCatalog::Person*> DemoCatalog::castOf(int movieId) const {
    QList<const Person*> cast;
    for (const Person& p : m_people)
        if (p.movieIds.contains(movieId))
            cast.append(&p);
    return cast;
}

// The caller picks the list, as each kind of content has its own. An unknown id gives an empty
// string.
QString DemoCatalog::categoryName(const QList<Category>& list, const QString& id) {
    for (const Category& c : list)
        if (c.id == id)
            return c.name;
    return {};
}
