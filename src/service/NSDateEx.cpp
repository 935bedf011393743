/*
 * Turns dates into the relative texts shown on rows, and reads and writes fixed-pattern date
 * texts, all through LocalCalendar in the local time zone. Every relative-text entry point ends in
 * the two-argument dateStringWithTimeInterval.
 */
#include "service/NSDateEx.h"

#include "service/LocalCalendar.h"

namespace quorvi {

std::string NSDateEx::dateStringWithDateString(std::string_view text) {
    return dateStringWithDate(LocalCalendar::parse(text, true));
}

std::string NSDateEx::dateStringWithDate(std::optional<double> date) {
    // Time 0 is in 1970, so a missing date always lands in the full yyyy-MM-dd HH:mm branch.
    return dateStringWithTimeInterval(date.value_or(0.0));
}

std::string NSDateEx::dateStringWithTimeInterval(double seconds) {
    return dateStringWithTimeInterval(seconds, LocalCalendar::now());
}

std::string NSDateEx::dateStringWithTimeInterval(double seconds, double now) {
    const double age = now - seconds;
    // Age 59 gives 刚刚, as does a date in the future; 125 gives 2分钟前, and exactly 3600 gives 1小时前.
    if (age <= 3600) {
        if (age < 60) return "刚刚";
        const long whole = static_cast<long>(age);
        if (age < 3600) return std::to_string(whole / 60) + "分钟前";
        return std::to_string(whole / 3600) + "小时前";
    }
    const LocalCalendar::Fields today = LocalCalendar::fields(now);
    const double todayMidnight = LocalCalendar::date(today.year, today.month, today.day);
    // The comparisons are strict, so a date exactly at a midnight falls to the next, older bucket.
    if (seconds > todayMidnight) return LocalCalendar::format(seconds, "HH:mm");
    // Day 0 is carried into the month before.
    const double yesterdayMidnight = LocalCalendar::date(today.year, today.month, today.day - 1);
    if (seconds > yesterdayMidnight) return LocalCalendar::format(seconds, "昨天HH:mm");
    // Dates before January 1 of now's year, or at its very midnight, get the full year.
    const double newYear = LocalCalendar::date(today.year, 1, 1);
    if (seconds > newYear) return LocalCalendar::format(seconds, "MM-dd HH:mm");
    return LocalCalendar::format(seconds, "yyyy-MM-dd HH:mm");
}

std::string NSDateEx::stringFromDate(double date) {
    return LocalCalendar::format(date, "yyyy-MM-dd HH:mm:ss zzz");
}

std::optional<double> NSDateEx::dateFromString(std::string_view text) {
    return LocalCalendar::parse(text, true);
}

int NSDateEx::minutesSinceMidnight(double date) {
    const auto f = LocalCalendar::fields(date);
    // Local wall time, so 13:45 gives 825.
    return f.hour * 60 + f.minute;
}

int NSDateEx::secondsSinceMidnight(double date) {
    const auto f = LocalCalendar::fields(date);
    return f.hour * 3600 + f.minute * 60 + f.second;
}

}  // namespace quorvi
