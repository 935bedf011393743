/*
 * Implements the shared screen behaviour. Layout bindings route back buttons and taps to the
 * backAction overloads and handleTapFrom. viewDidLoad turns on the swipe flag that viewWillAppear
 * reads to attach one right-swipe recogniser, remembered weakly in swipeBack_. The overlay in HUD
 * is created by showLoadingViewWithMessage and released by hideLoadingView, viewWillDisappear or
 * hudWasHidden. Analytics page views open in viewWillAppear and close in viewWillDisappear under
 * the same class name.
 */
#include "shell/BaseViewController.h"

#include <algorithm>

#include "platform/kits/Analytics.h"
#include "platform/kits/Toast.h"
#include "platform/kits/WebImageCache.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SwipeGestureRecognizer.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/View.h"

using namespace platform;

namespace quorvi {

void BaseViewController::bindings(LayoutBindings& b) {
    ViewController::bindings(b);
    // The plain "backAction" name needs the cast to pick the no-argument overload, since both
    // overloads share the member name.
    b.action<View>("backAction:", &BaseViewController::backAction)
        .action("backAction", static_cast<void (BaseViewController::*)()>(&BaseViewController::backAction))
        .action<GestureRecognizer>("handleTapFrom:", &BaseViewController::handleTapFrom);
}

void BaseViewController::backAction(View& /*sender*/) {
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}

void BaseViewController::backAction() {
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}

void BaseViewController::showAlertWithTitle(const std::string& title, const std::string& message) {
    auto alert = std::make_shared<AlertView>(title, message, std::weak_ptr<AlertViewDelegate>(), "确定");
    alert->show();
}

void BaseViewController::showLoadingView() {
    showLoadingViewWithMessage(std::nullopt);
}

void BaseViewController::showLoadingViewWithMessage(const std::optional<std::string>& message) {
    // Hiding and releasing any earlier overlay first means a second call replaces the first, so at
    // most one overlay exists per screen.
    hideLoadingView();
    auto root = view();
    HUD = std::make_shared<ProgressOverlay>(root);
    root->addSubview(HUD);
    HUD->setDimBackground(true);
    HUD->setLabelText(message);
    HUD->show(true);
    // With removal on hide, the hide(true) in hideLoadingView also takes the overlay out of the
    // view tree once it has faded.
    HUD->setRemoveFromSuperViewOnHide(true);
}

void BaseViewController::hideLoadingView() {
    if (!HUD) return;
    HUD->hide(true);
    HUD.reset();
}

void BaseViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    _isUsedWithSwipeGesture = true;
}

void BaseViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    Analytics::shared().beginLogPageView(className());
    // The flag is protected, so a screen that clears it after the base viewDidLoad gets no
    // swipe-back.
    if (!_isUsedWithSwipeGesture) return;
    auto root = view();
    auto installed = swipeBack_.lock();
    const auto& attached = root->gestureRecognizers();
    // viewWillAppear runs on every appearance. Returning here keeps a single recogniser while the
    // remembered one is still attached. A recogniser that has expired or been detached is
    // replaced.
    if (installed && std::find(attached.begin(), attached.end(), installed) != attached.end()) return;
    // The recogniser holds the screen weakly, as the phone's target-action does.
    std::weak_ptr<ViewController> weakSelf = weak_from_this();
    // The closure captures only the weak pointer, so the recogniser never keeps the screen alive.
    // The cast is needed because weakSelf is typed as ViewController. Calling the virtual overload
    // lets a screen's own backAction run.
    auto swipe = std::make_shared<SwipeGestureRecognizer>(weakSelf, [weakSelf](GestureRecognizer&) {
        if (auto self = std::dynamic_pointer_cast<BaseViewController>(weakSelf.lock())) self->backAction();
    });
    swipe->setDirection(SwipeDirectionRight);
    root->addGestureRecognizer(swipe);
    swipeBack_ = swipe;
}

void BaseViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    // Leaving the screen always drops a visible overlay, so it cannot linger over the next screen.
    hideLoadingView();
    Analytics::shared().endLogPageView(className());
}

void BaseViewController::showConnectionTimeout() {}

void BaseViewController::showNetworkNotAvailable() {
    showAlertWithTitle("提示", "网络不给力！");
}

void BaseViewController::showToast(const std::string& text) {
    showToast(text, 2.0f);
}

void BaseViewController::showToast(const std::string& text, float duration) {
    Toast::show(view(), text, duration, Toast::Position::Bottom);
}

void BaseViewController::hudWasHidden(ProgressOverlay& /*overlay*/) {
    // The overlay calls this once hidden. If hideLoadingView already reset HUD, nothing is left to
    // remove.
    if (HUD) HUD->removeFromSuperview();
    HUD.reset();
}

void BaseViewController::handleTapFrom(GestureRecognizer& /*recognizer*/) {
    auto root = viewIfLoaded();
    if (!root) return;
    // Copy: resigning may change the tree.
    auto subviews = root->subviews();
    // Only direct subviews are checked, so fields nested inside container views keep focus.
    for (const auto& subview : subviews) {
        if (std::dynamic_pointer_cast<TextField>(subview) || std::dynamic_pointer_cast<TextView>(subview)) {
            subview->resignFirstResponder();
        }
    }
}

void BaseViewController::didReceiveMemoryWarning() {
    ViewController::didReceiveMemoryWarning();
    WebImageCache::shared().clearMemory();
}

}  // namespace quorvi
