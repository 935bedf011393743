#include <gtest/gtest.h>

#include <ctime>

#include "model/RecordText.h"

using namespace quorvi;

TEST(RecordTextTest, ServiceDateTexts) {
    const auto date = dateFromServiceText("2014-03-09 07:05:04");
    ASSERT_TRUE(date);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(*date);
    std::tm local{};
    localtime_r(&seconds, &local);
    EXPECT_EQ(local.tm_year, 114);
    EXPECT_EQ(local.tm_mon, 2);
    EXPECT_EQ(local.tm_mday, 9);
    EXPECT_EQ(local.tm_hour, 7);
    EXPECT_EQ(local.tm_min, 5);
    EXPECT_EQ(local.tm_sec, 4);
    EXPECT_EQ(dateFromServiceText("2014-3-9 7:5:4"), date) << "single digits read too";

    for (const char* bad :
         {"", "2014-03-09", "2014-03-09 07:05", "2014/03/09 07:05:04", "2014-03-09T07:05:04",
          "2014-13-01 00:00:00", "2014-02-30 00:00:00", "2014-03-09 24:00:00", "2014-03-09 07:05:04 ",
          " 2014-03-09 07:05:04", "14-03-09 07:05:04", "2014-03-09 07:05:60", "2014-003-09 07:05:04"}) {
        EXPECT_FALSE(dateFromServiceText(bad)) << bad;
    }
    EXPECT_TRUE(dateFromServiceText("2016-02-29 12:00:00"));
}

TEST(RecordTextTest, ZeroFillCountsUtf16Units) {
    EXPECT_EQ(zeroFilled("32", 5), "00032");
    EXPECT_EQ(zeroFilled("省", 3), "00省");
    EXPECT_EQ(zeroFilled("\xF0\x9F\x98\x80", 3), "0\xF0\x9F\x98\x80") << "a surrogate pair counts two";
    EXPECT_EQ(zeroFilled("123456", 5), "123456");
}
