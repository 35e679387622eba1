#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace language_choice {

// The interface languages, in the order the settings list them.
const QStringList& supportedLanguageCodes();

// The language part of a locale name ("iw_IL", "pt-BR", "zh_Hans_CN"), lower-cased, with
// deprecated ISO 639 codes replaced by their current form ("iw" becomes "he").
QString normalizeLanguage(const QString& localeName);

// The code chosen when the application root is created: a stored code wins; otherwise the
// system language when supported, else empty; "en" when the system language is unknown.
QString chooseAtCreation(const QString& storedCode, const std::optional<QString>& systemLocale);

// The locale a (lower-cased) code selects: "pt_br" Brazil, "pt" Portugal.
QLocale localeForCode(const QString& code);

// Catalogue files to load for a code, most general first ("pt_br": pt, then pt_BR).
QStringList catalogueChain(const QString& code);

bool isRightToLeft(const QString& code);

} // namespace language_choice
