/*
 * Tests the progress overlay. showInView adds an overlay that covers the view and swallows taps,
 * and overlayForView finds the topmost one still showing. A hide takes effect at once for taps and
 * lookup. Removal from the superview and the delegate's hudWasHidden wait until the hide animation
 * ends. A later show drops a delayed hide. The fixture puts a tap-counting button under a
 * screen-sized view in a visible window, so taps can show whether the overlay blocks them.
 */
#include "platform/kits/ProgressOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

class CountingOverlayDelegate : public ProgressOverlayDelegate {
  public:
    // Counting calls lets a test check that hiding twice reports only once.
    void hudWasHidden(ProgressOverlay&) override { ++hidden; }
    int hidden = 0;
};

// A screen-sized view with one button, in a visible window.
class ProgressOverlayTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        window = std::make_shared<Window>();
        // The view is screen-sized so that an overlay shown in it lies over the button.
        screen = std::make_shared<View>(window->bounds());
        window->addSubview(screen);
        button = std::make_shared<Button>(Rect{100, 300, 120, 44});
        button->addAction([this](Control&) { ++taps; }, ControlEvents::TouchUpInside);
        screen->addSubview(button);
        window->makeKeyAndVisible();
    }
    // The button's centre is converted to window coordinates (a null target view), where window
    // taps are given.
    void tapButton() { window->tap(button->convertPointTo(button->bounds().center(), nullptr)); }

    std::shared_ptr<Window> window;
    std::shared_ptr<View> screen;
    std::shared_ptr<Button> button;
    int taps = 0;
};

TEST_F(ProgressOverlayTest, SwallowsTapsWhileShownAndLetsThemThroughOnceHidden) {
    auto overlay = ProgressOverlay::showInView(screen, true);
    overlay->setLabelText("加载中...");
    overlay->setDimBackground(true);
    EXPECT_EQ(ProgressOverlay::overlayForView(screen), overlay);
    // The overlay's frame matches the view's bounds, so it lies over the button.
    EXPECT_EQ(overlay->frame(), screen->bounds());
    EXPECT_EQ(overlay->label()->text(), "加载中...");
    EXPECT_FALSE(overlay->label()->isHidden());

    // While shown, the overlay takes the tap and the button's count stays 0.
    tapButton();
    EXPECT_EQ(taps, 0);

    auto delegate = std::make_shared<CountingOverlayDelegate>();
    overlay->setDelegate(delegate);
    overlay->setRemoveFromSuperViewOnHide(true);
    overlay->hide(true);
    EXPECT_FALSE(overlay->isShowing());
    EXPECT_EQ(ProgressOverlay::overlayForView(screen), nullptr);
    tapButton();
    EXPECT_EQ(taps, 1);  // the fading overlay no longer stands in the way
    // During the fade it is still a subview; with removeFromSuperViewOnHide set, it leaves only
    // once kAnimationDuration has passed.
    EXPECT_EQ(overlay->superview(), screen);
    advance(ProgressOverlay::kAnimationDuration);
    EXPECT_EQ(overlay->superview(), nullptr);  // left at the end of the animation
    EXPECT_EQ(delegate->hidden, 1);
    overlay->hide(true);  // hiding twice hides once
    advance(1);
    EXPECT_EQ(delegate->hidden, 1);
}

TEST_F(ProgressOverlayTest, WithoutTextShowsNoLabel) {
    auto overlay = ProgressOverlay::showInView(screen, false);
    overlay->setLabelText(std::nullopt);
    EXPECT_TRUE(overlay->label()->isHidden());
    overlay->setLabelText("");
    EXPECT_TRUE(overlay->label()->isHidden());
}

TEST_F(ProgressOverlayTest, HidesAfterADelayUnlessShownAgainMeanwhile) {
    auto overlay = ProgressOverlay::showInView(screen, false);
    // The delayed hide lands at exactly 1.5 seconds: the overlay is still showing at 1.49 and
    // hidden 0.01 later.
    overlay->hide(false, 1.5);
    advance(1.49);
    EXPECT_TRUE(overlay->isShowing());
    advance(0.01);
    EXPECT_FALSE(overlay->isShowing());

    overlay->show(false);
    overlay->hide(false, 1.5);
    overlay->hide(false);
    overlay->show(false);  // a new showing outlives the earlier request
    // The last show cancels the still-pending 1.5-second hide, so two seconds later the overlay is
    // still showing.
    advance(2);
    EXPECT_TRUE(overlay->isShowing());
}

TEST_F(ProgressOverlayTest, LookupFindsTheTopmostShowingOverlay) {
    auto first = ProgressOverlay::showInView(screen, false);
    auto second = ProgressOverlay::showInView(screen, false);
    // The newest overlay is on top and is found first.
    EXPECT_EQ(ProgressOverlay::overlayForView(screen), second);
    EXPECT_TRUE(ProgressOverlay::hideOverlayForView(screen, false));
    // Without animation, hideOverlayForView removes the overlay at once, even though
    // removeFromSuperViewOnHide was never set.
    EXPECT_EQ(second->superview(), nullptr);
    EXPECT_EQ(ProgressOverlay::overlayForView(screen), first);
    EXPECT_TRUE(ProgressOverlay::hideOverlayForView(screen, false));
    // With no overlay left showing, it returns false.
    EXPECT_FALSE(ProgressOverlay::hideOverlayForView(screen, false));
}

}  // namespace
