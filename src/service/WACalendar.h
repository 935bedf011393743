#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "service/LocalCalendar.h"

namespace quorvi {

// A calendar toolkit over dates (seconds since 1970 UTC): Gregorian, the phone's
// time zone, weeks beginning on Monday.
class WACalendar {
  public:
    static std::string changeDateFormater(double date);            // "yyyyMM"
    static std::string changeYYYYMMDDDateFormater(double date);    // "yyyyMMdd"
    static std::string changeDateToYYYYMMDDFormater(double date);  // "yyyy-MM-dd"
    static double changeDateToYYYYMMDDFormate(double date);        // the day at midnight
    // The date moved forward by the time zone's offset from UTC at that date.
    static double convertDateToLocalTime(double date);
    // Reads "yyyy-MM-dd" as local midnight; none when the text does not match.
    static std::optional<double> dateFromString(std::string_view text);

    static int year(double date);
    static int month(double date);
    static int day(double date);
    static int Hour(double date);
    static int Minute(double date);
    // The calendar's weekday field: 1 Sunday ... 7 Saturday.
    static int weekDay(double date);
    // The month's first day in its week: 1 Monday ... 7 Sunday.
    static int firstWeekDayInMonth(double date);

    static double offsetMonth(double date, int months);
    static double offsetHours(double date, int hours);
    static double offsetDay(double date, int days);
    static int numDaysInMonth(double date);

    static double dateStartOfDay(double date);
    // Midnight of this week's Monday, and of the Sunday six days later.
    static double dateStartOfWeek(double now = LocalCalendar::now());
    static double dateEndOfWeek(double now = LocalCalendar::now());
};

}  // namespace quorvi
