/*
 * Tests for the coupon detail table cells. Each cell is loaded by name from its layout resource,
 * given a CouponDetail built from the fixture's coupon answer with per-test overrides, then
 * configured, and its texts, frames and subviews are checked. The CouponDetailText helpers are
 * checked next to the cells that show their output. The review checks rely on a fixed height for
 * each review row and a fixed extra height around the review block, so the frame heights can be
 * worked out from the review count.
 */
#include <memory>
#include <string>
#include <vector>

#include "coupons/CouponDetailText.h"
#include "coupons/CouponTest.h"
#include "coupons/GouponCommentContentCell.h"
#include "coupons/GouponDetailCell.h"
#include "coupons/GouponDetailContentCell.h"
#include "coupons/GouponPartnerDetailCell.h"
#include "coupons/GroupPurchaseDetailImageCell.h"
#include "model/CommentInfo.h"
#include "model/CouponDetail.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "reviews/CommentViewController.h"
#include "shell/CommentView.h"
#include "shell/GeneralRatingView.h"
#include "shell/RatingView.h"

using namespace platform;
using namespace quorvi;

namespace {

class CouponDetailCellsTest : public CouponTest {
  protected:
    // Each top-level key in changes replaces the whole value of that key in the fixture answer;
    // nested values are not merged.
    static std::shared_ptr<CouponDetail> coupon(const Json& changes = Json::object()) {
        Json answer = couponAnswer();
        for (const auto& [key, value] : changes.items()) answer[key] = value;
        return CouponDetail::couponDetailWithdic(answer);
    }
    // Builds count reviews from the fixture's review(1) to review(count).
    static std::vector<std::shared_ptr<CommentInfo>> reviews(int count) {
        std::vector<std::shared_ptr<CommentInfo>> list;
        for (int i = 1; i <= count; ++i) list.push_back(CommentInfo::commentInfoWithDic(review(i)));
        return list;
    }
    // Only direct children are searched, not their descendants.
    template <class V>
    static std::vector<std::shared_ptr<V>> subviewsOf(const View& view) {
        std::vector<std::shared_ptr<V>> found;
        for (const auto& child : view.subviews())
            if (auto v = std::dynamic_pointer_cast<V>(child)) found.push_back(v);
        return found;
    }
    static int litStars(const GeneralRatingView& row) { return row.score; }
};

// Below 1000 metres the distance shows in metres. From 1000 it shows in whole kilometres with the
// fraction cut off, so 1999 gives "1km". From 20000 it shows ">20km". The partner cell shows the
// same text for its nearest partner.
TEST_F(CouponDetailCellsTest, DistancesReadAsMetresWholeKilometresOrFarAway) {
    struct Case {
        int metres;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{
             {0, "0m"}, {999, "999m"}, {1000, "1km"}, {1999, "1km"}, {19999, "19km"}, {20000, ">20km"}}) {
        SCOPED_TRACE(c.metres);
        EXPECT_EQ(CouponDetailText::distanceText(c.metres), c.text);
        auto cell = LayoutResource::loadFirst<GouponPartnerDetailCell>("GouponPartnerDetailCell");
        cell->couponDetailInfo = coupon({{"recentpartner", Json::array({{{"partnerid", 1}, {"distance", c.metres}}})}});
        cell->configCouponView();
        EXPECT_EQ(cell->partnerDistance->text(), c.text);
    }
}

TEST_F(CouponDetailCellsTest, TitlesLoseTheirBracketsAndPolicyTextsTheirBlankLinesWithoutPolicy) {
    // The brackets are removed even when the closing one is missing, and a missing title gives an
    // empty string.
    EXPECT_EQ(CouponDetailText::titleText(std::string("【老王火锅】")), "老王火锅");
    EXPECT_EQ(CouponDetailText::titleText(std::string("【老王火锅满100减20")), "老王火锅满100减20");
    EXPECT_EQ(CouponDetailText::titleText(std::nullopt), "");

    auto cell = LayoutResource::loadFirst<GouponDetailCell>("GouponDetailCell");
    cell->configCell(*coupon());
    // With a detail, the policy text is the detail, then a blank line, then the validity line and
    // a trailing newline. Without a detail, only the validity line is shown, with no trailing
    // newline.
    EXPECT_EQ(cell->policydetailLabel->text(), "每桌限用一张\n\n有效期:2026年1月1日 ~ 2026年12月31日\n");
    EXPECT_EQ(cell->policydetailLabel->numberOfLines(), 0);
    const double policyHeight = cell->policydetailLabel->frame().size.height;
    // A cell's height is its policy label's measured height plus 14.
    EXPECT_EQ(GouponDetailCell::heightFor(*coupon()), policyHeight + 14);

    auto bare = coupon({{"detail", ""}});
    cell->configCell(*bare);
    EXPECT_EQ(cell->policydetailLabel->text(), "有效期:2026年1月1日 ~ 2026年12月31日");
    EXPECT_LT(cell->policydetailLabel->frame().size.height, policyHeight);

    std::string longPolicy;
    for (int i = 0; i < 900; ++i) longPolicy += "本券仅限堂食使用，";
    // 900 repeats of the policy sentence measure taller than 5000, so the height is capped at 5000
    // + 14.
    EXPECT_EQ(GouponDetailCell::heightFor(*coupon({{"detail", longPolicy}})), 5000 + 14) << "the measure stops at 5000";
}

TEST_F(CouponDetailCellsTest, APictureCellLoadsOnlyWebAddresses) {
    // An empty string, plain text and a relative path are each refused outright, so not even the
    // placeholder is set.
    for (const std::string address : {"", "not an address", "pictures/coupon.png"}) {
        SCOPED_TRACE(address);
        auto cell = LayoutResource::loadFirst<GroupPurchaseDetailImageCell>("GroupPurchaseDetailImageCell");
        cell->configCell(address);
        EXPECT_FALSE(cell->image->image()) << "no placeholder either";
    }
    auto cell = LayoutResource::loadFirst<GroupPurchaseDetailImageCell>("GroupPurchaseDetailImageCell");
    cell->configCell("http://pictures.example/coupon-501.jpg");
    ASSERT_TRUE(cell->image->image());
    EXPECT_EQ(cell->image->image()->name(), "coupon_pic_bg.png") << "the placeholder until the picture comes";
}

// Stars equal good reviews over all reviews times five, with the fraction cut off: 7 of 10 gives
// 3, 8 gives 4, 10 gives 5. Each review row adds 67 to the content, up to three rows, and the
// block is the content plus 80. In this cell the stars cannot be tapped. With a review count of 0
// the block is hidden, but it still holds a star row showing no stars.
TEST_F(CouponDetailCellsTest, TheReviewBlockStacksUpToThreeReviewsUnderItsStars) {
    struct Case {
        int good;
        int reviews;
        int stars;
        double content;
    };
    for (const Case& c : std::vector<Case>{{7, 1, 3, 67}, {8, 3, 4, 3 * 67}, {10, 5, 5, 3 * 67}}) {
        SCOPED_TRACE(c.reviews);
        auto cell = LayoutResource::loadFirst<GouponCommentContentCell>("GouponCommentContentCell");
        cell->couponDetailInfo = coupon({{"commentcount", 10}, {"goodcommentcount", c.good}});
        cell->commentList = reviews(c.reviews);
        cell->configCouponView();
        auto rows = subviewsOf<GeneralRatingView>(*cell->commentView);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(litStars(*rows[0]), c.stars);
        EXPECT_FALSE(rows[0]->isUserInteractionEnabled());
        EXPECT_EQ(cell->commentContentView->subviews().size(), static_cast<size_t>(std::min(c.reviews, 3)));
        EXPECT_EQ(cell->commentContentView->frame().size.height, c.content);
        EXPECT_EQ(cell->commentView->frame().size.height, c.content + 80);
        EXPECT_FALSE(cell->commentView->isHidden());
    }
    auto empty = LayoutResource::loadFirst<GouponCommentContentCell>("GouponCommentContentCell");
    empty->couponDetailInfo = coupon({{"commentcount", 0}, {"goodcommentcount", 5}});
    empty->configCouponView();
    EXPECT_TRUE(empty->commentView->isHidden());
    auto rows = subviewsOf<GeneralRatingView>(*empty->commentView);
    ASSERT_EQ(rows.size(), 1u) << "the stars are built inside the hidden block";
    EXPECT_EQ(litStars(*rows[0]), 0);
}

// Configuring again removes the earlier review rows and the earlier star row before building new
// ones. With an empty review list the block is hidden and its content is emptied.
TEST_F(CouponDetailCellsTest, AReusedReviewBlockShowsOnlyItsNewReviews) {
    auto cell = LayoutResource::loadFirst<GouponCommentContentCell>("GouponCommentContentCell");
    cell->couponDetailInfo = coupon();
    cell->commentList = reviews(3);
    cell->configCouponView();
    cell->commentList = reviews(1);
    cell->commentList[0]->nickName = "新食客";
    cell->configCouponView();
    auto shown = subviewsOf<CommentView>(*cell->commentContentView);
    ASSERT_EQ(shown.size(), 1u) << "no stale reviews under the new one";
    EXPECT_EQ(shown[0]->nickNameLabel->text(), "新食客");
    EXPECT_EQ(subviewsOf<GeneralRatingView>(*cell->commentView).size(), 1u) << "one star row, not two";
    EXPECT_EQ(cell->commentView->frame().size.height, 67 + 80);

    cell->commentList.clear();
    cell->configCouponView();
    EXPECT_TRUE(cell->commentView->isHidden());
    EXPECT_TRUE(cell->commentContentView->subviews().empty());
}

// The partner view sits 10 below the policy label and the review block 10 below the partner view.
// Four reviews show three rows plus a more row 40 high, and the other-product view stays hidden.
// Here the stars can be tapped, and the more button pushes the review list for product 501 with
// adding reviews turned off.
TEST_F(CouponDetailCellsTest, TheAllInOneCellLaysOutTheBodyAndOpensTheReviewsPastThree) {
    auto cell = LayoutResource::loadFirst<GouponDetailContentCell>("GouponDetailContentCell");
    cell->couponDetailInfo = coupon({{"commentcount", 10}, {"goodcommentcount", 7}});
    cell->commentList = reviews(4);
    cell->navigationController = navigation;
    cell->configCouponView();

    const Rect policy = cell->policydetailLabel->frame();
    EXPECT_EQ(cell->partnerView->frame().origin.y, policy.maxY() + 10);
    EXPECT_EQ(cell->commentView->frame().origin.y, cell->partnerView->frame().maxY() + 10);
    // 800m is the fixture's nearest partner distance, shown in metres because it is under 1000.
    EXPECT_EQ(cell->partnerDistance->text(), "800m");
    auto shown = subviewsOf<CommentView>(*cell->commentContentView);
    ASSERT_EQ(shown.size(), 4u) << "three reviews and the more row";
    EXPECT_EQ(cell->commentContentView->frame().size.height, 3 * 67 + 40);
    EXPECT_EQ(cell->commentView->frame().size.height, 3 * 67 + 40 + 80);
    EXPECT_TRUE(cell->otherProductView->isHidden());
    auto stars = subviewsOf<GeneralRatingView>(*cell->commentView);
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(litStars(*stars[0]), 3) << "7 of 10 good is 3.5, whole stars only";
    EXPECT_TRUE(stars[0]->isUserInteractionEnabled());

    ASSERT_TRUE(shown[3]->moreButton);
    EXPECT_FALSE(shown[3]->moreButton->isHidden());
    shown[3]->moreButton->sendActionsForControlEvents(ControlEvents::TouchUpInside);
    advance(0.35);
    auto list = std::dynamic_pointer_cast<CommentViewController>(navigation->topViewController());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->productId, 501);
    EXPECT_TRUE(list->notAddComment);

    // With exactly three reviews there is no more row, so the content is three rows of 67 and
    // nothing more.
    cell->commentList = reviews(3);
    cell->configCouponView();
    EXPECT_EQ(subviewsOf<CommentView>(*cell->commentContentView).size(), 3u) << "exactly three: no more row";
    EXPECT_EQ(cell->commentContentView->frame().size.height, 3 * 67);
}

}  // namespace
