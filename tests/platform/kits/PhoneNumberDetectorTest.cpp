/*
 * Tests that a detector made for a region finds phone numbers inside free text. For each number it
 * returns the matched text, its start as a byte offset into the string and its E.164 form. Text
 * with no valid number gives an empty list.
 */
#include <gtest/gtest.h>

#include "platform/kits/PhoneNumberDetector.h"

using platform::PhoneNumberDetector;

namespace {

TEST(PhoneNumberDetectorTest, FindsNumbersInFreeText) {
    const PhoneNumberDetector detector("CN");
    const std::string text = "请拨打 138-1234-5678 或 0371 6555 1234，谢谢";
    const auto matches = detector.matchesInString(text);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].text, "138-1234-5678");
    EXPECT_EQ(matches[0].e164, "+8613812345678");
    EXPECT_EQ(text.substr(matches[0].start, matches[0].text.size()), matches[0].text);
    // The leading 0 of "0371 6555 1234" is dropped after the +86 prefix, giving +8637165551234.
    EXPECT_EQ(matches[1].e164, "+8637165551234");
}

TEST(PhoneNumberDetectorTest, FindsNothingWithoutAValidNumber) {
    const PhoneNumberDetector detector("CN");
    for (const std::string& text : std::vector<std::string>{"", "12345", "order 2014-05-06", "price 99.50",
                                                            std::string("\xFF\xFE", 2)}) {
        EXPECT_TRUE(detector.matchesInString(text).empty()) << text;
    }
}

}  // namespace
