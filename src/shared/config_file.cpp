/*
 * Turns lines of KEY=value into a table and spreads it over the process-wide values. load() reads
 * a file and gives the reason when it cannot; apply() fills the device values from the given table
 * alone, and the program settings from the shipped resource with that table laid over it.
 */
#include "shared/config_file.h"

#include "shared/app_globals.h"
#include "shared/app_settings.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace config_file {

QHash<QString, QString> parse(const QByteArray& text) {
    QHash<QString, QString> values;
    for (const QByteArray& rawLine : text.split('\n')) {
        // Trimming also removes the carriage return of Windows line ends.
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips lines without "=" and those with nothing before it. The first "=" splits, so
        // "A=b=c" gives "b=c".
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        QString value = line.mid(eq + 1).trimmed();
        // The size test keeps a lone quote from counting as a pair. Spaces inside the quotes
        // survive, as trimming came first.
        if (value.size() >= 2 &&
            (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
            value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        // A repeated key keeps its last value.
        values.insert(key, value);
    }
    return values;
}

std::optional<QHash<QString, QString>> load(const QString& path, QString* error) {
    QFile file(path);
    const QString shown = path.startsWith(QLatin1Char(':')) ? path : QDir::toNativeSeparators(path);
    if (!file.exists()) {
        *error = QStringLiteral("configuration file %1 is missing").arg(shown);
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error =
            QStringLiteral("cannot read configuration file %1: %2").arg(shown, file.errorString());
        return std::nullopt;
    }
    const QByteArray text = file.readAll();
    // A file of comments alone passes this test and gives an empty table.
    if (text.trimmed().isEmpty()) {
        *error = QStringLiteral("configuration file %1 is empty").arg(shown);
        return std::nullopt;
    }
    return parse(text);
}

void apply(const QHash<QString, QString>& values) {
    DeviceInfo& g = appGlobals().device;
    g.apiUrl = values.value(QStringLiteral("API_URL"));
    // A missing key is stored as the text "null", not as empty text.
    g.tmdbKey = values.value(QStringLiteral("TMDB_KEY"), QStringLiteral("null"));
    g.appVersion = values.value(QStringLiteral("APP_VERSION"), QStringLiteral("null"));

    QHash<QString, QString> settings;
    QFile shipped(SETTINGS_PATH);
    if (shipped.open(QIODevice::ReadOnly))
        settings = parse(shipped.readAll());
    // Has to follow the shipped settings, since insert() replaces what is there.
    for (auto it = values.begin(); it != values.end(); ++it)
        settings.insert(it.key(), it.value());
    AppSettings& s = appSettings();
    s.defaultPin = settings.value(QStringLiteral("DEFAULT_PIN"));
    s.storeUrl = settings.value(QStringLiteral("STORE_URL"));
    s.websiteUrl = settings.value(QStringLiteral("WEBSITE_URL"));
    s.tmdbApiUrl = settings.value(QStringLiteral("TMDB_API_URL"));
    s.tmdbImageUrl = settings.value(QStringLiteral("TMDB_IMAGE_URL"));
    s.videoSiteUrl = settings.value(QStringLiteral("VIDEO_SITE_URL"));
    QStringList warnings;
    s.scrambler = ScramblerSettings::fromValues(settings, &warnings);
    // Warnings are only printed; they do not stop the start.
    for (const QString& warning : warnings)
        std::fprintf(stderr, "velmora: %s\n", qPrintable(warning));
    std::fflush(stderr);
}

} // namespace config_file
