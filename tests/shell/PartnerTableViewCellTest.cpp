/*
 * Checks how PartnerTableViewCell fills one merchant row through configCell. Each test loads a
 * fresh cell from its layout resource. merchant() builds a baseline PartnerInfo from JSON, and
 * each case changes one field and configures the same cell again. Because cells are reused, this
 * also shows that no state from an earlier merchant is left behind. The coupon badge's frame from
 * the layout is the reference for where the deal badge should sit.
 */
#include <gtest/gtest.h>

#include "model/PartnerInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/PartnerTableViewCell.h"
#include "shell/RatingView.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

class PartnerTableViewCellTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        cell = LayoutResource::loadFirst<PartnerTableViewCell>(PartnerTableViewCell::kIdentifier);
        ASSERT_TRUE(cell);
        // The frame is taken before any configCell, because every case expects the coupon badge to
        // keep this layout position.
        couponFrame = cell->coupouBackgroundImage->frame();
    }
    static std::shared_ptr<PartnerInfo> merchant() {
        // Baseline values: an average price of 86 shows as the "人均:86元" text, a distance of 800
        // metres, and 88 good reviews, which the star rule turns into 4 stars.
        return PartnerInfo::initWithDic(Json{{"partnerid", "1001"},
                                             {"partnername", "蜀香源火锅"},
                                             {"address", "德化街58号"},
                                             {"distance", 800},
                                             {"PartnerScore", {{"avgprice", 86}, {"goodcommentnum", 88}}}});
    }
    // Only stars showing the fully selected image are counted; any other image counts as unlit.
    int litStars() const {
        int lit = 0;
        for (const auto& star : {cell->ratingView->s1, cell->ratingView->s2, cell->ratingView->s3,
                                 cell->ratingView->s4, cell->ratingView->s5})
            if (star->image() == cell->ratingView->fullySelectedImage) ++lit;
        return lit;
    }

    std::shared_ptr<PartnerTableViewCell> cell;
    Rect couponFrame;
};

TEST_F(PartnerTableViewCellTest, TheRowShowsTheMerchantAndOnlyDisplaysItsStars) {
    auto info = merchant();
    info->isAlliance = true;
    cell->configCell(info);
    EXPECT_EQ(cell->nameLabel->text(), "蜀香源火锅");
    EXPECT_EQ(cell->addressLabel->text(), "德化街58号");
    EXPECT_EQ(cell->averageLabel->text(), "人均:86元");
    EXPECT_FALSE(cell->allianceLogoImageView->isHidden());
    // Configuring a merchant sets the row's selected background to its bgView; with no merchant it
    // stays unset.
    EXPECT_EQ(cell->selectedBackgroundView(), cell->bgView);
    EXPECT_FALSE(cell->ratingView->isUserInteractionEnabled());
    // The good-review label must be laid out wider than 4 points, not left collapsed.
    EXPECT_GT(cell->favourableCommentLabel->frame().width(), 4);

    info->isAlliance = false;
    cell->configCell(info);
    EXPECT_TRUE(cell->allianceLogoImageView->isHidden()) << "a reused row keeps nothing of the last merchant";
}

TEST_F(PartnerTableViewCellTest, TheDealBadgeTakesTheCouponPlaceOrStandsLeftOfIt) {
    struct Case {
        bool deal;
        int couponId;
        bool dealShown, couponShown;
        double dealX;
    };
    // With a deal and coupon id 0, the deal badge takes the coupon's x. With any coupon, it sits
    // 44 points to the left of the coupon. It is placed there even while hidden.
    const Case cases[] = {
        {true, 0, true, false, couponFrame.origin.x},
        {true, 301, true, true, couponFrame.origin.x - 44},
        {false, 301, false, true, couponFrame.origin.x - 44},
        {false, 0, false, false, couponFrame.origin.x},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "deal " << c.deal << " coupon " << c.couponId);
        auto info = merchant();
        info->groupPurchase = c.deal;
        info->couponId = c.couponId;
        cell->configCell(info);
        EXPECT_EQ(!cell->groupBuyImage->isHidden(), c.dealShown);
        EXPECT_EQ(!cell->coupouBackgroundImage->isHidden(), c.couponShown);
        EXPECT_EQ(cell->groupBuyImage->frame().origin.x, c.dealX);
        EXPECT_EQ(cell->coupouBackgroundImage->frame(), couponFrame) << "the coupon badge never moves";
    }
}

TEST_F(PartnerTableViewCellTest, WholeStarsFollowTheShareOfGoodReviews) {
    // The lit stars are the whole share divided by 20. For example, 59 / 20 gives 2 stars, 60
    // gives 3, and 19 gives 0.
    const std::pair<int, int> cases[] = {{0, 0}, {19, 0}, {20, 1}, {59, 2}, {60, 3}, {90, 4}, {100, 5}};
    for (const auto& [share, stars] : cases) {
        auto info = merchant();
        info->goodCommentNumber = share;
        cell->configCell(info);
        EXPECT_EQ(litStars(), stars) << share << "%";
    }
}

TEST_F(PartnerTableViewCellTest, SpendDropsTheFractionAndDistancesUseTheirThresholds) {
    // The fraction of the spend is dropped, not rounded, so 45.9 shows 45.
    const std::pair<float, const char*> spends[] = {
        {45.9f, "人均:45元"}, {0, "人均:0元"}, {128, "人均:128元"}};
    for (const auto& [spend, text] : spends) {
        auto info = merchant();
        info->averagePrice = spend;
        cell->configCell(info);
        EXPECT_EQ(cell->averageLabel->text(), text);
    }

    // Up to 1000 metres the distance shows in m. Above that it shows in km to one decimal, with a
    // trailing .0 dropped: 2960 becomes 2.96, rounds to 3.0 and shows "3km", while 1949 shows
    // "1.9km". The ">10km" form depends on the metres, not the rounded value, so 9960 shows "10km"
    // and only 10001 and above show ">10km".
    const std::pair<int, const char*> distances[] = {{1, "1m"},       {1000, "1000m"}, {1001, "1km"},
                                                     {1500, "1.5km"}, {2500, "2.5km"}, {3000, "3km"},
                                                     {10000, "10km"}, {10001, ">10km"},
                                                     {2960, "3km"},   {1950, "2km"},   {9960, "10km"},
                                                     {1949, "1.9km"}};
    for (const auto& [metres, text] : distances) {
        auto info = merchant();
        info->distance = metres;
        cell->configCell(info);
        EXPECT_FALSE(cell->distanceLabel->isHidden()) << metres;
        EXPECT_FALSE(cell->distanceImage->isHidden()) << metres;
        EXPECT_EQ(cell->distanceLabel->text(), text) << metres;
    }
    // A zero or negative distance hides both the label and its icon.
    for (int metres : {0, -5}) {
        auto info = merchant();
        info->distance = metres;
        cell->configCell(info);
        EXPECT_TRUE(cell->distanceLabel->isHidden()) << metres;
        EXPECT_TRUE(cell->distanceImage->isHidden()) << metres;
    }
}

TEST_F(PartnerTableViewCellTest, NoMerchantLeavesTheRowUntouched) {
    cell->nameLabel->setText("before");
    // A null merchant returns without touching any view.
    cell->configCell(nullptr);
    EXPECT_EQ(cell->nameLabel->text(), "before");
    EXPECT_FALSE(cell->selectedBackgroundView());
}

}  // namespace
