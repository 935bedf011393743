/*
 * Tests two booking-screen rows, each loaded from its layout resource, on the SalonBookingTest
 * fixture with now fixed. The stylist row shows a stylist record, stretches its select button's
 * images, and on a press flips the selection on both the button and the record, then tells its
 * delegate. The review row maps the overall score to a verdict and a number of stars. It places
 * its text according to the review type and whether stars are shown, and sizes its own height from
 * the text. The stylist test also hands a row to a NewSelfserviceViewController as its delegate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/CommentInfo.h"
#include "model/ReserveHairManListInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "salon/CommentCell.h"
#include "salon/HairmanCommentMoreCell.h"
#include "salon/SalonBookingTest.h"
#include "salon/SelfserverHairManCell.h"
#include "salon/UIButtonNoHight.h"
#include "shell/GeneralRatingView.h"
#include "shell/RatingView.h"

using namespace platform;
using namespace quorvi;

namespace {

class SalonCellsTest : public SalonBookingTest {
  protected:
    void SetUp() override {
        SalonBookingTest::SetUp();
        // A fixed now keeps the rows' output independent of when the test runs.
        setNow(2026, 12, 14, 10, 40);
    }
};

// Hears the row's choice.
class StylistRowListener : public SelfserverHairManCellDelegate {
  public:
    // Records the row that reported a choice, so the test can check which cell called.
    void selfServerHairManCellselectHairMan(SelfserverHairManCell& cell) override { heard = &cell; }
    SelfserverHairManCell* heard = nullptr;
};

TEST_F(SalonCellsTest, AStylistRowShowsItsRecordAndItsSelectButtonMarksTheRecord) {
    auto cell = LayoutResource::loadFirst<SelfserverHairManCell>(SelfserverHairManCell::kIdentifier);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->reuseIdentifier(), "SelfserverHairManCell");
    for (const auto state : {ControlState::Normal, ControlState::Selected}) {
        auto picture = cell->selectBtn->backgroundImageForState(state);
        ASSERT_TRUE(picture);
        // The left cap is 30 percent of the image width, truncated: a width of 61 gives 18.
        EXPECT_EQ(picture->leftCapWidth(), static_cast<int>(picture->size().width * 0.3));
        EXPECT_EQ(picture->topCapHeight(), 0);
    }
    EXPECT_EQ(cell->selectBtn->backgroundImageForState(ControlState::Selected)->name(), "selfsever_selected");

    auto listener = std::make_shared<StylistRowListener>();
    cell->delegate = listener;
    struct Case {
        int liked;
        int selected;
        const char* likes;
    };
    // Each case flips the selection: an unselected record becomes selected, and a selected one
    // becomes unselected. The like count shown comes from the record's likednum of "3".
    for (const Case& c : {Case{0, 0, "喜欢 : 3"}, Case{1, 1, "喜欢 : 3"}}) {
        SCOPED_TRACE(c.selected);
        auto record = ReserveHairManListInfo::initWithDic(stylist(20101, "Tony"));
        record->detail = "擅长短发";
        record->isSelected = c.selected;
        cell->setInfo(record);
        EXPECT_EQ(cell->name->text(), "Tony");
        EXPECT_EQ(cell->nickName->text(), "擅长短发");
        EXPECT_EQ(cell->likeLabel->text(), c.likes);
        EXPECT_EQ(cell->selectBtn->isSelected(), c.selected != 0);

        cell->selectAction(*cell->selectBtn);
        EXPECT_EQ(cell->selectBtn->isSelected(), c.selected == 0);
        // The record's flag is an int, so the flip shows up as 1 or 0.
        EXPECT_EQ(record->isSelected, c.selected == 0 ? 1 : 0);
        EXPECT_EQ(listener->heard, cell.get());
        listener->heard = nullptr;
    }
    // The booking screen takes the row's part without answering it.
    auto booking = std::make_shared<NewSelfserviceViewController>();
    // Only the call is made, with no check, so it passes as long as the screen takes the row
    // without failing.
    static_cast<SelfserverHairManCellDelegate&>(*booking).selfServerHairManCellselectHairMan(*cell);

    const HairmanCommentMoreCell more;
    EXPECT_EQ(more.className(), "HairmanCommentMoreCell");
}

TEST_F(SalonCellsTest, AReviewRowIsAsTallAsItsTextWithTheStarsOfItsScoreWhenAsked) {
    auto cell = LayoutResource::loadFirst<CommentCell>(CommentCell::kIdentifier);
    ASSERT_TRUE(cell);
    auto review = [](int score, int type, const std::string& text) {
        auto info = std::make_shared<CommentInfo>();
        info->nickName = "小美";
        info->addtime = "2025-03-05 09:30:00";
        info->averageprice = 86.5f;
        info->overallScore = score;
        info->commentType = type;
        info->content = text;
        return info;
    };
    // Counts the stars showing the fully selected image, or returns -1 when the row has no rating
    // view.
    auto litStars = [&]() {
        if (!cell->rating || !cell->rating->ratingView) return -1;
        const auto& stars = *cell->rating->ratingView;
        int lit = 0;
        for (const auto& star : {stars.s1, stars.s2, stars.s3, stars.s4, stars.s5})
            if (star->image() == stars.fullySelectedImage) ++lit;
        return lit;
    };
    struct Case {
        int score;
        int type;
        bool showImg;
        const char* verdict;
        int stars;  // -1: no stars
        double textTop;
        double extra;
    };
    // Scores 1, 2 and 3 give 好, 中 and 差 with 5, 3 and 1 stars, and score 0 gives 好 with no stars.
    // Type 1, or hidden stars, moves the text up to 35 and drops the 20-point extra.
    const Case cases[] = {
        {1, 0, true, "好", 5, 55, 20},  {2, 0, true, "中", 3, 55, 20},   {3, 0, true, "差", 1, 55, 20},
        {0, 0, true, "好", -1, 55, 20}, {3, 1, true, "差", 1, 35, 0},    {2, 0, false, "中", -1, 35, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "score " << c.score << " type " << c.type << " stars " << c.showImg);
        cell->configCell(review(c.score, c.type, "剪得很精神"), c.showImg);
        EXPECT_EQ(cell->nickNameLabel->text(), "小美");
        EXPECT_EQ(cell->addtimeLabel->text(), "2025-03-05 09:30");
        EXPECT_EQ(cell->praiserateLabel->text(), c.verdict);
        EXPECT_EQ(cell->averagepriceLabel->text(), "￥ 86.50 元");
        EXPECT_EQ(litStars(), c.stars);
        if (cell->rating) {
            EXPECT_EQ(cell->rating->frame().origin, (Point{-170, 24}));
        }
        EXPECT_EQ(cell->scoreView->isHidden(), c.extra == 0);
        EXPECT_TRUE(cell->detailshowImgView->isHidden());
        const Rect text = cell->contentLabel->frame();
        EXPECT_EQ(text.origin, (Point{20, c.textTop}));
        EXPECT_EQ(text.width(), 260);
        const double height = cell->frame().height();
        // For text 20 points tall with the extra, the height is 20 + 45 + 20 = 85, and the text's
        // bottom at 55 + 20 = 75 sits ten points above it.
        EXPECT_EQ(height, text.height() + 45 + c.extra);
        EXPECT_EQ(height - text.maxY(), 10) << "ten points below the text";
        // The detail arrow's top sits at half the row's height.
        EXPECT_EQ(cell->detailshowImgView->frame(), (Rect{280, height / 2, 20, 20}));
        EXPECT_EQ(cell->seperatorImgView->frame(),
                  c.showImg ? Rect(0, height - 1, 320, 1) : Rect(1, height - 12, 319, 16));
        EXPECT_EQ(cell->selectedBackgroundView()->backgroundColor(), Color::rgb255(235, 226, 212));
    }
    int starViews = 0;
    // After six reuses, the row may hold at most one rating view.
    for (const auto& view : cell->subviews())
        if (std::dynamic_pointer_cast<GeneralRatingView>(view)) ++starViews;
    EXPECT_LE(starViews, 1) << "a reused row keeps no stars of an earlier review";

    cell->configCell(review(1, 0, "短"), true);
    const double shortRow = cell->frame().height();
    // A longer text makes the row taller than the short review did.
    cell->configCell(review(1, 0, std::string(40, 'x') + "剪得很精神，服务周到，环境干净，下次还来。剪得很精神，服务周到，环境干净。"),
                     true);
    EXPECT_GT(cell->frame().height(), shortRow);
}

}  // namespace
