// Runs the program's own loaders on files and prints what they built and how long it took:
//   velmora-bench m3u FILE
//   velmora-bench xtream LIVE.json VOD.json SERIES.json
//   velmora-bench simdjson LIVE.json VOD.json SERIES.json   (the reference alone)
// One "name: value" per line. File reading is not timed.
//   velmora-bench models [CORPUS_DIR]   (the list models; a table, see models_bench.cpp)
//   velmora-bench guide PLAYLIST GUIDE  (an XMLTV guide read, mapped and stored; see
//   guide_bench.cpp)
//   velmora-bench grid [CHANNELS [DAYS]]  (the guide grid in a window; see grid_bench.cpp)
#include "grid_bench.h"
#include "guide_bench.h"
#include "models/m3u_parser.h"
#include "models/xtream_records.h"
#include "models_bench.h"
#include "process_memory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

using bench::peakKiB;

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "velmora-bench: cannot read %s\n", qPrintable(path));
        std::exit(2);
    }
    return file.readAll();
}

void print(const char* name, qint64 value) {
    std::printf("%s: %lld\n", name, static_cast<long long>(value));
}

int episodes(const ContentList& series) {
    int count = 0;
    for (const auto& s : series)
        count += int(s->episods.size());
    return count;
}

// Entries (channels, movies, episodes) that came out with the fallback title.
qint64 untitled(const ContentLists& lists) {
    const QString fallback = QStringLiteral("Unknown");
    qint64 count = 0;
    for (const auto& c : lists.channels)
        count += c->title == fallback;
    for (const auto& m : lists.movies)
        count += m->title == fallback;
    for (const auto& s : lists.series)
        for (const auto& e : s->episods)
            count += e->title == fallback;
    return count;
}

// A bare DOM parse of each answer with a fresh parser: the Xtream loader's reference.
double domParseMs(const QList<const QByteArray*>& answers, std::size_t& elements) {
    QElapsedTimer timer;
    timer.start();
    for (const QByteArray* bytes : answers) {
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        if (parser.parse(bytes->constData(), std::size_t(bytes->size()), true).get(root) ==
                simdjson::SUCCESS &&
            root.is_array())
            elements += root.get_array().value_unsafe().size();
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
#ifdef VELMORA_GRID_BENCH
    // A window of its own: it makes the GUI application.
    if (argc >= 2 && qstrcmp(argv[1], "grid") == 0)
        return runGridBench(argc, argv);
#endif
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("m3u")) {
        const QByteArray text = readFile(args[2]);
        const long before = peakKiB();
        QElapsedTimer timer;
        timer.start();
        const ContentLists lists = parseM3uText(text, {});
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        print("channels", lists.channels.size());
        print("movies", lists.movies.size());
        print("series", lists.series.size());
        print("episodes", episodes(lists.series));
        print("live_categories", lists.channelCategories.size());
        print("movie_categories", lists.movieCategories.size());
        print("series_categories", lists.seriesCategories.size());
        print("untitled", untitled(lists));
        std::printf("ms: %.1f\n", ms);
        print("file_bytes", text.size());
        print("records_peak_kib", peakKiB() - before);
        return 0;
    }
    if (args.size() == 5 && args[1] == QLatin1String("xtream")) {
        const QByteArray live = readFile(args[2]);
        const QByteArray vod = readFile(args[3]);
        const QByteArray series = readFile(args[4]);
        const long before = peakKiB();
        QElapsedTimer timer;
        timer.start();
        const auto channels = xtream_records::channels(live, {});
        const auto movies = xtream_records::contents(vod, ContentsType::movie, {}, {});
        const auto shows = xtream_records::contents(series, ContentsType::series, {}, {});
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        // The reference again in this process, where memory the loader freed is warm; the
        // run script also times it in a fresh process of its own.
        std::size_t elements = 0;
        const double referenceMs = domParseMs({&live, &vod, &series}, elements);
        print("channels", channels.list.size());
        print("movies", movies.list.size());
        print("series", shows.list.size());
        print("episodes", 0);
        print("live_categories", 0);
        print("movie_categories", 0);
        print("series_categories", 0);
        std::printf("ms: %.1f\n", ms);
        std::printf("simdjson_dom_ms: %.1f\n", referenceMs);
        print("simdjson_elements", qint64(elements));
        print("records_peak_kib", peakKiB() - before);
        return 0;
    }
    if (args.size() == 5 && args[1] == QLatin1String("simdjson")) {
        const QByteArray live = readFile(args[2]);
        const QByteArray vod = readFile(args[3]);
        const QByteArray series = readFile(args[4]);
        std::size_t elements = 0;
        std::printf("simdjson_dom_ms: %.1f\n", domParseMs({&live, &vod, &series}, elements));
        print("simdjson_elements", qint64(elements));
        return 0;
    }
    if ((args.size() == 2 || args.size() == 3) && args[1] == QLatin1String("models"))
        return runModelsBench(args);
    if (args.size() == 4 && args[1] == QLatin1String("guide"))
        return runGuideBench(args[2], args[3]);
    std::fprintf(
        stderr, "usage: velmora-bench m3u FILE\n       velmora-bench xtream LIVE.json "
                "VOD.json SERIES.json\n       velmora-bench simdjson LIVE.json VOD.json "
                "SERIES.json\n       velmora-bench models [CORPUS_DIR]\n       velmora-bench guide "
                "PLAYLIST GUIDE\n       velmora-bench grid [CHANNELS [DAYS]]\n");
    return 64;
}
