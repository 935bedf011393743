/*
 * Tests that city and province codes are stored as given and read back left-padded with zeros, the
 * city code to eight characters and the province code to five. It also checks that the list parser
 * reads each object under info.
 */
#include <gtest/gtest.h>

#include "model/CityInfo.h"

using namespace quorvi;
using platform::Json;

TEST(CityInfoTest, CodesReadZeroFilledAndKeepTheFilling) {
    struct Case {
        std::optional<std::string> stored;
        std::optional<std::string> city;      // padded to 8
        std::optional<std::string> province;  // padded to 5
    };
    // For example, "16" reads as "00000016" and "00016"; codes already at or past the width, the
    // empty string and an absent code come back unchanged.
    const Case cases[] = {
        {"160100", "00160100", "160100"},
        {"16", "00000016", "00016"},
        {"12345678", "12345678", "12345678"},
        {"123456789", "123456789", "123456789"},
        {"", "", ""},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        CityInfo city;
        city.setCityCode(c.stored);
        city.setProvinceCode(c.stored);
        EXPECT_EQ(city.cityCode(), c.city) << c.stored.value_or("none");
        // The padded value must not grow on a second read.
        EXPECT_EQ(city.cityCode(), c.city) << "second read";
        EXPECT_EQ(city.provinceCode(), c.province) << c.stored.value_or("none");
    }
}

TEST(CityInfoTest, ListReadsItemsAndDefaultsThePinyin) {
    const auto list = CityInfo::cityListWithDic(Json::parse(R"({"info":[
        {"citycode":"410100","cityname":"郑州","citypinyin":"zhengzhou","type":"1","ordernum":2},
        "skipped",
        {"citycode":410300,"cityname":"洛阳","citypinyin":null}]})"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    const auto& first = *(*list)[0];
    EXPECT_EQ((*list)[0]->cityCode(), "00410100");
    EXPECT_EQ(first.cityName, "郑州");
    EXPECT_EQ(first.cityPinyin, "zhengzhou");
    EXPECT_EQ(first.cityType, 1);
    EXPECT_EQ(first.cityOrderNum, 2);
    EXPECT_EQ((*list)[1]->cityCode(), "00410300");
    EXPECT_EQ((*list)[1]->cityPinyin, "#");
    EXPECT_EQ((*list)[1]->provinceCode(), std::nullopt);
}
