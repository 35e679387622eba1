// velmora-bench grid [CHANNELS [DAYS]]: the guide grid over a generated guide (10,000 channels
// x 10 days unless told), in a 1920x1080 window drawn by the software renderer. The window
// shows the grid's cells as the guide screen lays them out (a cell per programme at its time
// and row, its title elided); each step moves the view and reports the viewport to the grid,
// and a frame is the time from that step to the frame shown. Beside them, in the same run,
// the reference: the same page of cells read straight from the store file by a plain query
// loop. One "key: value" a line.
//   open_ms          the grid made (rows, filters, days) and its first page shown
//   frame_median_ms, frame_p99_ms, frame_max_ms
//                    ten passes, each scrolling across 150 channels and then across a day
//   day_jump_ms      the slowest jump to a day of the day strip and the frame after it
//   rss_growth_kib   resident memory after the tenth pass minus after the first
//   ref_query_ms     the plain query loop for one page
//   ref_frame_*_ms   the window drawing a frame with nothing moved (what a frame costs here
//                    before the grid does anything)
// Runs with QT_QPA_PLATFORM=offscreen. The guide store is made in a temporary folder and
// removed at the end.
#include "grid_bench.h"

#include "process_memory.h"
#include "repositories/guide_import.h"
#include "repositories/guide_store.h"
#include "support/player_fixture.h"
#include "views/guide/guide_grid_model.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr qint64 HOUR = 3600;
constexpr qreal ROW_HEIGHT = 56;
constexpr qreal PX_PER_SECOND = 320.0 / HOUR; // 160 px a half-hour
constexpr int VIEW_WIDTH = 1920;
constexpr int VIEW_HEIGHT = 1080;
constexpr int COLUMN_WIDTH = 260;

QByteArray stamp(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)
               .toString(QStringLiteral("yyyyMMddHHmmss"))
               .toLatin1() +
           " +0000";
}

QByteArray playlist(int channels) {
    QByteArray text = "#EXTM3U\n";
    for (int i = 0; i < channels; ++i)
        text += "#EXTINF:-1 tvg-id=\"g" + QByteArray::number(i) + "\" group-title=\"Group " +
                QByteArray::number(i % 100) + "\",Channel " + QByteArray::number(i) +
                "\nhttp://127.0.0.1:9/" + QByteArray::number(i) + ".ts\n";
    return text;
}

// Programmes of 30, 60 and 90 minutes by turns, each channel shifted, so that cell edges do
// not line up from row to row.
qint64 fillGuide(GuideStore& store, const QList<GuidePlaylistChannel>& channels, qint64 from,
                 qint64 to) {
    GuideImport import(store, QStringLiteral("bench-guide"), channels, {});
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    for (const auto& c : channels)
        xml += "<channel id=\"" + c.epgId.toUtf8() + "\"><display-name>" + c.title.toUtf8() +
               "</display-name></channel>\n";
    import.feed(xml);
    qint64 count = 0;
    for (int i = 0; i < channels.size(); ++i) {
        xml.clear();
        const QByteArray id = channels[i].epgId.toUtf8();
        qint64 t = from - (i % 6) * 600;
        for (int n = 0; t < to; ++n) {
            const qint64 length = (1 + (n + i) % 3) * 1800;
            xml += "<programme start=\"" + stamp(t) + "\" stop=\"" + stamp(t + length) +
                   "\" channel=\"" + id + "\"><title>Programme " + QByteArray::number(n) + " of " +
                   id + "</title><desc>What happens in programme " + QByteArray::number(n) +
                   ".</desc></programme>\n";
            t += length;
            ++count;
        }
        if (!import.feed(xml))
            return -1;
    }
    import.feed("</tv>\n");
    return import.finish({}, {}) ? count : -1;
}

const char* const kGridQml = R"(
import QtQuick
Item {
    id: root
    property var grid: null
    property real contentX: 0
    property real contentY: 0
    property real rowHeight: 56
    property real pxPerSecond: 320 / 3600
    clip: true
    Item {
        x: 260 - root.contentX
        y: -root.contentY
        Repeater {
            model: root.grid ? root.grid.cells : null
            delegate: Rectangle {
                required property int row
                required property double start
                required property double stop
                required property string title
                required property bool onAir
                required property bool focused
                x: (start - root.grid.windowStart) * root.pxPerSecond
                y: row * root.rowHeight
                width: Math.max(1, (stop - start) * root.pxPerSecond - 2)
                height: root.rowHeight - 2
                color: focused ? "#7a5a20" : onAir ? "#2a4a70" : "#1e252c"
                Text {
                    anchors.fill: parent
                    anchors.margins: 8
                    text: parent.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                    color: "white"
                }
            }
        }
    }
    Rectangle {
        width: 260
        height: parent.height
        color: "#101418"
        Repeater {
            model: Math.ceil(root.height / root.rowHeight) + 1
            delegate: Text {
                required property int index
                readonly property int channelRow: Math.floor(root.contentY / root.rowHeight) + index
                y: channelRow * root.rowHeight - root.contentY
                width: 244
                height: root.rowHeight
                x: 8
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: "white"
                text: channelRow + 1
            }
        }
    }
}
)";

double ms(qint64 ns) {
    return double(ns) / 1e6;
}

double percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t at = std::min(values.size() - 1, std::size_t(p * double(values.size() - 1)));
    return values[at];
}

// The plain query loop: the same rows and times read straight from the file by the
// programmes' key, each channel's row looked up beforehand (not timed).
double referenceQueryMs(const QString& file, const QStringList& keys, qint64 from, qint64 to,
                        qint64* cells) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return -1;
    std::vector<qint64> rows;
    sqlite3_stmt* lookup = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT g.gcid FROM mapping m JOIN guide_channels g ON g.id = m.guide_id "
                       "AND g.live = 1 WHERE m.channel_key = ?1",
                       -1, &lookup, nullptr);
    for (const QString& key : keys) {
        sqlite3_reset(lookup);
        const QByteArray k = key.toUtf8();
        sqlite3_bind_text(lookup, 1, k.constData(), int(k.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(lookup) == SQLITE_ROW)
            rows.push_back(sqlite3_column_int64(lookup, 0));
    }
    sqlite3_finalize(lookup);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT start, stop, title, sub_title, description, category, episode, "
                       "icon FROM programmes WHERE channel = ?1 AND start < ?3 AND stop > ?2 "
                       "ORDER BY start",
                       -1, &stmt, nullptr);
    QElapsedTimer timer;
    timer.start();
    qint64 n = 0;
    for (qint64 row : rows) {
        sqlite3_reset(stmt);
        sqlite3_bind_int64(stmt, 1, row);
        sqlite3_bind_int64(stmt, 2, from);
        sqlite3_bind_int64(stmt, 3, to);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // What a cell is made of, copied out as the grid does.
            const QString title =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)),
                                  sqlite3_column_bytes(stmt, 2));
            n += sqlite3_column_int64(stmt, 0) > 0 && !title.isNull();
        }
    }
    const double elapsed = ms(timer.nsecsElapsed());
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    *cells = n;
    return elapsed;
}

} // namespace

int runGridBench(int argc, char* argv[]) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int channelCount = argc > 2 ? std::max(10, QString(argv[2]).toInt()) : 10000;
    const int dayCount = argc > 3 ? std::max(1, QString(argv[3]).toInt()) : 10;

    test_support::PlayerFixture fx;
    fx.loadPlaylist(playlist(channelCount));
    const ChannelList channels = fx.content->state().channels;
    QList<GuidePlaylistChannel> mapped;
    for (const auto& c : channels)
        mapped.append({c->id, c->epgId, c->tvgName, c->title, 0});

    QTemporaryDir dir;
    QString error;
    std::unique_ptr<GuideStore> store =
        GuideStore::open(dir.path(), QStringLiteral("bench"), &error);
    if (!store) {
        std::fprintf(stderr, "velmora-bench grid: %s\n", qPrintable(error));
        return 2;
    }
    // Three days back, the rest ahead, from local midnight.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 today = QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch();
    const qint64 from = today - 3 * 24 * HOUR;
    const qint64 to = from + qint64(dayCount) * 24 * HOUR;
    QElapsedTimer fill;
    fill.start();
    const qint64 programmes = fillGuide(*store, mapped, from, to);
    if (programmes < 0) {
        std::fprintf(stderr, "velmora-bench grid: the guide could not be stored\n");
        return 2;
    }
    std::printf("channels: %lld\n", static_cast<long long>(channels.size()));
    std::printf("days: %d\n", dayCount);
    std::printf("programmes: %lld\n", static_cast<long long>(programmes));
    std::printf("store_fill_ms: %lld\n", static_cast<long long>(fill.elapsed()));

    QQuickView view;
    view.resize(VIEW_WIDTH, VIEW_HEIGHT);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.show();
    QQmlComponent component(view.engine());
    component.setData(kGridQml, QUrl::fromLocalFile(QStringLiteral("/bench/GridBench.qml")));
    QEventLoop waitFrame;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &waitFrame, &QEventLoop::quit);
    auto nextFrame = [&] {
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &waitFrame, &QEventLoop::quit);
        guard.start(2000);
        view.update();
        waitFrame.exec();
    };
    nextFrame();

    const int rowsShown = int(VIEW_HEIGHT / ROW_HEIGHT) + 1;
    const qint64 secondsShown = qint64((VIEW_WIDTH - COLUMN_WIDTH) / PX_PER_SECOND);
    QQuickItem* root = nullptr;
    std::unique_ptr<GuideGridModel> grid;
    auto show = [&](qreal x, qreal y) {
        root->setProperty("contentX", x);
        root->setProperty("contentY", y);
        const int first = int(y / ROW_HEIGHT);
        const qint64 start = grid->windowStart() + qint64(x / PX_PER_SECOND);
        grid->setViewport(first, first + rowsShown, start, start + secondsShown);
    };
    auto xOf = [&](qint64 t) { return qreal(t - grid->windowStart()) * PX_PER_SECOND; };

    // Open: the grid made at now, its first page read and shown.
    QElapsedTimer open;
    open.start();
    grid = std::make_unique<GuideGridModel>(*fx.storage, *fx.util, fx.context(),
                                            GuideGridModel::Sources{.store = store.get()});
    root = qobject_cast<QQuickItem*>(component.create());
    if (!root) {
        std::fprintf(stderr, "velmora-bench grid: %s\n", qPrintable(component.errorString()));
        return 2;
    }
    root->setParentItem(view.contentItem());
    root->setSize(QSizeF(VIEW_WIDTH, VIEW_HEIGHT));
    root->setProperty("grid", QVariant::fromValue(static_cast<QObject*>(grid.get())));
    grid->goNow();
    show(std::max<qreal>(0, xOf(now) - 2 * HOUR * PX_PER_SECOND), 0);
    nextFrame();
    const double openMs = ms(open.nsecsElapsed());
    const qint64 shownCells = grid->cells()->count();

    // The reference: the page the grid read (its rows and hours), by a plain loop.
    QStringList pageKeys;
    for (int r = 0; r < rowsShown + 2 * GuideGridModel::ROW_MARGIN && r < grid->rows()->count();
         ++r)
        pageKeys.append(grid->rows()->at(r).key);
    const qint64 pageFrom = now - 2 * HOUR - GuideGridModel::TIME_MARGIN;
    const qint64 pageTo = pageFrom + secondsShown + 2 * GuideGridModel::TIME_MARGIN;
    qint64 referenceCells = 0;
    double referenceMs = 1e9;
    for (int i = 0; i < 5; ++i)
        referenceMs = std::min(referenceMs, referenceQueryMs(store->filePath(), pageKeys, pageFrom,
                                                             pageTo, &referenceCells));

    // Ten passes the same way: down across 150 channels, then right across a day.
    std::vector<double> frames;
    long rssAfterFirst = 0;
    std::vector<long> passRss;
    const int rowSteps = 150 * 2; // half a row a frame
    const int timeSteps = 180;    // 40 px a frame: a day at 320 px an hour
    const qreal maxY = std::max<qreal>(0, grid->rows()->count() * ROW_HEIGHT - VIEW_HEIGHT);
    for (int pass = 0; pass < 10; ++pass) {
        // The same way each time: what the first pass leaves in memory the others reuse.
        const qreal y0 = std::max<qreal>(0, std::min(maxY - 160 * ROW_HEIGHT, 4000 * ROW_HEIGHT));
        const qreal x0 = std::max<qreal>(0, xOf(now) - 6 * HOUR * PX_PER_SECOND);
        for (int step = 0; step < rowSteps + timeSteps; ++step) {
            const qreal y = y0 + std::min(step, rowSteps) * ROW_HEIGHT / 2;
            const qreal x = x0 + std::max(0, step - rowSteps) * 40.0;
            QElapsedTimer frame;
            frame.start();
            show(x, y);
            nextFrame();
            frames.push_back(ms(frame.nsecsElapsed()));
        }
        // What the QML engine would free anyway is freed before each reading.
        view.engine()->collectGarbage();
        nextFrame();
        passRss.push_back(bench::residentKiB());
        if (pass == 0)
            rssAfterFirst = passRss.back();
    }
    const long rssGrowth = bench::residentKiB() - rssAfterFirst;

    // The reference frame: the same window asked to draw with nothing moved.
    std::vector<double> idle;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer frame;
        frame.start();
        nextFrame();
        idle.push_back(ms(frame.nsecsElapsed()));
    }

    // The day strip: each day at 20:00, as far as the frame after it.
    double dayJump = 0;
    for (int d = 0; d < grid->days()->count(); ++d) {
        QElapsedTimer jump;
        jump.start();
        grid->jumpTo(grid->days()->at(d).dayStart, 20);
        show(std::max<qreal>(0, xOf(grid->focusTime()) - HOUR * PX_PER_SECOND),
             std::max(0, grid->focusRow() - 2) * ROW_HEIGHT);
        nextFrame();
        dayJump = std::max(dayJump, ms(jump.nsecsElapsed()));
    }

    std::printf("open_ms: %.1f\n", openMs);
    std::printf("first_page_cells: %lld\n", static_cast<long long>(shownCells));
    std::printf("frame_median_ms: %.2f\n", percentile(frames, 0.5));
    std::printf("frame_p99_ms: %.2f\n", percentile(frames, 0.99));
    std::printf("frame_max_ms: %.2f\n", percentile(frames, 1.0));
    std::printf("frames: %lld\n", static_cast<long long>(frames.size()));
    std::printf("ref_frame_median_ms: %.2f\n", percentile(idle, 0.5));
    std::printf("ref_frame_p99_ms: %.2f\n", percentile(idle, 0.99));
    std::printf("day_jump_ms: %.1f\n", dayJump);
    std::printf("rss_growth_kib: %ld\n", rssGrowth);
    QByteArray perPass;
    for (long kib : passRss)
        perPass += QByteArray::number(qint64(kib - passRss.front())) + ' ';
    std::printf("rss_by_pass_kib: %s\n", perPass.trimmed().constData());
    std::printf("ref_query_ms: %.2f\n", referenceMs);
    std::printf("ref_query_cells: %lld\n", static_cast<long long>(referenceCells));
    delete root;
    grid.reset();
    return 0;
}
