/*
 * Converts between seconds since 1970 UTC and calendar fields at a fixed UTC+8 offset, using
 * integer day arithmetic on the proleptic Gregorian calendar; format() reads fields() and pads
 * each run of pattern letters.
 */
#include "platform/foundation/TimeZone.h"

#include <cmath>

namespace platform {

namespace {

constexpr long long kDay = 86400;
// About 300,000 years either way: far past any date an answer means, and well inside long long.
constexpr double kReach = 1e13;

// Rounds toward negative infinity, unlike C++ division: floorDiv(-7, 2) is -4, so dates before
// 1970 land on the right day.
long long floorDiv(long long a, long long b) {
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

// Pads the digits, not the sign: -5 at width 2 gives "-05", and 2024 at width 1 stays "2024".
void appendPadded(std::string& out, long long value, size_t width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out.push_back('-');
    if (digits.size() < width) out.append(width - digits.size(), '0');
    out += digits;
}

}  // namespace

TimeZone::Fields TimeZone::fields(double date) {
    // NaN becomes 1970, and dates are clamped so the floor and cast below stay within long long.
    if (std::isnan(date)) date = 0;
    date = std::fmax(-kReach, std::fmin(kReach, date));
    // Example: date 0 gives local 28800, days 0 and secondOfDay 28800, that is 08:00:00 on
    // 1970-01-01.
    const long long local = static_cast<long long>(std::floor(date)) + kSecondsFromGMT;
    const long long days = floorDiv(local, kDay);
    const long long secondOfDay = local - days * kDay;

    // Civil date from a day number, over the proleptic Gregorian calendar.
    const long long shifted = days + 719468;
    // era counts whole 400-year cycles; floorDiv keeps dayOfEra non-negative before the epoch.
    const long long era = floorDiv(shifted, 146097);
    const long long dayOfEra = shifted - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;  // 0 is March
    const long long month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;

    Fields f;
    // Years run from March here, so January and February belong to the next civil year.
    f.year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    f.month = static_cast<int>(month);
    f.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    f.hour = static_cast<int>(secondOfDay / 3600);
    f.minute = static_cast<int>(secondOfDay % 3600 / 60);
    f.second = static_cast<int>(secondOfDay % 60);
    // For day 0 this gives 5, Thursday; the double modulo keeps negative days within 1...7.
    f.weekday = static_cast<int>(((days + 4) % 7 + 7) % 7) + 1;  // 1970-01-01 was a Thursday
    return f;
}

double TimeZone::date(int year, int month, int day, int hour, int minute, int second, double fraction) {
    const long long monthIndex = static_cast<long long>(month) - 1;
    // Month overflow carries into the year: month 13 of 2024 becomes January 2025, and month 0
    // becomes December of the year before; days, hours and minutes simply add seconds.
    const long long carried = floorDiv(monthIndex, 12);
    const long long days =
        dayNumber(static_cast<int>(year + carried), static_cast<int>(monthIndex - carried * 12 + 1), 1) +
        (static_cast<long long>(day) - 1);
    const long long seconds = days * kDay + static_cast<long long>(hour) * 3600 +
                              static_cast<long long>(minute) * 60 + second - kSecondsFromGMT;
    return static_cast<double>(seconds) + fraction;
}

long TimeZone::dayNumber(int year, int month, int day) {
    // Uses the same March-based year as fields(); (y - 399) / 400 rounds the era down for negative
    // years.
    const long y = static_cast<long>(year) - (month <= 2 ? 1 : 0);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yearOfEra = y - era * 400;
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::string TimeZone::format(double date, std::string_view pattern) {
    const Fields f = fields(date);
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const char letter = pattern[i];
        size_t count = 1;
        while (i + count < pattern.size() && pattern[i + count] == letter) ++count;
        switch (letter) {
            case 'y':
                // "yy" shows 2005 as "05"; other counts pad the full year, so "yyyy" on year 99
                // gives "0099".
                appendPadded(out, count == 2 ? f.year % 100 : f.year, count);
                break;
            case 'M':
                appendPadded(out, f.month, count);
                break;
            case 'd':
                appendPadded(out, f.day, count);
                break;
            case 'H':
                appendPadded(out, f.hour, count);
                break;
            case 'm':
                appendPadded(out, f.minute, count);
                break;
            case 's':
                appendPadded(out, f.second, count);
                break;
            case 'S': {
                // The fraction's first `count` digits, cut rather than rounded so it never reaches 1.
                const double fraction = std::isfinite(date) ? date - std::floor(date) : 0;
                // Example: date 1.25 gives 25 with "SS" and 250 with "SSS".
                appendPadded(out, static_cast<long long>(std::floor(fraction * std::pow(10.0, count))), count);
                break;
            }
            case 'z': {
                out += "GMT+";
                out += std::to_string(kSecondsFromGMT / 3600);
                break;
            }
            default:
                // Unknown letters and other characters are copied as a run of the same length.
                out.append(count, letter);
                break;
        }
        i += count;
    }
    return out;
}

}  // namespace platform
