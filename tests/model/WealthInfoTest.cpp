/*
 * Covers WealthInfo, which reads three coin counts as ints, and WealthConsumeInfo, which reads a
 * history into entries holding amounts in fen and reports the "hasMore" flag through an out
 * parameter. The cases fix truncation toward zero, clamping, exact yuan-to-fen conversion, and
 * when the flag and the list are set.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/WealthConsumeInfo.h"
#include "model/WealthInfo.h"

using namespace quorvi;
using platform::Json;

TEST(WealthInfoTest, CoinCountsDropTheirFraction) {
    struct Case {
        Json value;
        int count;
    };
    // Counts truncate toward zero (12.9 gives 12, -2.7 gives -2, -0.5 gives 0), texts read their
    // leading number (" 3.99" gives 3), non-numbers and null give 0, true gives 1, and 1e12 clamps
    // to the int maximum.
    const Case cases[] = {
        {12.9, 12},   {-0.5, 0},  {"7", 7},
        {" 3.99", 3}, {-2.7, -2}, {"abc", 0},
        {Json(), 0},  {true, 1},  {1e12, std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        const auto wealth = WealthInfo::initWithDic(
            {{"amountgold", c.value}, {"amountsilver", c.value}, {"amountcopper", c.value}});
        ASSERT_TRUE(wealth);
        EXPECT_EQ(wealth->goldCount, c.count) << c.value.dump();
        EXPECT_EQ(wealth->silverCount, c.count) << c.value.dump();
        EXPECT_EQ(wealth->copperCount, c.count) << c.value.dump();
    }
    // Each key is read on its own, and the extra "result" key changes nothing.
    const auto mixed = WealthInfo::initWithDic(
        Json::parse(R"({"result": 1, "amountgold": 12.9, "amountsilver": -0.5, "amountcopper": "7"})"));
    EXPECT_EQ(mixed->goldCount, 12);
    EXPECT_EQ(mixed->silverCount, 0);
    EXPECT_EQ(mixed->copperCount, 7);
    // An array answer gives no wealth object.
    EXPECT_FALSE(WealthInfo::initWithDic(Json::array()));
}

TEST(WealthConsumeInfoTest, ReadsTheHistoryAndItsCapitalisedFlag) {
    // The flag starts false so the test sees the parser set it.
    bool hasMore = false;
    const auto entries = WealthConsumeInfo::wealthConsumeListWithDic(Json::parse(R"({
        "hasMore": true, "hasmore": false,
        "info": [{"amount": "5.5", "balance": 20, "addtime": "2014-05-01 10:20:30", "description": "签到"},
                 "x",
                 {"amount": -3, "balance": "17", "addtime": null}]
    })"),
                                                                     hasMore);
    // Only "hasMore" with a capital M is read; the lowercase "hasmore": false does not clear it.
    EXPECT_TRUE(hasMore);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    // Yuan become whole fen: "5.5" gives 550, 20 gives 2000 and -3 gives -300.
    EXPECT_EQ((*entries)[0]->amountFen, 550);
    EXPECT_EQ((*entries)[0]->balanceFen, 2000);
    EXPECT_EQ((*entries)[0]->addTime, "2014-05-01 10:20:30");
    EXPECT_EQ((*entries)[0]->description, "签到");
    EXPECT_EQ((*entries)[1]->amountFen, -300);
    EXPECT_EQ((*entries)[1]->balanceFen, 1700);
    // A null addtime stays unset.
    EXPECT_FALSE((*entries)[1]->addTime);
}

TEST(WealthConsumeInfoTest, AmountsKeepEveryFenOfTheAnswer) {
    struct Case {
        Json value;
        long long fen;
    };
    // A float holds 200000.01 as 200000.015625, and from 131,072 yuan up it has no fen to spare.
    const Case cases[] = {{0.29, 29},           {"0.29", 29},          {19.99, 1999},  {1.15, 115},
                          {200000.01, 20000001}, {"200000.01", 20000001}, {-131072.03, -13107203},
                          {"abc", 0},            {Json(), 0}};
    // Doubles such as 1.15 and 0.29 sit just under their decimal value, so truncating 1.15 times
    // 100 would give 114; the expected 115 and 29 need rounding to the nearest fen.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        bool hasMore = false;
        const auto entries = WealthConsumeInfo::wealthConsumeListWithDic(
            Json{{"info", Json::array({Json{{"amount", c.value}, {"balance", c.value}}})}}, hasMore);
        ASSERT_TRUE(entries);
        ASSERT_EQ(entries->size(), 1u);
        EXPECT_EQ((*entries)[0]->amountFen, c.fen);
        EXPECT_EQ((*entries)[0]->balanceFen, c.fen);
    }
}

TEST(WealthConsumeInfoTest, FlagIsSetEvenWithoutAListButNotForANonObject) {
    struct Case {
        const char* answer;
        bool before;
        bool after;
        bool list;
    };
    // An object answer sets the flag even when "info" is missing or not an array, with no list
    // then; a missing flag writes false over a true start; a non-object answer leaves the flag as
    // it was and gives no list.
    const Case cases[] = {
        {R"({"hasMore": 1})", false, true, false},  {R"({"hasMore": 1, "info": "x"})", false, true, false},
        {R"({"info": []})", true, false, true},  // a missing flag reads false
        {R"([{"hasMore": 1}])", true, true, false}, {R"("hasMore")", false, false, false},
    };
    for (const Case& c : cases) {
        bool hasMore = c.before;
        const auto entries = WealthConsumeInfo::wealthConsumeListWithDic(Json::parse(c.answer), hasMore);
        EXPECT_EQ(hasMore, c.after) << c.answer;
        EXPECT_EQ(entries.has_value(), c.list) << c.answer;
    }
}
