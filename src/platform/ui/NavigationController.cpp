/*
 * Keeps a stack of child controllers, top last, and a navigation bar built from their items. Push,
 * pops and setViewControllers finish any pending transition, change the child list, then call
 * changeTop. changeTop picks the transition, refreshes the bar and the tab bar, swaps the child
 * views once this view is loaded, and brackets the change with appearance calls that end when the
 * transition completes. Child content sits below the status bar and the bar unless the bar is
 * hidden.
 */
#include "platform/ui/NavigationController.h"

#include <algorithm>

#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TransitionCoordinator.h"
#include "platform/ui/View.h"

namespace platform {

namespace {

bool contains(const std::vector<std::shared_ptr<ViewController>>& list,
              const std::shared_ptr<ViewController>& c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

}  // namespace

NavigationController::NavigationController() {
    auto size = Device::current().screenSize();
    navigationBar_ =
        std::make_shared<NavigationBar>(Rect{0, kStatusBarHeight, size.width, NavigationBar::kHeight});
    navigationBar_->setAutoresizingMask(AutoresizingFlexibleWidth);
}

NavigationController::NavigationController(const std::shared_ptr<ViewController>& rootViewController)
    : NavigationController() {
    if (!rootViewController) return;
    // The root is adopted and stacked without a transition; loadView installs its view later.
    adoptChild(rootViewController);
    mutableChildren().push_back(rootViewController);
}

std::shared_ptr<ViewController> NavigationController::topViewController() const {
    const auto& stack = childViewControllers();
    return stack.empty() ? nullptr : stack.back();
}

std::shared_ptr<ViewController> NavigationController::visibleViewController() const {
    if (auto presented = presentedViewController()) return presented;
    return topViewController();
}

void NavigationController::pushViewController(const std::shared_ptr<ViewController>& controller,
                                              bool animated) {
    if (!controller) return;
    // A controller that is this one, already has a parent or is presented is refused and logged.
    if (controller.get() == this || controller->parentViewController() ||
        controller->presentingViewController()) {
        QLOG("Pushing %s, which is already shown elsewhere", controller->className().c_str());
        return;
    }
    TransitionCoordinator::finishPending();
    auto from = topViewController();
    adoptChild(controller);
    mutableChildren().push_back(controller);
    changeTop(from, controller, animated, true);
}

std::shared_ptr<ViewController> NavigationController::popViewControllerAnimated(bool animated) {
    const auto& stack = childViewControllers();
    // With only the root, or nothing, there is nothing to pop; otherwise this pops to the second
    // from the top and returns the one removed.
    if (stack.size() < 2) return nullptr;
    auto popped = popToViewController(stack[stack.size() - 2], animated);
    return popped.empty() ? nullptr : popped.front();
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToViewController(
    const std::shared_ptr<ViewController>& controller, bool animated) {
    const auto& stack = childViewControllers();
    auto it = std::find(stack.begin(), stack.end(), controller);
    if (it == stack.end()) {
        QLOG("%s is not in the navigation stack", controller ? controller->className().c_str() : "nothing");
        return {};
    }
    // Popping to the current top removes nothing and runs no transition.
    if (it + 1 == stack.end()) return {};
    TransitionCoordinator::finishPending();
    auto from = topViewController();
    // The popped controllers, lowest first, are copied out before any release, because stack
    // refers to the live child list.
    std::vector<std::shared_ptr<ViewController>> popped(it + 1, stack.end());
    for (const auto& c : popped) releaseChild(c);
    changeTop(from, controller, animated, false);
    return popped;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewControllerAnimated(
    bool animated) {
    const auto& stack = childViewControllers();
    if (stack.empty()) return {};
    return popToViewController(stack.front(), animated);
}

void NavigationController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers,
                                              bool animated) {
    TransitionCoordinator::finishPending();
    std::vector<std::shared_ptr<ViewController>> list;
    // Nulls, this controller and repeats are dropped, keeping the first occurrence; e.g. [A, B, A,
    // null] becomes [A, B].
    for (auto& c : controllers)
        if (c && c.get() != this && !contains(list, c)) list.push_back(std::move(c));
    // old is a copy, so it still lists the previous stack after the child list is replaced.
    auto old = childViewControllers();
    auto from = old.empty() ? nullptr : old.back();
    for (const auto& c : old)
        if (!contains(list, c)) releaseChild(c);
    for (const auto& c : list) adoptChild(c);
    mutableChildren() = list;
    auto to = list.empty() ? nullptr : list.back();
    // The change counts as forward only when the new top was not in the old stack; e.g. going from
    // [A, B] to [A] or to [B, A] counts as backward.
    changeTop(from, to, animated, to && !contains(old, to));
}

void NavigationController::setNavigationBarHidden(bool hidden, bool) {
    navigationBarHidden_ = hidden;
    navigationBar_->setHidden(hidden);
    auto top = topViewController();
    // The top's frame is reset only when its view is installed in this controller's view, so the
    // content grows or shrinks with the bar.
    if (isViewLoaded() && top && top->isViewLoaded() && top->viewIfLoaded()->superview() == viewIfLoaded())
        top->viewIfLoaded()->setFrame(contentFrame());
}

bool NavigationController::swipeBack() {
    // A swipe pops only when it is enabled, something lies below the top and the delegate, if one
    // is set, agrees.
    if (!interactivePopEnabled_ || childViewControllers().size() < 2) return false;
    if (auto delegate = interactivePopDelegate_.lock();
        delegate && !delegate->shouldBeginInteractivePop(*this))
        return false;
    return popViewControllerAnimated(true) != nullptr;
}

void NavigationController::loadView() {
    auto size = Device::current().screenSize();
    setView(std::make_shared<View>(Rect{0, 0, size.width, size.height}));
    navigationBar_->setFrame({0, kStatusBarHeight, size.width, NavigationBar::kHeight});
    navigationBar_->setHidden(navigationBarHidden_);
    viewIfLoaded()->addSubview(navigationBar_);
    // The top's view is added after the bar so insertSubviewBelow can put it under the bar.
    if (auto top = topViewController()) installChildView(top);
    updateNavigationBar();
}

std::vector<std::shared_ptr<ViewController>> NavigationController::childrenForAppearance() const {
    auto top = topViewController();
    if (!top) return {};
    return {top};
}

Rect NavigationController::contentFrame() const {
    Rect bounds;
    if (auto v = viewIfLoaded()) {
        bounds = v->bounds();
    } else {
        auto size = Device::current().screenSize();
        bounds = {0, 0, size.width, size.height};
    }
    if (navigationBarHidden_) return bounds;
    // E.g. with the bar shown, content starts at the status bar height plus 44 and is that much
    // shorter than the view, never below zero height.
    double top = kStatusBarHeight + NavigationBar::kHeight;
    return {0, top, bounds.width(), std::max(0.0, bounds.height() - top)};
}

void NavigationController::installChildView(const std::shared_ptr<ViewController>& controller) {
    auto childView = controller->view();
    childView->setFrame(contentFrame());
    childView->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    viewIfLoaded()->insertSubviewBelow(childView, navigationBar_);
}

void NavigationController::changeTop(const std::shared_ptr<ViewController>& from,
                                     const std::shared_ptr<ViewController>& to, bool animated, bool forward) {
    // A transition set beforehand is used for this one change and then cleared; otherwise an
    // animated change slides in from the right going forward and from the left going back.
    if (addedTransition_) {
        lastTransition_ = addedTransition_;
    } else if (animated) {
        lastTransition_ = ViewTransition{
            ViewTransition::Type::Push,
            forward ? ViewTransition::Direction::FromRight : ViewTransition::Direction::FromLeft,
            TransitionCoordinator::kDuration};
    } else {
        lastTransition_.reset();
    }
    addedTransition_.reset();

    // The bar and the tab bar's visibility are refreshed even when the top controller stays the
    // same.
    updateNavigationBar();
    if (auto tabs = std::dynamic_pointer_cast<TabBarController>(parentViewController()))
        tabs->updateTabBarVisibility();
    if (from == to) return;

    if (isViewLoaded()) {
        // The new screen's view is made first, so its viewDidLoad precedes the will-calls.
        if (to) installChildView(to);
        // The old top's view is removed only while it is still installed in this controller's
        // view.
        if (from && from->viewIfLoaded() && from->viewIfLoaded()->superview() == viewIfLoaded())
            from->viewIfLoaded()->removeFromSuperview();
    }
    // Appearance calls are made only while this controller is itself in an appearance; their end
    // calls run when the transition completes.
    bool visible = isAppearanceActive();
    if (visible) {
        if (from) from->beginAppearanceTransition(false, animated);
        if (to) to->beginAppearanceTransition(true, animated);
    }
    TransitionCoordinator::run(animated, [from, to, visible] {
        if (!visible) return;
        if (from) from->endAppearanceTransition();
        if (to) to->endAppearanceTransition();
    });
}

void NavigationController::updateNavigationBar() {
    std::vector<std::shared_ptr<NavigationItem>> items;
    for (const auto& c : childViewControllers()) items.push_back(c->navigationItem());
    navigationBar_->setItems(std::move(items));
    // The back action holds the controller weakly, because the controller holds the bar.
    navigationBar_->setBackAction([weak = weak_from_this()] {
        if (auto self = weak.lock())
            static_cast<NavigationController*>(self.get())->popViewControllerAnimated(true);
    });
}

}  // namespace platform
