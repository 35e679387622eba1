// velmora-dev-services: a reference device service, a demo Xtream panel with its M3U
// playlist and media, and a TMDB stand-in on 127.0.0.1, for running and testing the player
// without outside services.

#include "dev_services.h"
#include "platform/quit_signals.h"
#include "shared/config_file.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

// Returns the exit code as well as printing, so main can report and leave in one statement.
int fail(const QString& message) {
    std::fprintf(stderr, "velmora-dev-services: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    // Pictures are drawn with text, which needs a GUI application but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen while this object is built, so the variable above has to be
    // set first.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-dev-services"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Serves a reference device service, a demo Xtream panel, M3U playlists, media and a "
        "TMDB stand-in on 127.0.0.1, and prints their addresses."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on; 0 picks a free one."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption dataOption(
        QStringLiteral("data-dir"),
        QStringLiteral("Folder for the device database and the media ffmpeg makes."),
        QStringLiteral("DIR"));
    const QCommandLineOption writeOption(
        QStringLiteral("write-config"),
        QStringLiteral("Write a configuration file for the player's --config option."),
        QStringLiteral("FILE"));
    const QCommandLineOption configOption(
        QStringLiteral("config"),
        QStringLiteral("Read scrambler settings (SCRAMBLER_*) from FILE over the shipped ones."),
        QStringLiteral("FILE"));
    parser.addOptions({portOption, dataOption, writeOption, configOption});
    // This ends the program itself for --help or an unknown option.
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // The range is checked before the cast to quint16 further down, which would turn 65536 into 0
    // and so ask for a free port.
    if (!portOk || port > 65535)
        return fail(QStringLiteral("--port needs a number from 0 to 65535"));
    if (!parser.isSet(dataOption) || parser.value(dataOption).isEmpty())
        return fail(QStringLiteral("--data-dir DIR is required"));

    QHash<QString, QString> settings;
    QString error;
    // The run goes on with empty settings when the shipped file cannot be loaded; a file named
    // with --config must load.
    if (const auto shipped = config_file::load(config_file::SETTINGS_PATH, &error))
        settings = *shipped;
    if (parser.isSet(configOption)) {
        const auto values = config_file::load(parser.value(configOption), &error);
        if (!values)
            return fail(error);
        // Inserting a whole hash overwrites equal keys, so the named file wins and other shipped
        // values stay.
        settings.insert(*values);
    }
    QStringList warnings;
    DevServices::Options options;
    options.port = quint16(port);
    options.dataDir = parser.value(dataOption);
    options.scrambler = ScramblerSettings::fromValues(settings, &warnings);
    for (const QString& warning : warnings)
        std::fprintf(stderr, "velmora-dev-services: %s\n", qPrintable(warning));

    DevServices services(options);
    // Started before the configuration and addresses are written, so neither is put out when the
    // start fails.
    if (!services.start(&error))
        return fail(error);

    if (parser.isSet(writeOption)) {
        // QSaveFile replaces the target only on commit, so a failed write leaves an earlier file
        // as it was.
        QSaveFile file(parser.value(writeOption));
        if (!file.open(QIODevice::WriteOnly) || file.write(services.configText()) < 0 ||
            !file.commit())
            return fail(QStringLiteral("cannot write %1: %2")
                            .arg(parser.value(writeOption), file.errorString()));
    }

    for (const auto& [name, address] : services.addresses())
        std::printf("%s: %s\n", qPrintable(name), qPrintable(address));
    // Output to a pipe is buffered in full, so without the flush a script waiting for the
    // addresses would see nothing while the event loop runs.
    std::fflush(stdout);

    installQuitOnStopSignals();
    // The captured reference stays valid because services lives until main returns, after exec has
    // ended.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&services] { services.stop(); });
    return app.exec();
}
