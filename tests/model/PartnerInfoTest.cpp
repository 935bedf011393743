/*
 * Checks PartnerInfo::partnerListWithDic on an "info" list of merchants, including the score
 * object read from the capitalized "PartnerScore" key. Text and numbers are converted field by
 * field, and ids and category codes are kept as text.
 */
#include <gtest/gtest.h>

#include "model/PartnerInfo.h"

using namespace quorvi;
using platform::Json;

TEST(PartnerInfoTest, ReadsItemAndScoreObject) {
    // The third merchant sends a valid object only under the lowercase "partnerscore", which is
    // not read, so its counts stay 0 as in the null case.
    const auto list = PartnerInfo::partnerListWithDic(Json::parse(R"({"info":[
        {"PartnerScore":{"avgprice":"45.5","commentnum":10,"downloadnum":3,"goodcommentnum":80,
                         "goodcommentrate":90,"likenum":4,"score1":4.5,"score2":"3","score3":2,"score4":1},
         "address":"文化路1号","coupondiscount":8,"couponid":"55","distance":"320","grouppurchase":"1",
         "iconurl":"http://i/p.png","partnerid":1001,"partnername":"甲店","phone":"0371-1234",
         "longitude":113.6,"latitude":"34.7","category":3,"subcategory":"140","districtcode":"01",
         "bizzonecode":"z1","partnerlevel":1},
        {"PartnerScore":null,"partnername":"乙店","grouppurchase":0,"distance":15},
        {"PartnerScore":"bad","partnerscore":{"commentnum":9}}]})"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    const PartnerInfo& a = *(*list)[0];
    EXPECT_FLOAT_EQ(a.averagePrice, 45.5f);
    EXPECT_EQ(a.commentNumber, 10);
    EXPECT_EQ(a.downloadNumber, 3);
    EXPECT_EQ(a.goodCommentNumber, 80);
    EXPECT_EQ(a.goodCommentRate, 90);
    EXPECT_EQ(a.likeNumber, 4);
    EXPECT_FLOAT_EQ(a.score1, 4.5f);
    EXPECT_FLOAT_EQ(a.score2, 3);
    EXPECT_FLOAT_EQ(a.score4, 1);
    EXPECT_EQ(a.address, "文化路1号");
    EXPECT_EQ(a.couponDiscount, 8);
    EXPECT_EQ(a.couponId, 55);
    EXPECT_EQ(a.distance, 320);
    // "grouppurchase" feeds both the flag and the id text, so "1" gives true and "1", and 0 gives
    // false and "0".
    EXPECT_TRUE(a.groupPurchase);
    EXPECT_EQ(a.groupPurchaseId, "1");
    EXPECT_EQ(a.partnerId, "1001");
    EXPECT_EQ(a.partnerName, "甲店");
    EXPECT_EQ(a.phoneNumber, "0371-1234");
    EXPECT_DOUBLE_EQ(a.longitude, 113.6);
    EXPECT_DOUBLE_EQ(a.latitude, 34.7);
    EXPECT_EQ(a.categoryName, "3");
    EXPECT_EQ(a.subCategoryName, "140");
    EXPECT_EQ(a.districtCode, "01");
    EXPECT_EQ(a.bizzoneCode, "z1");
    // "partnerlevel" 1 makes the merchant an alliance; isSelected has no key in the answer and
    // stays 0.
    EXPECT_TRUE(a.isAlliance);
    EXPECT_EQ(a.isSelected, 0);

    // A score object that is null or no object leaves every count 0; the rest is filled.
    for (size_t i : {1u, 2u}) {
        const PartnerInfo& p = *(*list)[i];
        EXPECT_EQ(p.commentNumber, 0);
        EXPECT_FLOAT_EQ(p.averagePrice, 0);
        EXPECT_FLOAT_EQ(p.score1, 0);
    }
    EXPECT_EQ((*list)[1]->partnerName, "乙店");
    EXPECT_EQ((*list)[1]->distance, 15);
    EXPECT_FALSE((*list)[1]->groupPurchase);
    EXPECT_EQ((*list)[1]->groupPurchaseId, "0");
}
