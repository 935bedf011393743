/*
 * Checks that scoreListWithDic keeps the "info" order and holds every field as text: the negative
 * amount stays signed as "-200", numeric ids become their decimal texts, and a null description
 * stays unset rather than empty.
 */
#include <gtest/gtest.h>

#include "model/ScoreInfo.h"

using namespace quorvi;
using platform::Json;

TEST(ScoreInfoTest, ListKeepsOrderAndTexts) {
    const auto list = ScoreInfo::scoreListWithDic(Json::parse(R"({"info":[
        {"integralamount":-200,"balance":"800","addtime":"2014-06-01 09:00:00","description":null,
         "imageurl":"i","orderid":5501,"productid":"9","productname":"电影票"},
        {"productname":"第二条","description":"兑换"}]})"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    const ScoreInfo& first = *(*list)[0];
    EXPECT_EQ(first.integralamount, "-200");
    EXPECT_EQ(first.balance, "800");
    EXPECT_EQ(first.addtime, "2014-06-01 09:00:00");
    EXPECT_EQ(first.description, std::nullopt);
    EXPECT_EQ(first.imageUrl, "i");
    EXPECT_EQ(first.orderid, "5501");
    EXPECT_EQ(first.productid, "9");
    EXPECT_EQ(first.productname, "电影票");
    // The second entry sends only two keys and still parses.
    EXPECT_EQ((*list)[1]->productname, "第二条");
    EXPECT_EQ((*list)[1]->description, "兑换");
}
