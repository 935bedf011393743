#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvi {

// Date texts for rows that show when something was written. Dates are seconds
// since 1970 UTC; texts are read and written in the phone's time zone.
class NSDateEx {
  public:
    // "yyyy-MM-dd HH:mm:ss" to a relative text; a text that does not match counts
    // as time 0.
    static std::string dateStringWithDateString(std::string_view text);
    // A missing date counts as time 0.
    static std::string dateStringWithDate(std::optional<double> date);
    // "刚刚", "N分钟前", "1小时前", "HH:mm" today, "昨天HH:mm", "MM-dd HH:mm" this year,
    // else "yyyy-MM-dd HH:mm".
    static std::string dateStringWithTimeInterval(double seconds);
    // The same, measured from the given now.
    static std::string dateStringWithTimeInterval(double seconds, double now);

    // "yyyy-MM-dd HH:mm:ss zzz", the zone as "GMT+8".
    static std::string stringFromDate(double date);
    // Reads "yyyy-MM-dd HH:mm:ss"; none when the text does not match.
    static std::optional<double> dateFromString(std::string_view text);
    static int minutesSinceMidnight(double date);
    static int secondsSinceMidnight(double date);
};

}  // namespace quorvi
