#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/TimeZone.h"

namespace quorvi {

// The Gregorian calendar in the platform's time zone (China time, whatever zone the machine is
// in), over dates as seconds since 1970 UTC. Shared by the date helpers and the stand-in platform.
class LocalCalendar {
  public:
    using Fields = platform::TimeZone::Fields;

    // Seconds since 1970 now, on the wall clock (which follows the virtual clock in tests).
    static double now();

    static Fields fields(double date);
    // The date of a local time; fields out of range are carried over (day 0 is the
    // last day of the month before). The fraction of a second is added as given.
    static double date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                       double fraction = 0);

    static double startOfDay(double date);
    static double addDays(double date, int days);
    // Keeps the local time; the day is clamped to the target month's length.
    static double addMonths(double date, int months);
    static int daysInMonth(int year, int month);
    // Day number of a calendar date (days since 1970-01-01).
    static long dayNumber(int year, int month, int day);

    // Reads "yyyy-MM-dd HH:mm:ss" (withTime) or "yyyy-MM-dd", the whole text, with
    // valid field values; none otherwise.
    static std::optional<double> parse(std::string_view text, bool withTime);

    // Pattern letters y M d H m s S and z (time zone as "GMT+8"); others are copied.
    static std::string format(double date, std::string_view pattern);
};

}  // namespace quorvi
