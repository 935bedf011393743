/*
 * Checks that reserveListArray reads bookings from "info", each with its "orderlist" parsed into
 * OrderInfo entries in quanArray, and that an answer without an array "info" gives an empty list.
 */
#include <gtest/gtest.h>

#include "model/OrderInfo.h"
#include "model/ReserveListInfo.h"

using namespace quorvi;
using platform::Json;

TEST(ReserveListInfoTest, ReadsABookingWithItsOrders) {
    const auto bookings = ReserveListInfo::reserveListArray(Json::parse(R"({"info": [{
        "contracttime": "2014-05-02 14:30", "partnercustomername": "小王", "ordergroupid": 900,
        "orderid": "901", "partnername": "某发廊",
        "orderlist": [{"orderid": 1, "status": "2", "productname": "洗剪吹"}, "x", {"orderid": 2, "status": 64}]
    }, "x", {"partnername": "无订单"}]})"));
    // The "x" between the objects is skipped, so three items give two bookings.
    ASSERT_EQ(bookings.size(), 2u);
    const ReserveListInfo& booking = *bookings[0];
    EXPECT_EQ(booking.orderTime, "2014-05-02 14:30");
    EXPECT_EQ(booking.hairManName, "小王");
    EXPECT_EQ(booking.ordergroupid, "900");
    EXPECT_EQ(booking.orderid, "901");
    EXPECT_EQ(booking.partnerName, "某发廊");
    // The stray "x" inside orderlist is skipped too, and the numeric status 64 becomes the text
    // "64".
    ASSERT_EQ(booking.quanArray.size(), 2u);
    EXPECT_EQ(booking.quanArray[0]->orderId, 1);
    EXPECT_EQ(booking.quanArray[0]->status, "2");
    EXPECT_EQ(booking.quanArray[0]->productName, "洗剪吹");
    EXPECT_EQ(booking.quanArray[1]->status, "64");
    // A booking sent without "orderlist" has an empty quanArray.
    EXPECT_TRUE(bookings[1]->quanArray.empty());
}

TEST(ReserveListInfoTest, NoBookingsIsAnEmptyList) {
    for (const char* answer :
         {R"({"result": 1})", R"({"info": null})", R"({"info": "x"})", R"([])", R"(null)"}) {
        EXPECT_TRUE(ReserveListInfo::reserveListArray(Json::parse(answer)).empty()) << answer;
    }
}
