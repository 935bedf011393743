/*
 * Pins how NameMatch compares text a test typed with text a screen shows. fit gives Exact for
 * identical text, Folded when the two agree once white space is removed (tabs, line breaks,
 * ideographic and no-break spaces included), and None otherwise; text that is nothing but white
 * space fits nothing. fitWithin applies the same grades to a part of the shown text, and folded
 * returns the text with its white space removed.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/NameMatch.h"

using platform::NameMatch;
using Fit = NameMatch::Fit;

namespace {

TEST(NameMatchTest, WhiteSpaceCountsForNothingAndTheNameAsShownFitsBest) {
    const struct {
        const char* typed;
        const char* shown;
        Fit fit;
    } cases[] = {
        {"我 的", "我 的", Fit::Exact},
        {"我的", "我 的", Fit::Folded},
        {"客服 400-660-0371", "客服  400-660-0371", Fit::Folded},
        {"更 多", "更\u3000多", Fit::Folded},     // an ideographic space
        {"5排5座", "5排\u00a05座", Fit::Folded},  // a no-break space
        {" 19:30", "19:30", Fit::Folded},
        {"", "", Fit::Exact},
        {" ", "", Fit::None},  // nothing but white space names nothing
        {"我的", "我 的 订单", Fit::None},
        {"首页", "首 页 ", Fit::Folded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " / " + c.shown);
        EXPECT_EQ(NameMatch::fit(c.typed, c.shown), c.fit);
    }
    // "的订" occurs in "我 的 订单" only after folding, which gives "我的订单", so the fit is Folded. "的 订"
    // occurs verbatim, so it is Exact. "订单 1" fits in neither form.
    EXPECT_EQ(NameMatch::fitWithin("的订", "我 的 订单"), Fit::Folded);
    EXPECT_EQ(NameMatch::fitWithin("的 订", "我 的 订单"), Fit::Exact);
    EXPECT_EQ(NameMatch::fitWithin("订单 1", "我 的 订单"), Fit::None);
    EXPECT_EQ(NameMatch::folded("\t客服  热线\r\n"), "客服热线");
}

}  // namespace
