/*
 * Tests the merchant header cell, the review row cell and a detail cell, each loaded from the
 * layout resource. SetUp loads the last header variant and records the sub-score frames before any
 * configuration, so the category tests can compare moved views with their original slots. The
 * `detail()` helper gives every test the same merchant. The helpers count lit stars and star-row
 * subviews to check the rating and to catch duplicates when a cell is configured again. The salon
 * test loads the first header variant instead, the 112-point one the salon page uses.
 */
#include <memory>

#include "merchants/DetailCommentCell.h"
#include "merchants/MerchantTest.h"
#include "merchants/PartnerHeaderCell.h"
#include "model/PartnerDetail.h"
#include "model/SimpleCommentInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "salon/FairPhotoViewController.h"
#include "salon/ReserveChoseViewController.h"
#include "shell/GeneralRatingView.h"
#include "shell/PartnerDetailCell.h"
#include "shell/RatingView.h"

using namespace platform;
using namespace quorvi;

namespace {

class PartnerHeaderCellTest : public MerchantTest {
  protected:
    void SetUp() override {
        MerchantTest::SetUp();
        // `loadLast` picks the general merchant variant; the salon buttons are tested on the
        // `loadFirst` variant.
        cell = LayoutResource::loadLast<PartnerHeaderCell>(PartnerHeaderCell::kIdentifier);
        ASSERT_TRUE(cell);
        // These frames must be captured before `configCell`, because category 5 moves the views
        // into other slots.
        serviceFrame = cell->serviceView->frame();
        environmentFrame = cell->environmentView->frame();
        priceFrame = cell->averagepriceView->frame();
    }
    static std::shared_ptr<PartnerDetail> detail() {
        auto made = std::make_shared<PartnerDetail>();
        made->partnerId = "1001";
        made->partnerName = "蜀香源火锅";
        made->averagePrice = 86;
        made->likeNumber = 12;
        made->praiserate = "80%";
        made->score1 = 7;
        made->score2 = 8;
        made->score3 = 9;
        made->goodCommentNumber = 80;
        return made;
    }
    // A star counts as lit only when it shows the rating view's fully selected image.
    int litStars() const {
        auto stars = cell->ratingView->ratingView;
        int lit = 0;
        for (const auto& star : {stars->s1, stars->s2, stars->s3, stars->s4, stars->s5})
            if (star->image() == stars->fullySelectedImage) ++lit;
        return lit;
    }
    // Only direct subviews are counted, so a second star row added by reconfiguring would show up
    // here.
    int ratingViewsInCell() const {
        int count = 0;
        for (const auto& view : cell->subviews())
            if (std::dynamic_pointer_cast<GeneralRatingView>(view)) ++count;
        return count;
    }

    std::shared_ptr<PartnerHeaderCell> cell;
    Rect serviceFrame, environmentFrame, priceFrame;
};

// Labels are formatted from the detail: the average price gets a prefix and a currency suffix,
// likes a count suffix, and each sub-score a "分" suffix. The alliance logo stays hidden, the photo
// shows a placeholder, and the star row cannot be tapped and sits at (-50, 30).
TEST_F(PartnerHeaderCellTest, TheHeaderShowsTheMerchantWithOneStarRow) {
    auto info = detail();
    cell->configCell(info, 1);
    EXPECT_EQ(cell->partnerNameLabel->text(), "蜀香源火锅");
    EXPECT_EQ(cell->averagepriceLabel->text(), "人均：86元");
    EXPECT_EQ(cell->favoriteCountLabel->text(), "12人喜欢");
    EXPECT_EQ(cell->praiserateLabel->text(), "80%");
    EXPECT_EQ(cell->serviceLabel->text(), "7分");
    EXPECT_EQ(cell->environmentLabel->text(), "8分");
    EXPECT_EQ(cell->tasteLabel->text(), "9分");
    EXPECT_EQ(cell->partnerid, "1001");
    EXPECT_TRUE(cell->allianceLogoImageView->isHidden());
    EXPECT_EQ(cell->partnerImgView->image()->name(), "mine_pic_bg.png");
    ASSERT_TRUE(cell->ratingView);
    EXPECT_FALSE(cell->ratingView->isUserInteractionEnabled());
    EXPECT_EQ(cell->ratingView->frame().origin, (Point{-50, 30}));

    cell->configCell(info, 1);
    EXPECT_EQ(ratingViewsInCell(), 1) << "configuring again keeps one star row";

    cell->configCell(nullptr, 1);
    EXPECT_EQ(cell->partnerNameLabel->text(), "蜀香源火锅") << "no detail leaves the header as it was";
}

// The stars are the good-review count divided by 20 and rounded down: 100 gives 5, 99 gives 4, 59
// gives 2, 20 gives 1 and 19 gives 0.
TEST_F(PartnerHeaderCellTest, StarsAreWholeFifthsOfTheGoodReviewShare) {
    struct Case {
        int good, stars;
    };
    for (const auto& c : {Case{100, 5}, Case{99, 4}, Case{59, 2}, Case{20, 1}, Case{19, 0}}) {
        auto info = detail();
        info->goodCommentNumber = c.good;
        cell->configCell(info, 1);
        EXPECT_EQ(litStars(), c.stars) << c.good;
    }
}

TEST_F(PartnerHeaderCellTest, SubScoresFollowTheCategory) {
    struct Case {
        int category;
        bool tasteHidden, environmentHidden, priceHidden;
    };
    const Case cases[] = {
        {3, true, false, true},  // the price keeps the visibility category 5 left
        {1, false, false, false},
        {6, true, true, false},
        {4, true, false, false},
    };
    // Category 5 hides taste and price, moves environment into the service slot and service into
    // the price slot. A second call with the same category must not shift them again.
    cell->configCell(detail(), 5);
    EXPECT_TRUE(cell->tasteView->isHidden());
    EXPECT_TRUE(cell->averagepriceView->isHidden());
    EXPECT_EQ(cell->environmentView->frame(), serviceFrame);
    EXPECT_EQ(cell->serviceView->frame(), priceFrame);
    cell->configCell(detail(), 5);
    EXPECT_EQ(cell->environmentView->frame(), serviceFrame) << "a second configuration moves nothing";
    EXPECT_EQ(cell->serviceView->frame(), priceFrame);
    // The cases run after category 5 in this order, so each one starts from the visibility the
    // previous configuration left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        cell->configCell(detail(), c.category);
        EXPECT_EQ(cell->tasteView->isHidden(), c.tasteHidden);
        EXPECT_EQ(cell->environmentView->isHidden(), c.environmentHidden);
        EXPECT_EQ(cell->averagepriceView->isHidden(), c.priceHidden);
    }
}

TEST_F(PartnerHeaderCellTest, TheFacilityBubbleGrowsUpwardsPerFacility) {
    // With no facilities set, the bubble exists but is zero high.
    cell->configCell(detail(), 1);
    cell->suggestDetailinfo();
    ASSERT_TRUE(cell->suggestView);
    EXPECT_EQ(cell->suggestView->frame().height(), 0);

    auto info = detail();
    info->wifi = 1;
    info->parking = 1;
    info->creditcard = 1;
    cell->configCell(info, 1);
    // The prompts follow a fixed order (wifi, parking, card), and each facility switches its icon
    // to the lit image.
    EXPECT_EQ(cell->promptArray, (std::vector<std::string>{"可以无线上网", "提供车位", "可以刷卡"}));
    EXPECT_EQ(cell->wifiImgView->image()->name(), "partner_detail_wifi.png");
    EXPECT_EQ(cell->creditcardImgView->image()->name(), "partner_detail_creditcard.png");
    cell->suggestDetailinfo();
    // With three facilities the bubble is 150 by 90 at (20, 40). It shows at once and has faded to
    // zero after half a second.
    EXPECT_EQ(cell->suggestView->frame(), (Rect{20, 40, 150, 90}));
    EXPECT_EQ(cell->suggestView->alpha(), 1) << "fades in";
    advance(0.5);
    EXPECT_EQ(cell->suggestView->alpha(), 0) << "then fades out";

    // Every tap adds a bubble; each leaves the row once it has faded out.
    auto first = cell->suggestView;
    cell->suggestDetailinfo();
    auto second = cell->suggestView;
    EXPECT_EQ(second->superview(), cell);
    advance(5);
    EXPECT_FALSE(first->superview());
    EXPECT_FALSE(second->superview());
}

TEST_F(PartnerHeaderCellTest, TheSalonButtonsOpenThePortfolioAndTheBookingWithTheShownName) {
    auto salon = LayoutResource::loadFirst<PartnerHeaderCell>(PartnerHeaderCell::kIdentifier);
    ASSERT_TRUE(salon);
    EXPECT_EQ(salon->frame().height(), 112);
    salon->partnerid = "2002";
    salon->partnerNameLabel->setText("丝域美发");
    salon->appointmentClick();
    pump();
    auto booking = std::dynamic_pointer_cast<ReserveChoseViewController>(navigation->topViewController());
    ASSERT_TRUE(booking);
    EXPECT_EQ(booking->partnerId, "2002");
    EXPECT_EQ(booking->naviTitle, "丝域美发");

    salon->productionListClick();
    pump();
    EXPECT_EQ(navigation->topViewController(), booking) << "an empty portfolio opens nothing";
    salon->hairStyleProductArray = {"http://img/1.jpg", "http://img/2.jpg"};
    salon->productionListClick();
    pump();
    auto photos = std::dynamic_pointer_cast<FairPhotoViewController>(navigation->topViewController());
    ASSERT_TRUE(photos);
    EXPECT_EQ(photos->photoArrays.size(), 2u);
}

// The date shown is at most the first ten characters of the stamp, counted as characters rather
// than bytes. A shorter stamp stays whole, and a stamp written with CJK date characters is cut
// mid-word. An unset nickname shows as empty.
TEST_F(PartnerHeaderCellTest, ReviewRowsShowTheDateOfTheTimeStamp) {
    auto row = LayoutResource::loadFirst<DetailCommentCell>(DetailCommentCell::kIdentifier);
    ASSERT_TRUE(row);
    struct Case {
        const char* addtime;
        const char* shown;
    };
    for (const auto& c : {Case{"2026-12-01 10:30:00", "2026-12-01"}, Case{"2026-12-01", "2026-12-01"},
                          Case{"2026-12-1", "2026-12-1"}, Case{"2026年12月01日下午", "2026年12月01"}}) {
        auto review = std::make_shared<SimpleCommentInfo>();
        review->addtime = c.addtime;
        review->content = "好吃";
        row->setCommentInfo(review);
        EXPECT_EQ(row->timeLabel->text(), c.shown);
        EXPECT_EQ(row->nameLabel->text(), "");
        EXPECT_EQ(row->contentLabel->text(), "好吃");
    }
    // Also checks that the detail cell layout wires up its label.
    EXPECT_TRUE(LayoutResource::loadFirst<PartnerDetailCell>(PartnerDetailCell::kIdentifier)->showLabel);
}

// Another customer's phone number never shows in full: a login name standing in for a nickname
// is masked as the My tab masks the customer's own.
TEST_F(PartnerHeaderCellTest, ReviewRowsMaskAReviewerNameThatIsAPhoneNumber) {
    auto row = LayoutResource::loadFirst<DetailCommentCell>(DetailCommentCell::kIdentifier);
    ASSERT_TRUE(row);
    struct Case {
        const char* nickname;
        const char* shown;
    };
    // Traced cases: an 11-digit name keeps its first three and last four digits around "***", a
    // 7-digit name keeps only its first three before "***", a 6-digit name stays whole, one letter
    // among the digits stops the masking, and an empty name stays empty.
    for (const auto& c : {Case{"13812345678", "138***5678"}, Case{"郑州小吃货", "郑州小吃货"},
                          Case{"1234567", "123***"}, Case{"123456", "123456"}, Case{"138a2345678", "138a2345678"},
                          Case{"", ""}}) {
        auto review = std::make_shared<SimpleCommentInfo>();
        review->nickName = c.nickname;
        row->setCommentInfo(review);
        EXPECT_EQ(row->nameLabel->text(), c.shown) << c.nickname;
    }
}

}  // namespace
