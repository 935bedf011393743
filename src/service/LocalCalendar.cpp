#include "service/LocalCalendar.h"

#include <cmath>
#include <ctime>

#include "service/WallClock.h"

namespace quorvi {

namespace {

bool isLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Reads 1 to maxDigits digits at text[pos].
std::optional<int> readNumber(std::string_view text, size_t& pos, size_t maxDigits) {
    size_t start = pos;
    int value = 0;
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

void appendPadded(std::string& out, long value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out.push_back('-');
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
    out += digits;
}

}  // namespace

double LocalCalendar::now() {
    return WallClock::now();
}

LocalCalendar::Fields LocalCalendar::fields(double date) {
    tzset();  // follow changes of TZ
    const time_t seconds = static_cast<time_t>(std::floor(date));
    tm local{};
    localtime_r(&seconds, &local);
    Fields f;
    f.year = local.tm_year + 1900;
    f.month = local.tm_mon + 1;
    f.day = local.tm_mday;
    f.hour = local.tm_hour;
    f.minute = local.tm_min;
    f.second = local.tm_sec;
    f.weekday = local.tm_wday + 1;
    f.utcOffset = local.tm_gmtoff;
    return f;
}

double LocalCalendar::date(int year, int month, int day, int hour, int minute, int second, double fraction) {
    tzset();
    tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return static_cast<double>(mktime(&local)) + fraction;
}

double LocalCalendar::startOfDay(double date) {
    const Fields f = fields(date);
    return LocalCalendar::date(f.year, f.month, f.day);
}

double LocalCalendar::addDays(double date, int days) {
    const Fields f = fields(date);
    const double fraction = date - std::floor(date);
    return LocalCalendar::date(f.year, f.month, f.day + days, f.hour, f.minute, f.second, fraction);
}

double LocalCalendar::addMonths(double date, int months) {
    const Fields f = fields(date);
    const double fraction = date - std::floor(date);
    const int monthIndex = f.year * 12 + (f.month - 1) + months;
    const int year = monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
    const int month = monthIndex - year * 12 + 1;
    const int day = std::min(f.day, daysInMonth(year, month));
    return LocalCalendar::date(year, month, day, f.hour, f.minute, f.second, fraction);
}

int LocalCalendar::daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeap(year)) return 29;
    return kDays[(month - 1) % 12];
}

long LocalCalendar::dayNumber(int year, int month, int day) {
    // Civil-from-days inverse over the proleptic Gregorian calendar.
    const long y = static_cast<long>(year) - (month <= 2 ? 1 : 0);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yearOfEra = y - era * 400;
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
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
    if (pos != text.size()) return std::nullopt;
    if (*month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month) || hour > 23 ||
        minute > 59 || second > 59) {
        return std::nullopt;
    }
    return date(*year, *month, *day, hour, minute, second);
}

std::string LocalCalendar::format(double date, std::string_view pattern) {
    const Fields f = fields(date);
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const char letter = pattern[i];
        size_t count = 1;
        while (i + count < pattern.size() && pattern[i + count] == letter) ++count;
        switch (letter) {
            case 'y':
                appendPadded(out, f.year, static_cast<int>(count));
                break;
            case 'M':
                appendPadded(out, f.month, static_cast<int>(count));
                break;
            case 'd':
                appendPadded(out, f.day, static_cast<int>(count));
                break;
            case 'H':
                appendPadded(out, f.hour, static_cast<int>(count));
                break;
            case 'm':
                appendPadded(out, f.minute, static_cast<int>(count));
                break;
            case 's':
                appendPadded(out, f.second, static_cast<int>(count));
                break;
            case 'z': {
                out += "GMT";
                if (f.utcOffset != 0) {
                    const long offset = f.utcOffset < 0 ? -f.utcOffset : f.utcOffset;
                    out.push_back(f.utcOffset < 0 ? '-' : '+');
                    out += std::to_string(offset / 3600);
                    if (offset % 3600 != 0) {
                        out.push_back(':');
                        appendPadded(out, offset % 3600 / 60, 2);
                    }
                }
                break;
            }
            default:
                out.append(count, letter);
                break;
        }
        i += count;
    }
    return out;
}

}  // namespace quorvi
