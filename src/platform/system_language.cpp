/*
 * Takes the first entry of the system's interface language list, or the locale's plain name when
 * that list is empty.
 */
#include "system_language.h"

#include <QLocale>

std::optional<QString> systemLocaleName() {
    const QStringList languages = QLocale::system().uiLanguages();
    QString name = languages.isEmpty() ? QLocale::system().name() : languages.first();
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return std::nullopt;
    return name;
}
