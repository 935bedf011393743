/*
 * Thin wrappers over LocalCalendar that turn dates (seconds since 1970) into formatted text,
 * calendar fields and shifted dates. Each call reads the fields afresh, so results follow the
 * local time zone at the given date. The week helpers convert the calendar's Sunday-first weekday
 * numbers to a week that starts on Monday.
 */
#include "service/WACalendar.h"

namespace quorvi {

std::string WACalendar::changeDateFormater(double date) {
    return LocalCalendar::format(date, "yyyyMM");
}

std::string WACalendar::changeYYYYMMDDDateFormater(double date) {
    return LocalCalendar::format(date, "yyyyMMdd");
}

std::string WACalendar::changeDateToYYYYMMDDFormater(double date) {
    return LocalCalendar::format(date, "yyyy-MM-dd");
}

double WACalendar::changeDateToYYYYMMDDFormate(double date) {
    return LocalCalendar::startOfDay(date);
}

double WACalendar::convertDateToLocalTime(double date) {
    // Adds the offset in seconds that applies at that date. With an offset of 28800, a date of 0
    // becomes 28800, so the result no longer names the same UTC instant.
    return date + static_cast<double>(LocalCalendar::fields(date).utcOffset);
}

std::optional<double> WACalendar::dateFromString(std::string_view text) {
    return LocalCalendar::parse(text, false);
}

int WACalendar::year(double date) {
    return LocalCalendar::fields(date).year;
}
int WACalendar::month(double date) {
    return LocalCalendar::fields(date).month;
}
int WACalendar::day(double date) {
    return LocalCalendar::fields(date).day;
}
int WACalendar::Hour(double date) {
    return LocalCalendar::fields(date).hour;
}
int WACalendar::Minute(double date) {
    return LocalCalendar::fields(date).minute;
}
int WACalendar::weekDay(double date) {
    return LocalCalendar::fields(date).weekday;
}

int WACalendar::firstWeekDayInMonth(double date) {
    const auto f = LocalCalendar::fields(date);
    const int sundayBased = LocalCalendar::fields(LocalCalendar::date(f.year, f.month, 1)).weekday;
    // Converts Sunday-based 1..7 to Monday-based numbers: Sunday 1 becomes 7, Monday 2 becomes 1
    // and Saturday 7 becomes 6.
    return sundayBased == 1 ? 7 : sundayBased - 1;
}

double WACalendar::offsetMonth(double date, int months) {
    return LocalCalendar::addMonths(date, months);
}
double WACalendar::offsetHours(double date, int hours) {
    // Adds fixed 3600-second steps, so the local clock reading can move by the zone's shift if one
    // falls in between.
    return date + hours * 3600.0;
}
double WACalendar::offsetDay(double date, int days) {
    return LocalCalendar::addDays(date, days);
}

int WACalendar::numDaysInMonth(double date) {
    const auto f = LocalCalendar::fields(date);
    return LocalCalendar::daysInMonth(f.year, f.month);
}

double WACalendar::dateStartOfDay(double date) {
    return LocalCalendar::startOfDay(date);
}

double WACalendar::dateStartOfWeek(double now) {
    const auto f = LocalCalendar::fields(now);
    // For example, Wednesday (4) gives (4+5)%7 = 2 days back and Monday (2) gives 0.
    const int daysSinceMonday = (f.weekday + 5) % 7;  // Sunday (1) is 6 days after Monday
    // The day can drop below 1 and is handed to LocalCalendar::date as is. Sunday the 1st gives 1
    // - 6 = -5.
    return LocalCalendar::date(f.year, f.month, f.day - daysSinceMonday);
}

double WACalendar::dateEndOfWeek(double now) {
    return LocalCalendar::addDays(dateStartOfWeek(now), 6);
}

}  // namespace quorvi
