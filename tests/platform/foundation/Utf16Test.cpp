/*
 * Checks that Utf16::length counts UTF-16 code units rather than bytes: a two- or three-byte UTF-8
 * character counts one, and a four-byte sequence counts two.
 */
#include "platform/foundation/Utf16.h"

#include <gtest/gtest.h>

namespace {

using platform::Utf16;

TEST(Utf16Test, LengthCountsCodeUnits) {
    EXPECT_EQ(Utf16::length(""), 0u);
    EXPECT_EQ(Utf16::length("abc"), 3u);
    EXPECT_EQ(Utf16::length("中文"), 2u);              // 6 bytes
    EXPECT_EQ(Utf16::length("é"), 1u);                 // 2 bytes
    EXPECT_EQ(Utf16::length("\xF0\x9F\x98\x80"), 2u);  // surrogate pair
}

}  // namespace
