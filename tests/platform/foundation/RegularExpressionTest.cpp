/*
 * Table test for RegularExpression::containsMatch, which searches anywhere in the text, is
 * case-sensitive, handles UTF-8 text, and returns an empty optional for a pattern that fails to
 * compile.
 */
#include <gtest/gtest.h>

#include "platform/foundation/RegularExpression.h"

using platform::RegularExpression;

TEST(RegularExpressionTest, FindsAMatchAnywhereCaseSensitiveAndRefusesBrokenPatterns) {
    struct Case {
        std::string pattern;
        std::string text;
        // std::nullopt means the pattern itself was refused; false means it compiled but found
        // nothing.
        std::optional<bool> found;
    };
    const std::vector<Case> cases = {
        {".*bc.*", "abcd", true},   {".*BC.*", "abcd", false},  {"a.c", "xabcx", true},
        {"火.", "老火锅店", true},  {"^锅", "火锅", false},      {"a\\+b", "a+b", true},
        {"(", "(", std::nullopt},   {"[z-a]", "a", std::nullopt}, {"", "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RegularExpression::containsMatch(c.pattern, c.text), c.found) << c.pattern << " in " << c.text;
    }
}
