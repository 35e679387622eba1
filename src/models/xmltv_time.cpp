#include "xmltv_time.h"

#include <algorithm>
#include <iterator>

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

// Zone names the format still allows beside numeric offsets.
struct ZoneName {
    const char* name;
    int minutes;
};
constexpr ZoneName zoneNames[] = {
    {"UTC", 0},     {"GMT", 0},    {"UT", 0},     {"Z", 0},      {"WET", 0},    {"BST", 60},
    {"IST", 60},    {"WEST", 60},  {"CET", 60},   {"MET", 60},   {"CEST", 120}, {"MEST", 120},
    {"EET", 120},   {"EEST", 180}, {"MSK", 180},  {"EST", -300}, {"EDT", -240}, {"CST", -360},
    {"CDT", -300},  {"MST", -420}, {"MDT", -360}, {"PST", -480}, {"PDT", -420}, {"AKST", -540},
    {"AKDT", -480}, {"HST", -600}, {"AEST", 600}, {"AEDT", 660}, {"JST", 540},  {"NZST", 720},
    {"NZDT", 780},
};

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
    // The format lets the later parts go: a year alone, with the month, the day, the hours...
    if (digits < 4 || digits > 14 || digits % 2 != 0)
        return std::nullopt;
    const int year = number(text, begin, 4);
    const int month = digits >= 6 ? number(text, begin + 4, 2) : 1;
    const int day = digits >= 8 ? number(text, begin + 6, 2) : 1;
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
    } else if (at < text.size() && text[at] >= 'A' && text[at] <= 'Z') {
        qsizetype end = at;
        while (end < text.size() && text[end] >= 'A' && text[end] <= 'Z')
            ++end;
        const QByteArrayView name = text.sliced(at, end - at);
        const auto zone = std::find_if(std::begin(zoneNames), std::end(zoneNames),
                                       [&](const ZoneName& z) { return name == z.name; });
        if (zone == std::end(zoneNames))
            return std::nullopt;
        offset = zone->minutes * 60;
        at = end;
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
