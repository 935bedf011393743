/*
 * Tests SimpleCouponInfo::initWithDic: the status text derived from "couponstatus", the day part
 * kept from date-time fields, and the direct field readings; a non-object answer gives no voucher.
 */
#include <gtest/gtest.h>

#include "model/SimpleCouponInfo.h"

using namespace quorvi;
using platform::Json;

TEST(SimpleCouponInfoTest, StateTextFollowsTheVoucherState) {
    struct Case {
        Json status;
        std::optional<std::string> text;
    };
    // Only the listed codes map to a text, so 4 and 64 give none; the status is read as an int, so
    // the text "16" maps like 16 and null like 0.
    const Case cases[] = {
        {128, "已退款"},   {32, "全部使用"},   {16, "部分使用"},   {2, "已过期"},
        {1, "可使用"},     {0, "待生成"},      {-1, "已取消"},     {"16", "部分使用"},
        {4, std::nullopt}, {64, std::nullopt}, {Json(), "待生成"},  // no state reads 0
    };
    for (const Case& c : cases) {
        const auto voucher = SimpleCouponInfo::initWithDic({{"couponstatus", c.status}});
        ASSERT_TRUE(voucher);
        EXPECT_EQ(voucher->couponStatusStr, c.text) << c.status.dump();
    }
}

TEST(SimpleCouponInfoTest, DatesKeepTheirDayPart) {
    struct Case {
        Json value;
        std::optional<std::string> day;
    };
    // A date-time text is cut to its day part; a date alone, an empty text and a number turned
    // into text come back whole, while null stays unset.
    const Case cases[] = {
        {"2014-05-01 10:20:30", "2014-05-01"},
        {"2014-05-01", "2014-05-01"},
        {"", ""},
        {Json(), std::nullopt},
        {20140501, "20140501"},
    };
    for (const Case& c : cases) {
        const auto voucher =
            SimpleCouponInfo::initWithDic({{"lastusetime", c.value}, {"validendtime", c.value}});
        ASSERT_TRUE(voucher);
        EXPECT_EQ(voucher->latestUseDate, c.day) << c.value.dump();
        EXPECT_EQ(voucher->validateDate, c.day) << c.value.dump();
    }
}

TEST(SimpleCouponInfoTest, ReadsAVoucher) {
    const auto voucher = SimpleCouponInfo::initWithDic(Json::parse(R"({
        "couponcode": "123456789012", "channelid": 3004, "couponid": "55", "coupontype": 2,
        "couponstatus": 16, "couponbalance": "9.90", "latestpartnerid": 12, "latestpartnername": "某店",
        "commentstatus": 1, "usedcount": 2, "lastusetime": "2014-05-01 10:20:30",
        "validendtime": "2014-06-30 23:59:59", "surplusnum": 3, "surpluprice": 20.5
    })"));
    ASSERT_TRUE(voucher);
    EXPECT_EQ(voucher->couponCode, "123456789012");
    EXPECT_EQ(voucher->channelid, 3004);
    // couponId reads the text "55" as 55, and couponBalance reads the text "9.90" as 9.9f.
    EXPECT_EQ(voucher->couponId, 55);
    EXPECT_EQ(voucher->couponType, 2);
    EXPECT_EQ(voucher->couponStatus, 16);
    EXPECT_FLOAT_EQ(voucher->couponBalance, 9.9f);
    EXPECT_EQ(voucher->latestPartnerId, 12);
    EXPECT_EQ(voucher->latestPartnerName, "某店");
    EXPECT_EQ(voucher->commentStatus, 1);
    EXPECT_EQ(voucher->usedCount, 2);
    // surpulsNum comes from "surplusnum" and surpluPrice from "surpluprice".
    EXPECT_EQ(voucher->surpulsNum, 3);
    EXPECT_EQ(voucher->latestUseDate, "2014-05-01");
    EXPECT_EQ(voucher->validateDate, "2014-06-30");
    EXPECT_FLOAT_EQ(voucher->surpluPrice, 20.5f);
    EXPECT_EQ(voucher->couponStatusStr, "部分使用");

    // An array answer gives no voucher.
    EXPECT_FALSE(SimpleCouponInfo::initWithDic(Json::array()));
}
