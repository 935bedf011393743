/*
 * Checks that the advertisement list parser reads every field of each object under info, skips
 * entries that are not objects, and returns an empty list rather than nothing when all entries are
 * skipped.
 */
#include <gtest/gtest.h>

#include "model/ADInfo.h"

using namespace quorvi;
using platform::Json;

TEST(ADInfoTest, ListReadsAdvertisements) {
    // Numbers arrive both as strings ("3", "2") and as numbers (35), and both must come out as
    // integers.
    const auto list = ADInfo::adListWithDic(Json::parse(R"({"info":[
        {"id":"3","relationid":35,"type":2,"imageurl":"http://i/a.jpg","text":"文字","title":"标题",
         "linkurl":"http://w/","linktype":"2"},
        "x",{"linktype":null}]})"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    const ADInfo& ad = *(*list)[0];
    EXPECT_EQ(ad.adId, 3);
    EXPECT_EQ(ad.relationId, 35);
    EXPECT_EQ(ad.type, 2);
    EXPECT_EQ(ad.imageUrl, "http://i/a.jpg");
    EXPECT_EQ(ad.adText, "文字");
    EXPECT_EQ(ad.adTitle, "标题");
    EXPECT_EQ(ad.linkUrl, "http://w/");
    EXPECT_EQ(ad.linkType, 2);
    // A null linktype reads as 0.
    EXPECT_EQ((*list)[1]->linkType, 0);

    const auto allSkipped = ADInfo::adListWithDic(Json::parse(R"({"info":[1,"a",null]})"));
    ASSERT_TRUE(allSkipped) << "an empty list, not nothing";
    EXPECT_TRUE(allSkipped->empty());
}
