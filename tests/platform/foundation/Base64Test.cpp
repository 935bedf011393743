/*
 * Checks Base64 encoding and decoding against fixed vectors, covering padding of zero, one and two
 * characters, and checks which text is refused.
 */
#include <gtest/gtest.h>

#include "platform/foundation/Base64.h"

using namespace platform;

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\x00", 3), "//4A"},
    };
    for (const auto& [bytes, encoded] : cases) {
        EXPECT_EQ(Base64::encode(bytes), encoded);
        auto decoded = Base64::decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), bytes);
    }
}

TEST(Base64Test, RejectsMalformedText) {
    // Each input is refused: padding followed by data, a single character, a bad character, too
    // much padding, and padding in the middle.
    for (const char* bad : {"Zg=a", "Z", "Zm9v!", "Zg===", "Zm9=v"}) {
        EXPECT_FALSE(Base64::decode(bad)) << bad;
    }
    // A line break inside the text is accepted.
    EXPECT_TRUE(Base64::decode("Zm9v\nYmFy"));
}
