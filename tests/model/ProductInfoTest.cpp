/*
 * Checks that ProductInfo::productListWithDic reads products from "products" and ignores "info".
 */
#include <gtest/gtest.h>

#include "model/ProductInfo.h"

using namespace quorvi;
using platform::Json;

TEST(ProductInfoTest, ListReadsProducts) {
    // The number 7 is skipped and "productid" "3" reads as 3; without "products" the list is
    // nothing.
    const auto list = ProductInfo::productListWithDic(Json::parse(
        R"({"info":[{"productid":9}],"products":[{"productid":"3","productname":"套餐","producttype":2},7]})"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0]->productId, 3);
    EXPECT_EQ((*list)[0]->productName, "套餐");
    EXPECT_EQ((*list)[0]->productType, 2);
    EXPECT_FALSE(ProductInfo::productListWithDic(Json::parse(R"({"info":[{"productid":9}]})")));
}
