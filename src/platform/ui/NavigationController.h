#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/ViewController.h"
#include "platform/ui/ViewTransition.h"

namespace platform {

class NavigationBar;
class NavigationController;

// Decides whether the edge swipe may pop.
class InteractivePopDelegate {
  public:
    virtual ~InteractivePopDelegate() = default;
    virtual bool shouldBeginInteractivePop(NavigationController& /*navigationController*/) { return true; }
};

// A stack of screens with a navigation bar. The top screen's view fills the container below the
// bar (the whole container while the bar is hidden). Changing the top screen of a visible
// container makes the old top disappear and the new one appear: will-calls at once, the old
// screen's will first; did-calls at the end of the transition, the old screen's first.
class NavigationController : public ViewController {
    PLATFORM_CLASS(NavigationController)

  public:
    static constexpr double kStatusBarHeight = 20;

    NavigationController();
    explicit NavigationController(const std::shared_ptr<ViewController>& rootViewController);

    // A screen already in a container or presented is refused (logged).
    void pushViewController(const std::shared_ptr<ViewController>& controller, bool animated);
    // None when only the root is left.
    std::shared_ptr<ViewController> popViewControllerAnimated(bool animated);
    // The screens taken off, bottom first; none when the screen is the top or not in the stack.
    std::vector<std::shared_ptr<ViewController>> popToViewController(
        const std::shared_ptr<ViewController>& controller, bool animated);
    std::vector<std::shared_ptr<ViewController>> popToRootViewControllerAnimated(bool animated);

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const {
        return childViewControllers();
    }
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated = false);
    std::shared_ptr<ViewController> topViewController() const;
    // What is presented over the container, else the top screen.
    std::shared_ptr<ViewController> visibleViewController() const;

    const std::shared_ptr<NavigationBar>& navigationBar() const { return navigationBar_; }
    bool isNavigationBarHidden() const { return navigationBarHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated = false);

    // An animation added to the container's view: the next change of the stack shows with it.
    void addTransition(const ViewTransition& transition) { addedTransition_ = transition; }
    // How the last change of the stack showed: the added animation, else the system's push
    // (from the right, or from the left going back) when animated, else none.
    const std::optional<ViewTransition>& lastTransition() const { return lastTransition_; }

    // The edge swipe that goes back.
    bool isInteractivePopGestureEnabled() const { return interactivePopEnabled_; }
    void setInteractivePopGestureEnabled(bool enabled) { interactivePopEnabled_ = enabled; }
    void setInteractivePopDelegate(std::weak_ptr<InteractivePopDelegate> delegate) {
        interactivePopDelegate_ = std::move(delegate);
    }
    std::shared_ptr<InteractivePopDelegate> interactivePopDelegate() const {
        return interactivePopDelegate_.lock();
    }
    // Driver entry: a finger's edge swipe. Pops (animated) when enabled, the delegate agrees and
    // there is a screen to go back to; true when it popped.
    bool swipeBack();

    void loadView() override;

  protected:
    std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const override;

  private:
    Rect contentFrame() const;
    void installChildView(const std::shared_ptr<ViewController>& controller);
    // Shows `to` in place of `from` and runs the appearance calls.
    void changeTop(const std::shared_ptr<ViewController>& from, const std::shared_ptr<ViewController>& to,
                   bool animated, bool forward);
    void updateNavigationBar();

    std::shared_ptr<NavigationBar> navigationBar_;
    bool navigationBarHidden_ = false;
    std::optional<ViewTransition> addedTransition_;
    std::optional<ViewTransition> lastTransition_;
    bool interactivePopEnabled_ = true;
    std::weak_ptr<InteractivePopDelegate> interactivePopDelegate_;
};

}  // namespace platform
