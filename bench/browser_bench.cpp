// The movies browser over the generated 100k-movie corpus, in a 1920x1080 window drawn by the
// software renderer: the longest UI-thread stall (a 5 ms timer on the UI thread, the longest
// gap between its ticks) while the page opens, a category is chosen, each key of a 5-letter
// search is typed and each sort order is chosen; then the grid scrolled from top to bottom
// with the longest frame and the memory before and after. Beside them, in the same run: the
// same timer with nothing to do but draw, and plain loops doing the filter and the sort.
//   browser_bench [CORPUS_DIR]   (QT_QPA_PLATFORM=offscreen works)
#include "bench_corpus.h"
#include "page_host.h"
#include "platform/network_image_provider.h"
#include "process_memory.h"
#include "shared/screen_table.h"
#include "stall_meter.h"
#include "support/app_fixture.h"
#include "views/content_screen/content_screen_model.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

namespace {

using bench::residentKiB;
using bench::StallMeter;

QQuickItem* find(QQuickItem* root, const char* name) {
    return root ? root->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

// The most frequent five-letter word of the titles: a search a user would type.
QString commonWord(const ContentList& movies) {
    std::map<QString, int> counts;
    for (qsizetype i = 0; i < std::min<qsizetype>(movies.size(), 20000); ++i)
        for (const QString& word : movies[i]->title.toString().toLower().split(QLatin1Char(' ')))
            if (word.size() == 5 &&
                std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); }))
                ++counts[word];
    auto best = std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    return best == counts.end() ? QStringLiteral("story") : best->first;
}

void row(const char* what, qint64 ours, const char* reference, qint64 ref) {
    std::printf("  %-44s %6lld ms   | %-40s %6lld ms\n", what, static_cast<long long>(ours),
                reference, static_cast<long long>(ref));
}

} // namespace

int main(int argc, char* argv[]) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QString dir = bench_corpus::folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : "");
    if (dir.isEmpty()) {
        std::fprintf(stderr, "browser_bench: no corpus (bench/corpus/generate.py)\n");
        return 2;
    }
    test_support::AppFixture fx;
    // The corpus's movies fall into categories 301 to 400.
    QJsonArray categories;
    for (int id = 301; id <= 400; ++id)
        categories.append(QJsonObject{{"category_id", QString::number(id)},
                                      {"category_name", QStringLiteral("Group %1").arg(id)},
                                      {"parent_id", 0}});
    bench_corpus::putInCache(*fx.storage, dir, QJsonDocument(categories).toJson());
    const qint64 loadMs = bench_corpus::load(*fx.content);
    const ContentList movies = fx.content->state().movies;
    std::printf("browser_bench: %lld movies in %lld categories, loaded in %lld ms\n",
                static_cast<long long>(movies.size()),
                static_cast<long long>(fx.content->state().movieCategories.size()),
                static_cast<long long>(loadMs));
    if (movies.size() < 100000)
        return 1;

    StallMeter meter;
    QQuickView view;
    test_support::prepareEngine(*view.engine());
    view.engine()->addImageProvider(
        "net", new NetworkImageProvider(fx.dir.path() + "/images", 64 * 1024 * 1024));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1920, 1080);
    bench::PageHost host;
    if (!host.show(view, fx.dir.path()))
        return 1;
    QQuickItem* root = host.root();
    const qint64 idle = meter.measure([] {});

    // Plain references: the titles lower-cased and searched with QString::contains, and the
    // `added` numbers sorted, as a naive recompute would do at each key or order.
    QElapsedTimer plain;
    plain.start();
    int hits = 0;
    for (const auto& m : movies)
        hits += m->title.toString().toLower().contains(QLatin1String("a"));
    const qint64 plainSearch = plain.restart();
    std::vector<std::pair<qint64, int>> keys;
    keys.reserve(std::size_t(movies.size()));
    for (int i = 0; i < movies.size(); ++i)
        keys.emplace_back(movies[i]->added.toString().toLongLong(), i);
    std::sort(keys.begin(), keys.end(), std::greater<>());
    const qint64 plainSort = plain.elapsed();
    std::printf("browser_bench: %d titles hold \"a\"\n", hits);

    std::printf("longest UI-thread stall (budget 50 ms, goal 16 ms), 1920x1080, software "
                "drawing:\n");
    // As the home screen does: the page's types are read once it is shown, then the page is
    // made when its entry is chosen.
    const QUrl pageUrl = screen_table::urlOf(QStringLiteral("ContentsScreen"));
    qint64 preloadMs = 0;
    const qint64 preloading = host.preload(meter, pageUrl, preloadMs);
    row(qPrintable(QStringLiteral("read the page's types beforehand (%1 ms)").arg(preloadMs)),
        preloading, "nothing but the timer and frames", idle);
    qint64 created = 0;
    const qint64 opening = host.open(meter, pageUrl, {{"entryIndex", 3}}, created);
    row(qPrintable(QStringLiteral("open the Movies page (ready in %1 ms)").arg(created)), opening,
        "nothing but the timer and frames", idle);
    QQuickItem* page = find(root, "contentScreen");
    auto* vm = page ? qobject_cast<ContentScreenModel*>(page->property("model").value<QObject*>())
                    : nullptr;
    if (!vm || vm->contents()->count() < 100000) {
        std::fprintf(stderr, "browser_bench: the page did not show the movies\n");
        return 1;
    }
    auto clickCategory = [&](int index) {
        QQuickItem* entry = find(root, qPrintable(QStringLiteral("category%1").arg(index)));
        if (!entry)
            return;
        const QPointF at = entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2));
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    };
    row("choose a category (about 1k movies)", meter.measure([&] { clickCategory(5); }),
        "plain contains() over 100k titles", plainSearch);
    row("choose \"all\" again (100k)", meter.measure([&] { clickCategory(1); }),
        "plain sort of 100k `added` numbers", plainSort);

    const QString word = commonWord(movies);
    QQuickItem* field = find(root, "searchField");
    if (field)
        field->forceActiveFocus();
    for (int i = 0; i < word.size(); ++i) {
        // Of the stall, the part spent before the event loop runs again (the lists and the
        // delegates' bindings); the rest is layout and drawing.
        qint64 handled = 0;
        const qint64 stall = meter.measure([&] {
            QElapsedTimer key;
            key.start();
            QTest::keyClick(&view, word[i].toLatin1());
            handled = key.elapsed();
        });
        const QString shown = QStringLiteral("key %1 of \"%2\": %3 tiles (%4 ms in the key)")
                                  .arg(i + 1)
                                  .arg(word)
                                  .arg(vm->contents()->count())
                                  .arg(handled);
        row(qPrintable(shown), stall, "plain contains() over 100k titles", plainSearch);
    }
    if (vm->searchText() != word)
        std::fprintf(stderr, "browser_bench: the search field holds \"%s\"\n",
                     qPrintable(vm->searchText()));
    // The orders over all 100k movies.
    vm->setSearchText(QString());
    clickCategory(1);
    QTest::qWait(300);
    const char* orders[] = {"order by number", "order by rating", "order A-Z", "order Z-A",
                            "order by added"};
    for (int order : {1, 2, 3, 4, 0})
        row(orders[order == 0 ? 4 : order - 1], meter.measure([&] { vm->setSortOrder(order); }),
            "plain sort of 100k `added` numbers", plainSort);

    // Scrolling the grid from top to bottom, 20 screens at a time (a frame each).
    QQuickItem* grid = find(root, "contentGrid");
    if (!grid)
        return 1;
    const long before = residentKiB();
    const qreal height = grid->height();
    qint64 worstFrame = 0;
    int frames = 0;
    QElapsedTimer frame;
    QObject::connect(&view, &QQuickWindow::frameSwapped, [&] {
        worstFrame = std::max(worstFrame, frame.elapsed());
        ++frames;
    });
    const qreal end = grid->property("contentHeight").toReal() - height;
    QElapsedTimer whole;
    whole.start();
    for (qreal y = 0; y <= end; y += 20 * height) {
        frame.start();
        grid->setProperty("contentY", y);
        const int seen = frames;
        QTest::qWaitFor([&] { return frames > seen; }, 1000);
    }
    const long after = residentKiB();
    std::printf("scrolling the 100k grid 20 screens at a time: %d frames in %lld ms, longest frame "
                "%lld ms; resident memory %ld MiB before, %ld MiB after\n",
                frames, static_cast<long long>(whole.elapsed()), static_cast<long long>(worstFrame),
                before / 1024, after / 1024);
    return 0;
}
