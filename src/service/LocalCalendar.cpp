/*
 * Converts between dates, counted in seconds since 1970, and local calendar fields. It hands field
 * splitting, assembly, day numbering and formatting to platform::TimeZone and reads the clock from
 * WallClock. Month arithmetic, month lengths and strict parsing of "yyyy-MM-dd" and "yyyy-MM-dd
 * HH:mm:ss" texts are done here. The day and month shifts add the date's sub-second fraction back
 * after rebuilding it from fields.
 */
#include "service/LocalCalendar.h"

#include <algorithm>
#include <cmath>

#include "service/WallClock.h"

namespace quorvi {

namespace {

bool isLeap(int year) {
    // The Gregorian rule: 1900 is not a leap year, 2000 is.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Reads 1 to maxDigits digits at text[pos].
std::optional<int> readNumber(std::string_view text, size_t& pos, size_t maxDigits) {
    size_t start = pos;
    int value = 0;
    // At most maxDigits digits are read, so "20240-" yields 2024 and leaves the 0 to fail the next
    // expect.
    while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    if (pos == start) return std::nullopt;
    return value;
}

bool expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

double LocalCalendar::now() {
    return WallClock::now();
}

LocalCalendar::Fields LocalCalendar::fields(double date) {
    return platform::TimeZone::fields(date);
}

double LocalCalendar::date(int year, int month, int day, int hour, int minute, int second, double fraction) {
    return platform::TimeZone::date(year, month, day, hour, minute, second, fraction);
}

double LocalCalendar::startOfDay(double date) {
    const Fields f = fields(date);
    return LocalCalendar::date(f.year, f.month, f.day);
}

double LocalCalendar::addDays(double date, int days) {
    const Fields f = fields(date);
    // floor keeps the fraction in [0,1) for negative dates too: -1.25 gives 0.75.
    const double fraction = date - std::floor(date);
    // The day sum may leave the month, for example 31 + 1; it is passed on to TimeZone::date
    // unchanged.
    return LocalCalendar::date(f.year, f.month, f.day + days, f.hour, f.minute, f.second, fraction);
}

double LocalCalendar::addMonths(double date, int months) {
    const Fields f = fields(date);
    const double fraction = date - std::floor(date);
    // Months are counted from year 0. For March 2024 minus 6: 2024*12 + 2 - 6 = 24284, which gives
    // year 2023, month 9.
    const int monthIndex = f.year * 12 + (f.month - 1) + months;
    // Floor division for negative indices, where C++ / truncates toward zero: -1 gives (-12)/12 =
    // -1, then month 12.
    const int year = monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
    const int month = monthIndex - year * 12 + 1;
    // The day is clamped to the target month, so August 31 minus 6 months gives February 29 in a
    // leap year and February 28 otherwise.
    const int day = std::min(f.day, daysInMonth(year, month));
    return LocalCalendar::date(year, month, day, f.hour, f.minute, f.second, fraction);
}

int LocalCalendar::daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeap(year)) return 29;
    return kDays[(month - 1) % 12];
}

long LocalCalendar::dayNumber(int year, int month, int day) {
    return platform::TimeZone::dayNumber(year, month, day);
}

std::optional<double> LocalCalendar::parse(std::string_view text, bool withTime) {
    size_t pos = 0;
    const auto year = readNumber(text, pos, 4);
    if (!year || !expect(text, pos, '-')) return std::nullopt;
    const auto month = readNumber(text, pos, 2);
    if (!month || !expect(text, pos, '-')) return std::nullopt;
    const auto day = readNumber(text, pos, 2);
    if (!day) return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    if (withTime) {
        if (!expect(text, pos, ' ')) return std::nullopt;
        const auto h = readNumber(text, pos, 2);
        if (!h || !expect(text, pos, ':')) return std::nullopt;
        const auto m = readNumber(text, pos, 2);
        if (!m || !expect(text, pos, ':')) return std::nullopt;
        const auto s = readNumber(text, pos, 2);
        if (!s) return std::nullopt;
        hour = *h;
        minute = *m;
        second = *s;
    }
    // Trailing text is rejected, such as a time after a date-only parse.
    if (pos != text.size()) return std::nullopt;
    // Ranges are checked only after reading. "2023-02-29" fails because February 2023 has 28 days.
    // Single-digit fields are accepted, so "2024-3-5" parses.
    if (*month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month) || hour > 23 ||
        minute > 59 || second > 59) {
        return std::nullopt;
    }
    return date(*year, *month, *day, hour, minute, second);
}

std::string LocalCalendar::format(double date, std::string_view pattern) {
    return platform::TimeZone::format(date, pattern);
}

}  // namespace quorvi
