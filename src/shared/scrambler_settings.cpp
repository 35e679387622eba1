/*
 * Builds the scrambler's settings from configuration text and checks them. The alphabet and the
 * four numbers are judged separately, so a bad alphabet does not discard good numbers. The numbers
 * stand or fall together, because their limits depend on one another.
 */
#include "scrambler_settings.h"

#include <QSet>

// The values follow the order of the struct's fields: alphabet, splitOffset 6, markerOffset 13,
// nMin 1, nMax 20.
ScramblerSettings ScramblerSettings::defaults() {
    // Keep in step with assets/config/settings.env and the device service.
    return {QStringLiteral("4CrspLkFOc5zQyeGiIEBKYN8gHnPD3Jaum7UlfV1wAdh9tRSob62WTxjZqvX0M"), 6, 13,
            1, 20};
}

bool ScramblerSettings::isValidAlphabet(const QString& alphabet) {
    if (alphabet.size() != ALPHABET_SIZE)
        return false;
    // Exactly 62 characters are allowed and 62 are required, so an alphabet without repeats is a
    // reordering of the full set.
    QSet<QChar> seen;
    for (const QChar c : alphabet) {
        const bool allowed =
            (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
        if (!allowed || seen.contains(c))
            return false;
        seen.insert(c);
    }
    return true;
}

// With the defaults the lower check gives 1 + 6 = 7, at least 1, and the upper one gives 20 + 6 +
// 13 = 39, below 62.
bool ScramblerSettings::areValidNumbers(int splitOffset, int markerOffset, int nMin, int nMax) {
    return splitOffset >= 0 && markerOffset >= 0 && nMin >= 0 && nMin <= nMax &&
           nMin + splitOffset >= 1 && nMax + splitOffset + markerOffset < ALPHABET_SIZE;
}

bool ScramblerSettings::isValid() const {
    return isValidAlphabet(alphabet) && areValidNumbers(splitOffset, markerOffset, nMin, nMax);
}

ScramblerSettings ScramblerSettings::fromValues(const QHash<QString, QString>& values,
                                                QStringList* warnings) {
    const ScramblerSettings fallback = defaults();
    ScramblerSettings s = fallback;

    if (const auto it = values.constFind(KEY_ALPHABET); it != values.cend()) {
        if (isValidAlphabet(*it))
            s.alphabet = *it;
        else if (warnings)
            *warnings << QStringLiteral("%1 must be %2 distinct ASCII letters and digits; "
                                        "using the default alphabet")
                             .arg(KEY_ALPHABET)
                             .arg(ALPHABET_SIZE);
    }

    // A failed conversion yields 0, which could pass the range check: a split offset of 0 with the
    // other defaults gives 1 and 33. This flag rejects the group in that case.
    bool readable = true;
    const auto number = [&](const QString& key, int fallbackValue) {
        const auto it = values.constFind(key);
        if (it == values.cend())
            return fallbackValue;
        bool ok = false;
        const int value = it->trimmed().toInt(&ok);
        if (!ok) {
            readable = false;
            if (warnings)
                *warnings << QStringLiteral("%1 is not a whole number").arg(key);
        }
        return value;
    };
    const int split = number(KEY_SPLIT_OFFSET, fallback.splitOffset);
    const int marker = number(KEY_MARKER_OFFSET, fallback.markerOffset);
    const int nMin = number(KEY_N_MIN, fallback.nMin);
    const int nMax = number(KEY_N_MAX, fallback.nMax);
    // One bad number resets all four. A split offset of 30 with the other defaults gives 20 + 30 +
    // 13 = 63, so the defaults are kept.
    if (readable && areValidNumbers(split, marker, nMin, nMax)) {
        s.splitOffset = split;
        s.markerOffset = marker;
        s.nMin = nMin;
        s.nMax = nMax;
    } else if (warnings) {
        *warnings << QStringLiteral(
                         "%1, %2, %3 and %4 must satisfy 0 <= N_MIN <= N_MAX, N_MIN + split >= 1 "
                         "and N_MAX + split + marker < %5; using the defaults (%6, %7, %8, %9)")
                         .arg(KEY_SPLIT_OFFSET, KEY_MARKER_OFFSET, KEY_N_MIN, KEY_N_MAX)
                         .arg(ALPHABET_SIZE)
                         .arg(fallback.splitOffset)
                         .arg(fallback.markerOffset)
                         .arg(fallback.nMin)
                         .arg(fallback.nMax);
    }
    return s;
}

// Valid settings written here and read back through fromValues() compare equal.
QHash<QString, QString> ScramblerSettings::toValues() const {
    return {{KEY_ALPHABET, alphabet},
            {KEY_SPLIT_OFFSET, QString::number(splitOffset)},
            {KEY_MARKER_OFFSET, QString::number(markerOffset)},
            {KEY_N_MIN, QString::number(nMin)},
            {KEY_N_MAX, QString::number(nMax)}};
}
