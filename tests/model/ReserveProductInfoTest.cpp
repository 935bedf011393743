/*
 * Tests the salon service list from ReserveProductInfo::productArray and the service detail from
 * ReserveDetailInfo, fixing which key fills each field, how texts and numbers convert into each
 * other, and that a non-array "info" gives no list.
 */
#include <gtest/gtest.h>

#include "model/HairManListInfo.h"
#include "model/ReserveDetailInfo.h"
#include "model/ReserveProductInfo.h"

using namespace quorvi;
using platform::Json;

TEST(ReserveProductInfoTest, ReadsTheSalonServices) {
    const auto products = ReserveProductInfo::productArray(Json::parse(R"({"info": [
        {"productid": "31", "productname": "烫发", "saleprice": "168.5", "primeprice": 300, "summary": "s",
         "iconurl": "i.png", "positionid": 2, "priceid": "3", "producttype": 9},
        null
    ]})"));
    // The null item is dropped, leaving one product.
    ASSERT_TRUE(products);
    ASSERT_EQ(products->size(), 1u);
    const ReserveProductInfo& product = *products->front();
    // Numeric texts become numbers here: "31" gives 31, "168.5" gives 168.5f and "3" gives 3.
    EXPECT_EQ(product.productId, 31);
    EXPECT_EQ(product.productName, "烫发");
    EXPECT_FLOAT_EQ(product.priceNow, 168.5f);
    EXPECT_FLOAT_EQ(product.priceOld, 300);
    EXPECT_EQ(product.detail, "s");
    EXPECT_EQ(product.iconURLstr, "i.png");
    EXPECT_EQ(product.positionid, 2);
    EXPECT_EQ(product.priceid, 3);
    EXPECT_FALSE(product.productType) << "no key fills it";
    EXPECT_EQ(product.isSelected, 0);
    EXPECT_FALSE(ReserveProductInfo::productArray(Json::parse(R"({"info": {}})")));
}

TEST(ReserveDetailInfoTest, ReadsTheServiceDetail) {
    const auto detail = ReserveDetailInfo::initWithDic(Json::parse(R"({
        "allowphonefeepay": "1", "productid": 8, "partnername": "店", "productname": "染发",
        "partnerproductlist": [{"productid": 1}], "producttype": 2, "coupontype": 1, "saleprice": 99,
        "onlineprice": "88.8", "primeprice": 199, "address": "路", "ordernumber": "15", "distance": 230.6,
        "summary": "摘要", "iconurl": "i", "imageurl": "m", "allowpointbuy": 0, "point": 500
    })"));
    ASSERT_TRUE(detail);
    // allowPhoneFeePay and isScoreBuy keep the raw JSON value, so "1" stays a text and 0 stays a
    // number.
    EXPECT_EQ(detail->allowPhoneFeePay, Json("1"));
    EXPECT_EQ(detail->productId, 8);
    EXPECT_EQ(detail->partnerName, "店");
    EXPECT_EQ(detail->productName, "染发");
    EXPECT_EQ(detail->partnerProductList, Json::parse(R"([{"productid": 1}])"));
    EXPECT_EQ(detail->productType, 2);
    EXPECT_EQ(detail->couponType, 1);
    EXPECT_FLOAT_EQ(detail->salePrice, 99);
    EXPECT_FLOAT_EQ(detail->onlinePrice, 88.8f);
    EXPECT_FLOAT_EQ(detail->primePrice, 199);
    EXPECT_EQ(detail->address, "路");
    // The text "15" reads as 15, and the distance 230.6 truncates to 230.
    EXPECT_EQ(detail->orderNumber, 15);
    EXPECT_EQ(detail->distance, 230);
    EXPECT_EQ(detail->summary, "摘要");
    // productDetail is filled from the same "summary" key as summary.
    EXPECT_EQ(detail->productDetail, "摘要");
    EXPECT_EQ(detail->iconUrl, "i");
    EXPECT_EQ(detail->imageUrl, "m");
    EXPECT_EQ(detail->isScoreBuy, Json(0));
    // scoreValue turns the number 500 into the text "500".
    EXPECT_EQ(detail->scoreValue, "500");

    // Stylist rows read no key: every object is a fresh row.
    const auto rows = ReserveDetailInfo::reserveDetailHairMenArrayWithDic(
        Json::parse(R"({"info": [{"realname": "x"}, 1, {}]})"));
    ASSERT_TRUE(rows);
    // The 1 is not an object and is skipped while the empty object still makes a row; the first
    // row's hairManName stays unset although "realname" was sent.
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_FALSE((*rows)[0]->hairManName);
    // An object without "info" gives no list.
    EXPECT_FALSE(ReserveDetailInfo::reserveDetailHairMenArrayWithDic(Json::object()));
}
