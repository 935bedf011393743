/*
 * Checks the string helpers the services use. These are the MD5 digest of text, whole or given in
 * parts, and two percent-escaping styles. One is query-style with plus for space; the other
 * escapes everything but letters, digits and five marks.
 */
#include <gtest/gtest.h>

#include "service/StringAdditions.h"

using namespace quorvi;

namespace {

TEST(MD5StringTest, DigestsUtf8BytesAsLowerCaseHex) {
    EXPECT_EQ(MD5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5String("中文"), "a7bac2239fcdcb3a067903d8077c4a07");
    // An empty input gives no digest at all, rather than the digest of zero bytes.
    EXPECT_FALSE(MD5String("").has_value());
    // The digest stops at an embedded zero byte, as the services compute it.
    EXPECT_EQ(MD5String(std::string_view("abc\0def", 7)), MD5String("abc"));
    // A leading zero byte leaves nothing to digest, so again there is no value.
    EXPECT_FALSE(MD5String(std::string_view("\0abc", 4)).has_value());
    // In parts, as the request signing uses it: the same digest as the joined text.
    EXPECT_EQ(MD5String({"a", "", "bc"}), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5String({std::string_view("ab\0x", 4), "c"}), MD5String("ab"));
    // Parts that are all empty join to nothing, so there is no digest.
    EXPECT_FALSE(MD5String({"", ""}).has_value());
}

TEST(URLEncodedStringTest, EscapesQueryStyle) {
    const std::pair<std::string, std::string> cases[] = {
        {"a b~", "a+b~"},         {"a&b", "a%26b"},    {"A.z-0_9", "A.z-0_9"},
        {"*',/", "%2A%27%2C%2F"}, {"中", "%E4%B8%AD"}, {"", ""},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(URLEncodedString(input), expected) << input;
}

TEST(FormPercentEscapeTest, KeepsOnlyLettersDigitsAndFiveMarks) {
    const std::pair<std::string, std::string> cases[] = {
        {"1.0", "1%2E0"},
        {"a b", "a%20b"},
        {"-_*',", "-_*',"},
        {R"({"version":"1.0.0"})", "%7B%22version%22%3A%221%2E0%2E0%22%7D"},
        {":/.?&=;+!@$()~#%[]", "%3A%2F%2E%3F%26%3D%3B%2B%21%40%24%28%29%7E%23%25%5B%5D"},
        {"郑州", "%E9%83%91%E5%B7%9E"},
        {"AZaz09", "AZaz09"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(formPercentEscapedString(input), expected) << input;
}

}  // namespace
