/*
 * Checks that likeHairManArray reads each stylist object under "info", skips items that are not
 * objects, and turns numbers into text where the member is text. Only job photos that carry a
 * "photourl" are kept.
 */
#include <gtest/gtest.h>

#include "model/LikedHairManListInfo.h"

using namespace quorvi;
using platform::Json;

TEST(LikedHairManListInfoTest, ReadsALikedStylistWithItsWorks) {
    const auto stylists = LikedHairManListInfo::likeHairManArray(Json::parse(R"({"info": [{
        "partnercustomernickname": "阿明", "positionname": "技师", "partnerid": "618", "description": "d",
        "likednum": 30, "photourl": "p.jpg", "photoid": "ph1", "title": "t",
        "employeejobphotos": [{"photourl": "w1"}, {"title": "no picture"}, {"photourl": "w3"}]
    }, 4]})"));
    ASSERT_TRUE(stylists);
    ASSERT_EQ(stylists->size(), 1u);
    const LikedHairManListInfo& stylist = *stylists->front();
    EXPECT_EQ(stylist.hairManName, "阿明");
    EXPECT_EQ(stylist.positionName, "技师");
    EXPECT_EQ(stylist.partnerId, 618);
    EXPECT_EQ(stylist.detail, "d");
    EXPECT_EQ(stylist.likedNum, "30");
    EXPECT_EQ(stylist.iconURLstr, "p.jpg");
    EXPECT_EQ(stylist.photoid, "ph1");
    EXPECT_EQ(stylist.title, "t");
    // The middle photo has no photourl and is left out, so two of the three remain, in their
    // original order.
    EXPECT_EQ(stylist.jobphotos, (std::vector<std::string>{"w1", "w3"}));

    EXPECT_TRUE(LikedHairManListInfo::initWithDic(Json::object())->jobphotos.empty());
    // A null "info" gives no list at all.
    EXPECT_FALSE(LikedHairManListInfo::likeHairManArray(Json::parse(R"({"info": null})")));
}
