#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Geometry.h"
#include "platform/ui/LayoutBindings.h"

namespace platform {

class View;
class NavigationController;
class NavigationItem;
class TabBarController;
class TabBarItem;

enum class ModalTransitionStyle { CoverVertical, FlipHorizontal, CrossDissolve, PartialCurl };

// A screen. Always held by std::shared_ptr (make it with std::make_shared); its view is made
// on first use, from the layout resource named layoutName() when one is registered.
//
// Appearance calls come in the phone's order (see README.md). Transitions end at once when
// not animated and TransitionCoordinator::kDuration (0.35 s) later on the main run loop's clock
// when animated; the did-calls and completions come then.
class ViewController : public std::enable_shared_from_this<ViewController>, public LayoutOwner {
  public:
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    ViewController();
    // Loads its view from the named layout instead of the one named after its class.
    explicit ViewController(std::string layoutName);
    ~ViewController() override;
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    // The concrete class's name ("HomeViewController"); PLATFORM_CLASS declares it.
    std::string className() const override;
    const LayoutBindings& layoutBindings() const override { return LayoutBindings::of<ViewController>(); }
    static void bindings(LayoutBindings& b);  // the "view" outlet

    // The given layout name, else the class name.
    std::string layoutName() const;

    // Loads the view when needed: loadView, then viewDidLoad.
    std::shared_ptr<View> view();
    std::shared_ptr<View> viewIfLoaded() const { return view_; }
    bool isViewLoaded() const { return view_ != nullptr; }
    void setView(std::shared_ptr<View> view);
    void loadViewIfNeeded() { view(); }

    // The layout resource's view (bound to the "view" outlet, else its first top-level object)
    // when a layout is registered under layoutName(); otherwise a plain view as big as the screen.
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}
    virtual void didReceiveMemoryWarning() {}

    // Setting the title also titles the navigation item.
    const std::string& title() const { return title_; }
    void setTitle(const std::string& title);
    const std::shared_ptr<NavigationItem>& navigationItem();
    // Made on first use, titled with the controller's title.
    const std::shared_ptr<TabBarItem>& tabBarItem();
    void setTabBarItem(std::shared_ptr<TabBarItem> item);

    // Containment.
    std::shared_ptr<ViewController> parentViewController() const;
    const std::vector<std::shared_ptr<ViewController>>& childViewControllers() const { return children_; }
    void addChildViewController(const std::shared_ptr<ViewController>& child);
    void removeFromParentViewController();
    // The nearest container of that kind above this controller.
    std::shared_ptr<NavigationController> navigationController() const;
    std::shared_ptr<TabBarController> tabBarController() const;

    // Modal presentation. The presentation is made by the topmost container above this
    // controller, covers the window and takes the presenter's view away; the presenter disappears.
    // A presenter that already presents something, or is not in a window, refuses (logged).
    void presentViewController(const std::shared_ptr<ViewController>& controller, bool animated,
                               std::function<void()> completion = {});
    // Dismisses what this controller (or its container) presents, with everything above it;
    // when it presents nothing, asks its presenter to dismiss it. Nothing to dismiss: nothing
    // happens and the completion is not called.
    void dismissViewControllerAnimated(bool animated, std::function<void()> completion = {});
    std::shared_ptr<ViewController> presentedViewController() const;
    std::shared_ptr<ViewController> presentingViewController() const;
    ModalTransitionStyle modalTransitionStyle() const { return modalTransitionStyle_; }
    void setModalTransitionStyle(ModalTransitionStyle style) { modalTransitionStyle_ = style; }

    bool hidesBottomBarWhenPushed() const { return hidesBottomBarWhenPushed_; }
    void setHidesBottomBarWhenPushed(bool hides) { hidesBottomBarWhenPushed_ = hides; }

    // Appearance. Containers call these for their children; the calls fire viewWill*/viewDid*
    // once per change and pass on to the children that show with this controller.
    Appearance appearance() const { return appearance_; }
    bool isVisible() const { return appearance_ == Appearance::Appeared; }
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();

    // This controller as another of its bases, typically a delegate interface.
    template <class T>
    std::shared_ptr<T> sharedAs() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

    // didReceiveMemoryWarning on every live controller (the application's memory warning).
    static void sendMemoryWarningToAll();

  protected:
    // Whether this controller is on screen or coming on screen, so its children's changes show.
    bool isAppearanceActive() const {
        return appearance_ == Appearance::Appeared || appearance_ == Appearance::Appearing;
    }
    // The children that appear and disappear with this controller: all of them by default.
    virtual std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const { return children_; }
    // For containers: sets or clears the parent link without the containment calls.
    void adoptChild(const std::shared_ptr<ViewController>& child);
    void releaseChild(const std::shared_ptr<ViewController>& child);
    std::vector<std::shared_ptr<ViewController>>& mutableChildren() { return children_; }

  private:
    // The topmost controller of this one's containment tree: the one that presents.
    std::shared_ptr<ViewController> presentationContext();
    void dismissPresented(bool animated, std::function<void()> completion);

    std::uint64_t serial_;  // creation order, for memory warnings
    std::string layoutName_;
    std::shared_ptr<View> view_;
    bool loadingView_ = false;
    std::string title_;
    std::shared_ptr<NavigationItem> navigationItem_;
    std::shared_ptr<TabBarItem> tabBarItem_;
    ViewController* parent_ = nullptr;  // cleared by the parent when it lets go or dies
    std::vector<std::shared_ptr<ViewController>> children_;
    std::shared_ptr<ViewController> presented_;
    std::weak_ptr<ViewController> presenting_;
    ModalTransitionStyle modalTransitionStyle_ = ModalTransitionStyle::CoverVertical;
    bool hidesBottomBarWhenPushed_ = false;
    Appearance appearance_ = Appearance::Disappeared;
    bool appearanceAnimated_ = false;
};

}  // namespace platform
