/*
 * Checks the conversion of yuan to whole fen by PayMoney::fenOf and fenOfYuan, and the reading of
 * fen from JSON by readFen. Both conversions round to the nearest fen. fenOfYuan and readFen
 * refuse amounts beyond 1e15 yuan or not finite, while fenOf clamps them instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/PayMoney.h"
#include "model/FenField.h"

using namespace quorvi;

TEST(PayMoneyTest, YuanBecomeTheNearestFenNotTheFenBelow) {
    struct Case {
        double yuan;
        Fen fen;
    };
    // Each of these times 100 lies just under its whole fen in binary (0.29 × 100 = 28.999…).
    const Case cases[] = {{0.29, 29},     {19.99, 1999}, {1.15, 115},  {0.57, 57},  {4.35, 435},
                          {-0.29, -29},   {-19.99, -1999}, {0.004, 0}, {0.005, 1},  {59.7f, 5970},
                          {1e15, 100000000000000000LL}};
    // 0.29 × 100 is 28.999… in binary, so truncation would give 28 and rounding gives 29. 59.7f is
    // widened from float and still lands on 5970.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yuan);
        EXPECT_EQ(PayMoney::fenOf(c.yuan), c.fen);
        EXPECT_EQ(fenOfYuan(c.yuan), c.fen);
    }
}

TEST(PayMoneyTest, AnAmountPastAnyPriceIsRefusedFromAnAnswerAndNeverOverflows) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const double yuan : {1e308, -1e308, 1.000001e15, inf, -inf, std::nan("")}) {
        SCOPED_TRACE(yuan);
        EXPECT_FALSE(fenOfYuan(yuan));
        // fenOf stays within ±1e17 fen and gives 0 only for NaN, and the clamped amount still
        // formats to non-empty text.
        const Fen fen = PayMoney::fenOf(yuan);
        EXPECT_LE(std::llabs(fen), 100000000000000000LL);
        EXPECT_EQ(fen == 0, std::isnan(yuan));
        EXPECT_FALSE(PayMoney::text(fen).empty());
    }
    // readFen refuses an out-of-range amount whether it is sent as a number or as text.
    EXPECT_FALSE(readFen(platform::Json{{"amount", 1e308}}, "amount"));
    EXPECT_FALSE(readFen(platform::Json{{"amount", "-1e308"}}, "amount"));
    EXPECT_EQ(readFen(platform::Json{{"amount", "19.99"}}, "amount"), 1999);
}
