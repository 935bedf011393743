/*
 * Exercises the page-indicator control from a fixture that owns a key window: sizing from page
 * count, dot size and spacing; dot placement and drawing for each type; clamping or wrapping of
 * the current page and when value-changed actions fire; deferred redraws; taps on either half; and
 * hiding for a single page. Each control made by show() adds to the fixture's changes counter on
 * every value-changed action, and tests reset that counter just before the step they check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Window.h"
#include "shell/TKPageControl.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;
using Kind = TKPageControl::Dot::Kind;

namespace {

class TKPageControlTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        window = std::make_shared<Window>(Rect{0, 0, 320, 568});
        window->makeKeyAndVisible();
    }

    // A control on screen at (0, 400) with `pages` pages, counting its value-changed actions.
    std::shared_ptr<TKPageControl> show(int pages) {
        auto control = std::make_shared<TKPageControl>(Rect{0, 400, 100, 30});
        control->setNumberOfPages(pages);
        control->addAction([this](Control&) { ++changes; }, ControlEvents::ValueChanged);
        window->addSubview(control);
        // Pumping once lets the control draw, so drawnDots has content before any test reads it.
        pump();
        return control;
    }

    std::shared_ptr<Window> window;
    // Reset to 0 right before the call under test, because earlier setCurrentPage calls can also
    // fire actions.
    int changes = 0;
};

TEST_F(TKPageControlTest, SizeFollowsPagesAndDotsWithAtLeastTheScreenWidth) {
    struct Case {
        int pages;
        float dot;
        float spacing;
        Size size;
    } cases[] = {
        {3, 0, 0, {320, 8}}, {3, 4, 6, {320, 8}},  {60, 4, 6, {606, 8}},  {60, 0, -1, {606, 8}},
        {0, 5, 0, {320, 9}}, {-2, 4, 6, {320, 8}}, {40, 5, 10, {610, 9}},
    };
    // Width is pages x dot plus (pages + 1) x spacing, and never below 320: 60 x 4 + 61 x 6 = 606,
    // while 3 pages give 36 and stay at 320. A dot size of 0 falls back to 4 and a negative
    // spacing to 6, and in every case here the height is the dot size plus 4.
    for (const auto& c : cases) {
        TKPageControl control(Rect{12, 34, 1, 1});
        control.setDotSize(c.dot);
        control.setDotSpacing(c.spacing);
        control.setNumberOfPages(c.pages);
        EXPECT_EQ(control.frame(), (Rect{{12, 34}, c.size})) << c.pages << " pages";
        // A negative page count must not be stored as negative.
        EXPECT_GE(control.numberOfPages(), 0);
    }
    // A frame given later keeps only its origin.
    TKPageControl control;
    control.setFrame({5, 6, 50, 50});
    EXPECT_EQ(control.frame(), (Rect{5, 6, 320, 8}));
    EXPECT_TRUE(control.backgroundColor().isClear());
}

TEST_F(TKPageControlTest, DotsAreCentredAndDrawnPerType) {
    auto control = show(3);
    control->setCurrentPage(1);
    pump();
    auto dots = control->drawnDots();
    ASSERT_EQ(dots.size(), 3u);
    // 3 x 4 + 2 x 6 = 24 points wide, centred in 320 x 8.
    EXPECT_EQ(dots[0].rect, (Rect{147.5, 1.5, 5, 5}));  // filled: grown by half a point
    // Dot 2 starts 2 x (4 + 6) = 20 points after dot 0, at 168, and is grown by the same half
    // point to 167.5.
    EXPECT_EQ(dots[2].rect, (Rect{167.5, 1.5, 5, 5}));
    // The current dot is opaque white, and the others are white at 0.7 with alpha 0.5.
    EXPECT_EQ(dots[1].color, Color::white());
    EXPECT_EQ(dots[0].color, Color::white(0.7, 0.5));

    struct Case {
        int type;
        Kind current;
        Kind other;
    } cases[] = {
        {0, Kind::Filled, Kind::Filled},   {1, Kind::Filled, Kind::Outlined},
        {2, Kind::Outlined, Kind::Filled}, {3, Kind::Outlined, Kind::Outlined},
        {4, Kind::Picture, Kind::Picture}, {9, Kind::Outlined, Kind::Filled},
    };
    // The type sets one kind for the current dot and another for the rest; type 9 is outside 0 to
    // 4 and draws as type 2 does.
    for (const auto& c : cases) {
        control->setType(c.type);
        pump();
        dots = control->drawnDots();
        EXPECT_EQ(dots[1].kind, c.current) << "type " << c.type;
        EXPECT_EQ(dots[0].kind, c.other) << "type " << c.type;
        if (c.current == Kind::Outlined) {
            // Outlined dots keep the plain 4-point square: dot 1 starts at 148 + 10 = 158 and sits
            // (8 - 4) / 2 = 2 down.
            EXPECT_EQ(dots[1].rect, (Rect{158, 2, 4, 4}));
        }
    }
    control->setType(4);
    pump();
    // Type 4 draws pictures, using built-in image names until setOnImage replaces the current
    // page's picture.
    EXPECT_EQ(control->drawnDots()[1].image->name(), "tabbar_badge_bg.png");
    EXPECT_EQ(control->drawnDots()[0].image->name(), "ipad_attachment_deleteImage.png");
    control->setOnImage(Image::named("dot_on.png"));
    pump();
    EXPECT_EQ(control->drawnDots()[1].image->name(), "dot_on.png");
}

TEST_F(TKPageControlTest, SettingThePageClampsOrWrapsAndReportsOnlyAnExactPage) {
    struct Case {
        int pages;
        bool wrap;
        int from;
        int request;
        int stored;
        int actions;
    } cases[] = {
        {3, false, 0, 1, 1, 1}, {3, false, 1, 1, 1, 0},  {3, false, 0, 5, 2, 0},   {3, false, 1, -3, 0, 0},
        {3, true, 0, 5, 2, 0},  {3, true, 0, -1, 2, 0},  {3, true, 0, -4, 2, 0},   {3, true, 0, 2, 2, 1},
        {0, true, 0, 1, -1, 0}, {0, true, 0, -1, -1, 0}, {0, false, 0, -1, -1, 0},
    };
    // Without wrap the request is clamped to 0 through pages - 1; with wrap it is taken modulo the
    // page count, so 5, -1 and -4 all land on 2 for 3 pages. An action fires only when the stored
    // page equals the request and differs from the previous page, and with no pages the page is
    // -1.
    for (const auto& c : cases) {
        auto control = show(c.pages);
        control->setWrap(c.wrap);
        if (c.from != control->currentPage()) control->setCurrentPage(c.from);
        changes = 0;
        control->setCurrentPage(c.request);
        EXPECT_EQ(control->currentPage(), c.stored)
            << c.pages << " pages, wrap " << c.wrap << ", " << c.from << " -> " << c.request;
        EXPECT_EQ(changes, c.actions)
            << c.pages << " pages, wrap " << c.wrap << ", " << c.from << " -> " << c.request;
        // Each case adds a fresh control, so the previous one is taken off the window first.
        control->removeFromSuperview();
    }
}

TEST_F(TKPageControlTest, FewerPagesClampTheCurrentPage) {
    auto control = show(5);
    control->setCurrentPage(4);
    // Dropping to 2 pages clamps page 4 to the last page, 1.
    control->setNumberOfPages(2);
    EXPECT_EQ(control->currentPage(), 1);
    changes = 0;
    control->setNumberOfPages(0);
    EXPECT_EQ(control->currentPage(), -1);
    EXPECT_EQ(changes, 1);  // clamped onto the page asked for
    control->setNumberOfPages(3);
    // Growing from no pages moves -1 up to the first page.
    EXPECT_EQ(control->currentPage(), 0);

    // With wrap on there is no page to wrap onto: -1, and nothing reported.
    control->setWrap(true);
    control->setCurrentPage(2);
    changes = 0;
    control->setNumberOfPages(0);
    EXPECT_EQ(control->currentPage(), -1);
    EXPECT_EQ(changes, 0);
}

TEST_F(TKPageControlTest, DeferredDisplayWaitsForUpdateCurrentPageDisplay) {
    auto control = show(3);
    control->setDefersCurrentPageDisplay(true);
    control->setCurrentPage(2);
    pump();
    // With display deferred, the drawn dots still mark page 0 even though currentPage is already
    // 2.
    EXPECT_TRUE(control->drawnDots()[0].current);
    control->updateCurrentPageDisplay();
    pump();
    EXPECT_TRUE(control->drawnDots()[2].current);
}

TEST_F(TKPageControlTest, AFingerTurnsOnePageAndReportsOnceMore) {
    auto control = show(3);
    // The control widens to 320 and is 8 tall at y 400, so x 240 falls in its right half, x 80 in
    // its left, and y 404 inside it.
    Point right{240, 404};
    Point left{80, 404};

    window->tap(right);
    EXPECT_EQ(control->currentPage(), 1);
    EXPECT_EQ(changes, 2);  // the page moved, then once more

    changes = 0;
    window->tap(right);
    window->tap(right);  // on the last page: stays
    EXPECT_EQ(control->currentPage(), 2);
    // The first tap moves to page 2 and reports twice; the second tap only reports once, which
    // makes 3.
    EXPECT_EQ(changes, 3);

    changes = 0;
    control->setCurrentPage(0);
    changes = 0;
    window->tap(left);
    EXPECT_EQ(control->currentPage(), 0);
    // A left tap on page 0 moves nothing but still reports once.
    EXPECT_EQ(changes, 1);
}

TEST_F(TKPageControlTest, HidesForSinglePage) {
    auto control = show(1);
    EXPECT_FALSE(control->isHidden());
    control->setHidesForSinglePage(true);
    EXPECT_TRUE(control->isHidden());
    // While the flag is on, each page count change decides the hiding again.
    control->setNumberOfPages(3);
    EXPECT_FALSE(control->isHidden());
    control->setNumberOfPages(1);
    EXPECT_TRUE(control->isHidden());
    control->setHidesForSinglePage(false);  // does not show it again
    EXPECT_TRUE(control->isHidden());
}

}  // namespace
