#include "app/app_startup.h"
#include "shared/app_constants.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImageReader>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <clocale>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

struct CommandLine {
    QCommandLineParser parser;
    QCommandLineOption dataDir{QStringLiteral("data-dir"),
                               QStringLiteral("Keep the local data in DIR instead of the per-user "
                                              "data folder."),
                               QStringLiteral("DIR")};
    QCommandLineOption config{QStringLiteral("config"),
                              QStringLiteral("Read the configuration from FILE instead of the "
                                             "shipped one."),
                              QStringLiteral("FILE")};

    QCommandLineOption gallery{QStringLiteral("gallery"),
                               QStringLiteral("Show every shared control instead of the first "
                                              "screen.")};

    QCommandLineOption play{QStringLiteral("play"),
                            QStringLiteral("Once the home screen shows, play URL in the player "
                                           "screen as a movie."),
                            QStringLiteral("URL")};
    QCommandLineOption playChannel{
        QStringLiteral("play-channel"),
        QStringLiteral("Once the playlist has loaded, play its N-th live channel (from 1) in "
                       "the whole window."),
        QStringLiteral("N")};

    CommandLine() {
        parser.setApplicationDescription(QStringLiteral("Velmora media player"));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOption(dataDir);
        parser.addOption(config);
        parser.addOption(gallery);
        parser.addOption(play);
        parser.addOption(playChannel);
        parser.addPositionalArgument(
            QStringLiteral("playlist"),
            QStringLiteral("An http or https playlist address to add to the device's playlists "
                           "(played when the device service does not take it), or an M3U file "
                           "whose first stream is played."),
            QStringLiteral("[playlist]"));
    }
};

QStringList arguments(int argc, char* argv[]) {
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

} // namespace

int main(int argc, char* argv[]) {
    // Help, version and bad options are answered before a display is needed. Qt's own
    // options (-platform ...) pass through to the application object.
    CommandLine cli;
    cli.parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    cli.parser.parse(arguments(argc, argv));
    if (cli.parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(cli.parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                            QStringLiteral("velmora"))),
                   stdout);
        return 0;
    }
    if (cli.parser.isSet(QStringLiteral("version"))) {
        std::printf("velmora %s\n", VELMORA_VERSION);
        return 0;
    }

    // The video item renders through OpenGL, which must be chosen before any window exists.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Velmora"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
    // Ties the window to the menu entry and its icon (the Wayland app id).
    QGuiApplication::setDesktopFileName(AppConstants::DESKTOP_ENTRY);
    QGuiApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    // libmpv parses numbers with the C locale.
    std::setlocale(LC_NUMERIC, "C");
    // Now with the application's arguments (Qt's own options removed): unknown options fail.
    cli.parser.process(app);

    // Pictures from peers are decoded with a lower memory ceiling than Qt's default.
    QImageReader::setAllocationLimit(64);

    int channel = 0;
    if (cli.parser.isSet(cli.playChannel)) {
        bool ok = false;
        channel = cli.parser.value(cli.playChannel).toInt(&ok);
        if (!ok || channel < 1) {
            std::fputs("velmora: --play-channel takes a channel number from 1\n", stderr);
            return 1;
        }
    }
    const QStringList positional = cli.parser.positionalArguments();
    if (positional.size() > 1) {
        std::fputs("velmora: give one playlist address or file\n", stderr);
        return 1;
    }
    AppStartup startup({cli.parser.value(cli.dataDir), cli.parser.value(cli.config),
                        cli.parser.isSet(cli.gallery), cli.parser.value(cli.play), channel,
                        positional.value(0)});
    QCoro::Task<void> running;
    // Started inside the event loop so that a failing step can end it with its status.
    QTimer::singleShot(0, &app, [&] { running = startup.run(); });
    return app.exec();
}
