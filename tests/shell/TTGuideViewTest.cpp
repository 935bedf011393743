/*
 * Tests the guide view's horizontal picture strip: dragging well past the last page, or tapping
 * either button on it, closes the guide, and the page dots follow the scroll offset. The fixture
 * puts up a new guide on each show(), and closed() waits one fade duration before checking that
 * the guide has left the window.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/testing/UiDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"
#include "shell/TTGuideView.h"
#include "shell/TTPageControl.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

class TTGuideViewTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        window = std::make_shared<Window>(Rect{0, 0, 320, 568});
        window->makeKeyAndVisible();
        show();
    }

    // A fresh guide over the window, in place of the last one.
    void show() {
        // Removing the old guide first keeps only one guide on the window at a time.
        if (guide) guide->removeFromSuperview();
        guide = TTGuideView::initWithFrame(window->bounds());
        window->addSubview(guide);
        pump();
    }

    // Whether the guide has faded out and left the window.
    bool closed() {
        advance(TTGuideView::kFadeDuration);
        return guide->superview() == nullptr;
    }

    std::shared_ptr<Window> window;
    std::shared_ptr<TTGuideView> guide;
};

TEST_F(TTGuideViewTest, PullingPastTheLastPageClosesItWithoutATap) {
    struct Case {
        double offset;
        bool closes;
    } cases[] = {{960, false}, {1024, false}, {1025, true}, {1100, true}};
    // The last page sits at offset 960, three 320-point pages in; only a drag more than 64 points
    // beyond it, past 1024, closes the guide.
    for (const auto& c : cases) {
        show();
        ASSERT_TRUE(guide->scrollView()->dragTo({c.offset, 0}));
        EXPECT_EQ(closed(), c.closes) << c.offset;
    }
}

TEST_F(TTGuideViewTest, EitherButtonOnTheLastPageClosesIt) {
    for (size_t button : {4u, 5u}) {  // after the four pictures: the entry picture, then the wide clear one
        show();
        guide->scrollView()->setContentOffset({960, 0});
        auto target = std::dynamic_pointer_cast<Button>(guide->scrollView()->subviews().at(button));
        ASSERT_TRUE(target);
        UiDriver().tap(target);
        EXPECT_TRUE(closed()) << "button " << button;
    }
}

TEST_F(TTGuideViewTest, DotsFollowTheStripByHalfPages) {
    struct Case {
        double offset;
        int page;
    } cases[] = {{0, 0}, {159, 0}, {160, 1}, {479, 1}, {480, 2}, {960, 3}};
    // The page is the offset rounded to the nearest 320-point page: 159 stays on 0, 160 moves to 1
    // and 480 to 2.
    for (const auto& c : cases) {
        guide->scrollView()->setContentOffset({c.offset, 0});
        EXPECT_EQ(guide->pageControl()->currentPage(), c.page) << c.offset;
    }
    // Scrolling alone, even onto the last page, does not close the guide.
    EXPECT_FALSE(closed());
}

}  // namespace
