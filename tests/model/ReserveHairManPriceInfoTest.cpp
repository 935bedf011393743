/*
 * Tests three parsers that turn an "info" array into option lists: price bands, stylist positions
 * and service categories. Each keeps the numbers it reads as their decimal texts and gives an
 * empty vector when there is nothing to read.
 */
#include <gtest/gtest.h>

#include "model/ReserveHairManPostionInfo.h"
#include "model/ReserveHairManPriceInfo.h"
#include "model/ReserveHairManProductInfo.h"

using namespace quorvi;
using platform::Json;

TEST(ReserveHairManPriceInfoTest, OptionsHoldTheTextsOfTheNumbersSent) {
    // The non-object item "x" is skipped, so three items give two bands; a null priceid leaves
    // that field unset.
    const auto bands = ReserveHairManPriceInfo::reserveHairManPriceInfoWith(Json::parse(R"({"info": [
        {"positionid": 2, "priceid": 5, "startprice": 100, "endprice": 199.5},
        "x",
        {"positionid": "3", "priceid": null}
    ]})"));
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0]->positionid, "2");
    EXPECT_EQ(bands[0]->priceid, "5");
    EXPECT_EQ(bands[0]->startPrice, "100");
    // A fractional price keeps its fraction in the text, so 199.5 gives "199.5".
    EXPECT_EQ(bands[0]->endPrice, "199.5");
    EXPECT_EQ(bands[1]->positionid, "3");
    EXPECT_FALSE(bands[1]->priceid);

    const auto positions = ReserveHairManPostionInfo::reserveHairManPostionInfoWith(
        Json::parse(R"({"info": [{"positionid": 4, "positionname": "总监"}]})"));
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_EQ(positions[0]->postionid, "4");
    EXPECT_EQ(positions[0]->postionName, "总监");

    const auto categories = ReserveHairManProductInfo::reserveHairManProductInfoWith(
        Json::parse(R"({"info": [{"zzmfcategoryid": 11, "zzmfcategoryname": "烫染"}]})"));
    ASSERT_EQ(categories.size(), 1u);
    EXPECT_EQ(categories[0]->productid, "11");
    EXPECT_EQ(categories[0]->productName, "烫染");
}

TEST(ReserveHairManPriceInfoTest, NoOptionsIsAnEmptyList) {
    // A missing, null or object "info", and an answer that is a bare string, give empty lists from
    // all three parsers.
    for (const char* answer :
         {R"({"result": 1})", R"({"info": null})", R"({"info": {"priceid": 1}})", R"("x")"}) {
        const Json json = Json::parse(answer);
        EXPECT_TRUE(ReserveHairManPriceInfo::reserveHairManPriceInfoWith(json).empty()) << answer;
        EXPECT_TRUE(ReserveHairManPostionInfo::reserveHairManPostionInfoWith(json).empty()) << answer;
        EXPECT_TRUE(ReserveHairManProductInfo::reserveHairManProductInfoWith(json).empty()) << answer;
    }
}
