/*
 * Checks travelListWithdic on one trip: distance, product type and coupon type are held as texts
 * even when sent as numbers, while productId, orderNumber and both prices are read as numbers from
 * texts or numbers. The stray "x" item is skipped, and an answer without "info" gives no list.
 */
#include <gtest/gtest.h>

#include "model/TravelInfo.h"

using namespace quorvi;
using platform::Json;

TEST(TravelInfoTest, ListKeepsTextsAsSent) {
    const auto list = TravelInfo::travelListWithdic(Json::parse(R"({"info":[
        {"productid":"81","summary":"三日游","productname":"云台山","address":"焦作","distance":15000,
         "ordernumber":"6","imageurl":"i","iconurl":"c","saleprice":"399","primeprice":599.5,"producttype":2,
         "coupontype":"0"},"x"]})"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    const TravelInfo& trip = *(*list)[0];
    EXPECT_EQ(trip.productId, 81);
    EXPECT_EQ(trip.summary, "三日游");
    EXPECT_EQ(trip.productName, "云台山");
    EXPECT_EQ(trip.address, "焦作");
    EXPECT_EQ(trip.distance, "15000");
    EXPECT_EQ(trip.orderNumber, 6);
    EXPECT_EQ(trip.imageurl, "i");
    EXPECT_EQ(trip.iconurl, "c");
    EXPECT_FLOAT_EQ(trip.salePrice, 399);
    EXPECT_FLOAT_EQ(trip.primePrice, 599.5f);
    EXPECT_EQ(trip.productType, "2");
    EXPECT_EQ(trip.couponType, "0");
    EXPECT_FALSE(TravelInfo::travelListWithdic(Json::parse(R"({"result":1})")));
}
