// What the program costs while nobody touches it: CPU time (utime + stime of every thread, from
// /proc/PID/stat) and context switches (voluntary + involuntary, summed over /proc/PID/task)
// of the real program over a minute on the home screen (the pointer away from the tiles, then
// resting on a tile) and on the Movies page (the minute after it opens and the next one), beside a
// bare Qt Quick window of the same size with a blinking cursor in a focused text field, which the
// benchmark starts in the same run. Needs an X display (run-benchmarks.sh starts a private Xvfb);
// the pointer is moved and the Movies entry clicked through the X server's XTest extension, as a
// person's mouse would.
//   idle_bench [--program PATH] [--seconds N]   (default: the build's velmora, 60 s)
//
// The playlist is a panel on 127.0.0.1 whose channels, movies, series and categories all have
// long names, as many providers send them; the program adds it on its command line, in a
// fresh data folder.
#include "support/fake_peers.h"
#include "support/x11_tools.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <dlfcn.h>
#include <unistd.h>

using test_support::XtreamPanel;

namespace {

// The few XTest and Xlib calls used, looked up at run time: the runtime libraries come with
// the X stack, their development headers need not be installed.
class FakeInput {
public:
    FakeInput() {
        m_x11 = dlopen("libX11.so.6", RTLD_NOW);
        m_xtst = dlopen("libXtst.so.6", RTLD_NOW);
        if (!m_x11 || !m_xtst)
            return;
        auto open = reinterpret_cast<void* (*)(const char*)>(dlsym(m_x11, "XOpenDisplay"));
        m_flush = reinterpret_cast<int (*)(void*)>(dlsym(m_x11, "XFlush"));
        m_motion = reinterpret_cast<int (*)(void*, int, int, int, unsigned long)>(
            dlsym(m_xtst, "XTestFakeMotionEvent"));
        m_button = reinterpret_cast<int (*)(void*, unsigned, int, unsigned long)>(
            dlsym(m_xtst, "XTestFakeButtonEvent"));
        if (open && m_flush && m_motion && m_button)
            m_display = open(nullptr);
    }
    bool ready() const { return m_display != nullptr; }
    void moveTo(QPoint at) {
        m_motion(m_display, -1, at.x(), at.y(), 0);
        m_flush(m_display);
    }
    void click(QPoint at) {
        moveTo(at);
        QTest::qWait(200);
        m_button(m_display, 1, 1, 0);
        m_flush(m_display);
        QTest::qWait(60);
        m_button(m_display, 1, 0, 0);
        m_flush(m_display);
    }

private:
    void* m_x11 = nullptr;
    void* m_xtst = nullptr;
    void* m_display = nullptr;
    int (*m_flush)(void*) = nullptr;
    int (*m_motion)(void*, int, int, int, unsigned long) = nullptr;
    int (*m_button)(void*, unsigned, int, unsigned long) = nullptr;
};

struct Usage {
    double cpuSeconds = 0;
    long long switches = 0;
};

// CPU time of the whole process and context switches of its threads now.
Usage usageOf(qint64 pid) {
    Usage u;
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        // Fields after the command name, which may hold spaces: state is field 3, utime 14.
        const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (f.size() > 12)
            u.cpuSeconds = double(f[11].toLongLong() + f[12].toLongLong()) / sysconf(_SC_CLK_TCK);
    }
    const QDir tasks(QString("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + "/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& l : status.readAll().split('\n'))
            if (l.startsWith("voluntary_ctxt_switches:") ||
                l.startsWith("nonvoluntary_ctxt_switches:"))
                u.switches += l.mid(l.indexOf(':') + 1).trimmed().toLongLong();
    }
    return u;
}

void report(const char* what, qint64 pid, int seconds) {
    const Usage before = usageOf(pid);
    QTest::qWait(seconds * 1000);
    const Usage after = usageOf(pid);
    const double cpu = after.cpuSeconds - before.cpuSeconds;
    std::printf("%-34s cpu_s=%7.2f  cpu_s_per_min=%7.2f  ctx_switches=%8lld  per_s=%8.1f\n", what,
                cpu, cpu * 60.0 / seconds, after.switches - before.switches,
                double(after.switches - before.switches) / seconds);
    std::fflush(stdout);
}

QByteArray longList(const char* idKey, const char* nameKey, const QString& what, int count,
                    const char* extra = nullptr) {
    QJsonArray out;
    for (int i = 1; i <= count; ++i) {
        QJsonObject o{{nameKey, QString("%1 %2: a long title that does not fit on its tile, as "
                                        "providers often send them")
                                    .arg(what)
                                    .arg(i)},
                      {"category_id", QString::number(1 + i % 3)},
                      {"added", QString::number(1700000000 + i)},
                      {"rating", "7.5"}};
        if (QByteArray(idKey) != "category_id") {
            o[idKey] = i;
            o[extra ? extra : "stream_icon"] = QString("{{base}}/images/%1.png").arg(i);
            o["container_extension"] = "mp4";
        } else {
            o["category_id"] = QString::number(i);
        }
        out.append(o);
    }
    return QJsonDocument(out).toJson(QJsonDocument::Compact);
}

int runReference(int width, int height) {
    QQmlApplicationEngine engine;
    engine.loadData(QString("import QtQuick\n"
                            "Window { width: %1; height: %2; visible: true; color: \"#281d17\"\n"
                            "  TextInput { anchors.centerIn: parent; width: 400; focus: true;"
                            " color: \"white\"; font.pixelSize: 16; text: \"search\" }\n"
                            "  Component.onCompleted: requestActivate() }\n")
                        .arg(width)
                        .arg(height)
                        .toUtf8());
    return engine.rootObjects().isEmpty() ? 1 : QGuiApplication::exec();
}

bool stop(QProcess& p) {
    p.terminate();
    if (!p.waitForFinished(10000))
        p.kill();
    return p.waitForFinished(5000);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QCommandLineParser args;
    args.addOption({"program", "the program to measure", "path", VELMORA_BINARY});
    args.addOption({"seconds", "length of each measurement", "seconds", "60"});
    args.addOption({"reference-window", "internal: the bare window, WIDTHxHEIGHT", "size"});
    args.process(app);
    if (args.isSet("reference-window")) {
        const QStringList size = args.value("reference-window").split('x');
        return runReference(size.value(0).toInt(), size.value(1).toInt());
    }
    const int seconds = std::max(5, args.value("seconds").toInt());
    FakeInput input;
    if (!input.ready()) {
        std::fprintf(stderr, "idle_bench: needs an X display with the XTest extension\n");
        return 1;
    }

    XtreamPanel panel;
    panel.server().setKeepRequests(false);
    panel.setList("get_live_categories",
                  longList("category_id", "category_name", "Channel group", 3));
    panel.setList("get_vod_categories", longList("category_id", "category_name", "Movie group", 3));
    panel.setList("get_series_categories",
                  longList("category_id", "category_name", "Series group", 3));
    panel.setList("get_live_streams", longList("stream_id", "name", "Channel", 30));
    panel.setList("get_vod_streams", longList("stream_id", "name", "Movie", 60));
    panel.setList("get_series", longList("series_id", "name", "Series", 30, "cover"));
    const QString playlist = panel.baseUrl() + "/get.php?username=" + XtreamPanel::kUsername +
                             "&password=" + QUrl::toPercentEncoding(XtreamPanel::kPassword) +
                             "&type=m3u_plus&output=ts";

    QTemporaryDir dir;
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.start(args.value("program"), {"--data-dir", dir.filePath("data"), playlist});
    const auto window = test_support::waitForProgramWindow(program.processId(), 60000);
    if (!program.waitForStarted() || !window) {
        std::fprintf(stderr, "idle_bench: the program showed no window\n");
        stop(program);
        return 1;
    }
    const QRect geometry = window->geometry;
    // The content has loaded once the pictures are asked for; then it settles.
    QElapsedTimer loading;
    loading.start();
    while (panel.count("get_vod_streams") == 0 && loading.elapsed() < 60000)
        QTest::qWait(100);
    QTest::qWait(8000);

    QProcess reference;
    reference.setProcessChannelMode(QProcess::ForwardedChannels);
    reference.start(
        QCoreApplication::applicationFilePath(),
        {"--reference-window", QString("%1x%2").arg(geometry.width()).arg(geometry.height())});
    const bool referenceUp = reference.waitForStarted();
    std::printf("window %dx%d, %d s each\n", geometry.width(), geometry.height(), seconds);
    if (referenceUp) {
        QTest::qWait(3000);
        // The reference sits over the program; the pointer in it gives it the keyboard.
        input.moveTo(QPoint(geometry.width() / 2, geometry.height() / 2));
        QTest::qWait(2000);
        report("reference: bare window, cursor", reference.processId(), seconds);
    }
    // The program's own title bar: away from every tile and button. The pointer goes there
    // before the reference closes, or the program would find it resting on a tile.
    const QPoint away = geometry.topLeft() + QPoint(geometry.width() / 2, 25);
    input.moveTo(away);
    QTest::qWait(300);
    if (referenceUp)
        stop(reference);
    // A click on the empty corner under the menu makes the window the active one, as a desktop
    // makes a window it has just shown (without a window manager nothing else would).
    input.click(geometry.topLeft() + QPoint(40, geometry.height() - 30));
    QTest::qWait(500);
    input.moveTo(away);
    QTest::qWait(3000);
    report("home, pointer away", program.processId(), seconds);
    test_support::grabScreen(QDir::current().filePath("idle_bench_home.png"));

    // The first movie tile of the search rows: below the Live row.
    const QPoint tile = geometry.topLeft() + QPoint(230, 570);
    input.moveTo(tile);
    QTest::qWait(3000);
    report("home, pointer on a movie tile", program.processId(), seconds);
    test_support::grabScreen(QDir::current().filePath("idle_bench_home_tile.png"));

    // The menu's fourth entry, Movies, stands at the middle of the area below the title bar.
    input.moveTo(away);
    QTest::qWait(500);
    input.click(geometry.topLeft() + QPoint(56, 50 + (geometry.height() - 50) / 2));
    QTest::qWait(500);
    input.moveTo(away);
    QTest::qWait(5000);
    report("movies, pointer away", program.processId(), seconds);
    test_support::grabScreen(QDir::current().filePath("idle_bench_movies.png"));
    // The next minute, once any title has had its passes.
    report("movies, the minute after", program.processId(), seconds);

    stop(program);
    return 0;
}
