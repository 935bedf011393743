/*
 * Tests the new-feature pager. SetUp makes a NewfeatureViewController the root of a 320-point-wide
 * key window, pumps once and picks its ScrollView out of the root view's subviews. One test moves
 * that strip's content offset and checks which dot the page control marks. The other swipes to the
 * last page and taps the start button, then checks the recorded flag, the status bar, and that the
 * root view controller changes only after a further half second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/foundation/UserDefaults.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"
#include "service/DataTool.h"
#include "shell/AppDelegate.h"
#include "shell/NewfeatureViewController.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

class NewfeatureViewControllerTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        // The window is 320 wide, so the tests treat each page as 320 points and an offset of n
        // pages as n × 320.
        window = std::make_shared<Window>(Rect{0, 0, 320, 568});
        pages = std::make_shared<NewfeatureViewController>();
        window->setRootViewController(pages);
        window->makeKeyAndVisible();
        pump();
        // If several subviews are scroll views, the last one found is kept.
        for (const auto& view : pages->view()->subviews()) {
            if (auto scroll = std::dynamic_pointer_cast<ScrollView>(view)) strip = scroll;
        }
        ASSERT_TRUE(strip);
    }
    void TearDown() override {
        // Released in the reverse order of creation, before the base class tears down.
        strip.reset();
        pages.reset();
        window.reset();
        QuorviTest::TearDown();
    }

    std::shared_ptr<Window> window;
    std::shared_ptr<NewfeatureViewController> pages;
    std::shared_ptr<ScrollView> strip;
};

TEST_F(NewfeatureViewControllerTest, DotsShowTheNearestPage) {
    struct Case {
        double pages;
        int dot;
    } cases[] = {{0, 0}, {0.49, 0}, {0.5, 1}, {1.2, 1}, {2.5, 3}, {3, 3}};
    ASSERT_EQ(pages->pageControl()->numberOfPages(), 4);
    for (const auto& c : cases) {
        // For example, 1.2 pages is an offset of 384 points.
        strip->setContentOffset({c.pages * 320, 0});
        EXPECT_EQ(pages->pageControl()->currentPage(), c.dot) << c.pages;
    }
    // The dots only show the page; touches don't reach them.
    EXPECT_FALSE(pages->pageControl()->isUserInteractionEnabled());
}

TEST_F(NewfeatureViewControllerTest, StartingRecordsThePagesAndShowsTheApplication) {
    auto app = std::make_shared<AppDelegate>();
    Application::sharedApplication().setDelegate(app);
    // Gives the delegate a navigation controller, which becomes the window's root once the pager
    // is done.
    app->setNavigationController(std::make_shared<NavigationController>(std::make_shared<ViewController>()));
    // Hidden first, so the test can see that starting shows the status bar again.
    Application::sharedApplication().setStatusBarHidden(true);

    ASSERT_TRUE(strip->swipePages(3));
    // Waits out the deceleration so the page control has settled on page 3.
    advance(ScrollView::kDecelerationDuration);
    EXPECT_EQ(pages->pageControl()->currentPage(), 3);
    UiDriver driver(window);
    driver.tap(By::text("开始体验"));
    EXPECT_EQ(DataTool::sharedDataTool()->showNewFeature(), 1);
    EXPECT_FALSE(Application::sharedApplication().isStatusBarHidden());
    EXPECT_EQ(window->rootViewController(), pages) << "until the zoom is over";

    advance(0.5);
    EXPECT_EQ(window->rootViewController(), app->navigationController());
}

}  // namespace
