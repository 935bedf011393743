/*
 * Owns the tab controllers as its children and shows only the selected one's view, below the tab
 * bar it also owns. A tap on the bar reaches tapTab, which asks the delegate, then selects the tab
 * or pops an already selected navigation tab to its root. select and setViewControllers swap the
 * child views, set the bar's look and, while appearance is active, forward appearance transitions.
 * The bar hides while the selected navigation stack holds a pushed controller that hides the
 * bottom bar.
 */
#include "platform/ui/TabBarController.h"

#include <algorithm>

#include "platform/foundation/Device.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/TransitionCoordinator.h"
#include "platform/ui/View.h"

namespace platform {

// The bar exists before the view, so items and a selection can be set early; loadView sets its
// frame again and adds it.
TabBarController::TabBarController() {
    auto size = Device::current().screenSize();
    tabBar_ = std::make_shared<TabBar>(Rect{0, size.height - TabBar::kHeight, size.width, TabBar::kHeight});
    tabBar_->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleTopMargin);
}

void TabBarController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool) {
    TransitionCoordinator::finishPending();
    std::vector<std::shared_ptr<ViewController>> list;
    // Drops nulls, this controller and repeats, keeping first order: A, null, B, A becomes A, B.
    for (auto& c : controllers)
        if (c && c.get() != this && std::find(list.begin(), list.end(), c) == list.end())
            list.push_back(std::move(c));

    // Taken before the children change, so the swap below knows which view was showing.
    auto from = selectedViewController();
    for (auto old : childViewControllers())
        if (std::find(list.begin(), list.end(), old) == list.end()) releaseChild(old);
    // adoptChild runs for every entry, kept ones included; the child order is the tab order.
    for (const auto& c : list) adoptChild(c);
    mutableChildren() = list;

    std::vector<std::shared_ptr<TabBarItem>> items;
    for (const auto& c : list) items.push_back(c->tabBarItem());
    tabBar_->setItems(std::move(items));
    tabBar_->setTapAction([weak = weak_from_this()](int index) {
        if (auto self = weak.lock()) static_cast<TabBarController*>(self.get())->tapTab(index);
    });

    int count = static_cast<int>(list.size());
    // A still-valid index is kept, otherwise it becomes 0: with two tabs, 2 becomes 0, and an
    // empty list gives -1.
    selectedIndex_ = count == 0 ? -1 : (selectedIndex_ >= 0 && selectedIndex_ < count ? selectedIndex_ : 0);
    tabBar_->setSelectedIndex(selectedIndex_);
    auto to = selectedViewController();
    // Views and appearance change only when the selected controller differs, which a kept index
    // can still cause.
    if (from != to) {
        if (isViewLoaded()) {
            // The old view is removed only while it is still this view's direct subview.
            if (from && from->viewIfLoaded() && from->viewIfLoaded()->superview() == viewIfLoaded())
                from->viewIfLoaded()->removeFromSuperview();
            if (to) installChildView(to);
        }
        // Both begins come before both ends, outgoing first, without animation.
        if (isAppearanceActive()) {
            if (from) from->beginAppearanceTransition(false, false);
            if (to) to->beginAppearanceTransition(true, false);
            if (from) from->endAppearanceTransition();
            if (to) to->endAppearanceTransition();
        }
    }
    updateTabBarVisibility();
}

std::shared_ptr<ViewController> TabBarController::selectedViewController() const {
    const auto& tabs = childViewControllers();
    if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(tabs.size())) return nullptr;
    return tabs[static_cast<size_t>(selectedIndex_)];
}

void TabBarController::setSelectedIndex(int index) {
    // Out-of-range indexes are ignored.
    if (index < 0 || index >= static_cast<int>(childViewControllers().size())) return;
    select(index);
}

void TabBarController::setSelectedViewController(const std::shared_ptr<ViewController>& controller) {
    const auto& tabs = childViewControllers();
    auto it = std::find(tabs.begin(), tabs.end(), controller);
    if (it != tabs.end()) select(static_cast<int>(it - tabs.begin()));
}

bool TabBarController::isTabBarHidden() const {
    auto nav = std::dynamic_pointer_cast<NavigationController>(selectedViewController());
    if (!nav) return false;
    const auto& stack = nav->viewControllers();
    // Starts past the root, so only pushed controllers hide the bar.
    return std::any_of(stack.begin() + (stack.empty() ? 0 : 1), stack.end(),
                       [](const auto& c) { return c->hidesBottomBarWhenPushed(); });
}

bool TabBarController::tapTab(int index) {
    const auto& tabs = childViewControllers();
    if (index < 0 || index >= static_cast<int>(tabs.size())) return false;
    // A delegate that refuses stops the tap before anything changes.
    if (auto d = delegate_.lock(); d && !d->shouldSelectTabAtIndex(*this, index)) return false;
    // Tapping the current tab pops a navigation tab to its root, animated; any other tab stays as
    // it is.
    if (index == selectedIndex_) {
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(tabs[static_cast<size_t>(index)]))
            nav->popToRootViewControllerAnimated(true);
    } else {
        select(index);
    }
    // Told after both a switch and a re-tap, but not after a refusal.
    if (auto d = delegate_.lock()) d->didSelectTabAtIndex(*this, index);
    return true;
}

void TabBarController::updateTabBarVisibility() {
    bool hidden = isTabBarHidden();
    tabBar_->setHidden(hidden);
    auto selected = selectedViewController();
    // Only a child view installed in this view is resized, for example after the bar shows or
    // hides.
    if (isViewLoaded() && selected && selected->isViewLoaded() &&
        selected->viewIfLoaded()->superview() == viewIfLoaded())
        selected->viewIfLoaded()->setFrame(contentFrame());
}

void TabBarController::loadView() {
    auto size = Device::current().screenSize();
    setView(std::make_shared<View>(Rect{0, 0, size.width, size.height}));
    tabBar_->setFrame({0, size.height - TabBar::kHeight, size.width, TabBar::kHeight});
    viewIfLoaded()->addSubview(tabBar_);
    if (auto selected = selectedViewController()) installChildView(selected);
    tabBar_->setHidden(isTabBarHidden());
}

std::vector<std::shared_ptr<ViewController>> TabBarController::childrenForAppearance() const {
    auto selected = selectedViewController();
    if (!selected) return {};
    return {selected};
}

Rect TabBarController::contentFrame() const {
    Rect bounds = viewIfLoaded() ? viewIfLoaded()->bounds() : Rect{};
    if (isTabBarHidden()) return bounds;
    // Example: a 320 by 568 view with the bar shown gives 320 by 519; with no view the rect is
    // empty, and max keeps the height from going negative.
    return {0, 0, bounds.width(), std::max(0.0, bounds.height() - TabBar::kHeight)};
}

void TabBarController::installChildView(const std::shared_ptr<ViewController>& controller) {
    auto childView = controller->view();
    childView->setFrame(contentFrame());
    childView->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    // Inserted below the bar so the bar stays on top.
    viewIfLoaded()->insertSubviewBelow(childView, tabBar_);
}

void TabBarController::select(int index) {
    // Reselecting the current tab does nothing here; tapTab handles re-taps.
    if (index == selectedIndex_) return;
    TransitionCoordinator::finishPending();
    auto from = selectedViewController();
    selectedIndex_ = index;
    auto to = selectedViewController();
    tabBar_->setSelectedIndex(index);
    if (isViewLoaded()) {
        // The new view goes in before the old one leaves.
        if (to) installChildView(to);
        if (from && from->viewIfLoaded() && from->viewIfLoaded()->superview() == viewIfLoaded())
            from->viewIfLoaded()->removeFromSuperview();
    }
    updateTabBarVisibility();
    if (isAppearanceActive()) {
        if (from) from->beginAppearanceTransition(false, false);
        if (to) to->beginAppearanceTransition(true, false);
        if (from) from->endAppearanceTransition();
        if (to) to->endAppearanceTransition();
    }
}

}  // namespace platform
