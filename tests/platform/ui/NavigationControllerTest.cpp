/*
 * Checks NavigationController against JournalScreen controllers, which write lifecycle lines such
 * as "B load" or "A will appear" into one shared journal. Successive take(journal) calls in a test
 * each see only the newer entries. Animated changes write their "will" lines at once and their
 * "did" lines only after TransitionCoordinator::kDuration of advanced time, while changes without
 * animation write all four lines at once. The tests also cover the navigation bar following the
 * stack, the top view's frame, recorded transitions and swipe-back.
 */
#include "ControllerJournal.h"
#include "platform/foundation/Log.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TransitionCoordinator.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;
using Lines = std::vector<std::string>;

namespace {

class NavigationControllerTest : public QuorviTest {
  protected:
    // Every screen made here writes to the fixture's journal.
    std::shared_ptr<JournalScreen> screen(const std::string& name) {
        return std::make_shared<JournalScreen>(name, journal);
    }
    // A container with root A, shown in a visible window; the journal starts empty.
    void showWithRoot() {
        a = screen("A");
        nav = std::make_shared<NavigationController>(a);
        window = std::make_shared<Window>();
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        // Clears A's load and appear lines so each test starts from an empty journal.
        journal->clear();
    }

    // Shared by all screens, so their lines interleave in the order the calls happen.
    std::shared_ptr<JournalScreen::Journal> journal = std::make_shared<JournalScreen::Journal>();
    std::shared_ptr<JournalScreen> a;
    std::shared_ptr<NavigationController> nav;
    std::shared_ptr<Window> window;
};

TEST_F(NavigationControllerTest, RootAppearsWhenTheWindowShows) {
    a = screen("A");
    nav = std::make_shared<NavigationController>(a);
    window = std::make_shared<Window>();
    window->setRootViewController(nav);
    EXPECT_EQ(take(journal), (Lines{"A load"}));  // installed, but the window is still hidden
    window->makeKeyAndVisible();
    EXPECT_EQ(take(journal), (Lines{"A will appear", "A did appear"}));
    // The container fills the window's bounds.
    EXPECT_EQ(a->navigationController(), nav);
    EXPECT_EQ(nav->view()->superview(), window);
    EXPECT_EQ(nav->view()->frame(), window->bounds());
}

TEST_F(NavigationControllerTest, PushAndPopCallInThePhonesOrderAndEndAfterTheTransition) {
    showWithRoot();
    auto b = screen("B");
    // An animated push loads B and calls both "will" methods at once; A's view leaves the
    // hierarchy right away.
    nav->pushViewController(b, true);
    EXPECT_EQ(take(journal), (Lines{"B load", "A will disappear", "B will appear"}));
    EXPECT_EQ(nav->topViewController(), b);
    EXPECT_EQ(b->view()->superview(), nav->view());
    EXPECT_EQ(a->view()->superview(), nullptr);
    // Just short of kDuration, nothing more has been called.
    advance(TransitionCoordinator::kDuration - 0.01);
    EXPECT_TRUE(journal->empty());
    advance(0.01);
    EXPECT_EQ(take(journal), (Lines{"A did disappear", "B did appear"}));

    // A pop without animation calls all four methods at once: the old top's will, the new top's
    // will, then the old top's did and the new top's did.
    EXPECT_EQ(nav->popViewControllerAnimated(false), b);
    EXPECT_EQ(take(journal), (Lines{"B will disappear", "A will appear", "B did disappear", "A did appear"}));
    // The popped screen is detached from both its parent and the container.
    EXPECT_EQ(b->parentViewController(), nullptr);
    EXPECT_EQ(b->navigationController(), nullptr);
    // The root is never popped: the call returns nullptr and calls nothing.
    EXPECT_EQ(nav->popViewControllerAnimated(true), nullptr);  // the root stays
    EXPECT_TRUE(journal->empty());
}

TEST_F(NavigationControllerTest, PopToGivesThePoppedScreensAndOnlyTheVisibleOnesChange) {
    showWithRoot();
    auto b = screen("B");
    auto c = screen("C");
    // Replacing the stack of a visible container changes only the old top A and the new top C,
    // with no animation; B is not loaded.
    nav->setViewControllers({a, b, c});
    EXPECT_EQ(take(journal),
              (Lines{"C load", "A will disappear", "C will appear", "A did disappear", "C did appear"}));

    auto popped = nav->popToViewController(a, true);
    // Popped screens are returned in stack order, bottom first.
    EXPECT_EQ(popped, (std::vector<std::shared_ptr<ViewController>>{b, c}));
    advance(TransitionCoordinator::kDuration);
    EXPECT_EQ(take(journal), (Lines{"C will disappear", "A will appear", "C did disappear", "A did appear"}));
    EXPECT_FALSE(b->isViewLoaded());  // never shown, never loaded

    nav->pushViewController(b, false);
    nav->pushViewController(c, false);
    journal->clear();
    popped = nav->popToRootViewControllerAnimated(false);
    EXPECT_EQ(popped, (std::vector<std::shared_ptr<ViewController>>{b, c}));
    EXPECT_EQ(take(journal), (Lines{"C will disappear", "A will appear", "C did disappear", "A did appear"}));
    // Both calls are no-ops: one because only the root is left, the other because b is gone from
    // the stack.
    EXPECT_TRUE(nav->popToRootViewControllerAnimated(false).empty());
    EXPECT_TRUE(nav->popToViewController(b, false).empty());  // no longer in the stack
    EXPECT_TRUE(journal->empty());
}

TEST_F(NavigationControllerTest, ASecondTransitionFinishesThePendingOneFirst) {
    showWithRoot();
    auto b = screen("B");
    auto c = screen("C");
    nav->pushViewController(b, true);
    // Starting a second transition first completes the pending one, so A's and B's "did" lines
    // come before C loads.
    nav->pushViewController(c, true);
    EXPECT_EQ(take(journal), (Lines{"B load", "A will disappear", "B will appear", "A did disappear",
                                    "B did appear", "C load", "B will disappear", "C will appear"}));
    advance(TransitionCoordinator::kDuration);
    EXPECT_EQ(take(journal), (Lines{"B did disappear", "C did appear"}));
    // No late calls arrive from the transition that was cut short.
    advance(10);
    EXPECT_TRUE(journal->empty());
}

TEST_F(NavigationControllerTest, AContainerOutOfSightChangesItsStackSilently) {
    a = screen("A");
    nav = std::make_shared<NavigationController>(a);
    auto b = screen("B");
    // Off screen, pushes and pops only change the stack, which ends as A then B.
    nav->pushViewController(b, true);
    nav->popViewControllerAnimated(true);
    nav->pushViewController(b, false);
    advance(1);
    EXPECT_TRUE(journal->empty());  // nothing loaded, nothing appeared

    window = std::make_shared<Window>();
    window->setRootViewController(nav);
    // When shown, only the top screen B loads and appears; A stays unloaded.
    window->makeKeyAndVisible();
    EXPECT_EQ(take(journal), (Lines{"B load", "B will appear", "B did appear"}));
}

TEST_F(NavigationControllerTest, AScreenShownElsewhereIsNotPushed) {
    showWithRoot();
    Log::Capture log;
    // Pushing a screen already in this stack, or one belonging to another container, is refused
    // with a log line, leaving the stack at its single root.
    nav->pushViewController(a, false);
    auto other = std::make_shared<NavigationController>(screen("X"));
    nav->pushViewController(other->topViewController(), false);
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_TRUE(log.contains("already shown elsewhere"));
}

TEST_F(NavigationControllerTest, TheBarFollowsTheStackAndItsBackButtonPops) {
    showWithRoot();
    a->setTitle("首页");
    auto b = screen("B");
    b->setTitle("详情");
    const auto& bar = nav->navigationBar();
    EXPECT_EQ(bar->titleLabel()->text(), "首页");
    // The root has no back button.
    EXPECT_EQ(bar->backButton(), nullptr);

    nav->pushViewController(b, false);
    EXPECT_EQ(bar->titleLabel()->text(), "详情");
    ASSERT_NE(bar->backButton(), nullptr);
    // The back button is titled with the title of the screen below.
    EXPECT_EQ(bar->backButton()->currentTitle(), "首页");

    int taps = 0;
    // The bar button item is given this target, and the test expects the action to stop once the
    // target is gone.
    auto target = std::make_shared<int>(0);
    b->navigationItem()->setRightBarButtonItem(std::make_shared<BarButtonItem>(
        "编辑", BarButtonItem::Style::Plain, target, [&](BarButtonItem&) { ++taps; }));
    ASSERT_NE(bar->rightButton(), nullptr);
    // The tap point is the button's center converted into window coordinates.
    Point right = bar->rightButton()->convertPointTo(bar->rightButton()->bounds().center(), nullptr);
    window->tap(right);
    EXPECT_EQ(taps, 1);
    target.reset();  // a gone target is not called
    window->tap(right);
    EXPECT_EQ(taps, 1);

    b->navigationItem()->setHidesBackButton(true);
    // Hiding the back button removes it, and showing it again brings it back.
    EXPECT_EQ(bar->backButton(), nullptr);
    b->navigationItem()->setHidesBackButton(false);
    window->tap(bar->backButton()->convertPointTo(bar->backButton()->bounds().center(), nullptr));
    // The back button pops with animation, so the top changes only after kDuration.
    advance(TransitionCoordinator::kDuration);
    EXPECT_EQ(nav->topViewController(), a);
}

TEST_F(NavigationControllerTest, TheTopViewFillsTheContainerBelowTheBarOrAllOfItWhenTheBarIsHidden) {
    showWithRoot();
    // Below a bar 64 points tall, the top view gets the rest of the 568 height: 568-64 = 504.
    EXPECT_EQ(a->view()->frame(), (Rect{0, 64, 320, 504}));
    nav->setNavigationBarHidden(true);
    EXPECT_EQ(a->view()->frame(), (Rect{0, 0, 320, 568}));
    EXPECT_TRUE(nav->navigationBar()->isHidden());
    auto b = screen("B");
    nav->pushViewController(b, false);
    // A screen pushed while the bar is hidden also gets the full container.
    EXPECT_EQ(b->view()->frame(), (Rect{0, 0, 320, 568}));
}

TEST_F(NavigationControllerTest, RecordsHowEachChangeOfTheStackShowed) {
    showWithRoot();
    nav->pushViewController(screen("B"), false);
    // A change without animation records no transition.
    EXPECT_FALSE(nav->lastTransition());
    nav->pushViewController(screen("C"), true);
    EXPECT_EQ(nav->lastTransition(),
              (ViewTransition{ViewTransition::Type::Push, ViewTransition::Direction::FromRight,
                              TransitionCoordinator::kDuration}));
    nav->popViewControllerAnimated(true);
    // A pop is recorded as coming from the left, the opposite of a push.
    EXPECT_EQ(nav->lastTransition()->direction, ViewTransition::Direction::FromLeft);

    ViewTransition reveal{ViewTransition::Type::Reveal, ViewTransition::Direction::FromLeft, 0.2};
    // An added transition is used for the very next change, even one without animation.
    nav->addTransition(reveal);
    nav->pushViewController(screen("D"), false);
    EXPECT_EQ(nav->lastTransition(), reveal);
    nav->popViewControllerAnimated(false);  // the added animation served one change only
    EXPECT_FALSE(nav->lastTransition());
}

// Asked before a swipe-back pops; returning false refuses it.
class RefusingPop : public InteractivePopDelegate {
  public:
    bool allow = false;
    bool shouldBeginInteractivePop(NavigationController&) override { return allow; }
};

TEST_F(NavigationControllerTest, SwipeBackPopsWhenEnabledAndAllowed) {
    showWithRoot();
    // With only the root there is nothing to pop.
    EXPECT_FALSE(nav->swipeBack());  // only the root
    auto b = screen("B");
    nav->pushViewController(b, false);

    auto delegate = std::make_shared<RefusingPop>();
    nav->setInteractivePopDelegate(delegate);
    EXPECT_FALSE(nav->swipeBack());
    delegate->allow = true;
    nav->setInteractivePopGestureEnabled(false);
    // With the gesture disabled, swipe-back fails even though the delegate allows it.
    EXPECT_FALSE(nav->swipeBack());
    nav->setInteractivePopGestureEnabled(true);
    // Swipe-back pops at once: the top is A without advancing time.
    EXPECT_TRUE(nav->swipeBack());
    EXPECT_EQ(nav->topViewController(), a);

    nav->pushViewController(b, false);
    delegate.reset();  // a gone delegate no longer refuses
    EXPECT_TRUE(nav->swipeBack());
}

}  // namespace
