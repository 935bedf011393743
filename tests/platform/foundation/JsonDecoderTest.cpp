/*
 * Checks JsonDecoder's limits and errors: decoding stops past kMaxDepth levels of nesting,
 * brackets and commas inside strings count toward neither depth nor members, and broken text gives
 * no value plus a reason.
 */
#include "platform/foundation/JsonDecoder.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// For example, nested(2) is "[[1]]".
std::string nested(size_t depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(JsonDecoderTest, DecodesUpToTheBoundAndRefusesDeeper) {
    // The bound is inclusive: exactly kMaxDepth levels decode, and one more is refused.
    ASSERT_TRUE(JsonDecoder::decode(nested(JsonDecoder::kMaxDepth)));
    std::string why;
    EXPECT_FALSE(JsonDecoder::decode(nested(JsonDecoder::kMaxDepth + 1), &why));
    EXPECT_NE(why.find("nests deeper"), std::string::npos) << why;
    EXPECT_FALSE(JsonDecoder::decode(nested(100000)));
    // 100000 unclosed braces are also refused.
    EXPECT_FALSE(JsonDecoder::decode(std::string(100000, '{')));
}

TEST(JsonDecoderTest, BracketsInsideStringsDoNotCount) {
    // The 1000 brackets and the escaped quote followed by "[[[" all stay inside the string, so the
    // depth comes only from the object and b's list, which gives 2.
    const std::string text = R"({"a":")" + std::string(1000, '[') + R"(\"[[[","b":[1]})";
    auto value = JsonDecoder::decode(text);
    ASSERT_TRUE(value);
    EXPECT_EQ((*value)["b"][0], 1);
    EXPECT_FALSE(JsonDecoder::nestsDeeperThan(text, 2));
    EXPECT_TRUE(JsonDecoder::nestsDeeperThan(text, 1));
    // Object, list, object, list makes 4 levels: deeper than 3 but not deeper than 4.
    EXPECT_TRUE(JsonDecoder::nestsDeeperThan(R"({"a":[{"b":[]}]})", 3));
    EXPECT_FALSE(JsonDecoder::nestsDeeperThan(R"({"a":[{"b":[]}]})", 4));
}

TEST(JsonDecoderTest, MembersAreCountedAcrossListsAndObjectsButNotInsideStrings) {
    const std::string text = R"({"a":"x,y,\",z","b":[1,{"c":2}]})";
    ASSERT_TRUE(JsonDecoder::decode(text));
    // The total is exactly 3, being more than 2 but not more than 3; the commas and escaped quote
    // inside "a" are not counted.
    EXPECT_FALSE(JsonDecoder::holdsMoreThan(text, 3));
    EXPECT_TRUE(JsonDecoder::holdsMoreThan(text, 2));
    EXPECT_FALSE(JsonDecoder::holdsMoreThan("[]", 1));
}

TEST(JsonDecoderTest, BrokenTextGivesNoneAndAReason) {
    // Empty, unclosed, trailing comma, text after the value, and a cut-off literal.
    for (const char* text : {"", "{", "[1,]", "{\"a\":1} x", "nul"}) {
        SCOPED_TRACE(text);
        std::string why;
        EXPECT_FALSE(JsonDecoder::decode(text, &why));
        EXPECT_FALSE(why.empty());
    }
}

}  // namespace
}  // namespace platform
