/*
 * Checks how VoucherCodeText splits a voucher code into a number and an optional password, and how
 * it maps a state to a text and colour; in both cases the result depends on the channel.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "orders/VoucherCodeText.h"

using namespace platform;
using namespace quorvi;

namespace {

TEST(VoucherCodeTextTest, ACodeSplitsByItsChannel) {
    struct Case {
        int channel;
        std::string code;
        std::string number;
        std::optional<std::string> password;
    };
    // With channel 3001 the password is everything after the first "-", with 3004 it is only the
    // second part, and with other channels there is no password at all; a code without "-" never
    // gets a password.
    const Case cases[] = {
        {3001, "123-abc", "123", "abc"},
        {3001, "123-abc-9", "123", "abc-9"},  // all after the first "-"
        {3001, "123", "123", std::nullopt},
        {3004, "88-77-66", "88", "77"},  // a ticket's password is its second part
        {3004, "88", "88", std::nullopt},
        {0, "555-666", "555", std::nullopt},
        {0, "", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channel) + " " + c.code);
        const auto parts = VoucherCodeText::parts(c.channel, c.code);
        EXPECT_EQ(parts.number, c.number);
        EXPECT_EQ(parts.password, c.password);
    }
    // "1-2-3" gives the pair ("1", "2"), while a code with no "-" gives nothing.
    EXPECT_EQ(VoucherCodeText::firstTwoParts("1-2-3"), std::make_pair(std::string("1"), std::string("2")));
    EXPECT_FALSE(VoucherCodeText::firstTwoParts("123"));
}

TEST(VoucherCodeTextTest, TheStateReadsByItsChannel) {
    struct Case {
        int channel;
        int state;
        std::optional<std::string> text;
    };
    // The same state can read differently by channel: 32 has a text on channel 0 but none on 3004,
    // and states 16 and 128 have no text on channel 0.
    const Case cases[] = {
        {3001, 1, "未使用"}, {0, 1, "未使用"},    {3004, 1, "未使用"}, {0, 2, "已过期"},
        {0, 32, "已使用"},   {3004, 32, std::nullopt}, {0, 16, std::nullopt}, {0, 128, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channel) + " " + std::to_string(c.state));
        const auto state = VoucherCodeText::stateText(c.channel, c.state);
        // Only the text is compared here; the colours are checked below.
        EXPECT_EQ(state ? std::optional<std::string>(state->text) : std::nullopt, c.text);
    }
    // State 1 has the same text on channels 3001 and 0 but a different colour: green on 3001, blue
    // on 0.
    EXPECT_EQ(VoucherCodeText::stateText(3001, 1)->color, Color::green());
    EXPECT_EQ(VoucherCodeText::stateText(0, 1)->color, Color::blue());
    EXPECT_EQ(VoucherCodeText::stateText(0, 2)->color, Color::gray());
}

}  // namespace
