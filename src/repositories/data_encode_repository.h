#pragma once

#include "models/json_document.h"
#include "shared/scrambler_settings.h"

#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <optional>
#include <random>

// Scrambles the device service's request payloads and unscrambles its answers. The text is
// Base64 with random filler spliced in at a random split point; the last two characters
// (alphabet positions) say where the split is and how long the filler runs.
// One instance per thread: the random engine is not shared.
class DataEncodeRepository {
public:
    // A whole number drawn uniformly from [low, high].
    using Draw = std::function<int(int low, int high)>;

    // Uses the program's settings (appSettings().scrambler).
    DataEncodeRepository();
    // Settings that fail their checks are replaced by the defaults.
    explicit DataEncodeRepository(ScramblerSettings settings);

    // Nothing when the Base64 text is not longer than the drawn split point.
    std::optional<QString> customEncode(const QString& text);
    // The JSON value carried by a scrambled text; an invalid document for anything that does
    // not unscramble (wrong markers, broken Base64, bytes that are not UTF-8 JSON).
    JsonDocument customDecode(QStringView text) const;
    QString randomString(int count);

    const ScramblerSettings& settings() const { return m_settings; }
    // Tests force the drawn numbers (split point, filler length, filler characters).
    void setDraw(Draw draw) { m_draw = std::move(draw); }

private:
    int draw(int low, int high);
    int positionOf(QChar c) const;

    ScramblerSettings m_settings;
    std::array<qint8, 128> m_positions{};
    std::mt19937 m_engine;
    Draw m_draw;
};
