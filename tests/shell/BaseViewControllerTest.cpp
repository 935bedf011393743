/*
 * Tests the behaviour screens inherit from BaseViewController inside a navigation container in a
 * visible window. It covers the single progress overlay, swipe-right to go back, the two
 * overridable back actions, ending editing on a tap, page-view analytics, toasts, one-button and
 * self-closing alerts, and the memory-warning cache flush. Small subclasses each override one hook
 * to show which path a gesture or button takes. show builds the container and pumps, while push
 * and swipeRight advance by the transition duration so each navigation has finished before the
 * next assertion.
 */
#include <filesystem>

#include "platform/kits/Analytics.h"
#include "platform/kits/ProgressOverlay.h"
#include "platform/kits/Toast.h"
#include "platform/kits/WebImageCache.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/SwipeGestureRecognizer.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/TransitionCoordinator.h"
#include "platform/ui/Window.h"
#include "shell/BaseViewController.h"
#include "shell/MyAlertView.h"
#include "shell/SysFunction.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

// A screen with nothing added, used where only the base's behaviour matters.
class PlainScreen : public BaseViewController {
    PLATFORM_CLASS(PlainScreen)
};

// Its class name is what the analytics test expects to see recorded.
class OrderListViewController : public BaseViewController {
    PLATFORM_CLASS(OrderListViewController)
};

// Replaces the swipe's operation: its back button and its swipe both count instead of popping.
class CountingBackScreen : public BaseViewController {
    PLATFORM_CLASS(CountingBackScreen)

  public:
    using BaseViewController::backAction;
    // The swipe calls this no-argument backAction, as the test below shows. The using line keeps
    // the base's button overload visible instead of hiding it.
    void backAction() override { ++backs; }
    int backs = 0;
};

// Replaces only the back button's operation: the swipe still pops.
class CountingButtonScreen : public BaseViewController {
    PLATFORM_CLASS(CountingButtonScreen)

  public:
    using BaseViewController::backAction;
    // Overrides only the button overload, so swipes still reach the base's no-argument backAction
    // and pop.
    void backAction(View&) override { ++backs; }
    int backs = 0;
};

// Sets itself up without the base's viewDidLoad.
class NoBaseSetupScreen : public BaseViewController {
    PLATFORM_CLASS(NoBaseSetupScreen)

  public:
    // An empty override, so the base's viewDidLoad, which installs the swipe, never runs.
    void viewDidLoad() override {}
};

// A screen whose layout wires a back button and a tap recogniser to the base's actions.
class WiredScreen : public BaseViewController {
    PLATFORM_CLASS(WiredScreen)

  public:
    // Registers the base's bindings first, then the two outlets this layout fills.
    static void bindings(LayoutBindings& b) {
        BaseViewController::bindings(b);
        b.outlet("backButton", &WiredScreen::backButton).outlet("nameField", &WiredScreen::nameField);
    }
    std::shared_ptr<Button> backButton;
    std::shared_ptr<TextField> nameField;
};

// Builds a 320 by 504 root with the button, the field and a tap recogniser. The actions are bound
// by name to the base's backAction: and handleTapFrom:.
PLATFORM_LAYOUT(WiredScreen, "WiredScreen", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 504}));
    auto back = std::make_shared<Button>(Rect{0, 0, 60, 44});
    auto field = std::make_shared<TextField>(Rect{20, 100, 280, 40});
    auto tap = std::make_shared<TapGestureRecognizer>();
    root->addSubview(back);
    root->addSubview(field);
    root->addGestureRecognizer(tap);
    b.outlet("backButton", back);
    b.outlet("nameField", field);
    b.action(back, "backAction:");
    b.action(tap, "handleTapFrom:");
}

// Searches only direct subviews.
std::vector<std::shared_ptr<ProgressOverlay>> overlaysOn(const std::shared_ptr<View>& view) {
    std::vector<std::shared_ptr<ProgressOverlay>> found;
    for (const auto& subview : view->subviews()) {
        if (auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(subview)) found.push_back(overlay);
    }
    return found;
}

// Counts swipe recognisers so a test can catch one installed twice.
size_t swipeRecognizers(const std::shared_ptr<View>& view) {
    size_t n = 0;
    for (const auto& r : view->gestureRecognizers()) {
        if (std::dynamic_pointer_cast<SwipeGestureRecognizer>(r)) ++n;
    }
    return n;
}

class BaseViewControllerTest : public QuorviTest {
  protected:
    // A navigation container with the root, in a visible window.
    void show(const std::shared_ptr<ViewController>& root) {
        // The window takes the container as its root, and pumping lets it appear before the test
        // goes on.
        nav = std::make_shared<NavigationController>(root);
        window = std::make_shared<Window>();
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        pump();
    }
    void push(const std::shared_ptr<ViewController>& screen) {
        nav->pushViewController(screen, true);
        advance(TransitionCoordinator::kDuration);
    }
    void swipeRight() {
        // A left-to-right drag across the middle of the screen, then the pop transition's
        // duration.
        window->swipe({60, 300}, {260, 300});
        advance(TransitionCoordinator::kDuration);
    }

    std::shared_ptr<NavigationController> nav;
    std::shared_ptr<Window> window;
};

TEST_F(BaseViewControllerTest, OneOverlayAtATimeShowingTheLastText) {
    auto screen = std::make_shared<PlainScreen>();
    show(screen);

    screen->showLoadingViewWithMessage(std::string("加载中..."));
    auto first = screen->hud();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->dimBackground());
    EXPECT_EQ(first->label()->text(), "加载中...");

    // A second show replaces the overlay rather than reusing it, and the first one starts hiding.
    screen->showLoadingViewWithMessage(std::string("提交中..."));
    EXPECT_NE(screen->hud(), first);
    EXPECT_FALSE(first->isShowing());
    // After the hide animation only the new overlay remains on the view.
    advance(ProgressOverlay::kAnimationDuration);
    auto overlays = overlaysOn(screen->view());
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays[0], screen->hud());
    EXPECT_TRUE(overlays[0]->isShowing());
    EXPECT_EQ(overlays[0]->labelText(), "提交中...");

    // Without a message the label text is unset, not empty.
    screen->showLoadingView();
    EXPECT_FALSE(screen->hud()->labelText().has_value());
}

TEST_F(BaseViewControllerTest, HidingWithoutOrTwiceIsHarmlessAndTheOverlayLeavesTheView) {
    auto screen = std::make_shared<PlainScreen>();
    show(screen);
    screen->hideLoadingView();  // none shown

    screen->showLoadingView();
    auto overlay = screen->hud();
    screen->hideLoadingView();
    // A second hide finds no overlay and does nothing.
    screen->hideLoadingView();
    EXPECT_EQ(screen->hud(), nullptr);
    EXPECT_FALSE(overlay->isShowing());
    advance(ProgressOverlay::kAnimationDuration);
    EXPECT_TRUE(overlaysOn(screen->view()).empty());
}

TEST_F(BaseViewControllerTest, GoingOutOfSightDropsTheOverlayAtOnce) {
    auto list = std::make_shared<PlainScreen>();
    show(list);
    list->showLoadingViewWithMessage(std::string("加载中..."));
    auto overlay = list->hud();

    // Once the push completes, the overlay is cleared from the screen and removed from its view.
    push(std::make_shared<PlainScreen>());
    EXPECT_EQ(list->hud(), nullptr);
    EXPECT_FALSE(overlay->isShowing());
    EXPECT_TRUE(overlaysOn(list->view()).empty());

    list->hideLoadingView();  // the request's late answer
    nav->popViewControllerAnimated(false);
    // Coming back into view does not bring an overlay back.
    EXPECT_TRUE(overlaysOn(list->view()).empty());
}

TEST_F(BaseViewControllerTest, SwipeBackIsInstalledOnceAndPopsOneScreen) {
    auto root = std::make_shared<PlainScreen>();
    auto middle = std::make_shared<PlainScreen>();
    show(root);
    // The swipe is installed on loading, so showing the root gives exactly one.
    EXPECT_EQ(swipeRecognizers(root->view()), 1u);
    swipeRight();  // the root stays
    EXPECT_EQ(nav->viewControllers().size(), 1u);

    push(middle);
    push(std::make_shared<PlainScreen>());
    // Popping without animation puts middle back on top. Its view still has one swipe, not a
    // second one from reappearing.
    nav->popViewControllerAnimated(false);
    EXPECT_EQ(nav->topViewController(), middle);
    EXPECT_EQ(swipeRecognizers(middle->view()), 1u);

    swipeRight();
    EXPECT_EQ(nav->topViewController(), root);
    EXPECT_EQ(nav->viewControllers().size(), 1u);
}

TEST_F(BaseViewControllerTest, BackButtonAndSwipeFollowTheOperationTheScreenReplaces) {
    auto root = std::make_shared<PlainScreen>();
    show(root);
    auto button = std::make_shared<Button>(Rect{0, 0, 44, 44});

    auto replacesSwipe = std::make_shared<CountingBackScreen>();
    push(replacesSwipe);
    swipeRight();
    // The swipe and the direct call both count, giving two, and nothing pops.
    replacesSwipe->backAction();
    EXPECT_EQ(replacesSwipe->backs, 2);
    EXPECT_EQ(nav->topViewController(), replacesSwipe);
    replacesSwipe->backAction(*button);  // the base's back button still pops
    advance(TransitionCoordinator::kDuration);
    EXPECT_EQ(nav->topViewController(), root);

    auto replacesButton = std::make_shared<CountingButtonScreen>();
    push(replacesButton);
    // The button override counts once and does not pop; the swipe then pops through the base.
    replacesButton->backAction(*button);
    EXPECT_EQ(replacesButton->backs, 1);
    EXPECT_EQ(nav->topViewController(), replacesButton);
    swipeRight();
    EXPECT_EQ(replacesButton->backs, 1);
    EXPECT_EQ(nav->topViewController(), root);
}

TEST_F(BaseViewControllerTest, LayoutsWireTheBackButtonAndTapToEndEditing) {
    // check reports problems with the layout's wiring; an empty result means none.
    EXPECT_TRUE(LayoutResource::check("WiredScreen").empty());
    auto root = std::make_shared<PlainScreen>();
    show(root);
    auto screen = std::make_shared<WiredScreen>();
    push(screen);
    ASSERT_TRUE(screen->nameField->becomeFirstResponder());
    // A tap away from the field, given in window coordinates, ends editing through handleTapFrom:.
    window->tap(screen->view()->convertPointTo({160, 400}, nullptr));
    EXPECT_FALSE(screen->nameField->isFirstResponder());

    // Tapping the back button's centre in window coordinates runs the base's backAction: and pops.
    window->tap(screen->backButton->convertPointTo(screen->backButton->bounds().center(), nullptr));
    advance(TransitionCoordinator::kDuration);
    EXPECT_EQ(nav->topViewController(), root);
}

TEST_F(BaseViewControllerTest, AScreenSkippingTheBaseSetupHasNoSwipe) {
    auto root = std::make_shared<PlainScreen>();
    show(root);
    auto screen = std::make_shared<NoBaseSetupScreen>();
    push(screen);
    EXPECT_FALSE(screen->isUsedWithSwipeGesture());
    EXPECT_EQ(swipeRecognizers(screen->view()), 0u);
    // Without the base's setup the swipe does nothing, and the screen stays on top.
    swipeRight();
    EXPECT_EQ(nav->topViewController(), screen);
}

TEST_F(BaseViewControllerTest, BackOutsideANavigationContainerDoesNothing) {
    auto screen = std::make_shared<PlainScreen>();
    window = std::make_shared<Window>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    Button button;
    // With no navigation container every back path does nothing; the screen stays root and
    // visible.
    screen->backAction();
    screen->backAction(button);
    window->swipe({60, 300}, {260, 300});
    EXPECT_EQ(window->rootViewController(), screen);
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(BaseViewControllerTest, PageViewsBeginAndEndInPairsUnderTheConcreteClassName) {
    auto list = std::make_shared<OrderListViewController>();
    show(list);
    push(std::make_shared<PlainScreen>());
    nav->popViewControllerAnimated(false);

    std::vector<std::pair<Analytics::Kind, std::string>> seen;
    for (const auto& r : Analytics::shared().records()) seen.emplace_back(r.kind, r.name);
    using K = Analytics::Kind;
    // Each appearance begins a page under the subclass's own name and each disappearance ends it.
    // After a push and a pop, only the list is still open.
    EXPECT_EQ(seen, (std::vector<std::pair<K, std::string>>{{K::PageBegin, "OrderListViewController"},
                                                            {K::PageEnd, "OrderListViewController"},
                                                            {K::PageBegin, "PlainScreen"},
                                                            {K::PageEnd, "PlainScreen"},
                                                            {K::PageBegin, "OrderListViewController"}}));
    EXPECT_EQ(Analytics::shared().openPages(), std::vector<std::string>{"OrderListViewController"});
}

TEST_F(BaseViewControllerTest, ToastsSitAtTheBottomForTheirTime) {
    auto screen = std::make_shared<PlainScreen>();
    show(screen);
    // Without a time, a toast lasts 2 seconds.
    screen->showToast("网络不给力！");
    screen->showToast("已收藏", 0.5f);
    auto toasts = Toast::visibleToasts();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0]->text(), "网络不给力！");
    EXPECT_EQ(toasts[0]->duration(), 2.0);
    EXPECT_EQ(toasts[0]->position(), Toast::Position::Bottom);
    EXPECT_EQ(toasts[0]->superview(), screen->view());
    EXPECT_EQ(toasts[1]->duration(), 0.5);
    // At 0.5 the short toast has gone; at 2 the default one has gone too.
    advance(0.5);
    EXPECT_EQ(Toast::visibleToasts().size(), 1u);
    advance(1.5);
    EXPECT_TRUE(Toast::visibleToasts().empty());
}

TEST_F(BaseViewControllerTest, OneButtonAlertsWithoutDelegate) {
    struct Case {
        std::function<void()> show;
        std::optional<std::string> title;
        std::string message;
    };
    auto screen = std::make_shared<PlainScreen>();
    show(screen);
    const Case cases[] = {
        {[&] { screen->showNetworkNotAvailable(); }, "提示", "网络不给力！"},
        {[&] { screen->showAlertWithTitle("标题", "内容"); }, "标题", "内容"},
        {[] { SysFunction::AlertWithMessage("下载成功"); }, "", "下载成功"},  // empty, not none
    };
    for (const auto& c : cases) {
        c.show();
        auto alerts = PopupRegistry::alerts();
        ASSERT_EQ(alerts.size(), 1u) << c.message;
        auto alert = alerts[0];
        EXPECT_EQ(alert->title(), c.title);
        EXPECT_EQ(alert->message(), c.message);
        EXPECT_EQ(alert->numberOfButtons(), 1);
        EXPECT_EQ(alert->buttonTitleAtIndex(0), "确定");
        EXPECT_EQ(alert->delegate(), nullptr);
        // Tapping the only button takes the alert out of the registry at once; the wait lets its
        // dismissal finish.
        EXPECT_TRUE(alert->tapButtonTitled("确定"));
        EXPECT_TRUE(PopupRegistry::alerts().empty());
        advance(AlertView::kDismissDuration);
    }
    // A connection time-out shows nothing at all.
    screen->showConnectionTimeout();
    EXPECT_TRUE(PopupRegistry::shown().empty());
}

// Records the button index of each dismissal the delegate hears.
struct DismissRecorder : AlertViewDelegate {
    void didDismissWithButtonIndex(AlertView&, int index) override { dismissed.push_back(index); }
    std::vector<int> dismissed;
};

TEST_F(BaseViewControllerTest, SelfClosingAlertGoesAfterOneSecondAsButtonZero) {
    auto delegate = std::make_shared<DismissRecorder>();
    auto alert = std::make_shared<MyAlertView>("", "已复制", delegate, "确定");
    alert->show();
    alert.reset();  // its window keeps it
    // Just before the one-second delay the alert is still up. At the delay it closes itself,
    // reported as button 0.
    advance(MyAlertView::kDismissDelay - 0.01);
    EXPECT_EQ(PopupRegistry::alerts().size(), 1u);
    advance(0.01);
    EXPECT_TRUE(PopupRegistry::alerts().empty());
    advance(AlertView::kDismissDuration);
    EXPECT_EQ(delegate->dismissed, std::vector<int>{0});

    // Closed by hand first: the timer closes nothing more, and a second showing gets its full second.
    auto tapped =
        std::make_shared<MyAlertView>("", "已复制", delegate, "确定", std::vector<std::string>{"取消"});
    tapped->show();
    advance(0.5);
    // Tapping the second button at 0.5 closes the alert as index 1. Showing it again starts a
    // fresh second, so the old timer due at 1.0 closes nothing, and the alert closes as 0 at 1.5.
    tapped->tapButtonAtIndex(1);
    tapped->show();
    advance(0.5);
    EXPECT_TRUE(tapped->isVisible());
    advance(0.5);
    EXPECT_FALSE(tapped->isVisible());
    advance(AlertView::kDismissDuration);
    EXPECT_EQ(delegate->dismissed, (std::vector<int>{0, 1, 0}));
}

TEST_F(BaseViewControllerTest, TapEndsEditingOfDirectSubviewsOnly) {
    auto screen = std::make_shared<PlainScreen>();
    show(screen);
    auto field = std::make_shared<TextField>(Rect{20, 100, 280, 40});
    auto notes = std::make_shared<TextView>(Rect{20, 150, 280, 80});
    auto box = std::make_shared<View>(Rect{20, 240, 280, 60});
    auto nested = std::make_shared<TextField>(Rect{0, 0, 280, 40});
    box->addSubview(nested);
    // field and notes are direct subviews; nested sits one level down, inside box.
    for (const auto& v :
         {std::static_pointer_cast<View>(field), std::static_pointer_cast<View>(notes), box}) {
        screen->view()->addSubview(v);
    }
    // A tap recogniser wired the way screens attach one.
    std::weak_ptr<BaseViewController> weak = screen;
    // The recogniser captures the screen weakly so it does not keep the screen alive.
    auto tap = std::make_shared<TapGestureRecognizer>(screen, [weak](GestureRecognizer& r) {
        if (auto s = weak.lock()) s->handleTapFrom(r);
    });
    screen->view()->addGestureRecognizer(tap);

    ASSERT_TRUE(field->becomeFirstResponder());
    window->tap({160, 400});
    EXPECT_FALSE(field->isFirstResponder());
    ASSERT_TRUE(notes->becomeFirstResponder());
    window->tap({160, 400});
    EXPECT_FALSE(notes->isFirstResponder());
    ASSERT_TRUE(nested->becomeFirstResponder());
    window->tap({160, 400});
    // A field nested inside another view keeps editing, because only direct subviews are ended.
    EXPECT_TRUE(nested->isFirstResponder());
}

TEST_F(BaseViewControllerTest, MemoryWarningEmptiesOnlyTheInMemoryPictureCache) {
    auto screen = std::make_shared<PlainScreen>();
    show(screen);
    auto& cache = WebImageCache::shared();
    auto picture = Image::filled({4, 4}, Color::black());
    // Stored along with its bytes, so it goes to disk as well as memory.
    cache.storeImage(picture, std::vector<uint8_t>{1, 2, 3}, "http://img/a.png");
    ASSERT_EQ(cache.memoryCount(), 1u);
    screen->didReceiveMemoryWarning();
    // The warning empties memory, but the one file on disk stays.
    EXPECT_EQ(cache.memoryCount(), 0u);
    auto files = std::filesystem::directory_iterator(cache.diskFolder());
    EXPECT_EQ(std::distance(std::filesystem::begin(files), std::filesystem::end(files)), 1);
}

}  // namespace
