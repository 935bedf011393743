#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Geometry.h"

namespace platform {

class NavigationController;
class TabBarController;
class View;
class ViewController;
class Window;

// What a user sees and can reach in a window: its screens, the alerts and action sheets shown
// over it, and for any view, whether it shows and whether a finger would reach it (and if not, why).
class ScreenScope {
  public:
    explicit ScreenScope(std::shared_ptr<Window> window);

    const std::shared_ptr<Window>& window() const { return window_; }
    // Back to front: the window, then the window of each alert or sheet shown.
    std::vector<std::shared_ptr<Window>> windows() const;
    // Lays every window out, as the phone does before it draws.
    void layout() const;

    // The controllers on screen, outermost first: the root, the shown child of each container
    // (top of a navigation stack, selected tab, other children with their views in the window),
    // then what is presented, and so on.
    std::vector<std::shared_ptr<ViewController>> visibleControllers() const;
    // The last presented controller, else the root.
    std::shared_ptr<ViewController> topPresentedController() const;
    // The innermost screen on screen that is no container (or the last container when all are).
    std::shared_ptr<ViewController> topScreen() const;
    // Every controller reachable from the root, shown or not (stacks, tabs, presented ones).
    std::vector<std::shared_ptr<ViewController>> allControllers() const;
    std::shared_ptr<NavigationController> topNavigationController() const;
    std::shared_ptr<TabBarController> topTabBarController() const;

    // Every view of the windows, back to front, parents before children. `visit` returns false
    // to skip the view's subviews.
    void walk(const std::function<bool(const std::shared_ptr<View>&)>& visit) const;

    // Why a user cannot see the view (hidden, transparent, not in a window, off screen, beneath
    // the top screen), or none when it shows. With offScreenCounts the last two do not count.
    std::optional<std::string> whyNotVisible(const View& view, bool offScreenCounts = false) const;
    // Why a finger on the view would not reach it: not visible, no touches, disabled, covered
    // (by what: a popup, the progress overlay, another view); none when it would. `point` gets
    // the place to touch, in the view's window.
    std::optional<std::string> whyNotTappable(const View& view, Point* point = nullptr) const;
    // What a finger on the middle of the view's visible part reaches instead when something in
    // front of it takes the touch (a tab bar over a list's last row); none when nothing in front
    // does (a label passing the touch to the control behind it is not covered).
    std::shared_ptr<View> coveredBy(const View& view) const;
    // Draws nothing (clear, no picture or text of its own) and does nothing with a touch (no
    // action, no gesture): what lies under it shows through, so it covers nothing and prints not.
    static bool isInert(const View& view);
    // A button with no name or picture that only shades what lies under it (the mask behind an
    // open menu): it prints not, as a person sees no button there.
    static bool onlyDims(const View& view);
    // In the window, but beneath the top screen's view (a view of the window under it).
    bool beneathTopScreen(const View& view) const;
    // The part of the view on screen, in its window's coordinates; empty when none shows.
    Rect visibleRect(const View& view) const;

    // The label a person reads as a control's name: in its row, the row's first label on its line;
    // outside rows, the nearest left of it in its superview. None when no label stands there.
    static std::shared_ptr<View> labelNaming(const View& control);
    // The texts shown inside the view, in screen order (labels, button titles, field texts),
    // leaving out what is hidden or transparent.
    static std::vector<std::string> shownTexts(const View& view);
    // A short description: class, shown text, identifier ("Button \"登录\" #login").
    static std::string describe(const View& view);
    // Quotes text on one line: "a\nb" with the quote and backslash escaped.
    static std::string quote(const std::string& text);

  private:
    std::optional<std::string> whereIsIt(const View& view) const;

    std::shared_ptr<Window> window_;
};

}  // namespace platform
