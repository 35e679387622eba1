#pragma once

#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

#include <optional>

// The X tools the end-to-end tests look through, as a person would see the screen.
namespace test_support {

// Runs a tool to its end (at most 20 s) and gives its standard output.
inline QString runTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000))
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// A screenshot of the whole X screen, also kept at `path`.
inline QImage grabScreen(const QString& path) {
    runTool("ffmpeg", {"-loglevel", "error", "-y", "-f", "x11grab", "-video_size", "1920x1080",
                       "-i", qEnvironmentVariable("DISPLAY"), "-frames:v", "1", path});
    return QImage(path);
}

// The program's main window as the X server lists it.
struct ProgramWindow {
    QString id;
    QRect geometry;
};

// Where the main window of the program running as `pid` is on the screen, once it is mapped.
// The pid tells it from the window of a run that has just ended: the X server drops a client's
// windows only when it gets round to its closed connection, which on a loaded machine can be
// after the next run has started. xwininfo stops with an X error when a window it walks past is
// destroyed meanwhile, so a listing that ended badly is asked for again.
inline std::optional<ProgramWindow> findProgramWindow(qint64 pid) {
    static const QRegularExpression line(
        R"((0x[0-9a-f]+) "Velmora": \("velmora" "Velmora"\)\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+))");
    static const QRegularExpression pidLine(R"(_NET_WM_PID\(CARDINAL\) = (\d+))");
    for (int attempt = 0; attempt < 3; ++attempt) {
        QProcess p;
        p.start("xwininfo", {"-root", "-tree"});
        if (!p.waitForFinished(20000))
            continue;
        auto matches = line.globalMatch(QString::fromLocal8Bit(p.readAllStandardOutput()));
        while (matches.hasNext()) {
            const auto match = matches.next();
            const auto owner =
                pidLine.match(runTool("xprop", {"-id", match.captured(1), "_NET_WM_PID"}));
            if (owner.hasMatch() && owner.captured(1).toLongLong() == pid)
                return ProgramWindow{match.captured(1),
                                     QRect(match.captured(4).toInt(), match.captured(5).toInt(),
                                           match.captured(2).toInt(), match.captured(3).toInt())};
        }
        if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            break;
    }
    return std::nullopt;
}

// Waits up to `timeoutMs` for the main window of the program running as `pid`. Each look lists
// the windows once: QTRY over the lookup would list them again after a hit, and fail when that
// later listing missed the window.
inline std::optional<ProgramWindow> waitForProgramWindow(qint64 pid, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (auto window = findProgramWindow(pid))
            return window;
        if (deadline.hasExpired())
            return std::nullopt;
        QTest::qWait(50);
    }
}

} // namespace test_support
