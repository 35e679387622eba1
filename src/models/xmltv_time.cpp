#include "xmltv_time.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int number(QByteArrayView text, qsizetype at, qsizetype digits) {
    int value = 0;
    for (qsizetype i = at; i < at + digits; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's days_from_civil).
qint64 daysFromCivil(qint64 y, unsigned m, unsigned d) {
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + qint64(doe) - 719468;
}

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

} // namespace

std::optional<qint64> parseXmltvTime(QByteArrayView text) {
    qsizetype at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    const qsizetype begin = at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    const qsizetype digits = at - begin;
    // The format lets the later parts go: a date alone, with hours, minutes, seconds.
    if (digits != 8 && digits != 10 && digits != 12 && digits != 14)
        return std::nullopt;
    const int year = number(text, begin, 4);
    const int month = number(text, begin + 4, 2);
    const int day = number(text, begin + 6, 2);
    const int hour = digits >= 10 ? number(text, begin + 8, 2) : 0;
    const int minute = digits >= 12 ? number(text, begin + 10, 2) : 0;
    const int second = digits >= 14 ? number(text, begin + 12, 2) : 0;
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 60)
        return std::nullopt;

    while (at < text.size() && text[at] == ' ')
        ++at;
    qint64 offset = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const int sign = text[at] == '-' ? -1 : 1;
        ++at;
        // "+0100", also seen as "+01:00" and "+01".
        if (at + 2 > text.size() || !isDigit(text[at]) || !isDigit(text[at + 1]))
            return std::nullopt;
        const int offsetHours = number(text, at, 2);
        at += 2;
        if (at < text.size() && text[at] == ':')
            ++at;
        int offsetMinutes = 0;
        if (at + 2 <= text.size() && isDigit(text[at]) && isDigit(text[at + 1])) {
            offsetMinutes = number(text, at, 2);
            at += 2;
        }
        if (offsetHours > 14 || offsetMinutes > 59)
            return std::nullopt;
        offset = sign * (offsetHours * 3600 + offsetMinutes * 60);
    } else if (text.sliced(at).startsWith("UTC") || text.sliced(at).startsWith("GMT")) {
        at += 3;
    } else if (at < text.size() && text[at] == 'Z') {
        ++at;
    }
    while (at < text.size() &&
           (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n'))
        ++at;
    if (at != text.size())
        return std::nullopt;

    const qint64 local = daysFromCivil(year, unsigned(month), unsigned(day)) * 86400 + hour * 3600 +
                         minute * 60 + second;
    return local - offset;
}
