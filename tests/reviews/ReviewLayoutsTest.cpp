/*
 * Checks that every layout the review screens name is registered and binds. Also checks that
 * CommentDetailViewController fills its title and text from a CommentInfo, and leaves both empty
 * without one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/CommentInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "reviews/CommentDetailViewController.h"
#include "shell/TKPlaceHolderTextView.h"
#include "support/QuorviTest.h"

using namespace platform;

// Every layout the review screens and rows name is registered, and each outlet and action binds.
TEST(ReviewLayouts, EveryLayoutBinds) {
    // A missing layout is reported by its name.
    for (const char* name : {"CommentViewController", "NewCommentCell", "MyCommentViewController",
                             "CommentPhotoBookViewController", "CommentDetailViewController",
                             "CreatCommentViewController", "PreCommentViewController", "GeneralRatingView"})
        EXPECT_TRUE(LayoutResource::exists(name)) << name;
    // checkAll returns a list of problems, so an empty list means every outlet and action bound.
    EXPECT_EQ(LayoutResource::checkAll(), std::vector<std::string>{});
}

class CommentDetailTest : public QuorviTest {};

TEST_F(CommentDetailTest, ShowsTheReviewersNameAndTheWholeTextOrNothingWithoutAReview) {
    auto empty = std::make_shared<quorvi::CommentDetailViewController>();
    // Loading the view without a commentInfo still creates both outlets, and their texts stay
    // empty.
    empty->view();
    EXPECT_EQ(empty->titleLabel->text(), "");
    EXPECT_EQ(empty->contentTextView->text(), "");

    auto screen = std::make_shared<quorvi::CommentDetailViewController>();
    screen->commentInfo = quorvi::CommentInfo::commentInfoWithDic(
        {{"commentid", 3}, {"customernickname", "小鱼儿"}, {"commenttext", "四个人吃得很饱，套餐分量足。"}});
    screen->view();
    EXPECT_EQ(screen->titleLabel->text(), "小鱼儿");
    EXPECT_EQ(screen->contentTextView->text(), "四个人吃得很饱，套餐分量足。");
    // The background picture is stretchable, with a left cap of 50.
    EXPECT_EQ(screen->contentBgImageView->image()->leftCapWidth(), 50);
}
