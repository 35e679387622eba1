#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The payload scrambler's shared secret with the device service: the order of its alphabet,
// the split offset s, the marker offset d and the range [nMin, nMax] of the drawn n.
// Shipped in settings.env; a configuration file may override them.
struct ScramblerSettings {
    static constexpr int ALPHABET_SIZE = 62;

    static inline const QString KEY_ALPHABET = QStringLiteral("SCRAMBLER_ALPHABET");
    static inline const QString KEY_SPLIT_OFFSET = QStringLiteral("SCRAMBLER_SPLIT_OFFSET");
    static inline const QString KEY_MARKER_OFFSET = QStringLiteral("SCRAMBLER_MARKER_OFFSET");
    static inline const QString KEY_N_MIN = QStringLiteral("SCRAMBLER_N_MIN");
    static inline const QString KEY_N_MAX = QStringLiteral("SCRAMBLER_N_MAX");

    QString alphabet;
    int splitOffset = 0;  // s
    int markerOffset = 0; // d
    int nMin = 0;
    int nMax = 0;

    // The values settings.env ships; also the fallback for values that fail the checks.
    static ScramblerSettings defaults();

    // Reads the five keys. An absent key keeps its default; an alphabet that is not 62
    // distinct ASCII letters and digits falls back to the default alphabet, and offsets or a
    // range that break the rules below fall back to the default numbers, each with a line in
    // `warnings`.
    static ScramblerSettings fromValues(const QHash<QString, QString>& values,
                                        QStringList* warnings);

    // The five keys with their values, as a configuration file writes them.
    QHash<QString, QString> toValues() const;

    // 62 distinct characters of [A-Za-z0-9].
    static bool isValidAlphabet(const QString& alphabet);
    // 0 <= nMin <= nMax; s, d >= 0; nMin + s >= 1 (the first piece is never empty);
    // nMax + s + d < 62 (the marker stays inside the alphabet).
    static bool areValidNumbers(int splitOffset, int markerOffset, int nMin, int nMax);
    bool isValid() const;

    friend bool operator==(const ScramblerSettings&, const ScramblerSettings&) = default;
};
