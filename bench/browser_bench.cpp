// The movies and series browser over the generated 100k-movie and 20k-series corpora, in a
// 1920x1080 window drawn by the software renderer: the longest UI-thread stall (a 5 ms timer on
// the UI thread, the longest gap between its ticks) while each page opens, a category is
// chosen, each key of a 5-letter search is typed and each sort order is chosen. Then the movie
// grid is scrolled, with the posters
// served from 127.0.0.1: from top to bottom 20 screens a frame (the scroll bar dragged), and
// a screen a frame over the first 300 screens (a fast scroll whose pictures arrive), each with
// the scene graph's own frame timings and the resident memory before and after. Beside them,
// in the same run: the same timer with nothing to do but draw, and plain loops doing the
// filter and the sort.
//   browser_bench [CORPUS_DIR]   (QT_QPA_PLATFORM=offscreen works)
#include "bench_corpus.h"
#include "bench_view.h"
#include "page_host.h"
#include "process_memory.h"
#include "server_thread.h"
#include "shared/screen_table.h"
#include "stall_meter.h"
#include "support/app_fixture.h"
#include "views/content_screen/content_screen_model.h"
#include "views/home_screen/menu_entry.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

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

// Every address under /p/ answers with the same 300x450 JPEG poster, so each tile still
// fetches, caches and decodes a picture of its own.
test_support::TestHttpServer::Handler posterServer() {
    QImage image(300, 450, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 300, 450);
    gradient.setColorAt(0, QColor(0x2b, 0x58, 0x76));
    gradient.setColorAt(1, QColor(0x4e, 0x43, 0x76));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    painter.drawEllipse(QPoint(150, 180), 90, 90);
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return [jpeg](const test_support::HttpRequest& request) {
        test_support::HttpResponse response{404, "text/plain", "Not Found"};
        if (request.method == "GET" && request.path.startsWith("/p/")) {
            response.status = 200;
            response.contentType = "image/jpeg";
            response.body = jpeg;
        }
        return response;
    };
}

// The scene graph's own timing of each frame, from its render loop's log: "Frame rendered
// with 'software' renderloop in 12ms, polish=.., sync=.., render=.., swap=..".
class FrameTimings {
public:
    FrameTimings() {
        s_current = this;
        s_previous = qInstallMessageHandler(&FrameTimings::handle);
        QLoggingCategory::setFilterRules(QStringLiteral("qt.scenegraph.time.renderloop=true"));
    }
    ~FrameTimings() {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(s_previous);
        s_current = nullptr;
    }
    std::vector<int> frames; // milliseconds

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        static const QRegularExpression frame(QStringLiteral("renderloop in (\\d+)ms"));
        if (s_current && context.category &&
            qstrcmp(context.category, "qt.scenegraph.time.renderloop") == 0) {
            const QRegularExpressionMatch match = frame.match(text);
            if (match.hasMatch())
                s_current->frames.push_back(match.captured(1).toInt());
            return;
        }
        if (s_previous)
            s_previous(type, context, text);
    }
    static inline FrameTimings* s_current = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
};

int percentile(std::vector<int> values, double share) {
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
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
    bench_corpus::putInCache(*fx.storage, dir);
    bench::ServerThread posters(posterServer());
    QByteArray movieAnswer = bench_corpus::read(dir, bench_corpus::VOD);
    const QByteArray local = (posters.baseUrl() + QStringLiteral("/p/")).toUtf8();
    movieAnswer.replace("https://image.tmdb.org/t/p/w600_and_h900_bestv2/", local)
        .replace("https://img.provider-cdn.net/", local);
    fx.storage->saveBytesData("saved-movies", movieAnswer);
    fx.storage->flush();
    const qint64 loadMs = bench_corpus::load(*fx.content);
    const ContentList movies = fx.content->state().movies;
    std::printf("browser_bench: %lld movies in %lld categories and %lld series in %lld "
                "categories, loaded in %lld ms\n",
                static_cast<long long>(movies.size()),
                static_cast<long long>(fx.content->state().movieCategories.size()),
                static_cast<long long>(fx.content->state().series.size()),
                static_cast<long long>(fx.content->state().seriesCategories.size()),
                static_cast<long long>(loadMs));
    if (movies.size() < 100000 || fx.content->state().series.size() < 20000)
        return 1;

    StallMeter meter;
    QQuickView view;
    bench::prepareView(view, fx.dir.path());
    bench::PageHost host;
    if (!host.show(view, fx.dir.path()))
        return 1;
    QQuickItem* root = host.root();
    const qint64 idle = meter.measure([] {});

    std::printf("longest UI-thread stall (budget 50 ms, goal 16 ms), 1920x1080, software "
                "drawing:\n");
    // As the home screen does: the page's types are read once it is shown, then the page is
    // made when its entry is chosen.
    const QUrl pageUrl = screen_table::urlOf(QStringLiteral("ContentsScreen"));
    qint64 preloadMs = 0;
    const qint64 preloading = host.preload(meter, pageUrl, preloadMs);
    row(qPrintable(QStringLiteral("read the page's types beforehand (%1 ms)").arg(preloadMs)),
        preloading, "nothing but the timer and frames", idle);

    auto clickCategory = [&](int index) {
        QQuickItem* entry = find(root, qPrintable(QStringLiteral("category%1").arg(index)));
        if (!entry)
            return;
        const QPointF at = entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2));
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    };
    // The page of one kind: opened, a category and "all" chosen, a word typed, each order.
    auto browse = [&](const QString& kind, int entryIndex,
                      const ContentList& items) -> ContentScreenModel* {
        const QString count = QString::number(items.size() / 1000) + QStringLiteral("k");
        // Plain references: the titles lower-cased and searched with QString::contains, and
        // the `added` numbers sorted, as a naive recompute would do at each key or order.
        QElapsedTimer plain;
        plain.start();
        int hits = 0;
        for (const auto& item : items)
            hits += item->title.toString().toLower().contains(QLatin1String("a"));
        const qint64 plainSearch = plain.restart();
        std::vector<std::pair<qint64, int>> keys;
        keys.reserve(std::size_t(items.size()));
        for (int i = 0; i < items.size(); ++i)
            keys.emplace_back(items[i]->added.toString().toLongLong(), i);
        std::sort(keys.begin(), keys.end(), std::greater<>());
        const qint64 plainSort = plain.elapsed();
        const QString searchRef = QStringLiteral("plain contains() over %1 titles").arg(count);
        const QString sortRef = QStringLiteral("plain sort of %1 `added` numbers").arg(count);
        std::printf(" %s (%d titles hold \"a\"):\n", qPrintable(kind), hits);

        qint64 created = 0;
        const qint64 opening = host.open(meter, pageUrl, {{"entryIndex", entryIndex}}, created);
        row(qPrintable(QStringLiteral("open the %1 page (ready in %2 ms)").arg(kind).arg(created)),
            opening, "nothing but the timer and frames", idle);
        QQuickItem* page = find(root, "contentScreen");
        auto* vm =
            page ? qobject_cast<ContentScreenModel*>(page->property("model").value<QObject*>())
                 : nullptr;
        if (!vm || vm->contents()->count() < items.size()) {
            std::fprintf(stderr, "browser_bench: the page did not show the %s\n", qPrintable(kind));
            return nullptr;
        }
        row("choose a category", meter.measure([&] { clickCategory(5); }), qPrintable(searchRef),
            plainSearch);
        row(qPrintable(QStringLiteral("choose \"all\" again (%1)").arg(count)),
            meter.measure([&] { clickCategory(1); }), qPrintable(sortRef), plainSort);

        const QString word = commonWord(items);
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
            row(qPrintable(shown), stall, qPrintable(searchRef), plainSearch);
        }
        if (vm->searchText() != word)
            std::fprintf(stderr, "browser_bench: the search field holds \"%s\"\n",
                         qPrintable(vm->searchText()));
        // The orders over the whole list.
        vm->setSearchText(QString());
        clickCategory(1);
        QTest::qWait(300);
        const char* orders[] = {"order by number", "order by rating", "order A-Z", "order Z-A",
                                "order by added"};
        for (int order : {1, 2, 3, 4, 0})
            row(orders[order == 0 ? 4 : order - 1], meter.measure([&] { vm->setSortOrder(order); }),
                qPrintable(sortRef), plainSort);
        return vm;
    };
    if (!browse(QStringLiteral("Series"), MenuEntry::Series, fx.content->state().series))
        return 1;
    if (!browse(QStringLiteral("Movies"), MenuEntry::Movies, movies))
        return 1;

    // Scrolling: contentY is set once per frame, as a scroll bar drag or a fast scroll does.
    QQuickItem* grid = find(root, "contentGrid");
    if (!grid)
        return 1;
    const qreal height = grid->height();
    const qreal end = grid->property("contentHeight").toReal() - height;
    int swapped = 0;
    QObject::connect(&view, &QQuickWindow::frameSwapped, [&] { ++swapped; });
    auto scroll = [&](const char* what, qreal from, qreal to, qreal step) {
        grid->setProperty("contentY", from);
        QTest::qWait(500); // the pictures of the first screen
        const long before = residentKiB();
        FrameTimings timings;
        QElapsedTimer whole, frame;
        whole.start();
        qint64 worstStep = 0; // the view's own refill at the move, then the frame drawn
        for (qreal y = from; y <= to; y += step) {
            frame.start();
            grid->setProperty("contentY", y);
            const int seen = swapped;
            (void)QTest::qWaitFor([&] { return swapped > seen; }, 1000);
            worstStep = std::max(worstStep, frame.elapsed());
        }
        QTest::qWait(500); // the last screen's pictures arrive and are drawn
        const long after = residentKiB();
        std::printf("  %s: %zu frames in %lld ms; scene graph frame time: longest %d ms (budget "
                    "50 ms), 99th percentile %d ms, median %d ms; resident "
                    "memory %ld MiB before, %ld MiB after; longest step from the move to its frame "
                    "on screen (the view's refill included) %lld ms\n",
                    what, timings.frames.size(), static_cast<long long>(whole.elapsed()),
                    percentile(timings.frames, 1.0), percentile(timings.frames, 0.99),
                    percentile(timings.frames, 0.5), before / 1024, after / 1024,
                    static_cast<long long>(worstStep));
    };
    std::printf("scrolling the 100k grid (%d rows), posters from 127.0.0.1:\n",
                int(std::ceil(grid->property("contentHeight").toReal() /
                              grid->property("cellHeight").toReal())));
    scroll("top to bottom, 20 screens a frame", 0, end, 20 * height);
    scroll("the first 300 screens, a screen a frame", 0, std::min(end, 300 * height), height);
    for (int pass = 2; pass <= 3; ++pass)
        scroll(qPrintable(QStringLiteral("the same 300 screens, pass %1").arg(pass)), 0,
               std::min(end, 300 * height), height);
    return 0;
}
