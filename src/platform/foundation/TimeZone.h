#pragma once

#include <string>
#include <string_view>

namespace platform {

// The phone's time zone, which is the platform's: China time (Asia/Shanghai). Every date the
// phone shows, sends or reads is taken there, whatever zone the machine runs in. Asia/Shanghai
// has kept UTC+8 all year since 1991, so a fixed offset serves; it needs neither TZ nor the C
// library's shared local-time state, and any thread may call it.
class TimeZone {
  public:
    static constexpr const char* kName = "Asia/Shanghai";
    static constexpr long kSecondsFromGMT = 8 * 3600;

    struct Fields {
        int year = 1970;
        int month = 1;  // 1...12
        int day = 1;    // 1...31
        int hour = 0;
        int minute = 0;
        int second = 0;
        int weekday = 5;                   // 1 Sunday ... 7 Saturday
        long utcOffset = kSecondsFromGMT;  // seconds east of UTC at that date
    };

    // The local fields of a date in seconds since 1970 UTC.
    static Fields fields(double date);
    // The date of a local time; fields out of range are carried over (day 0 is the last day of
    // the month before). The fraction of a second is added as given.
    static double date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                       double fraction = 0);
    // Day number of a calendar date (days since 1970-01-01).
    static long dayNumber(int year, int month, int day);

    // Pattern letters y M d H m s, S (fraction of a second) and z (the zone as "GMT+8"); a run
    // of a letter pads with zeros to its length, "yy" is the year's last two digits; other
    // characters are copied.
    static std::string format(double date, std::string_view pattern);
};

}  // namespace platform
