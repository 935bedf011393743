/*
 * Compares and shifts dates through LocalCalendar, so every answer follows the local calendar and
 * time zone that LocalCalendar uses.
 */
#include "service/DateAdditions.h"

#include <cmath>

namespace quorvi {

namespace {

// Maps a date to the serial number of its local calendar day, so differences count calendar days
// rather than 24-hour spans.
long dayNumberOf(double date) {
    const auto f = LocalCalendar::fields(date);
    return LocalCalendar::dayNumber(f.year, f.month, f.day);
}

}  // namespace

bool isToday(double date, double now) {
    return dayNumberOf(date) == dayNumberOf(now);
}

bool isYesterday(double date, double now) {
    return dayNumberOf(now) - dayNumberOf(date) == 1;
}

bool isThisYear(double date, double now) {
    return LocalCalendar::fields(date).year == LocalCalendar::fields(now).year;
}

double dateWithYMD(double date) {
    return LocalCalendar::startOfDay(date);
}

DateDelta deltaWithNow(double date, double now) {
    // Truncates toward zero, and C++ / and % keep the sign: 3725.9 s gives 1 h 2 min 5 s, and
    // -3725 gives -1, -2, -5.
    const long total = static_cast<long>(std::trunc(now - date));
    return {total / 3600, total % 3600 / 60, total % 60};
}

double sixMonthsAgo(double date) {
    return LocalCalendar::addMonths(date, -6);
}

double oneYearAgo(double date) {
    return LocalCalendar::addMonths(date, -12);
}

}  // namespace quorvi
