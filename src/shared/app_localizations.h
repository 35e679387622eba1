#pragma once

#include <QString>
#include <QStringList>

// The message catalogue of the current language. Texts are looked up by key through the
// installed translators (QML uses qsTrId with the same keys).
class AppLocalizations {
public:
    // Every key of the catalogue; each language defines a text for each.
    static const QStringList& keys();
    // Keys whose text is the English one in every language.
    static const QStringList& englishOnlyKeys();
    // The text of `key` in the current language.
    static QString text(const char* key);
};
