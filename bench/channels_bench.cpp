// The live TV page over the generated 50k-channel corpus (300 categories), in a 1920x1080
// window drawn by the software renderer, with a stand-in media player: the longest UI-thread
// stall (a 5 ms timer on the UI thread, the longest gap between its ticks) while the page
// opens, a category is chosen, "all" is chosen again, each key of a 5-letter search is typed
// and each sort type is chosen, and while the list scrolls (rows of a playlist without a guide,
// then the same rows each showing now and next from a guide store holding every channel).
// Beside them, in the same run: the same timer with nothing to do but draw, and plain loops
// doing the filter and the sort.
//   channels_bench [CORPUS_DIR]   (QT_QPA_PLATFORM=offscreen works)
#include "bench_corpus.h"
#include "bench_view.h"
#include "blocs/guide/guide_flow.h"
#include "page_host.h"
#include "repositories/guide_import.h"
#include "repositories/guide_store.h"
#include "shared/screen_table.h"
#include "shared/store_keys.h"
#include "stall_meter.h"
#include "support/app_fixture.h"
#include "views/channels/channels_screen_model.h"
#include "views/lists/now_next_cache.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <cstdio>
#include <map>

namespace {

// Through the visual tree: a list's entries need not be QObject children of the page.
QQuickItem* find(QQuickItem* root, const QString& name) {
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = find(child, name))
            return found;
    return nullptr;
}

// The most frequent five-letter word of the channel names: a search a user would type.
QString commonWord(const ChannelList& channels) {
    std::map<QString, int> counts;
    for (const auto& c : channels)
        for (const QString& word : c->title.toString().toLower().split(QLatin1Char(' ')))
            if (word.size() == 5 &&
                std::all_of(word.begin(), word.end(), [](QChar ch) { return ch.isLetter(); }))
                ++counts[word];
    auto best = std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    return best == counts.end() ? QStringLiteral("sport") : best->first;
}

QByteArray xmltvTime(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString("yyyyMMddHHmmss").toUtf8() +
           " +0000";
}

// Three programmes around now for every channel, and the mapping of each onto its own.
bool fillGuide(GuideStore& store, const ChannelList& channels, qint64 now) {
    QList<GuidePlaylistChannel> playlist;
    playlist.reserve(channels.size());
    for (const auto& c : channels)
        playlist.append({c->id, "bench." + c->id.toString(), {}, c->title, 0});
    GuideImport reading(store, QStringLiteral("bench"), playlist, {});
    QByteArray chunk = "<tv>\n";
    for (const auto& c : channels)
        chunk += "<channel id=\"bench." + c->id.toString().toUtf8() + "\"><display-name>x" +
                 "</display-name></channel>\n";
    const qint64 hour = 3600;
    for (const auto& c : channels) {
        const QByteArray id = "bench." + c->id.toString().toUtf8();
        for (int i = -1; i < 2; ++i)
            chunk += "<programme start=\"" + xmltvTime(now + i * hour - 600) + "\" stop=\"" +
                     xmltvTime(now + (i + 1) * hour - 600) + "\" channel=\"" + id +
                     "\"><title>Programme " + QByteArray::number(i + 2) + " of " + id +
                     "</title></programme>\n";
        if (chunk.size() > (1 << 20)) {
            if (!reading.feed(chunk))
                return false;
            chunk.clear();
        }
    }
    chunk += "</tv>\n";
    return reading.feed(chunk) && reading.finish();
}

void row(const QString& what, qint64 ours, const char* reference, qint64 ref) {
    std::printf("  %-46s %6lld ms   | %-36s %6lld ms\n", qPrintable(what),
                static_cast<long long>(ours), reference, static_cast<long long>(ref));
}

} // namespace

int main(int argc, char* argv[]) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QString dir = bench_corpus::folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : "");
    if (dir.isEmpty()) {
        std::fprintf(stderr, "channels_bench: no corpus (bench/corpus/generate.py)\n");
        return 2;
    }
    test_support::AppFixture fx;
    // Made before the load, as at the program's start: it opens the playlist's guide store.
    fx.storage->set(store_keys::RECENT_PLAYLIST_ID, QStringLiteral("channels-bench"));
    fx.graph->guideFlow();
    bench_corpus::putInCache(*fx.storage, dir);
    fx.storage->flush();
    const qint64 loadMs = bench_corpus::load(*fx.content);
    const ChannelList channels = fx.content->state().channels;
    std::printf("channels_bench: %lld channels in %lld categories, loaded in %lld ms\n",
                static_cast<long long>(channels.size()),
                static_cast<long long>(fx.content->state().channelCategories.size()),
                static_cast<long long>(loadMs));
    if (channels.size() < 50000)
        return 1;

    bench::StallMeter meter;
    QQuickView view;
    bench::prepareView(view, fx.dir.path());
    bench::PageHost host;
    if (!host.show(view, fx.dir.path()))
        return 1;
    const qint64 idle = meter.measure([] {});

    // Plain references: the names lower-cased and searched with QString::contains, and sorted
    // by their lower-cased names, as a naive recompute would do at each key or sort.
    QElapsedTimer plain;
    plain.start();
    int hits = 0;
    for (const auto& c : channels)
        hits += c->title.toString().toLower().contains(QLatin1String("a"));
    const qint64 plainSearch = plain.restart();
    QStringList names;
    names.reserve(channels.size());
    for (const auto& c : channels)
        names.append(c->title.toString().toLower());
    std::sort(names.begin(), names.end());
    const qint64 plainSort = plain.elapsed();
    std::printf("channels_bench: %d names hold \"a\"\n", hits);

    std::printf("longest UI-thread stall (budget 50 ms, goal 16 ms), 1920x1080, software "
                "drawing:\n");
    // As the home screen does: the page's types are read once it is shown, then the page is
    // made when its entry is chosen.
    const QUrl pageUrl = screen_table::urlOf(QStringLiteral("ChannelsScreen"));
    qint64 took = 0;
    const qint64 preloading = host.preload(meter, pageUrl, took);
    row(QStringLiteral("read the page's types beforehand (%1 ms)").arg(took), preloading,
        "nothing but the timer and frames", idle);
    const qint64 opening = host.open(meter, pageUrl, {}, took);
    row(QStringLiteral("open the Live TV page, 50k in \"all\" (ready in %1 ms)").arg(took), opening,
        "nothing but the timer and frames", idle);
    QQuickItem* root = host.root();
    QQuickItem* page = find(root, QStringLiteral("channelsScreen"));
    auto* vm = page ? qobject_cast<ChannelsScreenModel*>(page->property("model").value<QObject*>())
                    : nullptr;
    if (!vm || vm->channels()->count() < 50000) {
        std::fprintf(stderr, "channels_bench: the page did not show the channels\n");
        return 1;
    }
    auto clickCategory = [&](int index) {
        QQuickItem* entry = find(root, QStringLiteral("category%1").arg(index));
        if (!entry) {
            std::fprintf(stderr, "channels_bench: no category %d to click\n", index);
            return;
        }
        const QPointF at = entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2));
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    };
    const qint64 category = meter.measure([&] { clickCategory(5); });
    if (vm->selectedCategoryIndex() != 5)
        std::fprintf(stderr, "channels_bench: category %d is chosen, not 5\n",
                     vm->selectedCategoryIndex());
    row(QStringLiteral("choose a category (%1 channels)").arg(vm->channels()->count()), category,
        "plain contains() over 50k names", plainSearch);
    row("choose \"all\" again (50k)", meter.measure([&] { clickCategory(1); }),
        "plain sort of 50k names", plainSort);

    const QString word = commonWord(channels);
    if (QQuickItem* field = find(root, QStringLiteral("searchField")))
        field->forceActiveFocus();
    for (int i = 0; i < word.size(); ++i) {
        const qint64 stall = meter.measure([&] { QTest::keyClick(&view, word[i].toLatin1()); });
        row(QStringLiteral("key %1 of \"%2\": %3 channels")
                .arg(i + 1)
                .arg(word)
                .arg(vm->channels()->count()),
            stall, "plain contains() over 50k names", plainSearch);
    }
    if (vm->searchText() != word)
        std::fprintf(stderr, "channels_bench: the search holds \"%s\"\n",
                     qPrintable(vm->searchText()));
    vm->setSearchText(QString());
    QTest::qWait(300);
    clickCategory(1);
    QTest::qWait(300);
    for (const char* type : {"a-z", "z-a", "default"})
        row(QStringLiteral("sort %1 (50k)").arg(QLatin1String(type)),
            meter.measure([&] { vm->setSortType(QLatin1String(type)); }), "plain sort of 50k names",
            plainSort);

    // Scrolling: 150 frames of 600 px down the 50k rows, a frame's worth of time apart.
    QQuickItem* list = find(root, QStringLiteral("channelList"));
    auto scroll = [&] {
        list->setProperty("contentY", 0);
        QTest::qWait(200);
        return meter.measure([&] {
            QEventLoop loop;
            QTimer step;
            step.setInterval(16);
            int frames = 0;
            QObject::connect(&step, &QTimer::timeout, [&] {
                list->setProperty("contentY", list->property("contentY").toReal() + 600);
                if (++frames == 150)
                    loop.quit();
            });
            step.start();
            loop.exec();
        });
    };
    GuideFlow* flow = AppServices::current().guideFlow();
    GuideStore* store = flow ? flow->store() : nullptr;
    if (!list || !store || !vm->nowNext()) {
        std::fprintf(stderr, "channels_bench: no list or no guide store to scroll with\n");
        return 1;
    }
    const qint64 plainRows = scroll();
    QElapsedTimer filling;
    filling.start();
    if (!fillGuide(*store, channels, QDateTime::currentSecsSinceEpoch())) {
        std::fprintf(stderr, "channels_bench: the guide was not stored\n");
        return 1;
    }
    const qint64 fillMs = filling.elapsed();
    vm->nowNext()->invalidate();
    const qint64 guideRows = scroll();
    row("scroll 150 frames, rows without a guide", plainRows, "nothing but the timer and frames",
        idle);
    row(QStringLiteral("scroll 150 frames, now/next on every row"), guideRows,
        "the same scroll without a guide", plainRows);
    // What the scroll ended on: the entries drawn, and how many show a programme.
    int drawn = 0;
    int showing = 0;
    if (QQuickItem* content = list->property("contentItem").value<QQuickItem*>())
        for (QQuickItem* entry : content->childItems())
            if (entry->isVisible() && entry->objectName().startsWith(QLatin1String("channel"))) {
                ++drawn;
                showing += !entry->property("nowTitle").toString().isEmpty();
            }
    std::printf("channels_bench: guide of %lld channels stored in %lld ms; %d keys cached after "
                "the scroll (of %d rows); %d of %d entries drawn show a programme\n",
                static_cast<long long>(channels.size()), static_cast<long long>(fillMs),
                vm->nowNext()->cachedKeys(), vm->channels()->count(), showing, drawn);
    return 0;
}
