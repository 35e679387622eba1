// The search screen (home form) over the generated corpora together (50k channels, 100k
// movies, 20k series) in a 1920x1080 window drawn by the software renderer: the longest
// UI-thread stall (a 5 ms timer on the UI thread, the longest gap between its ticks) for each
// key of a 6-letter search typed one letter at a time, which updates all three rows; the
// search is typed several times over and the median and worst stall of all keys printed.
// Beside them, in the same run: the same timer with nothing to do but draw, and a plain loop
// that lower-cases every title and looks for the text typed so far.
//   search_bench [CORPUS_DIR] [ROUNDS]   (QT_QPA_PLATFORM=offscreen works)
#include "bench_corpus.h"
#include "bench_view.h"
#include "shared/screen_table.h"
#include "stall_meter.h"
#include "support/app_fixture.h"
#include "views/search/search_screen_model.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

QQuickItem* find(QQuickItem* root, const QString& name) {
    return root ? root->findChild<QQuickItem*>(name) : nullptr;
}

// The most frequent six-letter word of all titles: a search a user would type.
QString commonWord(const QStringList& titles) {
    std::map<QString, int> counts;
    for (const QString& title : titles)
        for (const QString& word : title.toLower().split(QLatin1Char(' ')))
            if (word.size() == 6 &&
                std::all_of(word.begin(), word.end(), [](QChar ch) { return ch.isLetter(); }))
                ++counts[word];
    auto best = std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    return best == counts.end() ? QStringLiteral("planet") : best->first;
}

qint64 median(std::vector<qint64> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QString dir = bench_corpus::folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : "");
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    if (dir.isEmpty()) {
        std::fprintf(stderr, "search_bench: no corpus (bench/corpus/generate.py)\n");
        return 2;
    }
    test_support::AppFixture fx;
    bench_corpus::putInCache(*fx.storage, dir);
    fx.storage->flush();
    const qint64 loadMs = bench_corpus::load(*fx.content);
    const ContentState& state = fx.content->state();
    QStringList titles;
    titles.reserve(state.channels.size() + state.movies.size() + state.series.size());
    for (const auto& c : state.channels)
        titles.append(c->title);
    for (const auto& m : state.movies)
        titles.append(m->title);
    for (const auto& s : state.series)
        titles.append(s->title);
    std::printf("search_bench: %lld channels, %lld movies, %lld series, loaded in %lld ms\n",
                static_cast<long long>(state.channels.size()),
                static_cast<long long>(state.movies.size()),
                static_cast<long long>(state.series.size()), static_cast<long long>(loadMs));
    if (state.channels.size() < 50000 || state.movies.size() < 100000 ||
        state.series.size() < 20000)
        return 1;

    bench::StallMeter meter;
    QQuickView view;
    bench::prepareView(view, fx.dir.path());
    view.show();
    const qint64 idle = meter.measure([] {});
    const qint64 open =
        meter.measure([&] { view.setSource(screen_table::urlOf(QStringLiteral("SearchScreen"))); });
    QQuickItem* root = view.rootObject();
    auto* vm = root ? qobject_cast<SearchScreenModel*>(root->property("model").value<QObject*>())
                    : nullptr;
    if (!vm || vm->movies()->count() < 100000) {
        std::fprintf(stderr, "search_bench: the screen did not show the overview\n");
        return 1;
    }
    const QString word = commonWord(titles);

    // The plain reference for each prefix: every title lower-cased and searched.
    std::vector<qint64> plain;
    for (int i = 1; i <= word.size(); ++i) {
        const QString prefix = word.left(i);
        QElapsedTimer timer;
        timer.start();
        int hits = 0;
        for (const QString& title : std::as_const(titles))
            hits += title.toLower().contains(prefix);
        plain.push_back(timer.elapsed());
        if (hits < 0)
            return 1;
    }

    std::printf("open the home form (170k titles): %lld ms stall; idle timer and frames: %lld ms\n",
                static_cast<long long>(open), static_cast<long long>(idle));
    std::printf("longest UI-thread stall per key (goal: median 16 ms, worst 50 ms), 1920x1080, "
                "software drawing:\n");
    std::vector<qint64> stalls;
    for (int round = 0; round < rounds; ++round) {
        if (QQuickItem* field = find(root, QStringLiteral("searchField")))
            field->forceActiveFocus();
        for (int i = 0; i < word.size(); ++i) {
            const qint64 stall = meter.measure([&] { QTest::keyClick(&view, word[i].toLatin1()); });
            stalls.push_back(stall);
            std::printf("  round %d key %d \"%s\": %6d channels %6d movies %5d series  %4lld ms"
                        "   | plain lower-case loop over 170k titles %4lld ms\n",
                        round + 1, i + 1, qPrintable(word.left(i + 1)), vm->channels()->count(),
                        vm->movies()->count(), vm->series()->count(), static_cast<long long>(stall),
                        static_cast<long long>(plain[i]));
        }
        if (vm->searchText() != word) {
            std::fprintf(stderr, "search_bench: the search holds \"%s\"\n",
                         qPrintable(vm->searchText()));
            return 1;
        }
        // Back to the overview for the next round.
        meter.measure([&] { vm->setSearchText(QString()); });
        if (QQuickItem* field = find(root, QStringLiteral("searchField")))
            field->setProperty("text", QString());
    }
    std::printf("keys: %zu; stall median %lld ms, worst %lld ms | plain loop median %lld ms, "
                "worst %lld ms; idle %lld ms\n",
                stalls.size(), static_cast<long long>(median(stalls)),
                static_cast<long long>(*std::max_element(stalls.begin(), stalls.end())),
                static_cast<long long>(median(plain)),
                static_cast<long long>(*std::max_element(plain.begin(), plain.end())),
                static_cast<long long>(idle));
    return 0;
}
