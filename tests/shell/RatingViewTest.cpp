/*
 * Tests a five-star rating row and the review row that hosts it. Rows are built with 20-point
 * pictures and a 10-point gap, so the stars sit 30 points apart. A delegate records every star
 * count the row reports, and a helper reads how many stars are lit from the star pictures. The
 * cases cover sizing from the pictures, showing a rating, mapping touches and slides to stars, the
 * reduceDis offset, and rows loaded from layouts with their default score and gap.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/testing/UiDriver.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/Window.h"
#include "shell/GeneralRatingView.h"
#include "shell/RatingView.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

constexpr const char* kUnlit = "Comment_score_unlitstar.png";
constexpr const char* kLit = "Comment_score_litstar.png";

// Delegate that keeps every reported star count in order, so tests can check both what was
// reported and that nothing was reported twice.
class Recorder : public RatingViewDelegate {
  public:
    void valueChanged(RatingView&, int stars) override { reports.push_back(stars); }
    std::vector<int> reports;
};

// Stars lit, counted from the left; -1 when a lit star follows an unlit one.
int litStars(const RatingView& row) {
    // Walks the stars from left to right; a lit star after an unlit one returns -1, so a lit count
    // only passes when the lit stars are contiguous from the left.
    int lit = 0;
    bool sawUnlit = false;
    for (const auto& s : {row.s1, row.s2, row.s3, row.s4, row.s5}) {
        bool on = s->image()->name() == kLit;
        if (on && sawUnlit) return -1;
        if (on) ++lit;
        sawUnlit = sawUnlit || !on;
    }
    return lit;
}

class RatingViewTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        window = std::make_shared<Window>(Rect{0, 0, 320, 568});
        window->makeKeyAndVisible();
    }

    // A row of 20-point stars 10 points apart at (kX, kY) in the window.
    std::shared_ptr<RatingView> makeRow() {
        // A zero-sized frame is given: setImagesDeselected sizes the row, and only the origin is
        // used.
        auto row = std::make_shared<RatingView>(Rect{kX, kY, 0, 0});
        row->width = 20;
        row->height = 20;
        // The width and height must be set before this call, because it grows them to the
        // pictures' sizes but never shrinks them.
        row->setImagesDeselected(kUnlit, kLit, recorder);
        window->addSubview(row);
        return row;
    }

    static constexpr double kX = 40;
    static constexpr double kY = 100;
    std::shared_ptr<Window> window;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(RatingViewTest, SetUpTakesThePicturesAsMinimumSizeAndTenPointGapByDefault) {
    // The two pictures differ in each dimension, so the star size is the per-axis maximum of 20,
    // the unlit and the lit picture: width 24 and height 26.
    Image::registerNamed("rating_big_unlit.png", {24, 18});
    Image::registerNamed("rating_big_lit.png", {22, 26});
    auto row = std::make_shared<RatingView>(Rect{7, 9, 1, 1});
    row->width = 20;
    row->height = 20;
    row->setImagesDeselected("rating_big_unlit.png", "rating_big_lit.png", recorder);

    EXPECT_EQ(row->width, 24);
    EXPECT_EQ(row->height, 26);
    EXPECT_EQ(row->space, 10);
    ASSERT_EQ(row->subviews().size(), 5u);
    for (int k = 0; k < 5; ++k) {
        auto star = std::dynamic_pointer_cast<ImageView>(row->subviews()[k]);
        ASSERT_TRUE(star);
        // Each star is one width plus one gap further on: 24 + 10 = 34 points.
        EXPECT_EQ(star->frame(), (Rect{k * 34.0, 0, 24, 26})) << "star " << k + 1;
        EXPECT_FALSE(star->isUserInteractionEnabled());
        EXPECT_EQ(star->image()->name(), "rating_big_unlit.png");
    }
    // Nine star widths whatever the gap; the origin stays.
    EXPECT_EQ(row->frame(), (Rect{7, 9, 216, 26}));
    EXPECT_EQ(row->rating(), 0);
    EXPECT_TRUE(recorder->reports.empty());

    // A row made without a frame, with its gap set before setup, keeps that gap; star 2 starts at
    // 20 + 2 = 22.
    auto narrow = std::make_shared<RatingView>();
    narrow->space = 2;
    narrow->setImagesDeselected(kUnlit, kLit, {});
    EXPECT_EQ(narrow->s2->frame().origin.x, 22);  // fallback 20-point pictures, own gap kept
}

TEST_F(RatingViewTest, DisplayRatingLightsWholeStarsAndReportsThemCut) {
    struct Case {
        float rating;
        int lit;
        int reported;
    } cases[] = {{0, 0, 0},     {1, 1, 1}, {3.5f, 3, 3}, {3.7f, 3, 3},
                 {4.99f, 4, 4}, {5, 5, 5}, {7, 5, 7},    {-2, 0, -2}};
    auto row = makeRow();
    for (const auto& c : cases) {
        recorder->reports.clear();
        row->displayRating(c.rating);
        EXPECT_EQ(litStars(*row), c.lit) << c.rating;
        EXPECT_EQ(recorder->reports, std::vector<int>{c.reported}) << c.rating;
        EXPECT_EQ(row->rating(), c.rating);
        EXPECT_EQ(row->lastRating, c.rating);
    }
}

TEST_F(RatingViewTest, ATouchPicksTheStarWhoseLeftEdgeIsNearest) {
    // x in the row; the finger goes down on the row and slides there, so the row keeps the touch.
    struct Case {
        double x;
        int stars;  // 0: ignored
    } cases[] = {{0, 1},   {14.9, 1},  {15, 2},  {44.9, 2}, {45, 3},  {74.9, 3}, {75, 4},
                 {105, 5}, {134.9, 5}, {135, 0}, {170, 0},  {-14, 1}, {-44, 1},  {-46, 0}};
    for (const auto& c : cases) {
        auto row = makeRow();
        // The finger goes down over star 3. displayRating(3.5) runs afterwards, so the shown
        // rating differs from every whole star and any star the move reaches is reported.
        window->touchDown({kX + 50, kY + 10});
        row->displayRating(3.5f);  // differs from every whole star
        recorder->reports.clear();
        window->touchMove({kX + c.x, kY + 10});
        std::vector<int> expected;
        if (c.stars) expected.push_back(c.stars);
        EXPECT_EQ(recorder->reports, expected) << "x " << c.x;
        window->touchCancel();
        // A fresh row is built for each case, so removing this one stops its touch handling from
        // leaking into the next case.
        row->removeFromSuperview();
    }
}

TEST_F(RatingViewTest, SlidingAcrossReportsEachNewStarCountOnce) {
    auto row = makeRow();
    window->touchDown({kX + 2, kY + 10});
    // Steps of 3 points cross each star boundary at least once; moves past 135 map to no star and
    // leave 5 in place.
    for (double x = 2; x <= 160; x += 3) window->touchMove({kX + x, kY + 10});
    window->touchUp({kX + 160, kY + 10});
    EXPECT_EQ(recorder->reports, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(litStars(*row), 5);
}

TEST_F(RatingViewTest, TappingTheShownRatingDoesNotReportAgain) {
    auto row = makeRow();
    row->displayRating(3.5f);
    recorder->reports.clear();

    // x = 62 lies in star 3's range of 45 to 75.
    window->tap({kX + 62, kY + 10});  // star 3: 3 differs from 3.5
    EXPECT_EQ(recorder->reports, std::vector<int>{3});
    EXPECT_EQ(litStars(*row), 3);

    // x = 50 also maps to star 3, which is already shown, so no new report is made.
    window->tap({kX + 50, kY + 10});  // star 3 again
    EXPECT_EQ(recorder->reports, std::vector<int>{3});

    window->touchDown({kX + 62, kY + 10});
    window->touchCancel();  // a cancelled touch is not handled
    EXPECT_EQ(recorder->reports, std::vector<int>{3});
}

TEST_F(RatingViewTest, ReduceDisPullsLaterStarsLeftButTouchesKeepTheirMapping) {
    auto row = makeRow();
    auto starXs = [&] {
        std::vector<double> xs;
        for (const auto& s : {row->s1, row->s2, row->s3, row->s4, row->s5}) xs.push_back(s->frame().origin.x);
        return xs;
    };
    // Stars after the first move left by the amount times their index: star k is at 26(k-1)
    // instead of 30(k-1), and the vertical position stays 0.
    row->reduceDis(4);
    EXPECT_EQ(starXs(), (std::vector<double>{0, 26, 52, 78, 104}));
    EXPECT_EQ(row->s5->frame().origin.y, 0);

    // Touch mapping still uses the built pitch of 30, so x = 80 falls in star 4's range of 75 to
    // 105.
    window->tap({kX + 80, kY + 10});  // over star 4 as drawn, but the mapping still counts 30 points a star
    EXPECT_EQ(recorder->reports, std::vector<int>{4});

    // A row filled again and pulled again keeps its pitch rather than crowding its stars.
    row->reduceDis(4);
    // Repeated pulls do not accumulate; each one is measured from the built positions, which is
    // why a pull of 0 restores them.
    row->reduceDis(4);
    EXPECT_EQ(starXs(), (std::vector<double>{0, 26, 52, 78, 104}));
    row->reduceDis(0);
    EXPECT_EQ(starXs(), (std::vector<double>{0, 30, 60, 90, 120})) << "pulled by nothing: as built";
}

TEST_F(RatingViewTest, RowWithoutPicturesIgnoresTouches) {
    // No pictures are ever set, so no stars exist and a tap inside the frame changes nothing.
    auto row = std::make_shared<RatingView>(Rect{kX, kY, 100, 20});
    window->addSubview(row);
    window->tap({kX + 10, kY + 10});
    EXPECT_EQ(row->rating(), 0);
    EXPECT_FALSE(row->s1);
}

TEST_F(RatingViewTest, GeneralRowFromItsLayoutShowsNoStarWhileScoreIsOne) {
    auto general = LayoutResource::loadFirst<GeneralRatingView>("GeneralRatingView");
    ASSERT_TRUE(general);
    ASSERT_TRUE(general->scoreNameLabel);
    ASSERT_TRUE(general->ratingView);
    auto& row = *general->ratingView;
    // A row loaded from its layout starts with a score of 1 yet lights no stars.
    EXPECT_EQ(general->score, 1);
    EXPECT_EQ(litStars(row), 0);
    EXPECT_EQ(row.width, 20);
    EXPECT_EQ(row.height, 20);
    EXPECT_EQ(row.space, 10);
    EXPECT_EQ(row.unselectedImage->name(), kUnlit);
    EXPECT_EQ(row.fullySelectedImage->name(), kLit);

    // A finger in the middle of the row (over the fourth star's left edge) scores four.
    general->setFrame({0, 200, 300, 30});
    window->addSubview(general);
    UiDriver driver;
    driver.tap(By::className("RatingView"));
    EXPECT_EQ(general->score, 4);
    EXPECT_EQ(litStars(row), 4);
    // Tapping the same place again picks star 4 again, which is already shown, so the score stays
    // 4.
    driver.tap(By::className("RatingView"));
    EXPECT_EQ(general->score, 4);

    // Made in code: the platform's view only, no stars.
    auto bare = std::make_shared<GeneralRatingView>();
    EXPECT_FALSE(bare->ratingView);
    EXPECT_EQ(bare->score, 0);
}

// A review form's layout that asks for the narrow gap.
PLATFORM_LAYOUT(void, "NarrowRatingTestLayout", b) {
    auto general = b.top(std::make_shared<GeneralRatingView>(Rect{0, 0, 300, 30}));
    // A non-zero isNewCommentUse selects the 2-point gap for the attached rating row.
    general->isNewCommentUse = 100;
    auto stars = std::make_shared<RatingView>(Rect{95, 5, 180, 20});
    general->addSubview(stars);
    b.outlet(general, "ratingView", stars);
}

TEST_F(RatingViewTest, GeneralRowMarkedForNewCommentsUsesTwoPointGap) {
    auto general = LayoutResource::loadFirst<GeneralRatingView>("NarrowRatingTestLayout");
    ASSERT_TRUE(general && general->ratingView);
    EXPECT_EQ(general->ratingView->space, 2);
    // With a 2-point gap, star 2 starts at 20 + 2 = 22.
    EXPECT_EQ(general->ratingView->s2->frame().origin.x, 22);
    EXPECT_EQ(general->score, 1);
}

}  // namespace
