// `velmora-bench models`: the browsing screens' list models over a panel's lists as the program
// loads them (the Xtream corpus put in a store's cache, loaded by ContentBloc).
//   (a) a favourite mark on one movie of a filtered, sorted list of 100k movies: dataChanged
//       signals per mark and the time, beside what resetting the list costs;
//   (b) the 170k titles (movies, series, channels) filtered by a substring and shown in each
//       sort order, beside a plain loop doing the same filter and std::sort over the same keys.
// Figures are medians of repeated runs.
#include "models_bench.h"

#include "bench_corpus.h"

#include "blocs/content/content_bloc.h"
#include "repositories/content_repository.h"
#include "repositories/player_repository.h"
#include "repositories/storage_repository.h"
#include "shared/app_globals.h"
#include "views/lists/channel_list_model.h"
#include "views/lists/content_list_model.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Odd, like the 101 and 5 passed explicitly further down, so the median is one measured run.
constexpr int kRuns = 21;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // Takes the element at size/2 after sorting: index 10, the 11th smallest, for 21 samples. An
    // even count gives the upper of the two middle values, not their mean, and an empty vector
    // gives 0.
    return values.empty() ? 0 : values[values.size() / 2];
}

// Median milliseconds of `runs` calls of `timed`, each after an untimed `prepare`.
double medianMs(const std::function<void()>& prepare, const std::function<void()>& timed,
                int runs = kRuns) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        // Runs before the timer starts, so undoing the previous run costs nothing in the figure.
        // What the last timed call leaves behind stays in place, and part (b) relies on that when
        // it compares rows afterwards.
        prepare();
        QElapsedTimer timer;
        timer.start();
        timed();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(std::move(ms));
}

// The plain reference: titles as QStrings, the same filter and std::sort over the same keys.
struct Reference {
    // Parallel vectors indexed by position in the source list. For records without an `added`
    // member, `added` and `rating` stay empty, so orders 0 and 2 must not be asked of such a
    // reference.
    std::vector<QString> titles;
    std::vector<QString> lowered;
    std::vector<qint64> added;
    std::vector<double> rating;

    template <class List> static Reference of(const List& list) {
        Reference r;
        for (const auto& item : list) {
            r.titles.push_back(item->title.toString());
            r.lowered.push_back(r.titles.back().toLower());
            // Decided at compile time per list type: channel records lack these members, and the
            // block is dropped for them instead of failing to compile.
            if constexpr (requires { item->added; }) {
                bool ok = false;
                const qint64 added = item->added.toLongLong(&ok);
                // A value that does not parse counts as 0, so under newest first it lands behind
                // every positive time.
                r.added.push_back(ok ? added : 0);
                const double rating = item->rating.toDouble(&ok);
                // NaN is turned into 0 because it compares false with everything, which would
                // break the strict ordering std::sort requires.
                r.rating.push_back(ok && !std::isnan(rating) ? rating : 0);
            }
        }
        return r;
    }

    std::vector<int> filter(const QString& needle) const {
        // Rows come out in ascending source index, which is already the finished result for order
        // 1.
        std::vector<int> rows;
        for (std::size_t i = 0; i < titles.size(); ++i)
            if (titles[i].contains(needle, Qt::CaseInsensitive))
                rows.push_back(int(i));
        return rows;
    }

    // Sort choice as the browser numbers them; equal keys by source order.
    void sort(std::vector<int>& rows, int order) const {
        auto by = [&](auto less) { std::sort(rows.begin(), rows.end(), less); };
        switch (order) {
        // std::sort is not stable, so the index decides ties and leaves exactly one valid result
        // to compare row for row. With added values 5, 9, 5 at indices 0, 1, 2 the rows become 1,
        // 0, 2.
        case 0:
            by([&](int a, int b) { return added[a] != added[b] ? added[a] > added[b] : a < b; });
            break;
        case 2:
            by([&](int a, int b) {
                return rating[a] != rating[b] ? rating[a] > rating[b] : a < b;
            });
            break;
        case 3:
            by([&](int a, int b) {
                const int c = lowered[a].compare(lowered[b]);
                return c != 0 ? c < 0 : a < b;
            });
            break;
        // Not the reverse of A-Z, since ties still run by ascending index. Titles b, a, b give 1,
        // 0, 2 for A-Z and 0, 2, 1 here.
        case 4:
            by([&](int a, int b) {
                const int c = lowered[a].compare(lowered[b]);
                return c != 0 ? c > 0 : a < b;
            });
            break;
        // Order 1 is the source order, so the rows stay as filter() produced them.
        default:
            break;
        }
    }
};

// Source indices of the rows a model shows, in order.
std::vector<int> shown(const RecordListModel& model) {
    // Translating view rows to source indices puts a model's result in the same terms as
    // Reference::filter and sort, so plain vector equality checks both membership and order.
    std::vector<int> rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.push_back(model.sourceIndex(row));
    return rows;
}

// The channels' sort type for a browser sort choice: channels have no `added` or `rating`,
// so those choices keep the source order for them, on both sides.
QString channelSort(int order) {
    return order == 3 ? QStringLiteral("a-z") : order == 4 ? QStringLiteral("z-a") : "default";
}
int channelReferenceOrder(int order) {
    // Orders 0 and 2 become 1 because the channel reference has no values in `added` or `rating`
    // to index. The result must stay in step with channelSort, or the row comparison fails for
    // channels.
    return order == 3 || order == 4 ? order : 1;
}

} // namespace

int runModelsBench(const QStringList& args) {
    // value(2) yields an empty string when the argument is absent, where plain indexing would be
    // out of range.
    const QString dir = bench_corpus::folder(args.value(2));
    if (dir.isEmpty()) {
        std::fprintf(stderr, "velmora-bench models: no corpus (bench/corpus/generate.py)\n");
        // Exit code 2 means no corpus was found; 1 covers failed storage setup, too few movies, or
        // rows that differ from the reference.
        return 2;
    }

    // The panel's answers as the content cache holds them; the load below reads them from
    // the store through the program's own loader and state container.
    QTemporaryDir data;
    // The temporary folder is declared before the storage, so it is destroyed, and its contents
    // removed, only after the storage and everything built on it are gone.
    appGlobals().device.localDataPath = data.path();
    StorageRepository storage;
    // waitFor runs an event loop until the coroutine finishes, so this plain function can use the
    // asynchronous setup. The second step is skipped if the first fails.
    if (!QCoro::waitFor(storage.initCoreStorage()) ||
        !QCoro::waitFor(storage.initDataStroage(QStringLiteral("bench"))))
        return 1;
    // Has to come after the storage is initialised and before the load, which reads what is put
    // here.
    bench_corpus::putInCache(storage, dir);
    PlayerRepository player(storage);
    ContentRepository content(storage);
    ContentBloc bloc(player, storage, content);
    {
        const qint64 ms = bench_corpus::load(bloc);
        std::printf("loaded through ContentBloc from the store's cache in %lld ms: %lld movies, "
                    "%lld series, %lld channels\n",
                    static_cast<long long>(ms), static_cast<long long>(bloc.state().movies.size()),
                    static_cast<long long>(bloc.state().series.size()),
                    static_cast<long long>(bloc.state().channels.size()));
    }
    // Held by value so that list sizes and source indices stay fixed for the whole run, whatever
    // the bloc later does with the lists in its state.
    const ContentList movies = bloc.state().movies;
    const ContentList series = bloc.state().series;
    const ChannelList channels = bloc.state().channels;
    if (movies.size() < 100000) {
        std::fprintf(stderr, "velmora-bench models: expected 100k movies\n");
        return 1;
    }

    // (a) One favourite mark in a filtered, sorted list of 100k movies.
    const QString markFilter = QStringLiteral("a");
    ContentListModel grid;
    // The timed mark below calls the bloc and not the grid, so the signals counted there have to
    // arrive through this link.
    grid.follow(&bloc);
    grid.setRecords(movies, ContentsType::movie);
    grid.setSortOrder(0);
    grid.setFilterText(markFilter);
    int changedSignals = 0, otherSignals = 0, otherRows = 0;
    std::shared_ptr<ContentModel> marked;
    // Connected after the records, order and filter are set, so the signals of that setup are not
    // counted. The handler looks up the row of `marked` at signal time, and a range reaching
    // beyond that row counts as one foreign change even if it includes it.
    QObject::connect(&grid, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex& to) {
                         ++changedSignals;
                         const int row = grid.rowOf(marked.get());
                         otherRows += from.row() != row || to.row() != row;
                     });
    QObject::connect(&grid, &QAbstractItemModel::modelReset, [&] { ++otherSignals; });
    QObject::connect(&grid, &QAbstractItemModel::layoutChanged, [&] { ++otherSignals; });
    QObject::connect(&grid, &QAbstractItemModel::rowsInserted, [&] { ++otherSignals; });
    QObject::connect(&grid, &QAbstractItemModel::rowsRemoved, [&] { ++otherSignals; });

    int pick = 0;
    std::vector<int> perMark;
    // Strides through the rows instead of marking neighbours: with 60000 rows the picks are 0,
    // 7919, 15838 and so on, and the ninth wraps to 3352. The counter runs on through the three
    // measurements that use it, and the filter must leave at least one row, or the modulo divides
    // by zero.
    auto nextMovie = [&] { return grid.recordAt((pick++ * 7919) % grid.rowCount()); };
    const double markMs = medianMs(
        [&] {
            marked = nextMovie();
            // Zeroed before each mark so that perMark receives a count per mark, not a running
            // total.
            changedSignals = 0;
        },
        [&] {
            bloc.liked(ContentsType::movie, marked->id, !marked->liked);
            // Read as soon as liked() returns, so a signal that arrived later from the event loop
            // would be missing here and show up as a lower minimum.
            perMark.push_back(changedSignals);
        },
        101);
    // These are iterators into perMark, dereferenced when printing, so perMark must not be altered
    // after this point.
    const auto [fewest, most] = std::minmax_element(perMark.begin(), perMark.end());
    const double rowMs = medianMs([&] { marked = nextMovie(); },
                                  [&] {
                                      // Flips the flag directly on the record, bypassing store and
                                      // bloc, to isolate the cost of the model's own notification.
                                      // The flag stays flipped, which is harmless to part (b)
                                      // because the reference keys do not include it.
                                      marked->liked = !marked->liked;
                                      grid.recordChanged(ContentsType::movie, marked.get());
                                  },
                                  101);
    // The favourites list in the store, which ContentBloc::liked updates first.
    const double storeMs =
        medianMs([&] { marked = nextMovie(); },
                 [&] { QCoro::waitFor(player.liked(ContentsType::movie, marked->id)); }, 101);
    // Copied before the reset measurement, because the resets it causes on purpose would otherwise
    // be counted as side effects of marking. The totals therefore also cover the two loops that
    // time the row and the store alone.
    const int othersDuringMarks = otherSignals;
    const int otherRowsDuringMarks = otherRows;
    const double resetMs =
        medianMs([] {}, [&] { grid.setRecords(movies, ContentsType::movie); }, 5);
    const double variantMs =
        medianMs([] {},
                 [&] {
                     // Local to the timed lambda, so the figure includes freeing the list and its
                     // maps as well as building them.
                     QVariantList rows;
                     rows.reserve(grid.rowCount());
                     for (int row = 0; row < grid.rowCount(); ++row) {
                         const auto m = grid.recordAt(row);
                         rows.append(QVariantMap{{"title", m->title.toString()},
                                                 {"icon", m->icon.toString()},
                                                 {"liked", m->liked}});
                     }
                 },
                 5);

    std::printf("\n(a) favourite mark on one movie: %lld movies, filter \"%s\", newest first, "
                "%d rows shown\n",
                static_cast<long long>(movies.size()), qPrintable(markFilter), grid.rowCount());
    std::printf("  %-58s %10s\n", "", "median");
    std::printf("  %-58s %7d..%d\n", "dataChanged signals per mark (must be 1)", *fewest, *most);
    std::printf("  %-58s %10d\n", "resets, layout changes, row inserts/removals (all marks)",
                othersDuringMarks);
    std::printf("  %-58s %10d\n", "dataChanged for any other row than the marked one",
                otherRowsDuringMarks);
    std::printf("  %-58s %7.3f ms\n", "ContentBloc::liked: store, state and the one row", markMs);
    std::printf("  %-58s %7.3f ms\n", "  of which the store: PlayerRepository::liked", storeMs);
    std::printf("  %-58s %7.3f ms\n", "the row alone: recordChanged -> dataChanged", rowMs);
    std::printf("  %-58s %7.3f ms\n", "reference: reset the list from the new state (keys anew)",
                resetMs);
    std::printf("  %-58s %7.3f ms\n", "reference: rebuild the rows as a QVariantList of maps",
                variantMs);

    // (b) 170k titles filtered by a substring, in each order.
    ContentListModel movieRows, seriesRows;
    ChannelListModel channelRows;
    // Built outside any timing, so the conversion to QString, the lower-casing and the number
    // parsing are not charged to the reference's filter and sort times.
    const Reference movieRef = Reference::of(movies);
    const Reference seriesRef = Reference::of(series);
    const Reference channelRef = Reference::of(channels);
    const qint64 titles = movies.size() + series.size() + channels.size();

    auto setOrder = [&](int order) {
        movieRows.setSortOrder(order);
        seriesRows.setSortOrder(order);
        // Channels take a named sort type instead of a number, so the choice is translated to keep
        // the three models on the same order.
        channelRows.setSortType(channelSort(order));
    };
    auto setFilter = [&](const QString& text) {
        movieRows.setFilterText(text);
        seriesRows.setFilterText(text);
        channelRows.setFilterText(text);
    };
    // First use of a list: lower-cased titles and each order's permutation, once per list.
    QElapsedTimer once;
    // First-use costs can be measured once per model, so the steps run in a fixed sequence:
    // records, first filter, then the orders. Touching a filter or order earlier would move its
    // cost into the wrong figure.
    once.start();
    movieRows.setRecords(movies, ContentsType::movie);
    seriesRows.setRecords(series, ContentsType::series);
    channelRows.setRecords(channels);
    const double recordsMs = double(once.nsecsElapsed()) / 1e6;
    once.restart();
    setFilter("x");
    const double titlesMs = double(once.nsecsElapsed()) / 1e6;
    std::vector<double> orderOnceMs;
    // Order 1 is left out because source order needs no sorted permutation.
    for (int order : {0, 2, 3, 4}) {
        once.restart();
        setOrder(order);
        orderOnceMs.push_back(double(once.nsecsElapsed()) / 1e6);
    }
    setFilter("");
    setOrder(1);
    // The same first uses with the keys the loader made on its worker thread (movies, series).
    ContentListModel readyMovies, readySeries;
    once.restart();
    // Fresh models are needed, as those above have already built their keys. These figures cover
    // two lists, while the ones above also include the channels.
    readyMovies.setRecords(movies, ContentsType::movie, bloc.state().movieKeys);
    readySeries.setRecords(series, ContentsType::series, bloc.state().seriesKeys);
    const double readyRecordsMs = double(once.nsecsElapsed()) / 1e6;
    once.restart();
    readyMovies.setFilterText("x");
    readySeries.setFilterText("x");
    const double readyTitlesMs = double(once.nsecsElapsed()) / 1e6;
    std::vector<double> readyOrderMs;
    for (int order : {0, 2, 3, 4}) {
        once.restart();
        readyMovies.setSortOrder(order);
        readySeries.setSortOrder(order);
        readyOrderMs.push_back(double(once.nsecsElapsed()) / 1e6);
    }

    std::printf("\n(b) %lld titles (%lld movies, %lld series, %lld channels) filtered by a "
                "substring, in each order\n",
                static_cast<long long>(titles), static_cast<long long>(movies.size()),
                static_cast<long long>(series.size()), static_cast<long long>(channels.size()));
    std::printf("  once per list: records in %.1f ms, lower-cased titles %.1f ms, orders "
                "%.1f / %.1f / %.1f / %.1f ms (added, rating, A-Z, Z-A)\n",
                recordsMs, titlesMs, orderOnceMs[0], orderOnceMs[1], orderOnceMs[2],
                orderOnceMs[3]);
    std::printf("  movies and series with the loader's keys: records in %.1f ms, first filter "
                "%.1f ms, first use of the orders %.1f / %.1f / %.1f / %.1f ms\n",
                readyRecordsMs, readyTitlesMs, readyOrderMs[0], readyOrderMs[1], readyOrderMs[2],
                readyOrderMs[3]);
    std::printf("  channels have no added or rating: orders 0-2 keep their source order on both "
                "sides\n");
    std::printf("  %-7s %-9s %7s %10s %10s %10s %10s %10s %6s\n", "filter", "order", "rows",
                "models ms", "re-sort ms", "ref filter", "ref sort", "ref total", "ratio");
    const char* names[] = {"0 added", "1 source", "2 rating", "3 A-Z", "4 Z-A"};
    bool allSame = true;
    for (const QString& needle : {QStringLiteral("star"), QStringLiteral("a")}) {
        for (int order = 0; order < 5; ++order) {
            // Chosen before the filter is timed, so the models' figure covers filtering and
            // delivering rows in this order. Clearing the filter before each run makes every timed
            // call start from the full lists.
            setOrder(order);
            const double oursMs =
                medianMs([&] { setFilter(QString()); }, [&] { setFilter(needle); });
            // Each run first switches to another order so the timed call is a real change: order 3
            // goes 1 then 3, and order 1 goes 3 then 1. The last run leaves the models on this
            // order and needle, which the row check below depends on.
            const double resortMs =
                medianMs([&] { setOrder(order == 1 ? 3 : 1); }, [&] { setOrder(order); });
            const int rows = movieRows.rowCount() + seriesRows.rowCount() + channelRows.rowCount();
            std::vector<int> m, s, c;
            const double filterMs = medianMs([] {},
                                             [&] {
                                                 m = movieRef.filter(needle);
                                                 s = seriesRef.filter(needle);
                                                 c = channelRef.filter(needle);
                                             });
            // The sort works in place, so each run restarts from these unsorted copies. Without
            // them the second and later runs would sort data that is already in order.
            const auto fm = m, fs = s, fc = c;
            const double sortMs = medianMs(
                [&] {
                    m = fm;
                    s = fs;
                    c = fc;
                },
                [&] {
                    movieRef.sort(m, order);
                    seriesRef.sort(s, order);
                    channelRef.sort(c, channelReferenceOrder(order));
                });
            // Compares the models' final state with the reference's last sorted run, so it must
            // follow both measurements and precede the next change of order.
            const bool same =
                shown(movieRows) == m && shown(seriesRows) == s && shown(channelRows) == c;
            allSame = allSame && same;
            // The ratio divides by filter plus sort: 4 ms for the models against 1 + 7 ms for the
            // reference prints 0.50, and values below 1 mean the models were faster.
            std::printf("  %-7s %-9s %7d %10.2f %10.2f %10.2f %10.2f %10.2f %6.2f%s\n",
                        qPrintable("\"" + needle + "\""), names[order], rows, oursMs, resortMs,
                        filterMs, sortMs, filterMs + sortMs, oursMs / (filterMs + sortMs),
                        same ? "" : "  ROWS DIFFER from the reference");
        }
    }
    std::printf("  models ms: the three list models filtered anew, rows in that order; re-sort ms: "
                "the order chosen over the same filter\n  ref: a plain loop of "
                "QString::contains(CaseInsensitive) over the same titles, then std::sort over the "
                "same keys; ratio = models / ref total\n  rows %s the reference's, row for row\n",
                allSame ? "equal" : "DIFFER from");
    // A single differing combination fails the run, although all ten are still measured and
    // printed first.
    return allSame ? 0 : 1;
}
