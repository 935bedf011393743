/*
 * Tests the group purchase detail parser. It checks how each field of a detail answer converts and
 * how the product name splits into a shop name and a summary. It checks whether stock is left
 * given maxnumber and nownumber, the default for empty tips, and the nearest store taken from the
 * first recentpartner entry. The parser returns a detail even for an answer holding a single key,
 * so results are used without a null check.
 */
#include <gtest/gtest.h>

#include "model/GroupPurchaseDetailInfo.h"

using namespace quorvi;
using platform::Json;

TEST(GroupPurchaseDetailInfoTest, ReadsTheDetailAnswer) {
    const auto detail = GroupPurchaseDetailInfo::groupPurchaseDetailInfoWithDic(Json::parse(R"({"result":1,
        "productid":"601","productname":"【乙店】火锅套餐","partnerid":"71","phonefee":"49.5","allowphonefeepay":1,
        "channelid":"3001","producttype":2,"coupontype":0,"couponvalue":"10","primeprice":"99","point":120,
        "onlineprice":"59.9","offlineprice":65,"begindate":"2014-01-01 00:00:00","enddate":"2014-12-31 23:59:59",
        "ordernumber":"33","imageurl":"http://i/d.jpg","isrefund":"1","isexpiredrefund":"false",
        "imgdetailurl":"http://i/1.jpg;http://i/2.jpg","allowpointbuy":"true","allowordertype":"8",
        "recentpartner":[{"partnername":"乙店总店","partnerid":"72","distance":"900","address":"路4",
                          "locationimage":"http://i/map.png","phone":"0371-3","longitude":"113.7","latitude":34.8},
                         {"partnername":"乙店二店","partnerid":73}],
        "supportpartnercount":"2","commentcount":11,"goodcommentcount":"9","goodcommentrate":82,"detail":"两人份",
        "tips":"需预约","productshow":"http://w/601","category":"1","subcategory":140,"allowofflinepay":1,
        "maxnumber":"10","nownumber":6})"));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->productId, 601);
    EXPECT_EQ(detail->productName2, "【乙店】火锅套餐");
    EXPECT_EQ(detail->productName, "乙店");
    EXPECT_EQ(detail->summary, "火锅套餐");
    EXPECT_EQ(detail->partnerId, 71);
    EXPECT_FLOAT_EQ(detail->costValue, 49.5f);
    // allowPhoneFeePay keeps the JSON value as received rather than a boolean.
    EXPECT_EQ(detail->allowPhoneFeePay, Json(1));
    EXPECT_EQ(detail->channelId, 3001);
    EXPECT_EQ(detail->productType, 2);
    EXPECT_FLOAT_EQ(detail->couponValue, 10);
    EXPECT_FLOAT_EQ(detail->primePrice, 99);
    EXPECT_FLOAT_EQ(detail->point, 120.0f);
    EXPECT_EQ(detail->scoreValue, Json(120)) << "the number as received";
    EXPECT_FLOAT_EQ(detail->onlinePrice, 59.9f);
    EXPECT_FLOAT_EQ(detail->offlinePrice, 65);
    // Dates stay as the text received, not converted to time points.
    EXPECT_EQ(detail->startDate, "2014-01-01 00:00:00");
    EXPECT_EQ(detail->endDate, "2014-12-31 23:59:59");
    EXPECT_EQ(detail->orderNumber, 33);
    EXPECT_EQ(detail->imageUrl, "http://i/d.jpg");
    EXPECT_TRUE(detail->isRefund);
    EXPECT_FALSE(detail->isExpiredfund);
    EXPECT_EQ(detail->imgdetailurl, "http://i/1.jpg;http://i/2.jpg");
    EXPECT_TRUE(detail->isScoreCanBuy);
    EXPECT_EQ(detail->allowordertype, 8);
    EXPECT_EQ(detail->partnerName, "乙店总店") << "the nearest store is the first only";
    // nearestParterId comes from the first store's partnerid (72), not the top-level partnerid
    // (71).
    EXPECT_EQ(detail->nearestParterId, 72);
    EXPECT_EQ(detail->distance, 900);
    EXPECT_EQ(detail->address, "路4");
    EXPECT_EQ(detail->locationImageUrl, "http://i/map.png");
    EXPECT_EQ(detail->phone, "0371-3");
    EXPECT_DOUBLE_EQ(detail->longitude, 113.7);
    EXPECT_DOUBLE_EQ(detail->latitude, 34.8);
    EXPECT_EQ(detail->supportPartnerCount, 2);
    EXPECT_EQ(detail->commentCount, 11);
    EXPECT_EQ(detail->goodCommentCount, 9);
    EXPECT_EQ(detail->goodCommentRate, 82);
    EXPECT_EQ(detail->detail, "两人份");
    EXPECT_EQ(detail->tips, "需预约");
    EXPECT_EQ(detail->productsShow, "http://w/601");
    EXPECT_EQ(detail->category, 1);
    EXPECT_EQ(detail->subCategory, 140);
    EXPECT_TRUE(detail->supportOfflinePay);
    // maxnumber "10" and nownumber 6 leave stock.
    EXPECT_TRUE(detail->isLeftProduct);
    // distanse is not filled from this answer and stays 0; the store distance lands in distance.
    EXPECT_FLOAT_EQ(detail->distanse, 0);
}

TEST(GroupPurchaseDetailInfoTest, NameSplitDropsOnlyTheOpeningBracket) {
    struct Case {
        Json name;
        std::optional<std::string> productName;
        std::optional<std::string> summary;
    };
    // The name is cut at the first 】: the text before it, without a leading 【, is productName, and
    // the text up to the next 】 is the summary. With no 】 the whole name is productName. A null
    // name gives neither, and the number 42 is read as "42".
    const Case cases[] = {
        {"【A】B", "A", "B"},
        {"AB", "AB", std::nullopt},  // a name without brackets keeps its first character
        {"A】B", "A", "B"},
        {"【AB", "AB", std::nullopt},
        {"", "", std::nullopt},
        {"【】B", "", "B"},
        {"【A】B】C", "A", "B"},
        {Json(), std::nullopt, std::nullopt},
        {Json(42), "42", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto detail =
            GroupPurchaseDetailInfo::groupPurchaseDetailInfoWithDic(Json{{"productname", c.name}});
        EXPECT_EQ(detail->productName, c.productName) << c.name.dump();
        EXPECT_EQ(detail->summary, c.summary) << c.name.dump();
    }
}

TEST(GroupPurchaseDetailInfoTest, StockLeftAndTips) {
    // 10 and 6 leave stock but 10 and 7 do not, so a gap of 4 counts and a gap of 3 does not. A
    // null nownumber reads as 0, and both null gives none. The last pair's difference exceeds the
    // int range yet must still show stock left.
    const std::tuple<Json, Json, bool> stock[] = {
        {10, 6, true},
        {10, 7, false},
        {"10", "6", true},
        {Json(), Json(), false},
        {4, Json(), true},
        {3, 9, false},
        {2147483647, -2147483647 - 1, true},
    };
    for (const auto& [maxNumber, nowNumber, left] : stock) {
        const auto detail = GroupPurchaseDetailInfo::groupPurchaseDetailInfoWithDic(
            Json{{"maxnumber", maxNumber}, {"nownumber", nowNumber}});
        EXPECT_EQ(detail->isLeftProduct, left) << maxNumber.dump() << " " << nowNumber.dump();
    }
    // Null or empty tips become "无", but a single space is kept as sent.
    const std::pair<Json, std::string> tips[] = {
        {Json(), "无"}, {"", "无"}, {" ", " "}, {"提前一天预约", "提前一天预约"}};
    for (const auto& [sent, kept] : tips) {
        EXPECT_EQ(GroupPurchaseDetailInfo::groupPurchaseDetailInfoWithDic(Json{{"tips", sent}})->tips, kept);
    }
    // A null, empty or string recentpartner, or an array whose first entry is not an object,
    // leaves the nearest store unset.
    for (const Json& partners : {Json(), Json::array(), Json("x"), Json::array({1})}) {
        const auto detail =
            GroupPurchaseDetailInfo::groupPurchaseDetailInfoWithDic(Json{{"recentpartner", partners}});
        EXPECT_EQ(detail->partnerName, std::nullopt) << partners.dump();
        EXPECT_EQ(detail->nearestParterId, 0) << partners.dump();
    }
}
