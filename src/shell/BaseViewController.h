#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/kits/ProgressOverlay.h"
#include "platform/ui/ViewController.h"

namespace platform {
class GestureRecognizer;
class SwipeGestureRecognizer;
class View;
}  // namespace platform

namespace quorvi {

// The common base of the app's screens: going back (button and right swipe), the waiting
// overlay, toasts, one-button alerts, tap-to-end-editing, page views for the analytics kit and
// dropping the in-memory picture cache on a memory warning.
//
// Screens that replace viewDidLoad, viewWillAppear, viewWillDisappear or didReceiveMemoryWarning
// call this class's version first; one that skips viewDidLoad gets no swipe-back.
//
// backAction has two overloads, both virtual; a screen that overrides one and still calls the
// other through its own type adds `using BaseViewController::backAction;`.
class BaseViewController : public platform::ViewController, public platform::ProgressOverlayDelegate {
    PLATFORM_CLASS(BaseViewController)

  public:
    BaseViewController() = default;
    explicit BaseViewController(std::string layoutName) : ViewController(std::move(layoutName)) {}

    // "backAction:", "backAction" and "handleTapFrom:" for layouts.
    static void bindings(platform::LayoutBindings& b);

    // Pops the top screen of the navigation container, animated; nothing outside one.
    // Back buttons are wired to the first; the swipe calls the second.
    virtual void backAction(platform::View& sender);
    virtual void backAction();

    // A one-button "确定" alert without delegate.
    void showAlertWithTitle(const std::string& title, const std::string& message);
    void showLoadingView();
    // At most one overlay per screen: a second call replaces the first. None shows no label.
    void showLoadingViewWithMessage(const std::optional<std::string>& message);
    void hideLoadingView();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void showConnectionTimeout();
    // "提示" / "网络不给力！": what screens show when a request fails on the network.
    void showNetworkNotAvailable();
    // At the bottom of the screen's view, 2.0 s unless given.
    void showToast(const std::string& text);
    void showToast(const std::string& text, float duration);

    void hudWasHidden(platform::ProgressOverlay& overlay) override;
    // Resigns the text fields and text views among the view's direct subviews.
    void handleTapFrom(platform::GestureRecognizer& recognizer);
    void didReceiveMemoryWarning() override;

    const std::shared_ptr<platform::ProgressOverlay>& hud() const { return HUD; }
    bool isUsedWithSwipeGesture() const { return _isUsedWithSwipeGesture; }

  protected:
    bool _isUsedWithSwipeGesture = false;
    std::shared_ptr<platform::ProgressOverlay> HUD;

  private:
    std::weak_ptr<platform::SwipeGestureRecognizer> swipeBack_;
};

}  // namespace quorvi
