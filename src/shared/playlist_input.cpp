#include "shared/playlist_input.h"

#include <QUrl>

namespace playlist_input {

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool hasControls(QStringView text) {
    // Every control is in the basic plane, so UTF-16 units suffice.
    for (const QChar c : text)
        if (isControl(c.unicode()))
            return true;
    return false;
}

bool isAcceptableUrl(const QString& url) {
    if (url.isEmpty() || url.size() > MAX_URL_LENGTH || hasControls(url))
        return false;
    // Parsed as the device service on the web and the downloads parse it; controls, which
    // tolerant parsing would let through, are refused above.
    const QUrl parsed(url, QUrl::TolerantMode);
    const QString scheme = parsed.scheme().toLower();
    return parsed.isValid() && !parsed.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

namespace {

// Skips an escape sequence starting at `i` (ESC or the C1 CSI), returning the index after it:
// CSI parameters up to their final byte, OSC and other strings up to BEL or ST, otherwise ESC
// and the one character it introduces.
qsizetype skipEscape(const QString& text, qsizetype i) {
    const qsizetype n = text.size();
    bool csi = text[i] == QChar(0x9B);
    bool string = text[i] == QChar(0x9D) || text[i] == QChar(0x90);
    ++i;
    if (!csi && !string && i < n) {
        const QChar next = text[i];
        csi = next == QLatin1Char('[');
        string = next == QLatin1Char(']') || next == QLatin1Char('P') || next == QLatin1Char('X') ||
                 next == QLatin1Char('^') || next == QLatin1Char('_');
        ++i;
    }
    if (csi) {
        while (i < n && text[i].unicode() >= 0x20 && text[i].unicode() <= 0x3F)
            ++i;
        return i < n && text[i].unicode() >= 0x40 && text[i].unicode() <= 0x7E ? i + 1 : i;
    }
    if (string) {
        for (; i < n; ++i) {
            if (text[i] == QChar(0x07) || text[i] == QChar(0x9C))
                return i + 1;
            if (text[i] == QChar(0x1B) && i + 1 < n && text[i + 1] == QLatin1Char('\\'))
                return i + 2;
        }
    }
    return i;
}

} // namespace

QString cleanName(const QString& name) {
    QString out;
    out.reserve(name.size());
    qsizetype i = 0;
    while (i < name.size()) {
        const QChar c = name[i];
        if (c == QChar(0x1B) || c == QChar(0x9B) || c == QChar(0x9D) || c == QChar(0x90)) {
            i = skipEscape(name, i);
            continue;
        }
        if (isControl(c.unicode())) {
            if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') ||
                c == QChar(0x2028) || c == QChar(0x2029))
                out += QLatin1Char(' ');
        } else {
            out += c;
        }
        ++i;
    }
    return out.trimmed();
}

bool isAcceptableName(const QString& name) {
    const QString clean = cleanName(name);
    return !clean.isEmpty() && clean.size() <= MAX_NAME_LENGTH;
}

} // namespace playlist_input
