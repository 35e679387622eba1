/*
 * Carries a text as Base64 with filler spliced in, and reads such a text back. customEncode()
 * draws the split and the filler length and records both as alphabet characters at the end;
 * customDecode() looks those up first, drops the filler and parses what is left. Both ends must
 * use the same alphabet and marker offset.
 */
#include "data_encode_repository.h"

#include "shared/app_settings.h"

#include <QByteArray>

#include <algorithm>

DataEncodeRepository::DataEncodeRepository()
    : DataEncodeRepository(appSettings().scrambler) {}

DataEncodeRepository::DataEncodeRepository(ScramblerSettings settings)
    : m_settings(settings.isValid() ? std::move(settings) : ScramblerSettings::defaults())
    , m_engine(std::random_device{}()) {
    // Builds the reverse of the alphabet; characters outside it keep -1, which positionOf()
    // reports as no position.
    m_positions.fill(-1);
    for (int i = 0; i < m_settings.alphabet.size(); ++i)
        m_positions[m_settings.alphabet[i].unicode()] = qint8(i);
}

int DataEncodeRepository::draw(int low, int high) {
    if (m_draw)
        return std::clamp(m_draw(low, high), low, high);
    return std::uniform_int_distribution<int>(low, high)(m_engine);
}

int DataEncodeRepository::positionOf(QChar c) const {
    return c.unicode() < m_positions.size() ? m_positions[c.unicode()] : -1;
}

QString DataEncodeRepository::randomString(int count) {
    QString text;
    text.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i)
        text += m_settings.alphabet[draw(0, ScramblerSettings::ALPHABET_SIZE - 1)];
    return text;
}

std::optional<QString> DataEncodeRepository::customEncode(const QString& text) {
    const QString b = QString::fromLatin1(text.toUtf8().toBase64());
    const int p = draw(m_settings.nMin, m_settings.nMax) + m_settings.splitOffset;
    // The rest after the split must not be empty, or the text would not unscramble.
    if (b.size() <= p)
        return std::nullopt;
    const int f = draw(0, ScramblerSettings::ALPHABET_SIZE - 1);
    // With p = 5 and f = 3 the result is 5 Base64 characters, 3 of filler, the rest, then
    // alphabet[5 + markerOffset] and alphabet[3].
    return b.left(p) + randomString(f) + b.mid(p) +
           m_settings.alphabet[p + m_settings.markerOffset] + m_settings.alphabet[f];
}

JsonDocument DataEncodeRepository::customDecode(QStringView text) const {
    const qsizetype size = text.size();
    if (size < 2)
        return {};
    const int marker = positionOf(text[size - 2]);
    const int f = positionOf(text[size - 1]);
    if (marker < 0 || f < 0)
        return {};
    const qsizetype p = qsizetype(marker) - m_settings.markerOffset;
    // For a body of 12 with p = 5, a filler of 3 leaves positions 0-4 and 8-11; a filler of 7
    // leaves nothing and is refused.
    const QStringView body = text.first(size - 2);
    // Both pieces must be non-empty: p >= 1 and something left after the filler.
    if (p < 1 || p + f >= body.size())
        return {};

    QByteArray base64;
    base64.reserve(body.size() - f);
    for (const QStringView piece : {body.first(p), body.sliced(p + f)})
        for (const QChar c : piece) {
            // Narrowing a wider character to one byte could turn it into a valid Base64 character.
            if (c.unicode() > 0x7f)
                return {};
            base64 += char(c.unicode());
        }
    // Without the abort flag Qt would skip invalid characters and return damaged bytes.
    const auto decoded = QByteArray::fromBase64Encoding(
        base64, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    return JsonDocument::parse(*decoded);
}
