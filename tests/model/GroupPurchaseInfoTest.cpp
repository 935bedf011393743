/*
 * Checks how GroupPurchaseInfo reads deal records from a server answer. The list builder skips
 * items that are not objects and converts each field to its member's type. convertMe splits a
 * bracketed product name into a name and a summary, and a second call leaves the record as it is.
 * The distance-list builder gives an empty list when "info" is an array and no list when it is
 * not.
 */
#include <gtest/gtest.h>

#include "model/GroupPurchaseInfo.h"

using namespace quorvi;
using platform::Json;

TEST(GroupPurchaseInfoTest, ReadsTheRow) {
    // The "info" array holds a full deal, the bare number 7 and an object with only a product id;
    // the 7 is dropped, so two records remain.
    const auto list = GroupPurchaseInfo::groupPurchaseListWithDic(Json::parse(R"({"hasmore":1,"info":[
        {"allowphonefeepay":"1","productid":"501","partnername":"甲店","productname":"【甲店】双人餐",
         "partnerproductlist":[{"productid":502}],"producttype":2,"coupontype":"3","saleprice":"88.8",
         "onlineprice":85,"primeprice":128.5,"address":"路3","ordernumber":"120","summary":"超值双人餐",
         "iconurl":"c","imageurl":"i","allowpointbuy":1,"point":"1200"},
        7,{"productid":503}]})"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    const GroupPurchaseInfo& deal = *(*list)[0];
    // allowphonefeepay and the points fields stay raw Json, so the text "1" stays text, while
    // productid, coupontype and ordernumber are parsed from text into numbers.
    EXPECT_EQ(deal.allowPhoneFeePay, Json("1"));
    EXPECT_EQ(deal.productId, 501);
    EXPECT_EQ(deal.partnerName, "甲店");
    EXPECT_EQ(deal.productName, "【甲店】双人餐");
    EXPECT_EQ(deal.partnerProductList, Json::parse(R"([{"productid":502}])"));
    EXPECT_EQ(deal.productType, 2);
    EXPECT_EQ(deal.couponType, 3);
    EXPECT_FLOAT_EQ(deal.salePrice, 88.8f);
    EXPECT_FLOAT_EQ(deal.onlinePrice, 85);
    EXPECT_FLOAT_EQ(deal.primePrice, 128.5f);
    EXPECT_EQ(deal.address, "路3");
    EXPECT_EQ(deal.orderNumber, 120);
    // The answer has no "distance" key, so the field keeps its zero default.
    EXPECT_EQ(deal.distance, 0);
    EXPECT_EQ(deal.summary, "超值双人餐");
    EXPECT_EQ(deal.iconUrl, "c");
    EXPECT_EQ(deal.imageUrl, "i");
    EXPECT_EQ(deal.isScoreBuy, Json(1));
    EXPECT_EQ(deal.scoreValue, Json("1200")) << "the points price stays as sent";
    // productDetail is filled from the summary when the record is read, before any splitting.
    EXPECT_EQ(deal.productDetail, "超值双人餐");
    // A key missing from the answer leaves its Json field null.
    EXPECT_TRUE((*list)[1]->scoreValue.is_null());
    // A non-object item yields nullptr, not an empty record.
    EXPECT_EQ(GroupPurchaseInfo::initWithDic(Json("x")), nullptr);
}

TEST(GroupPurchaseInfoTest, ConvertMeSplitsTheNameOnce) {
    struct Case {
        std::optional<std::string> name;
        std::optional<std::string> convertedName;
        std::optional<std::string> convertedSummary;
    };
    // Only the first closing bracket matters: "【A】B】C" gives the name "【A】" and the summary "B". A
    // name with no bracket, or no name at all, leaves the name unchanged and keeps the summary
    // sent in the answer.
    const Case cases[] = {
        {"【A】B", "【A】", "B"},
        {"【A】B】C", "【A】", "B"},
        {"AB", "AB", "原描述"},
        {std::nullopt, std::nullopt, "原描述"},
    };
    for (const Case& c : cases) {
        Json item = {{"summary", "原描述"}};
        if (c.name) item["productname"] = *c.name;
        const auto deal = GroupPurchaseInfo::initWithDic(item);
        deal->convertMe();
        EXPECT_EQ(deal->productName, c.convertedName) << c.name.value_or("none");
        EXPECT_EQ(deal->summary, c.convertedSummary) << c.name.value_or("none");
        // productDetail keeps the summary from the answer, so splitting never overwrites it.
        EXPECT_EQ(deal->productDetail, "原描述");
        // The name is already split at this point, so this call must leave both fields as they
        // are.
        deal->convertMe();
        EXPECT_EQ(deal->productName, c.convertedName) << "a second call changes nothing";
        EXPECT_EQ(deal->summary, c.convertedSummary);
    }
}

TEST(GroupPurchaseInfoTest, DistanceListIsAlwaysEmpty) {
    const auto list =
        GroupPurchaseInfo::groupPurchaseDistanceListWithDic(Json::parse(R"({"info":[{"productid":1}]})"));
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->empty());
    // When "info" is an object instead of an array, no list is returned at all.
    EXPECT_FALSE(GroupPurchaseInfo::groupPurchaseDistanceListWithDic(Json::parse(R"({"info":{}})")));
}
