/*
 * Tests the deal detail body cell loaded from its layout resource, together with the comment view
 * it places in it. The static height functions are checked against sums of fixed block heights.
 * The text helpers are checked case by case: remaining time, distance, comment summary and
 * verdict. `configCell` and `configTravelCell` are checked for the labels, pictures and frames
 * they set, including that configuring again adds no views and moves no frames twice. A recorder
 * delegate checks which taps are reported.
 */
#include <gtest/gtest.h>

#include "deals/GroupPurchaseDetailContentCell.h"
#include "deals/GroupPurchaseDetailContentCellDelegate.h"
#include "model/CommentInfo.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "service/LocalCalendar.h"
#include "shell/CommentView.h"
#include "shell/GeneralRatingView.h"
#include "shell/RatingView.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

class GroupPurchaseDetailContentCellTest : public QuorviTest {
  protected:
    // `detail` and `tips` are empty so they measure 0, which leaves the standard height at its
    // base of 472.
    static std::shared_ptr<GroupPurchaseDetailInfo> deal() {
        auto info = std::make_shared<GroupPurchaseDetailInfo>();
        info->productName = "蜀香源火锅";
        info->summary = "4人火锅套餐";
        info->detail = "";
        info->tips = "";
        info->partnerName = "蜀香源火锅(二七广场店)";
        info->address = "德化街58号";
        info->phone = "0371-66231188";
        info->commentCount = 4;
        info->goodCommentCount = 3;
        info->isRefund = true;
        info->isExpiredfund = false;
        info->orderNumber = 1862;
        return info;
    }
    // Type 2 comments show a star row and type 1 comments do not. Ids start at 1.
    static std::vector<std::shared_ptr<CommentInfo>> comments(int count, int type = 2) {
        std::vector<std::shared_ptr<CommentInfo>> list;
        for (int i = 0; i < count; ++i) {
            auto comment = std::make_shared<CommentInfo>();
            comment->commentId = i + 1;
            comment->commentType = type;
            comment->overallassess = 4;
            list.push_back(comment);
        }
        return list;
    }
    static std::shared_ptr<GroupPurchaseDetailContentCell> cell() {
        return LayoutResource::loadFirst<GroupPurchaseDetailContentCell>("GroupPurchaseDetailContentCell");
    }
};

// A case's height is the base 472, plus 67 per starred comment or 47 per comment without stars, up
// to three comments. It adds 40 when there is any comment and another 40 for the more row once
// there are four or more. For example, three comments give 472+201+40 = 713.
TEST_F(GroupPurchaseDetailContentCellTest, TheHeightReservesTheTextsAndUpToThreeCommentsWithAMoreRow) {
    struct Case {
        const char* name;
        int comments;
        int type;
        double height;
    };
    // Empty texts measure 0; a comment without text reserves 47, 67 with its star row.
    const std::vector<Case> cases = {
        {"no comments", 0, 2, 472},
        {"one comment", 1, 2, 472 + 67 + 40},
        {"three comments", 3, 2, 472 + 3 * 67 + 40},
        {"four comments: a more row", 4, 2, 472 + 3 * 67 + 40 + 40},
        {"merchant comments show no stars", 2, 1, 472 + 2 * 47 + 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GroupPurchaseDetailContentCell::cellHeight(deal(), comments(c.comments, c.type)), c.height);
    }
    auto longer = deal();
    longer->detail = std::string(200, 'x') + " " + std::string(200, 'y');
    // Two 200-character words separated by a space make the detail measure more than zero.
    EXPECT_GT(GroupPurchaseDetailContentCell::cellHeight(longer, {}), 472);
}

TEST_F(GroupPurchaseDetailContentCellTest, TheTravelHeightIgnoresTheComments) {
    auto info = deal();
    info->summary = "";
    // Travel height is 38+280+124+50 = 492 with an empty summary. It takes no comments, and a long
    // summary adds more than 20.
    EXPECT_EQ(GroupPurchaseDetailContentCell::travelCellHeight(info), 38 + 280 + 124 + 50);
    info->summary = "郑州出发，游览少林寺常住院、塔林、达摩洞，观看武术表演，第二天三皇寨栈道徒步，下午返回郑州。";
    EXPECT_GT(GroupPurchaseDetailContentCell::travelCellHeight(info), 38 + 280 + 124 + 50 + 20);
}

TEST_F(GroupPurchaseDetailContentCellTest, TextRules) {
    // A fixed "now", so the remaining times do not depend on the clock.
    const double now = LocalCalendar::date(2026, 12, 12, 19, 0, 0);
    auto endingIn = [&](double seconds) { return LocalCalendar::format(now + seconds, "yyyy-MM-dd HH:mm:ss"); };
    // 90061 s is 86400+3600+61, giving 1 day, 1 hour and 1 minute. 59 s shows 0 minutes, and a
    // past, unparseable or missing end all show zeros.
    const std::vector<std::pair<std::optional<std::string>, std::string>> remaining = {
        {endingIn(90061), "1天 1小时 1分钟"}, {endingIn(86400), "1天 0小时 0分钟"},
        {endingIn(59), "0天 0小时 0分钟"},    {endingIn(-60), "0天 0小时 0分钟"},
        {std::string("soon"), "0天 0小时 0分钟"}, {std::nullopt, "0天 0小时 0分钟"},
    };
    for (const auto& [end, text] : remaining) {
        SCOPED_TRACE(end.value_or("(none)"));
        EXPECT_EQ(GroupPurchaseDetailContentCell::remainTimeText(end, now), text);
    }
    // Below 1000 the text is metres. From 1000 it is whole km with the fraction cut (1500 and
    // 19999 give 1km and 19km). From 20000 it is ">20km".
    const std::vector<std::pair<int, std::string>> distances = {
        {0, "0m"}, {999, "999m"}, {1000, "1km"}, {1500, "1km"}, {19999, "19km"}, {20000, ">20km"}};
    for (const auto& [metres, text] : distances) EXPECT_EQ(GroupPurchaseDetailContentCell::distanceText(metres), text);
    // 9 of 12 is 75%, and 2 of 3 shows 67%. With no comments the rate is "--" whatever the good
    // count is.
    EXPECT_EQ(GroupPurchaseDetailContentCell::travelCommentText(12, 9), "点评（12条）  好评度75%");
    EXPECT_EQ(GroupPurchaseDetailContentCell::travelCommentText(3, 2), "点评（3条）  好评度67%");
    EXPECT_EQ(GroupPurchaseDetailContentCell::travelCommentText(0, 5), "点评（0条）  好评度--");
}

TEST_F(GroupPurchaseDetailContentCellTest, TheStandardLayoutFillsTheBlocksAndWritesNoTipsAsNone) {
    auto body = cell();
    ASSERT_TRUE(body);
    auto info = deal();
    info->distance = 1500;
    // isRefund true picks the support text and picture, and isExpiredfund false picks the
    // not-supported pair. A distance of 1500 shows as "1km".
    body->configCell(info);
    EXPECT_EQ(body->isRefundLabel->text(), "支持随时退款");
    EXPECT_EQ(body->isRefundImage->image()->name(), "support_any_refund.png");
    EXPECT_EQ(body->isExpiredfundLabel->text(), "不支持过期退款");
    EXPECT_EQ(body->isExpiredfundImage->image()->name(), "not_support_any_refund.png");
    EXPECT_EQ(body->orderNumberLabel->text(), "1862人已购买");
    EXPECT_EQ(body->distanceLabel->text(), "1km");
    EXPECT_EQ(body->commentLabel->text(), "(4条)");
    // Empty tips are written as "无" in the label and in the info object itself.
    EXPECT_EQ(body->tipsInfoLabel->text(), "无");
    EXPECT_EQ(info->tips, std::optional<std::string>("无"));
    // With no comments the comment container stays hidden.
    EXPECT_TRUE(body->commentContainerView->isHidden());
    // Blocks follow each other: the store under the guarantees, the details under the store.
    EXPECT_EQ(body->partnerBgView->frame().origin.y,
              body->infoBgView->frame().origin.y + body->infoBgView->frame().height());
    EXPECT_EQ(body->detailBgView->frame().origin.y,
              body->partnerBgView->frame().origin.y + body->partnerBgView->frame().height() + 20);
    EXPECT_EQ(body->mDetailView->frame().origin.y + body->mDetailView->frame().height(),
              body->detailBgView->frame().height());
}

TEST_F(GroupPurchaseDetailContentCellTest, FourCommentsShowThreeAndAMoreRowUnderOneRatingCard) {
    auto body = cell();
    ASSERT_TRUE(body);
    body->commentArray = comments(4);
    // Configuring twice must give the same result, which shows a second call adds no comment views
    // and no second rating card.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        body->configCell(deal());
        const auto& views = body->commentView->subviews();
        // Three comments plus the more row make four subviews, although there are four comments.
        ASSERT_EQ(views.size(), 4u);
        auto first = std::dynamic_pointer_cast<CommentView>(views[0]);
        auto second = std::dynamic_pointer_cast<CommentView>(views[1]);
        auto more = std::dynamic_pointer_cast<CommentView>(views[3]);
        ASSERT_TRUE(first && second && more);
        EXPECT_TRUE(first->rating->isHidden()) << "the first comment without its stars";
        EXPECT_FALSE(second->rating->isHidden());
        EXPECT_FALSE(more->noDataView->isHidden());
        EXPECT_EQ(second->frame().origin.y, first->frame().height());
        int cards = 0;
        for (const auto& view : body->commentContainerView->subviews())
            if (std::dynamic_pointer_cast<GeneralRatingView>(view)) ++cards;
        EXPECT_EQ(cards, 1);
        // The card's rating is 5×3/4 = 3.75, shown as 3.
        EXPECT_EQ(body->ratingCard()->ratingView->rating(), 3) << "5 x 3 / 4 good comments";
        EXPECT_FALSE(body->commentContainerView->isHidden());
    }
}

// Logs the name of each delegate call, in the order the calls arrive.
struct Recorder : GroupPurchaseDetailContentCellDelegate {
    std::vector<std::string> taps;
    void didOtherShopButtonClicked(GroupPurchaseDetailContentCell&, Button&) override { taps.push_back("other"); }
    void didPhoneButtonClicked(GroupPurchaseDetailContentCell&, Button&) override { taps.push_back("phone"); }
    void didEnterShopButtonClicked(GroupPurchaseDetailContentCell&, Button&) override { taps.push_back("shop"); }
    void didCommentButtonClicked(GroupPurchaseDetailContentCell&, Button&) override { taps.push_back("comment"); }
    void didDetailButtonClicked(GroupPurchaseDetailContentCell&, Button&) override { taps.push_back("detail"); }
    void moreCommentClicked(GroupPurchaseDetailContentCell&, Button*) override { taps.push_back("more"); }
};

TEST_F(GroupPurchaseDetailContentCellTest, TheMoreRowReportsAsTheCommentButton) {
    auto body = cell();
    ASSERT_TRUE(body);
    auto recorder = std::make_shared<Recorder>();
    body->delegate = recorder;
    body->commentArray = comments(4);
    body->configCell(deal());
    auto more = std::dynamic_pointer_cast<CommentView>(body->commentView->subviews()[3]);
    ASSERT_TRUE(more);
    // The more row's button reports as a comment button tap, not through `moreCommentClicked`.
    more->moreButton->sendActionsForControlEvents(ControlEvents::TouchUpInside);
    body->phoneButton->sendActionsForControlEvents(ControlEvents::TouchUpInside);
    EXPECT_EQ(recorder->taps, (std::vector<std::string>{"comment", "phone"}));
}

TEST_F(GroupPurchaseDetailContentCellTest, TheTravelLayoutConfiguredThreeTimesKeepsItsFrames) {
    auto body = cell();
    ASSERT_TRUE(body);
    const Rect aroundBefore = body->aroundView->frame();
    const Rect commentBefore = body->commentView->frame();
    const double storeBackground = body->partnerBgImage->frame().height();
    const double otherStores = body->otherStoresView->frame().height();
    auto frames = [&] {
        return std::vector<Rect>{body->aroundView->frame(),   body->commentView->frame(),
                                 body->partnerBgImage->frame(), body->detailBgView->frame(),
                                 body->tipsBgView->frame(),    body->infoBgView->frame()};
    };
    body->configTravelCell(deal());
    const auto first = frames();
    // The travel layout moves the around block up 20 and the comment block up by the other-stores
    // height plus 25. It shrinks the store background by 70 and takes the info block and distance
    // label out of the view tree.
    EXPECT_EQ(body->aroundView->frame().origin.y, aroundBefore.origin.y - 20);
    EXPECT_EQ(body->aroundView->frame().size, aroundBefore.size);
    EXPECT_EQ(body->commentView->frame().origin.y, commentBefore.origin.y - (otherStores + 25));
    EXPECT_EQ(body->partnerBgImage->frame().height(), storeBackground - 70);
    EXPECT_FALSE(body->infoBgView->superview());
    EXPECT_FALSE(body->distanceLabel->superview());
    EXPECT_EQ(body->detailTitleLabel->text(), "行程特色");

    auto changed = deal();
    changed->commentCount = 12;
    changed->goodCommentCount = 9;
    // Two more configurations must leave every frame where the first one put it, while the texts
    // follow the new counts.
    body->configTravelCell(changed);
    body->configTravelCell(changed);
    EXPECT_EQ(frames(), first);
    EXPECT_EQ(body->commentLabel->text(), "点评（12条）  好评度75%") << "the texts follow every configuration";
    EXPECT_EQ(body->isExpiredfundLabel->text(), "不支持过期退款");
}

TEST_F(GroupPurchaseDetailContentCellTest, CommentViewMasksAReviewerPhoneNumber) {
    auto review = std::make_shared<CommentInfo>();
    review->commentType = 2;
    review->nickName = "13912345678";
    auto shown = LayoutResource::loadFirst<CommentView>("CommentView");
    ASSERT_TRUE(shown);
    shown->configCell(review, true);
    // A nickname that is a phone number keeps its first three and last four digits, with ***
    // between them.
    EXPECT_EQ(shown->nickNameLabel->text(), "139***5678");
}

TEST_F(GroupPurchaseDetailContentCellTest, CommentViewHeightsAndStates) {
    auto text = std::make_shared<CommentInfo>();
    text->commentType = 2;
    // No comment gives the 40-high no-data row. A type 2 comment is 67 with stars and 47 without.
    // Type 1 stays 47 even when stars are asked for.
    EXPECT_EQ(CommentView::heightForInfo(nullptr, true), 40);
    EXPECT_EQ(CommentView::heightForInfo(text, false), 47);
    EXPECT_EQ(CommentView::heightForInfo(text, true), 67);
    text->commentType = 1;
    EXPECT_EQ(CommentView::heightForInfo(text, true), 47);

    auto none = LayoutResource::loadFirst<CommentView>("CommentView");
    ASSERT_TRUE(none);
    // A null comment shows only the no-data view and takes its 40 height.
    none->configCell(nullptr, true);
    EXPECT_FALSE(none->noDataView->isHidden());
    EXPECT_TRUE(none->infoView->isHidden());
    EXPECT_TRUE(none->scoreView->isHidden());
    EXPECT_EQ(none->frame().height(), 40);

    auto review = std::make_shared<CommentInfo>();
    review->commentType = 2;
    review->overallassess = 7;
    review->averageprice = 35.5;
    auto shown = LayoutResource::loadFirst<CommentView>("CommentView");
    shown->configCell(review, true);
    // The empty content text measures zero height, so the label keeps its origin with height 0.
    EXPECT_EQ(shown->contentLabel->frame(), (Rect{20, 32, 260, 0}));
    EXPECT_EQ(shown->addtimeLabel->frame().origin.y, 35);
    EXPECT_EQ(shown->frame().height(), 60);
    // The average price is written with two decimals.
    EXPECT_EQ(shown->averagepriceLabel->text(), "￥ 35.50 元");
    EXPECT_EQ(shown->rating->ratingView->rating(), 7) << "all five stars lit";
    EXPECT_FALSE(shown->seperatorImgView->isHidden());

    auto plain = LayoutResource::loadFirst<CommentView>("CommentView");
    // Without stars the separator and the score view are hidden.
    plain->configCell(review, false);
    EXPECT_TRUE(plain->seperatorImgView->isHidden());
    EXPECT_TRUE(plain->scoreView->isHidden());

    // 3 is the bad verdict and 2 the middling one. Every other score shown, including 0 and 7,
    // gives the good verdict.
    const std::vector<std::pair<int, std::string>> verdicts = {{3, "差"}, {2, "中"}, {1, "好"}, {0, "好"}, {7, "好"}};
    for (const auto& [score, text] : verdicts) EXPECT_EQ(CommentView::verdictText(score), text);
}

}  // namespace
