/*
 * Tests the date helpers: relative "time ago" texts, fixed-format parsing and printing, calendar
 * field arithmetic, day and week tests, and month or year shifts. The fixture runs in China time
 * and supplies a virtual clock that advance() moves. Every instant is a double count of seconds
 * since the epoch, built through the fixture's at() helper, so expected values are written as
 * calendar dates rather than raw numbers. One case switches the process time zone to show that all
 * results stay in China time regardless of the machine's zone.
 */
#include <cstdlib>

#include "service/DateAdditions.h"
#include "service/LocalCalendar.h"
#include "service/NSDateEx.h"
#include "service/WACalendar.h"
#include "support/ProcessZone.h"
#include "support/QuorviTest.h"

using namespace quorvi;

namespace {

// The fixture runs every case with TZ=Asia/Shanghai.
class DateHelpersTest : public QuorviTest {
  protected:
    // Seconds since the epoch for a wall-clock time in China; the zone is fixed by LocalCalendar,
    // as the multi-zone test shows.
    static double at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        return LocalCalendar::date(y, mo, d, h, mi, s);
    }
};

TEST_F(DateHelpersTest, RelativeTextByAgeAndCalendarDay) {
    const double afternoon = at(2024, 6, 15, 14, 30);
    const double earlyMorning = at(2024, 6, 15, 1, 0);
    const double firstOfMonth = at(2024, 7, 1, 10, 0);
    struct Case {
        const char* name;
        double time;
        double now;
        const char* expected;
    };
    // The cases walk the age thresholds: under 60 s, or in the future, is "刚刚"; whole minutes up
    // to 59; the hour text only at exactly 3600 s, since 3601 s falls back to the same-day clock,
    // 14:30:00 minus 3601 s giving 13:29. The two midnight cases show that an instant at the start
    // of a day or year is not counted as inside it.
    const Case cases[] = {
        {"59.9 s ago", afternoon - 59.9, afternoon, "刚刚"},
        {"in the future", afternoon + 600, afternoon, "刚刚"},
        {"60 s ago", afternoon - 60, afternoon, "1分钟前"},
        {"3599 s ago", afternoon - 3599, afternoon, "59分钟前"},
        {"exactly an hour ago", afternoon - 3600, afternoon, "1小时前"},
        {"3601 s ago, same day", afternoon - 3601, afternoon, "13:29"},
        {"two hours ago, before midnight", earlyMorning - 7200, earlyMorning, "昨天23:00"},
        {"today's midnight itself", at(2024, 6, 15), afternoon, "昨天00:00"},
        {"yesterday reaches into the month before", at(2024, 6, 30, 9, 5), firstOfMonth, "昨天09:05"},
        {"two days back across the month", at(2024, 6, 29, 23, 0), firstOfMonth, "06-29 23:00"},
        {"earlier this year", at(2024, 2, 3, 8, 7), afternoon, "02-03 08:07"},
        {"new year's midnight is not after itself", at(2024, 1, 1), afternoon, "2024-01-01 00:00"},
        {"an earlier year", at(2023, 12, 31, 23, 59), afternoon, "2023-12-31 23:59"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NSDateEx::dateStringWithTimeInterval(c.time, c.now), c.expected) << c.name;
    }
}

TEST_F(DateHelpersTest, TextsThatDoNotMatchCountAsTimeZero) {
    // Text that is not a full "yyyy-MM-dd HH:mm:ss" is read as epoch zero, which in China time
    // prints as 1970-01-01 08:00; a missing date gives the same result.
    EXPECT_EQ(NSDateEx::dateStringWithDateString("2014-05-06"), "1970-01-01 08:00");
    EXPECT_EQ(NSDateEx::dateStringWithDateString("garbage"), "1970-01-01 08:00");
    EXPECT_EQ(NSDateEx::dateStringWithDate(std::nullopt), "1970-01-01 08:00");
    EXPECT_EQ(NSDateEx::dateStringWithDateString("2014-05-06 07:08:09"), "2014-05-06 07:08");
}

// This uses the fixture's clock instead of an explicit now. 19:58 is 2 minutes before 20:00; after
// advance(3600) it is 62 minutes old, past the hour, so the same-day clock text is shown.
TEST_F(DateHelpersTest, RelativeTextsFollowThePhoneClock) {
    // The virtual clock starts at 2015-06-01 20:00:00 in Shanghai.
    EXPECT_EQ(NSDateEx::dateStringWithDateString("2015-06-01 19:58:00"), "2分钟前");
    advance(3600);
    EXPECT_EQ(NSDateEx::dateStringWithDateString("2015-06-01 19:58:00"), "19:58");
    // With one argument isToday compares against the virtual clock, now 21:00 on 2015-06-01.
    EXPECT_TRUE(isToday(at(2015, 6, 1, 0, 0, 1)));
}

// Parsing takes unpadded fields such as "2024-2-9 7:05:00", but rejects impossible dates instead
// of rolling them over. It also rejects hour 24, a missing time, a trailing space, other
// separators and empty text.
TEST_F(DateHelpersTest, ReadsAndWritesFixedFormats) {
    EXPECT_EQ(NSDateEx::stringFromDate(0), "1970-01-01 08:00:00 GMT+8");
    EXPECT_EQ(NSDateEx::dateFromString("1970-01-01 08:00:01"), 1.0);
    EXPECT_EQ(NSDateEx::dateFromString("2024-2-9 7:05:00"), at(2024, 2, 9, 7, 5));
    for (const char* bad : {"2024-02-30 10:00:00", "2023-02-29 00:00:00", "2024-06-15 24:00:00", "2024-06-15",
                            "2024-06-15 10:00:00 ", "2024/06/15 10:00:00", ""}) {
        EXPECT_FALSE(NSDateEx::dateFromString(bad).has_value()) << bad;
    }
    EXPECT_EQ(NSDateEx::minutesSinceMidnight(at(2024, 6, 15, 14, 30, 59)), 14 * 60 + 30);
    EXPECT_EQ(NSDateEx::secondsSinceMidnight(at(2024, 6, 15, 14, 30, 59)), 14 * 3600 + 30 * 60 + 59);
}

// setProcessZone changes the machine zone on each pass. The constant, 1798731000, is checked
// against every helper, so parsing, formatting, day starts and field splits must all ignore the
// process zone.
TEST_F(DateHelpersTest, DatesAreChinaTimeWhateverZoneTheMachineIsIn) {
    // 2026-12-31 23:30 in Shanghai is 15:30 UTC: a day apart from the zones west of it.
    constexpr double kNewYearsEve = 1798731000;
    for (const char* zone : {"UTC", "Pacific/Kiritimati", "Etc/GMT+12", "Asia/Kolkata", "Asia/Shanghai"}) {
        SCOPED_TRACE(zone);
        setProcessZone(zone);
        EXPECT_EQ(NSDateEx::stringFromDate(0), "1970-01-01 08:00:00 GMT+8");
        EXPECT_EQ(LocalCalendar::date(2026, 12, 31, 23, 30), kNewYearsEve);
        EXPECT_EQ(LocalCalendar::parse("2026-12-31 23:30:00", true), kNewYearsEve);
        EXPECT_EQ(LocalCalendar::format(kNewYearsEve, "yyyy-MM-dd HH:mm:ss"), "2026-12-31 23:30:00");
        // Start of day is 23.5 hours before 23:30, that is midnight in China even where UTC is
        // still on the 31st afternoon.
        EXPECT_EQ(LocalCalendar::startOfDay(kNewYearsEve), kNewYearsEve - 23.5 * 3600);
        EXPECT_EQ(LocalCalendar::fields(kNewYearsEve + 3600).year, 2027);
        // Weekday numbering here counts Sunday as 1, so Thursday is 5.
        EXPECT_EQ(LocalCalendar::fields(kNewYearsEve).weekday, 5) << "a Thursday";
        EXPECT_EQ(WACalendar::changeYYYYMMDDDateFormater(kNewYearsEve), "20261231");
        // The stand-in's times read the same way: after midnight in China is today.
        EXPECT_EQ(NSDateEx::dateStringWithTimeInterval(LocalCalendar::parse("2026-12-31 22:30:00", true).value(),
                                                       kNewYearsEve),
                  "1小时前");
        // 00:10 is 23 h 20 min before 23:30 on the same China day, so it prints as a clock time
        // rather than "yesterday", even in zones where the two instants fall on different days.
        EXPECT_EQ(NSDateEx::dateStringWithTimeInterval(LocalCalendar::parse("2026-12-31 00:10:00", true).value(),
                                                       kNewYearsEve),
                  "00:10");
    }
}

// Out-of-range fields carry into the next larger unit: day 32 becomes the next month, month 0 the
// previous December, and hour -1 the previous day. Dates before 1970 and in year 9999 must still
// format correctly.
TEST_F(DateHelpersTest, CalendarFieldsCarryOverAndReachFarDates) {
    struct Case {
        int year, month, day, hour;
        const char* expected;
    };
    const Case cases[] = {
        {2026, 12, 32, 0, "2027-01-01 00:00"}, {2027, 1, 0, 0, "2026-12-31 00:00"},
        {2026, 13, 1, 0, "2027-01-01 00:00"},  {2026, 0, 1, 0, "2025-12-01 00:00"},
        {2024, 2, 29, 24, "2024-03-01 00:00"}, {1960, 3, 1, -1, "1960-02-29 23:00"},
        {9999, 12, 31, 23, "9999-12-31 23:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(LocalCalendar::format(LocalCalendar::date(c.year, c.month, c.day, c.hour), "yyyy-MM-dd HH:mm"),
                  c.expected);
    }
    // The seventh argument adds fractional seconds, 0.25 printing as .250. Single-letter patterns
    // print without padding, and "yy" prints two digits.
    EXPECT_EQ(LocalCalendar::format(LocalCalendar::date(2026, 5, 6, 7, 8, 9, 0.25), "yy/M/d H:m:s.SSS"),
              "26/5/6 7:8:9.250");
}

// now is 00:30 on 1 July, so 23:59:59 on 30 June is already yesterday. The year test likewise
// excludes the last second of 2023.
TEST_F(DateHelpersTest, DayTestsAndShifts) {
    const double now = at(2024, 7, 1, 0, 30);
    EXPECT_TRUE(isToday(at(2024, 7, 1), now));
    EXPECT_FALSE(isToday(at(2024, 6, 30, 23, 59, 59), now));
    EXPECT_TRUE(isYesterday(at(2024, 6, 30, 0, 0), now));
    EXPECT_TRUE(isYesterday(at(2024, 6, 30, 23, 59), now));
    EXPECT_FALSE(isYesterday(at(2024, 6, 29, 23, 59), now));
    EXPECT_TRUE(isThisYear(at(2024, 1, 1), now));
    EXPECT_FALSE(isThisYear(at(2023, 12, 31, 23, 59, 59), now));
    EXPECT_EQ(dateWithYMD(at(2024, 6, 30, 18, 5, 7) + 0.25), at(2024, 6, 30));

    // The delta truncates the 4.9 s remainder to 4 rather than rounding it.
    const DateDelta delta = deltaWithNow(now - (2 * 3600 + 3 * 60 + 4.9), now);
    EXPECT_EQ(delta.hour, 2);
    EXPECT_EQ(delta.minute, 3);
    EXPECT_EQ(delta.second, 4);

    // 31 August minus six months has no 31 February, so it clamps to the 29th of the leap month.
    // One year back from 29 February clamps to the 28th.
    EXPECT_EQ(sixMonthsAgo(at(2024, 8, 31, 9, 15)), at(2024, 2, 29, 9, 15));  // clamped to the month
    EXPECT_EQ(oneYearAgo(at(2024, 2, 29, 12)), at(2023, 2, 28, 12));
    EXPECT_EQ(sixMonthsAgo(at(2024, 3, 15)), at(2023, 9, 15));
}

TEST_F(DateHelpersTest, CalendarToolkit) {
    const double saturday = at(2024, 6, 15, 14, 30, 5);
    EXPECT_EQ(WACalendar::changeDateFormater(saturday), "202406");
    EXPECT_EQ(WACalendar::changeYYYYMMDDDateFormater(saturday), "20240615");
    EXPECT_EQ(WACalendar::changeDateToYYYYMMDDFormater(saturday), "2024-06-15");
    EXPECT_EQ(WACalendar::changeDateToYYYYMMDDFormate(saturday), at(2024, 6, 15));
    EXPECT_EQ(WACalendar::dateStartOfDay(saturday), at(2024, 6, 15));
    // convertDateToLocalTime adds the eight-hour China offset, so 0 becomes 28800.
    EXPECT_EQ(WACalendar::convertDateToLocalTime(0), 8 * 3600);
    EXPECT_EQ(WACalendar::dateFromString("2024-06-15"), at(2024, 6, 15));
    // This dateFromString takes only "yyyy-MM-dd"; a time part makes it fail.
    EXPECT_FALSE(WACalendar::dateFromString("2024-06-15 10:00:00").has_value());

    EXPECT_EQ(WACalendar::year(saturday), 2024);
    EXPECT_EQ(WACalendar::month(saturday), 6);
    EXPECT_EQ(WACalendar::day(saturday), 15);
    EXPECT_EQ(WACalendar::Hour(saturday), 14);
    EXPECT_EQ(WACalendar::Minute(saturday), 30);
    // weekDay counts from Sunday = 1, so Saturday is 7.
    EXPECT_EQ(WACalendar::weekDay(saturday), 7);
    // firstWeekDayInMonth instead counts from Monday = 1, so a month starting on Saturday gives 6
    // and one starting on Sunday gives 7.
    EXPECT_EQ(WACalendar::firstWeekDayInMonth(saturday), 6);         // 1 June 2024 was a Saturday
    EXPECT_EQ(WACalendar::firstWeekDayInMonth(at(2024, 9, 20)), 7);  // a Sunday
    EXPECT_EQ(WACalendar::firstWeekDayInMonth(at(2024, 7, 20)), 1);  // a Monday

    // Month offsets keep the time of day and clamp the day to the target month: 31 January plus
    // one is 29 February 2024, and minus two is 30 November 2023.
    EXPECT_EQ(WACalendar::offsetMonth(at(2024, 1, 31, 8), 1), at(2024, 2, 29, 8));
    EXPECT_EQ(WACalendar::offsetMonth(at(2024, 1, 31, 8), -2), at(2023, 11, 30, 8));
    EXPECT_EQ(WACalendar::offsetDay(at(2024, 2, 28, 8), 2), at(2024, 3, 1, 8));
    EXPECT_EQ(WACalendar::offsetHours(saturday, -15), at(2024, 6, 14, 23, 30, 5));
    EXPECT_EQ(WACalendar::numDaysInMonth(at(2024, 2, 10)), 29);
    // 2100 is a century year not divisible by 400, so its February has 28 days.
    EXPECT_EQ(WACalendar::numDaysInMonth(at(2100, 2, 10)), 28);

    // The week begins on Monday: a Saturday and the Sunday after it share a week.
    EXPECT_EQ(WACalendar::dateStartOfWeek(saturday), at(2024, 6, 10));
    EXPECT_EQ(WACalendar::dateStartOfWeek(at(2024, 6, 16, 23)), at(2024, 6, 10));
    EXPECT_EQ(WACalendar::dateStartOfWeek(at(2024, 9, 1, 12)), at(2024, 8, 26));
    // The week's end is the start of its Sunday, six days after the Monday start.
    EXPECT_EQ(WACalendar::dateEndOfWeek(saturday), at(2024, 6, 16));
}

}  // namespace
