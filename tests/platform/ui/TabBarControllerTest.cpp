/*
 * Tests the tab container: which child loads and appears, the order of appearance callbacks when
 * tabs change, when the delegate is asked and told, popping on a repeat tap, hiding the bar for
 * pushed screens, and the bar's buttons and badges. SetUp builds three bar-less navigation
 * containers, each rooted at a journaling screen. It puts them in the tab container and wraps that
 * in an outer navigation container that becomes the window's root. The screens and the tab
 * delegate write to one shared journal, so their entries interleave in the order the events
 * happen.
 */
#include "ControllerJournal.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/TransitionCoordinator.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;
using Lines = std::vector<std::string>;

namespace {

// Logs each selection with the index it was told, the controller's selected index at that moment
// and the depth of the selected navigation stack. This shows that the selection is already made
// when the delegate hears of it.
class JournalTabsDelegate : public TabBarControllerDelegate {
  public:
    explicit JournalTabsDelegate(std::shared_ptr<JournalScreen::Journal> journal)
        : journal_(std::move(journal)) {}
    // Refuses only the index in refused; -1 refuses none, since tab indices start at 0.
    bool shouldSelectTabAtIndex(TabBarController&, int index) override { return index != refused; }
    void didSelectTabAtIndex(TabBarController& tabs, int index) override {
        auto nav = std::dynamic_pointer_cast<NavigationController>(tabs.selectedViewController());
        journal_->push_back("told " + std::to_string(index) + ", selected " +
                            std::to_string(tabs.selectedIndex()) + ", depth " +
                            std::to_string(nav ? nav->viewControllers().size() : 0));
    }
    int refused = -1;

  private:
    std::shared_ptr<JournalScreen::Journal> journal_;
};

// Three tabs, each a bar-less navigation container, inside an outer container as the window's root.
class TabBarControllerTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        for (const char* name : {"H", "M", "X"}) {
            auto s = std::make_shared<JournalScreen>(name, journal);
            auto nav = std::make_shared<NavigationController>(s);
            nav->setNavigationBarHidden(true);
            nav->setTabBarItem(std::make_shared<TabBarItem>(name, std::string("btn_") + name + ".png",
                                                            std::string("btn_") + name + "_on.png"));
            roots.push_back(s);
            navs.push_back(nav);
        }
        tabs = std::make_shared<TabBarController>();
        tabs->setViewControllers({navs[0], navs[1], navs[2]});
        tabs->setDelegate(delegate);
        outer = std::make_shared<NavigationController>(tabs);
        outer->setNavigationBarHidden(true);
        window = std::make_shared<Window>();
        window->setRootViewController(outer);
        window->makeKeyAndVisible();
    }

    // Declared before delegate, which is built from it; members initialise in declaration order,
    // so this order is required.
    std::shared_ptr<JournalScreen::Journal> journal = std::make_shared<JournalScreen::Journal>();
    std::shared_ptr<JournalTabsDelegate> delegate = std::make_shared<JournalTabsDelegate>(journal);
    std::vector<std::shared_ptr<JournalScreen>> roots;
    std::vector<std::shared_ptr<NavigationController>> navs;
    std::shared_ptr<TabBarController> tabs;
    std::shared_ptr<NavigationController> outer;
    std::shared_ptr<Window> window;
};

TEST_F(TabBarControllerTest, OnlyTheSelectedTabLoadsAndAppears) {
    // SetUp already loaded and showed tab 0; tabs 1 and 2 were neither loaded nor shown.
    EXPECT_EQ(take(journal), (Lines{"H load", "H will appear", "H did appear"}));
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_EQ(roots[0]->tabBarController(), tabs);
    EXPECT_EQ(roots[0]->navigationController(), navs[0]);
    EXPECT_EQ(tabs->navigationController(), outer);
    // The selected child gets the 568-high screen minus the tab bar.
    EXPECT_EQ(roots[0]->view()->frame(), (Rect{0, 0, 320, 568 - TabBar::kHeight}));
}

TEST_F(TabBarControllerTest, ATapSwitchesTabsAndTellsTheDelegateAfterwards) {
    journal->clear();
    EXPECT_TRUE(tabs->tapTab(1));
    // The new tab loads first, the two appearance pairs interleave, and the delegate is told last,
    // with the selection already at 1.
    EXPECT_EQ(take(journal), (Lines{"M load", "H will disappear", "M will appear", "H did disappear",
                                    "M did appear", "told 1, selected 1, depth 1"}));
    // Only the selected child's view sits in the container's view; the previous one is removed.
    EXPECT_EQ(navs[1]->view()->superview(), tabs->view());
    EXPECT_EQ(navs[0]->view()->superview(), nullptr);

    // Programmatic selection does not involve the delegate.
    tabs->setSelectedIndex(2);
    EXPECT_EQ(take(journal),
              (Lines{"X load", "M will disappear", "X will appear", "M did disappear", "X did appear"}));

    delegate->refused = 0;
    // A refused tab and index 7 (out of range for three tabs) both return false, keep the
    // selection and log nothing.
    EXPECT_FALSE(tabs->tapTab(0));
    EXPECT_FALSE(tabs->tapTab(7));
    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_TRUE(journal->empty());
}

TEST_F(TabBarControllerTest, TappingTheSelectedTabPopsItsContainerToTheRoot) {
    auto detail = std::make_shared<JournalScreen>("D", journal);
    navs[0]->pushViewController(detail, false);
    journal->clear();

    EXPECT_TRUE(tabs->tapTab(0));
    // A repeat tap pops the stack to its root with animation. The will-callbacks and the delegate
    // come at once; the did-callbacks come after the transition's duration.
    EXPECT_EQ(take(journal), (Lines{"D will disappear", "H will appear", "told 0, selected 0, depth 1"}));
    advance(TransitionCoordinator::kDuration);
    EXPECT_EQ(take(journal), (Lines{"D did disappear", "H did appear"}));

    tabs->tapTab(0);  // already at the root: only the delegate hears of it
    EXPECT_EQ(take(journal), (Lines{"told 0, selected 0, depth 1"}));
}

TEST_F(TabBarControllerTest, AGoneDelegateIsNotCalled) {
    journal->clear();
    // The test drops the only pointer it holds. The switch still happens and no "told" line
    // appears, so the controller must not keep the delegate alive.
    delegate.reset();
    EXPECT_TRUE(tabs->tapTab(1));
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_EQ(journal->back(), "M did appear");
}

TEST_F(TabBarControllerTest, APushedScreenCanHideTheTabBar) {
    auto detail = std::make_shared<JournalScreen>("D", journal);
    detail->setHidesBottomBarWhenPushed(true);
    navs[0]->pushViewController(detail, false);
    EXPECT_TRUE(tabs->isTabBarHidden());
    EXPECT_TRUE(tabs->tabBar()->isHidden());
    // With the bar hidden, the navigation container gets the full 568 height; popping brings back
    // the bar and the shorter frame.
    EXPECT_EQ(navs[0]->view()->frame(), (Rect{0, 0, 320, 568}));
    navs[0]->popViewControllerAnimated(false);
    EXPECT_FALSE(tabs->tabBar()->isHidden());
    EXPECT_EQ(navs[0]->view()->frame(), (Rect{0, 0, 320, 568 - TabBar::kHeight}));
}

TEST_F(TabBarControllerTest, TheBarShowsTheItemsAndAFingerOnAButtonActsAsATap) {
    const auto& bar = tabs->tabBar();
    ASSERT_EQ(bar->items().size(), 3u);
    auto second = bar->buttonAtIndex(1);
    EXPECT_EQ(second->currentTitle(), "M");
    // An unselected button shows the item's normal image; once selected it shows the "_on" image.
    EXPECT_EQ(second->currentImage()->name(), "btn_M.png");
    EXPECT_EQ(bar->badgeAtIndex(1), nullptr);
    // Setting the item's badge value makes a badge appear on the bar for that index.
    bar->items()[1]->setBadgeValue("3");
    ASSERT_NE(bar->badgeAtIndex(1), nullptr);
    EXPECT_EQ(bar->badgeAtIndex(1)->text(), "3");

    journal->clear();
    // The button's centre, converted with a null target, is tapped through the window. The touch
    // reaches the button by hit testing and selects tab 1 just as tapTab would.
    window->tap(second->convertPointTo(second->bounds().center(), nullptr));
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_EQ(journal->back(), "told 1, selected 1, depth 1");
    EXPECT_TRUE(second->isSelected());
    EXPECT_EQ(second->currentImage()->name(), "btn_M_on.png");
    EXPECT_FALSE(bar->buttonAtIndex(0)->isSelected());
}

}  // namespace
