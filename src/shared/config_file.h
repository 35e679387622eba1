#pragma once

#include <QHash>
#include <QString>

#include <optional>

// The ".env" configuration: one KEY=VALUE assignment per line.
namespace config_file {

inline const QString DEFAULT_PATH = QStringLiteral(":/config/.env");
// The program's own settings; values in the configuration file override them.
inline const QString SETTINGS_PATH = QStringLiteral(":/config/settings.env");

// Blank lines and lines starting with "#" are skipped; the key and value are trimmed, and
// one pair of surrounding quotes is removed from the value. A later assignment wins.
QHash<QString, QString> parse(const QByteArray& text);

// Reads and parses the file. A missing, unreadable or empty file is an error naming the path.
std::optional<QHash<QString, QString>> load(const QString& path, QString* error);

// Applies API_URL, TMDB_KEY and APP_VERSION to the process-wide values (absent keys give
// an empty address and the text "null"), and the program's settings: the shipped settings
// overlaid with any setting the configuration names. Scrambler settings that fail their checks
// fall back to the defaults with a line on standard error.
void apply(const QHash<QString, QString>& values);

} // namespace config_file
