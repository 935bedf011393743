/*
 * Checks OrderDetailInfo, which reads an order detail answer into one object with nested voucher
 * and merchant lists. It also checks orderDetailArrayWithDic, which reads each object under
 * "info". Each key has its own target type: the order's "partnerid" text becomes a number, a
 * merchant's numeric id becomes text, and "paytype" stays text. "ordermovieinfos" is kept as raw
 * JSON. The voucher and merchant lists exist only when the answer sends arrays, and entries that
 * are not objects are skipped in every list.
 */
#include <gtest/gtest.h>

#include "model/OrderDetailInfo.h"
#include "model/PartnerInfo.h"
#include "model/SimpleCouponInfo.h"

using namespace quorvi;
using platform::Json;

TEST(OrderDetailInfoTest, ReadsTheWholeAnswerWithVouchersAndMerchants) {
    // "isrefund" as text "1" reads as true and 0 as false; a null "paytime" leaves the pay time
    // empty.
    const auto order = OrderDetailInfo::orderDetailWithdic(Json::parse(R"({
        "result": 1, "partnerid": "12", "partnername": "某影城", "category": 5, "subcategory": 501,
        "producttype": 2, "productid": 345, "productname": "【某影城】双人票", "imageurl": "i.jpg",
        "detail": "购买须知", "ordermovieinfos": [{"moviename": "片", "movienum": "M1", "hallname": "3号厅",
                                                  "seatinfo": "5排6座", "playtime": "2014-05-01 19:30"}],
        "isrefund": "1", "isexpiredrefund": 0, "begindate": "2014-05-01", "enddate": "2014-06-30",
        "maxusecount": 3, "orderstatus": 4096, "paytype": 1, "addtime": "2014-05-01 10:00:00",
        "paytime": null,
        "coupon": [{"couponcode": "A1", "couponstatus": 1}, "text among vouchers", {"couponcode": "A2"}],
        "partners": [{"partnerid": "7", "partnername": "一店"}, {"partnerid": 8, "partnername": "二店"}]
    })"));
    ASSERT_TRUE(order);
    EXPECT_EQ(order->partnerId, 12);
    EXPECT_EQ(order->partnerName, "某影城");
    EXPECT_EQ(order->category, 5);
    EXPECT_EQ(order->subCategory, 501);
    EXPECT_EQ(order->productType, 2);
    EXPECT_EQ(order->productId, 345);
    EXPECT_EQ(order->productName, "【某影城】双人票");
    EXPECT_EQ(order->image, "i.jpg");
    EXPECT_EQ(order->detail, "购买须知");
    ASSERT_TRUE(order->ordermovieinfos.is_array());
    EXPECT_EQ(order->ordermovieinfos[0]["seatinfo"], "5排6座");
    EXPECT_TRUE(order->isRefund);
    EXPECT_FALSE(order->isExpiredRefund);
    EXPECT_EQ(order->beginDate, "2014-05-01");
    EXPECT_EQ(order->endDate, "2014-06-30");
    EXPECT_EQ(order->maxUseCount, 3);
    EXPECT_EQ(order->orderState, 4096);
    EXPECT_EQ(order->payType, "1");
    EXPECT_EQ(order->addTime, "2014-05-01 10:00:00");
    EXPECT_FALSE(order->payTime);

    ASSERT_TRUE(order->couponArray);
    ASSERT_EQ(order->couponArray->size(), 2u);
    EXPECT_EQ((*order->couponArray)[0]->couponCode, "A1");
    // The status text is derived from "couponstatus" 1 rather than read from a key of its own.
    EXPECT_EQ((*order->couponArray)[0]->couponStatusStr, "可使用");
    EXPECT_EQ((*order->couponArray)[1]->couponCode, "A2");

    ASSERT_TRUE(order->partnerArray);
    ASSERT_EQ(order->partnerArray->size(), 2u);
    EXPECT_EQ((*order->partnerArray)[0]->partnerName, "一店");
    // A merchant id sent as the number 8 is kept as the text "8".
    EXPECT_EQ((*order->partnerArray)[1]->partnerId, "8");
}

TEST(OrderDetailInfoTest, VoucherAndMerchantListsAreNothingUnlessSentAsLists) {
    struct Case {
        const char* answer;
        int coupons;  // -1: nothing
        int partners;
    };
    // A missing, null or non-array value leaves the list absent (shown as -1), and an empty array
    // gives an empty list. An array keeps only its objects: [1, "x"] gives 0 vouchers and [{}]
    // gives one merchant.
    const Case cases[] = {
        {R"({})", -1, -1},
        {R"({"coupon": null, "partners": null})", -1, -1},
        {R"({"coupon": {"couponcode": "A"}, "partners": "x"})", -1, -1},
        {R"({"coupon": [], "partners": []})", 0, 0},
        {R"({"coupon": [1, "x"], "partners": [{}]})", 0, 1},
    };
    for (const Case& c : cases) {
        const auto order = OrderDetailInfo::orderDetailWithdic(Json::parse(c.answer));
        ASSERT_TRUE(order) << c.answer;
        EXPECT_EQ(order->couponArray ? static_cast<int>(order->couponArray->size()) : -1, c.coupons)
            << c.answer;
        EXPECT_EQ(order->partnerArray ? static_cast<int>(order->partnerArray->size()) : -1, c.partners)
            << c.answer;
    }
    // Only an object answer yields an order; an array or null gives nothing.
    EXPECT_FALSE(OrderDetailInfo::orderDetailWithdic(Json::parse(R"([{"productid": 1}])")));
    EXPECT_FALSE(OrderDetailInfo::orderDetailWithdic(Json()));
}

TEST(OrderDetailInfoTest, DetailListTakesEveryObjectUnderInfo) {
    // The number 2 under "info" is skipped and the sent order is kept, so the second record has
    // product 3.
    const auto details = OrderDetailInfo::orderDetailArrayWithDic(
        Json::parse(R"({"info": [{"productid": 1}, 2, {"productid": 3}]})"));
    ASSERT_TRUE(details);
    ASSERT_EQ(details->size(), 2u);
    EXPECT_EQ((*details)[1]->productId, 3);
    EXPECT_FALSE(OrderDetailInfo::orderDetailArrayWithDic(Json::parse(R"([{"info": []}])")));
    // An object without "info" gives an empty list rather than nothing; only an answer that is not
    // an object gives nothing.
    const auto none = OrderDetailInfo::orderDetailArrayWithDic(Json::parse(R"({"result": 1})"));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}
