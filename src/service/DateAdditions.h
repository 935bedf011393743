#pragma once

#include "service/LocalCalendar.h"

namespace quorvi {

// Day tests and date shifts on dates (seconds since 1970 UTC), in the phone's
// calendar and time zone. `now` defaults to the wall clock.

bool isToday(double date, double now = LocalCalendar::now());
// The calendar days from the date's day to today's are exactly 1.
bool isYesterday(double date, double now = LocalCalendar::now());
bool isThisYear(double date, double now = LocalCalendar::now());
// The date's day at midnight.
double dateWithYMD(double date);

struct DateDelta {
    long hour = 0;
    long minute = 0;
    long second = 0;
};
// Hours, minutes and seconds from the date to now (all negative for a future date).
DateDelta deltaWithNow(double date, double now = LocalCalendar::now());

// Calendar shifts keeping the local time; the day is clamped to the month's length.
double sixMonthsAgo(double date);
double oneYearAgo(double date);

}  // namespace quorvi
