/*
 * Tests the coupon list parser: how a product name is split into partner and coupon names, which
 * fields each item reads, and that items are dropped only when they have no name.
 */
#include <gtest/gtest.h>

#include "model/CouponInfo.h"

using namespace quorvi;
using platform::Json;

TEST(CouponInfoTest, NameSplitInTheList) {
    struct Case {
        const char* name;
        const char* partnerName;
        std::optional<std::string> couponName;
    };
    // The partner name runs through the first 】 and the coupon name up to the next 】 or the end.
    // With no 】 the whole name is the partner name and there is no coupon name; a name ending at 】
    // gives an empty one.
    const Case cases[] = {
        {"【老王烧烤】满100减20", "【老王烧烤】", "满100减20"},
        {"【老王烧烤】满100减20】赠饮料", "【老王烧烤】", "满100减20"},
        {"满100减20", "满100减20", std::nullopt},
        {"【老王烧烤】", "【老王烧烤】", ""},
        {"", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto list = CouponInfo::couponListWithdic(Json{{"info", {{{"productname", c.name}}}}});
        ASSERT_TRUE(list && list->size() == 1) << c.name;
        EXPECT_EQ((*list)[0]->partnerName, c.partnerName) << c.name;
        EXPECT_EQ((*list)[0]->couponName, c.couponName) << c.name;
    }
}

TEST(CouponInfoTest, ListReadsItemsAndLeavesOutOnlyNamelessOnes) {
    const auto list = CouponInfo::couponListWithdic(Json::parse(R"({"info":[
        {"productname":"【甲】八折","producttype":1,"productid":"11","partnerid":2,"address":"路1","distance":"30",
         "ordernumber":40,"pagetotal":"3","longitude":"113.5","laitude":34.5,"latitude":1,"imageurl":"i","iconurl":"c"},
        {"productname":"【乙】九折"},
        {"productid":13},
        {"productname":null,"productid":14},
        {"productname":"【丙】满减","productid":15}]})"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u) << "items without a name cost only themselves";
    const CouponInfo& a = *(*list)[0];
    EXPECT_EQ(a.productType, 1);
    EXPECT_EQ(a.couponId, 11);
    EXPECT_EQ(a.partnerId, 2);
    EXPECT_EQ(a.partnerAddress, "路1");
    EXPECT_EQ(a.distance, 30);
    EXPECT_EQ(a.downloadCount, 40);
    EXPECT_EQ(a.pagetotal, 3);
    EXPECT_FLOAT_EQ(a.longitude, 113.5f);
    EXPECT_FLOAT_EQ(a.latitude, 34.5f) << "read from the key as the service spells it";
    EXPECT_EQ(a.imageurl, "i");
    EXPECT_EQ(a.iconurl, "c");
    EXPECT_EQ((*list)[2]->couponId, 15);

    // The single-item parser also refuses a nameless item.
    EXPECT_EQ(CouponInfo::initWithDic(Json{{"productid", 1}}), nullptr);
    const auto single = CouponInfo::initWithDic(Json{{"productname", "【甲】八折"}, {"producttype", 2}});
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->productType, 0) << "the single-item form does not read the type";
}
