/*
 * Checks QLXProduct::productWithDictionary and its name lookups. Field values are converted field
 * by field. districtName and bizzoneName ask a caller-supplied NameLookup for the name of a code,
 * and a found name is kept so later calls skip the lookup.
 */
#include <gtest/gtest.h>

#include <map>

#include "model/QLXProduct.h"

using namespace quorvi;
using platform::Json;

TEST(QLXProductTest, ReadsThePinAndLooksNamesUpUntilFound) {
    // "couponid" 31 becomes the text "31" and "couponvalue" "20" becomes the number 20. district
    // comes from "dictrictcode", not "districtcode". "iconurl" does not fill imageurl, and with no
    // "grouppurchase" key groupPurchase stays false.
    const auto product = QLXProduct::productWithDictionary(Json::parse(R"({"partnerid":5,"partnername":"丁店",
        "productid":"77","productname":"午餐","producttype":"2","iconurl":"http://i/q.png","couponvalue":"20",
        "coupondiscount":9,"couponid":31,"saleprice":"19.9","address":"路","distance":120,"latitude":34.1,
        "longitude":"113.2","category":1,"subcategory":"140","phone":"1","dictrictcode":"01","districtcode":"02",
        "bizzonecode":"z7","productlist":[{"producttype":2,"productid":77,"productname":"午餐",
        "sellingvalueonline":19.9}]})"));
    EXPECT_EQ(product->partnerId, "5");
    EXPECT_EQ(product->productId, "77");
    EXPECT_EQ(product->productType, 2);
    EXPECT_EQ(product->couponValue, 20);
    EXPECT_EQ(product->couponDiscount, 9);
    EXPECT_EQ(product->couponId, "31");
    EXPECT_DOUBLE_EQ(product->salePrice, 19.9);
    EXPECT_EQ(product->distance, 120);
    EXPECT_DOUBLE_EQ(product->longitude, 113.2);
    EXPECT_EQ(product->category, "1");
    EXPECT_EQ(product->subCategory, "140");
    EXPECT_EQ(product->district, "01") << "read from the key as the service spells it";
    EXPECT_EQ(product->bizzone, "z7");
    ASSERT_TRUE(product->productList.is_array());
    EXPECT_EQ(product->productList[0]["productid"], 77);
    EXPECT_FALSE(product->groupPurchase);
    EXPECT_EQ(product->imageurl, std::nullopt);

    std::map<std::string, std::string> tree = {{"01", "金水区"}};
    int asked = 0;
    // Counts calls so the test can see which name requests actually reach the tree.
    const QLXProduct::NameLookup lookup = [&](const std::string& code) -> std::optional<std::string> {
        ++asked;
        const auto found = tree.find(code);
        return found == tree.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    EXPECT_EQ(product->districtName(lookup), "金水区");
    EXPECT_EQ(product->districtName(lookup), "金水区");
    EXPECT_EQ(asked, 1) << "a found name is kept";
    EXPECT_EQ(product->bizzoneName(lookup), std::nullopt);
    tree["z7"] = "花园路";
    EXPECT_EQ(product->bizzoneName(lookup), "花园路") << "a name not found is asked again";
    // Three calls in all: one for the district, then two for the bizzone, because a miss is not
    // kept.
    EXPECT_EQ(asked, 3);
}
