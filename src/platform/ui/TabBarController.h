#pragma once

#include <memory>
#include <vector>

#include "platform/ui/ViewController.h"

namespace platform {

class TabBar;
class TabBarController;

class TabBarControllerDelegate {
  public:
    virtual ~TabBarControllerDelegate() = default;
    // Asked before a tapped tab acts; false leaves everything as it is.
    virtual bool shouldSelectTabAtIndex(TabBarController& /*tabBarController*/, int /*index*/) {
        return true;
    }
    // Told after the tapped tab has acted.
    virtual void didSelectTabAtIndex(TabBarController& /*tabBarController*/, int /*index*/) {}
};

// Screens side by side, one tab each. The selected screen's view fills the controller above the
// tab bar; switching tabs makes the old screen disappear and the new one appear, at once.
class TabBarController : public ViewController {
    PLATFORM_CLASS(TabBarController)

  public:
    TabBarController();

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const {
        return childViewControllers();
    }
    // Keeps the selected index when it is still valid, else selects the first tab.
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated = false);

    // -1 when there are no tabs.
    int selectedIndex() const { return selectedIndex_; }
    // Selects without asking or telling the delegate; an index out of range is ignored.
    void setSelectedIndex(int index);
    std::shared_ptr<ViewController> selectedViewController() const;
    void setSelectedViewController(const std::shared_ptr<ViewController>& controller);

    const std::shared_ptr<TabBar>& tabBar() const { return tabBar_; }
    // Hidden while the selected navigation container holds a pushed screen that hides it.
    bool isTabBarHidden() const;

    void setDelegate(std::weak_ptr<TabBarControllerDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<TabBarControllerDelegate> delegate() const { return delegate_.lock(); }

    // Driver entry: a finger on a tab. Asks the delegate, then selects the tab, or, when it is
    // already selected and is a navigation container, pops that to its root (animated); then
    // tells the delegate. False when the index is out of range or the delegate refused.
    bool tapTab(int index);

    // Navigation containers call it when their stack changes.
    void updateTabBarVisibility();

    void loadView() override;

  protected:
    std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const override;

  private:
    Rect contentFrame() const;
    void installChildView(const std::shared_ptr<ViewController>& controller);
    void select(int index);

    std::shared_ptr<TabBar> tabBar_;
    int selectedIndex_ = -1;
    std::weak_ptr<TabBarControllerDelegate> delegate_;
};

}  // namespace platform
