/*
 * Tests the review parser: field conversion for a single review, the good-review share it derives
 * from commentnum and goodcommentnum, and which reviews the list parser leaves out.
 */
#include <gtest/gtest.h>

#include "model/CommentInfo.h"

using namespace quorvi;
using platform::Json;

TEST(CommentInfoTest, ReadsTheReview) {
    const auto info = CommentInfo::commentInfoWithDic(
        Json::parse(R"({"commentid":"9","msisdn":"138","customernickname":"小李",
        "commenttext":"好吃","addtime":"2014-05-01 12:00:00","pagetotal":4,"avgprice":"35.5","Photoid":"ph",
        "photoid":"wrong","customerid":1200,"imageurl":"i","commentnum":9,"goodcommentnum":7,"commenttype":1,
        "partnername":"甲店","productname":"套餐","overallscore":"1","overallassess":5,
        "commentphotolist":[{"photourl":"u","photoid":"2"}]})"));
    EXPECT_EQ(info->commentId, 9);
    EXPECT_EQ(info->msisdn, "138");
    EXPECT_EQ(info->nickName, "小李");
    EXPECT_EQ(info->content, "好吃");
    EXPECT_EQ(info->addtime, "2014-05-01 12:00:00");
    EXPECT_EQ(info->pagetotal, 4);
    EXPECT_FLOAT_EQ(info->averageprice, 35.5f);
    EXPECT_EQ(info->photoId, "ph");
    EXPECT_EQ(info->customerId, "1200");
    EXPECT_EQ(info->commentType, 1);
    EXPECT_EQ(info->partnerName, "甲店");
    EXPECT_EQ(info->productName, "套餐");
    EXPECT_EQ(info->overallScore, 1);
    EXPECT_EQ(info->overallassess, 5);
    // 7 good reviews of 9 is 77.8%, shown as "78%".
    EXPECT_EQ(info->praiserate, "78%");
    EXPECT_EQ(info->commentphotolistArray, Json::parse(R"([{"photourl":"u","photoid":"2"}])"));
}

TEST(CommentInfoTest, GoodReviewShare) {
    // The share is shown as a whole percent: 1 of 8 (12.5%) gives "12%" and 3 of 8 (37.5%) gives
    // "38%". A zero, negative or null total, or a negative good count, gives "--".
    const std::tuple<Json, Json, const char*> cases[] = {
        {9, 7, "78%"}, {8, 1, "12%"}, {8, 3, "38%"}, {2, 1, "50%"},     {3, 3, "100%"}, {0, 0, "--"},
        {0, 5, "--"},  {4, -1, "--"}, {-2, 1, "--"}, {Json(), 1, "--"}, {5, 0, "0%"},
    };
    for (const auto& [total, good, share] : cases) {
        const auto info =
            CommentInfo::commentInfoWithDic(Json{{"commentnum", total}, {"goodcommentnum", good}});
        EXPECT_EQ(info->praiserate, share) << total.dump() << " " << good.dump();
    }
}

TEST(CommentInfoTest, ListLeavesOutReviewsWithoutId) {
    // Entries with id 0, no id, a non-numeric id, or that are not objects are dropped; the string
    // id "3" is kept.
    const auto list = CommentInfo::commentListWithdic(Json::parse(R"({"info":[
        {"commentid":1},{"commentid":0},{"commenttext":"无id"},"x",{"commentid":"abc"},{"commentid":"3"}]})"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]->commentId, 1);
    EXPECT_EQ((*list)[1]->commentId, 3);
}
