/*
 * Checks two text helpers: dateFromServiceText, which reads a strict "year-month-day
 * hour:minute:second" text as a fixed-offset instant whatever zone the process is in, and
 * zeroFilled, which pads with leading zeros to a width counted in UTF-16 units.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "model/RecordText.h"

using namespace quorvi;

TEST(RecordTextTest, ServiceDateTexts) {
    // China time whatever zone the process is in: 2014-03-08 23:05:04 UTC.
    const char* saved = std::getenv("TZ");
    const std::string savedZone = saved ? saved : "";
    // The three zones sit 0, -12 and +14 hours from UTC, so a reading that used the local zone
    // would give three different instants where the test expects the same one each time.
    for (const char* zone : {"UTC", "Etc/GMT+12", "Pacific/Kiritimati"}) {
        SCOPED_TRACE(zone);
        setenv("TZ", zone, 1);
        // tzset is called after setenv so the C library's time functions pick up the new zone.
        tzset();
        const auto date = dateFromServiceText("2014-03-09 07:05:04");
        ASSERT_TRUE(date);
        EXPECT_EQ(std::chrono::system_clock::to_time_t(*date), 1394319904);
        EXPECT_EQ(dateFromServiceText("2014-3-9 7:5:4"), date) << "single digits read too";
    }
    // Puts TZ back, or removes it if it was never set, so later tests see the process zone
    // unchanged.
    if (saved) {
        setenv("TZ", savedZone.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();

    // Each rejected text breaks one rule: missing parts, wrong separators, out-of-range fields, an
    // impossible day, a space before or after, a two-digit year or a three-digit month.
    for (const char* bad :
         {"", "2014-03-09", "2014-03-09 07:05", "2014/03/09 07:05:04", "2014-03-09T07:05:04",
          "2014-13-01 00:00:00", "2014-02-30 00:00:00", "2014-03-09 24:00:00", "2014-03-09 07:05:04 ",
          " 2014-03-09 07:05:04", "14-03-09 07:05:04", "2014-03-09 07:05:60", "2014-003-09 07:05:04"}) {
        EXPECT_FALSE(dateFromServiceText(bad)) << bad;
    }
    // 2016 is a leap year, so February 29 passes where 2014-02-30 fails.
    EXPECT_TRUE(dateFromServiceText("2016-02-29 12:00:00"));
}

TEST(RecordTextTest, ZeroFillCountsUtf16Units) {
    // Padding stops at the width: "32" at width 5 gains three zeros, while a six-digit text at
    // width 5 comes back unchanged.
    EXPECT_EQ(zeroFilled("32", 5), "00032");
    // "省" is three UTF-8 bytes but one UTF-16 unit, so width 3 adds two zeros.
    EXPECT_EQ(zeroFilled("省", 3), "00省");
    EXPECT_EQ(zeroFilled("\xF0\x9F\x98\x80", 3), "0\xF0\x9F\x98\x80") << "a surrogate pair counts two";
    EXPECT_EQ(zeroFilled("123456", 5), "123456");
}
