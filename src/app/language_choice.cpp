/*
 * Turns locale names and language codes into the interface language, its QLocale, its translation
 * files and its text direction. Codes are compared in lower case because the application passes
 * "pt_br" while the table and the catalogue files spell it "pt_BR". The functions keep no state
 * beyond constant tables built on first use.
 */
#include "language_choice.h"

#include <QHash>
#include <QRegularExpression>

namespace language_choice {

const QStringList& supportedLanguageCodes() {
    static const QStringList codes = {
        QStringLiteral("ar"), QStringLiteral("fr"), QStringLiteral("pt_BR"), QStringLiteral("es"),
        QStringLiteral("th"), QStringLiteral("tr"), QStringLiteral("el"),    QStringLiteral("sk"),
        QStringLiteral("da"), QStringLiteral("en"), QStringLiteral("it"),    QStringLiteral("sr"),
        QStringLiteral("hi"), QStringLiteral("de"), QStringLiteral("he"),    QStringLiteral("pl"),
        QStringLiteral("pt"), QStringLiteral("sq"), QStringLiteral("bg"),    QStringLiteral("uk"),
        QStringLiteral("nl"), QStringLiteral("id"), QStringLiteral("ru"),    QStringLiteral("sv"),
        QStringLiteral("zh")};
    return codes;
}

QString normalizeLanguage(const QString& localeName) {
    // Language subtags the IANA registry marks deprecated, with their preferred values.
    static const QHash<QString, QString> replacements = {
        {QStringLiteral("in"), QStringLiteral("id")}, {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")},
    };
    QString language = localeName.trimmed();
    // Everything from the first separator on is dropped, so region, script, encoding and modifier
    // all go: "en_US.UTF-8" leaves "en".
    const qsizetype cut = language.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
    if (cut >= 0)
        language.truncate(cut);
    language = language.toLower();
    // A language without a replacement passes through unchanged, supported or not.
    return replacements.value(language, language);
}

QString chooseAtCreation(const QString& storedCode, const std::optional<QString>& systemLocale) {
    // A stored code is returned as it is, without a check against the supported list.
    if (!storedCode.isEmpty())
        return storedCode;
    if (!systemLocale)
        return QStringLiteral("en");
    const QString language = normalizeLanguage(*systemLocale);
    // The region is already gone here: a "pt_BR" system gives "pt", while "ja_JP" gives an empty
    // string because "ja" is not listed.
    return supportedLanguageCodes().contains(language) ? language : QString();
}

QLocale localeForCode(const QString& code) {
    const QString lower = code.toLower();
    if (lower == QLatin1String("pt_br"))
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    // Portugal is named outright because QLocale resolves a bare "pt" to Brazil.
    if (lower == QLatin1String("pt"))
        return QLocale(QLocale::Portuguese, QLocale::Portugal);
    if (lower.isEmpty())
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale(lower);
}

QStringList catalogueChain(const QString& code) {
    const QString lower = code.toLower();
    if (lower == QLatin1String("pt_br"))
        return {QStringLiteral("pt"), QStringLiteral("pt_BR")};
    // Returns the table's spelling, which the file names use. English gives an empty list because
    // MyApp::applyLanguage() installs that catalogue for every language; an unknown code also
    // gives an empty list and so ends up in English.
    for (const QString& supported : supportedLanguageCodes())
        if (supported.toLower() == lower && lower != QLatin1String("en"))
            return {supported};
    return {};
}

bool isRightToLeft(const QString& code) {
    const QString lower = code.toLower();
    return lower == QLatin1String("ar") || lower == QLatin1String("he");
}

} // namespace language_choice
