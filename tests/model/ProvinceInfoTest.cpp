/*
 * Checks that ProvinceInfo returns its code padded with zeros to five digits, keeps longer codes
 * whole, and reads an empty or missing code as empty text.
 */
#include <gtest/gtest.h>

#include "model/ProvinceInfo.h"

using namespace quorvi;

TEST(ProvinceInfoTest, CodeReadsZeroFilled) {
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {"32", "00032"}, {"12345", "12345"}, {"123456", "123456"}, {"", ""}, {std::nullopt, ""},
    };
    for (const auto& [stored, read] : cases) {
        ProvinceInfo province;
        province.setProvinceCode(stored);
        // Reading twice checks that the first read does not change what the second returns.
        EXPECT_EQ(province.provinceCode(), read);
        EXPECT_EQ(province.provinceCode(), read);
    }
}
