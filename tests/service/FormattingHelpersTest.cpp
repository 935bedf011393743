/*
 * Checks three small helpers. Prices print with two decimals unless they round to a whole number.
 * A mobile number may sit anywhere in the text, while an email must match the whole text. A
 * latitude/longitude box spans a given distance around a centre.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "service/PriceFormatter.h"
#include "service/TTDistanceRange.h"
#include "service/TTValidator.h"

using namespace quorvi;

namespace {

TEST(PriceFormatterTest, DropsDecimalsOnlyWhenTheyRoundToZero) {
    // A price keeps two decimals unless they round to zero. 19.995 rounds up to "20", and -0.004
    // keeps its sign as "-0". 1234567.89 prints as ...88 because a float cannot hold it exactly.
    const std::pair<float, const char*> cases[] = {
        {10.0f, "10"},
        {0.1f, "0.10"},
        {99.5f, "99.50"},
        {2.999f, "3"},
        {19.995f, "20"},
        {0.004f, "0"},
        {-0.004f, "-0"},
        {-12.5f, "-12.50"},
        {1234567.89f, "1234567.88"},  // the amount passes through a 32-bit float
    };
    for (const auto& [amount, expected] : cases)
        EXPECT_EQ(PriceFormatter::priceFormatter(amount), expected) << amount;
}

TEST(TTValidatorTest, MobileNumberIsFoundAnywhereInTheText) {
    EXPECT_TRUE(TTValidator::isValidMobileNumber("13812345678"));
    // The number may be split by spaces and surrounded by other text, and still matches.
    EXPECT_TRUE(TTValidator::isValidMobileNumber("my number is 138 1234 5678, call me"));
    EXPECT_TRUE(TTValidator::isValidMobileNumber("电话：15937112345"));
    EXPECT_FALSE(TTValidator::isValidMobileNumber(""));
    EXPECT_FALSE(TTValidator::isValidMobileNumber("12345"));
    EXPECT_FALSE(TTValidator::isValidMobileNumber("no number here"));
}

TEST(TTValidatorTest, EmailMatchesTheWholeText) {
    // The top-level part must be 2 to 6 letters, and no leading or trailing space is allowed.
    // Non-ASCII local parts fail.
    const std::pair<const char*, bool> cases[] = {
        {"user@example.com", true},
        {"first.last+tag%x_y-z@mail.example.cn", true},
        {"a@b.cd", true},
        {"a@b.abcdef", true},
        {"a@b.c", false},        // one-letter top-level part
        {"a@b.abcdefg", false},  // seven letters
        {" a@b.com", false},
        {"a@b.com ", false},
        {"a@@b.com", false},
        {"@b.com", false},
        {"a@b..com", true},  // the domain class allows dots before the last one
        {"a@.com", false},
        {"a@com", false},
        {"a@b.c0m", false},
        {"用户@b.com", false},
        {"", false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(TTValidator::isValidEmailAddress(std::string(text)), expected) << text;
    }
    EXPECT_FALSE(TTValidator::isValidEmailAddress(std::nullopt));
    // Long input is handled without a deep recursion.
    EXPECT_TRUE(TTValidator::isValidEmailAddress(std::string(200000, 'a') + "@example.com"));
}

TEST(TTDistanceRangeTest, BoxAroundACentre) {
    const TTDistanceRange box({30.0, 114.0}, 1000);
    // 1000 m is about 0.008983 degrees of latitude. Longitude divides that by cos 30°, 0.866,
    // giving 0.010373. Each corner is printed with six decimals.
    EXPECT_EQ(box.upperLeftLatitude(), "30.008983");
    EXPECT_EQ(box.upperLeftLongitude(), "113.989627");
    EXPECT_EQ(box.lowerRightLatitude(), "29.991017");
    EXPECT_EQ(box.lowerRightLongitude(), "114.010373");

    // At the pole the cosine is tiny, not zero: the longitude span explodes, no clamping.
    const TTDistanceRange pole({90.0, 0.0}, 1000);
    // Near the pole the division by a near-zero cosine yields a huge longitude, and the latitude
    // passes 90 unclamped.
    EXPECT_GT(pole.lowerRight.longitude, 1e10);
    EXPECT_GT(pole.upperLeft.latitude, 90.0);

    EXPECT_EQ(TTDistanceRange::stringFromDouble(-0.5), "-0.500000");
    EXPECT_DOUBLE_EQ(rad(180), 3.141592653589793);
}

}  // namespace
