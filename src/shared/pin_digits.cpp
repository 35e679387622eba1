#include "pin_digits.h"

#include <QList>

namespace {

// -1 for anything that is not a decimal digit (superscripts and other number signs are not).
int digitOf(uint c) {
    return QChar::isDigit(char32_t(c)) ? QChar::digitValue(char32_t(c)) : -1;
}

} // namespace

QString PinDigits::typed(const QString& text) {
    QString out;
    // By code point: some scripts' digits lie outside the first plane.
    for (const uint c : text.toUcs4()) {
        if (out.size() == MAX_LENGTH)
            break;
        const int digit = digitOf(c);
        if (digit >= 0 && digit <= 9)
            out.append(QLatin1Char(char('0' + digit)));
    }
    return out;
}

QString PinDigits::ascii(const QString& text) {
    QString out;
    for (const uint c : text.toUcs4()) {
        const int digit = digitOf(c);
        if (digit < 0 || digit > 9)
            return {};
        out.append(QLatin1Char(char('0' + digit)));
    }
    return out;
}
