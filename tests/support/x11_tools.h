#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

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

// Where the program's main window is on the screen, once it is mapped.
inline std::optional<QRect> findProgramWindow() {
    static const QRegularExpression line(
        R"(0x[0-9a-f]+ "Velmora": \("velmora" "Velmora"\)\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+))");
    const auto match = line.match(runTool("xwininfo", {"-root", "-tree"}));
    if (!match.hasMatch())
        return std::nullopt;
    return QRect(match.captured(3).toInt(), match.captured(4).toInt(), match.captured(1).toInt(),
                 match.captured(2).toInt());
}

} // namespace test_support
