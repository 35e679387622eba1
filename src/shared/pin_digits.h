#pragma once

#include <QString>

// A PIN is kept as ASCII digits, so that it can be typed again on any keyboard: the digits of
// other scripts (Arabic-Indic, full-width, Devanagari, ...) stand for the same ASCII digits.
class PinDigits {
public:
    static constexpr int MAX_LENGTH = 4;

    // What a PIN field keeps of typed or pasted text: each decimal digit of any script as its
    // ASCII digit, every other character dropped, at most MAX_LENGTH digits.
    static QString typed(const QString& text);
    // The PIN a text stands for: its digits in ASCII when every character is a decimal digit,
    // otherwise an empty text (no PIN).
    static QString ascii(const QString& text);
};
