/*
 * Checks the unpaid-list record OrderInfo, the paid-list row OrderListInfo, and the conversion of
 * an OrderInfo into a GroupPurchaseDetailInfo. Both list builders need an object whose "info" is
 * an array. They skip entries that are not objects and keep the rest in order. Numbers, booleans
 * and text are converted field by field, and fields with no key in the answer keep their defaults.
 */
#include <gtest/gtest.h>

#include "model/GroupPurchaseDetailInfo.h"
#include "model/OrderInfo.h"
#include "model/OrderListInfo.h"

using namespace quorvi;
using platform::Json;

TEST(OrderInfoTest, ReadsAnOrderOfTheUnpaidList) {
    // Conversions checked here: "productid" "88" becomes 88, " 3x" under "count" gives 3 despite
    // the space and the trailing letter, and "12.50" becomes 12.5. "true" and "0" become true and
    // false, and "point" fills scoreValue.
    const Json item = Json::parse(R"({
        "imageurl": "http://img/1.jpg", "productid": "88", "productname": "【店】双人餐",
        "ordertime": "2014-05-01 10:20:30", "couponcode": "C1", "enddate": "2014-06-30",
        "status": 4096, "seatselect": 1, "producttype": 2, "orderid": 1234, "count": " 3x",
        "couponvalue": 5, "isonlinpay": 1, "sellingprice": "12.50", "ispointbuy": "true",
        "point": 300, "isphonefeepay": "0", "phonefee": 11.5, "parnterName": "ignored"
    })");
    const auto order = OrderInfo::initWithDic(item);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->iconUrl, "http://img/1.jpg");
    EXPECT_EQ(order->productId, 88);
    EXPECT_EQ(order->productName, "【店】双人餐");
    EXPECT_EQ(order->orderTime, "2014-05-01 10:20:30");
    EXPECT_EQ(order->couponCode, "C1");
    EXPECT_EQ(order->enddate, "2014-06-30");
    EXPECT_EQ(order->status, "4096") << "a number under a text key keeps its digits";
    EXPECT_EQ(order->seatselect, 1);
    EXPECT_EQ(order->productType, 2);
    EXPECT_EQ(order->orderId, 1234);
    EXPECT_EQ(order->count, 3);
    EXPECT_FLOAT_EQ(order->couponValue, 5);
    EXPECT_TRUE(order->isOnlinePay);
    EXPECT_FLOAT_EQ(order->sellingPrice, 12.5f);
    EXPECT_TRUE(order->isPointBuy);
    EXPECT_FLOAT_EQ(order->scoreValue, 300);
    EXPECT_FALSE(order->isPhonefeepay);
    EXPECT_FLOAT_EQ(order->phonefee, 11.5f);
    // Fields the screens fill themselves stay fresh.
    EXPECT_FALSE(order->hairManName);
    // This holds even though the answer carries a "parnterName" key with exactly the field's
    // spelling.
    EXPECT_FALSE(order->parnterName);
    EXPECT_FALSE(order->productDetail);
    EXPECT_EQ(order->couponType, 0);
}

TEST(OrderInfoTest, ListsKeepOrderAndSkipNonObjects) {
    // Strings, numbers and null among the entries are dropped; the two objects keep their relative
    // order.
    const Json answer = Json::parse(R"({"info": [{"orderid": 1}, "x", 7, null, {"orderid": 2}]})");
    const auto orders = OrderInfo::orderArrayWithDic(answer);
    ASSERT_TRUE(orders);
    ASSERT_EQ(orders->size(), 2u);
    EXPECT_EQ((*orders)[0]->orderId, 1);
    EXPECT_EQ((*orders)[1]->orderId, 2);

    // Null, a top-level array, an object under "info" and a null "info" all make both builders
    // return nothing, not an empty list.
    for (const Json& noList :
         {Json(), Json::array({Json::object()}), Json::parse(R"({"info": {"orderid": 1}})"),
          Json::parse(R"({"info": null})")}) {
        EXPECT_FALSE(OrderInfo::orderArrayWithDic(noList)) << noList.dump();
        EXPECT_FALSE(OrderListInfo::orderListWithDic(noList)) << noList.dump();
    }
    // A JSON string is not a record, even when its text names a key.
    EXPECT_FALSE(OrderInfo::initWithDic(Json("orderid")));
}

TEST(OrderInfoTest, ReadsARowOfThePaidList) {
    // Each "int"-prefixed key, whether sent as text or as a number, fills the field of the same
    // name. "isevaluated" true reads as 1 and "couponcount" "4" as 4.
    const Json answer = Json::parse(R"({"info": [{
        "addtime": "2014-05-01", "intcategory": "3", "intcouponcount": 2, "iconurl": "i.png",
        "isonlinpay": 1, "orderid": 99, "ordertime": "t", "intproductid": 7, "productname": "p",
        "intproducttype": 1, "intsubcategory": 140, "couponcount": "4", "isevaluated": true
    }]})");
    const auto rows = OrderListInfo::orderListWithDic(answer);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    const OrderListInfo& row = *rows->front();
    EXPECT_EQ(row.addtime, "2014-05-01");
    EXPECT_EQ(row.intcategory, 3);
    EXPECT_EQ(row.intcouponcount, 2);
    EXPECT_EQ(row.iconurl, "i.png");
    EXPECT_EQ(row.intisonlinpay, 1);
    EXPECT_EQ(row.orderid, 99);
    EXPECT_EQ(row.ordertime, "t");
    EXPECT_EQ(row.intproductid, 7);
    EXPECT_EQ(row.productname, "p");
    EXPECT_EQ(row.intproducttype, 1);
    EXPECT_EQ(row.intsubcategory, 140);
    EXPECT_EQ(row.couponcount, 4);
    EXPECT_EQ(row.isEvaluated, 1);
}

TEST(OrderInfoTest, StandsInForADealRecord) {
    const auto order = OrderInfo::initWithDic(Json::parse(
        R"({"orderid": 1234, "productname": "【店】双人餐", "productid": 9, "sellingprice": 5})"));
    // Only the product name and the order number carry over. productId and the selling price are
    // not copied, so they stay 0, and tips stays empty.
    const auto deal = GroupPurchaseDetailInfo::GroupPruchaseDetailInfoFromOrderInfo(order);
    ASSERT_TRUE(deal);
    EXPECT_EQ(deal->productName, "【店】双人餐") << "the whole name, not split like an answer's";
    EXPECT_EQ(deal->orderNumber, 1234);
    EXPECT_EQ(deal->productId, 0);
    EXPECT_FLOAT_EQ(deal->onlinePrice, 0);
    EXPECT_FALSE(deal->tips);

    // A null order gives a default record rather than nothing.
    const auto fresh = GroupPurchaseDetailInfo::GroupPruchaseDetailInfoFromOrderInfo(nullptr);
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->productName);
    EXPECT_EQ(fresh->orderNumber, 0);
}
