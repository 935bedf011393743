/*
 * A top-level view that tracks the key window, hosts the root view controller and sends its
 * appearance calls. It coalesces layout into one run-loop task, switches the first responder and
 * posts keyboard notifications. It also drives single-finger touch sequences. touchDown hit-tests
 * and gathers gesture recognisers from the hit view up through its superviews. deliver hands each
 * phase to those recognisers first and then to the view, unless a recogniser cancelled the view's
 * touches. endSequence clears the sequence and keeps undecided recognisers lingering until the
 * next touchDown fails or keeps them.
 */
#include "platform/ui/Window.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/Device.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Control.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TransitionCoordinator.h"
#include "platform/ui/ViewController.h"

namespace platform {

namespace {
// Held weakly, so being the key window never keeps a window alive, and a destroyed window leaves
// no key window.
std::weak_ptr<Window>& keyWindowRef() {
    static std::weak_ptr<Window> key;
    return key;
}
// Taps within 0.35 seconds and a distance of 45 of the last one raise the tap count.
constexpr double kMultiTapInterval = 0.35;
constexpr double kMultiTapDistance = 45;
}  // namespace

Window::Window() : Window(Rect{0, 0, Device::current().screenSize().width, Device::current().screenSize().height}) {}

Window::Window(const Rect& frame) : View(frame) {
    // Windows start hidden, as on the phone; makeKeyAndVisible shows them.
    setHidden(true);
}

Window::~Window() = default;

void Window::makeKeyAndVisible() {
    makeKeyWindow();
    setHidden(false);
}

void Window::makeKeyWindow() {
    // A window not owned by a shared_ptr locks to null, which clears the key window.
    keyWindowRef() = std::static_pointer_cast<Window>(weak_from_this().lock());
}

bool Window::isKeyWindow() const { return keyWindowRef().lock().get() == this; }

std::shared_ptr<Window> Window::keyWindow() { return keyWindowRef().lock(); }

namespace {

// What shows of a root screen: the screen itself or the last one presented over it.
std::shared_ptr<ViewController> shownController(const std::shared_ptr<ViewController>& root) {
    auto shown = root;
    while (shown && shown->presentedViewController()) shown = shown->presentedViewController();
    return shown;
}

}  // namespace

void Window::setRootViewController(std::shared_ptr<ViewController> controller) {
    if (controller == rootViewController_) return;
    // Transitions still pending are finished before the roots swap.
    TransitionCoordinator::finishPending();
    if (controller) controller->view();  // loaded before the old root's will-calls, as a push does
    bool visible = !isHidden();
    auto oldShown = shownController(rootViewController_);
    // Removes the views of the old root and of every controller presented over it that sit
    // directly in this window.
    for (auto c = rootViewController_; c; c = c->presentedViewController()) {
        if (auto v = c->viewIfLoaded(); v && v->superview().get() == this) v->removeFromSuperview();
    }
    // Calls run only while the window is visible, in this order: old will-disappear, new
    // will-appear, old did-disappear, new did-appear.
    if (visible && oldShown) oldShown->beginAppearanceTransition(false, false);

    rootViewController_ = std::move(controller);
    auto newShown = shownController(rootViewController_);
    if (rootViewController_) {
        auto rootView = rootViewController_->view();
        rootView->setFrame(bounds());
        rootView->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
        // Inserted at index 0, so the root view sits beneath the window's other subviews.
        insertSubview(rootView, 0);
        if (visible) newShown->beginAppearanceTransition(true, false);
    }
    if (visible && oldShown) oldShown->endAppearanceTransition();
    if (visible && newShown) newShown->endAppearanceTransition();
}

void Window::setHidden(bool hidden) {
    // Appearance calls are sent only when hidden really changes and some controller is shown.
    bool changed = hidden != isHidden();
    View::setHidden(hidden);
    auto shown = shownController(rootViewController_);
    if (!changed || !shown) return;
    shown->beginAppearanceTransition(!hidden, false);
    shown->endAppearanceTransition();
}

double Window::now() const { return RunLoop::main().now(); }

void Window::scheduleLayout() {
    // The token lives in the posted task, so further calls coalesce until that task runs or is
    // destroyed.
    if (!layoutTask_.expired()) return;
    std::weak_ptr<View> weak = weak_from_this();
    if (weak.expired()) return;
    auto token = std::make_shared<int>(0);
    layoutTask_ = token;
    RunLoop::main().post([weak, token] {
        auto self = std::static_pointer_cast<Window>(weak.lock());
        if (!self) return;
        self->layoutTask_.reset();
        self->layoutIfNeeded();
        self->displayIfNeeded();
    });
}

// ---- First responder ----

bool Window::setFirstResponder(View* view) {
    auto current = firstResponder();
    if (current.get() == view) return true;
    if (current) {
        switchingResponder_ = true;
        // The flag keeps dropFirstResponder from posting a hide notification, so one notification
        // covers the whole switch.
        bool resigned = current->resignFirstResponder();
        switchingResponder_ = false;
        // Fails when the old responder refuses to resign or is still first responder afterwards.
        if (!resigned || firstResponder() == current) return false;
    }
    auto keep = view->weak_from_this().lock();
    firstResponder_ = keep;
    view->didBecomeFirstResponder();
    // Nothing is posted if didBecomeFirstResponder already moved the responder elsewhere.
    if (firstResponder().get() == view) firstResponderChanged(current.get(), view);
    return true;
}

void Window::dropFirstResponder(View* view) {
    auto current = firstResponder();
    if (current.get() != view) return;
    firstResponder_.reset();
    view->didResignFirstResponder();
    if (!switchingResponder_ && !firstResponder()) firstResponderChanged(view, nullptr);
}

void Window::firstResponderChanged(View* oldResponder, View* newResponder) {
    bool wasShown = oldResponder && oldResponder->showsKeyboard();
    bool shows = newResponder && newResponder->showsKeyboard();
    // No keyboard before and none after means no notification.
    if (!wasShown && !shows) return;
    Rect b = bounds();
    double h = shows ? newResponder->keyboardHeight() : oldResponder->keyboardHeight();
    Rect up{0, b.size.height - h, b.size.width, h};
    Rect down{0, b.size.height, b.size.width, h};
    Json info;
    // Moving between inputs the keyboard starts where the last one left it.
    Rect before = up;
    // A keyboard that appears starts below the window. A keyboard that moves between inputs starts
    // at the old input's height: with a window height of 800, old 250 and new 300, it starts at y
    // 550 and ends at y 500 with height 300.
    if (shows && !wasShown) {
        before = down;
    } else if (shows) {
        double oldH = oldResponder->keyboardHeight();
        before = {0, b.size.height - oldH, b.size.width, oldH};
    }
    info[Keyboard::FrameBeginKey] = Keyboard::rectToJson(before);
    info[Keyboard::FrameEndKey] = Keyboard::rectToJson(shows ? up : down);
    info[Keyboard::AnimationDurationKey] = Keyboard::animationDuration;
    info[Keyboard::AnimationCurveKey] = Keyboard::animationCurve;
    NotificationCenter::defaultCenter().postNotificationName(
        shows ? Keyboard::WillShowNotification : Keyboard::WillHideNotification, nullptr, info);
}

// ---- Touches ----

std::shared_ptr<View> Window::touchDown(Point location) {
    if (touchView_) touchCancel();
    auto hit = hitTest(location);
    double t = now();
    int tapCount = 1;
    // lastTapTime_ is -1 before any tap and after a cancel, and that value never counts as a
    // multi-tap.
    if (lastTapTime_ >= 0 && t - lastTapTime_ <= kMultiTapInterval &&
        std::hypot(location.x - lastTapLocation_.x, location.y - lastTapLocation_.y) <= kMultiTapDistance)
        tapCount = lastTapCount_ + 1;
    touch_ = Touch{location, location, TouchPhase::Began, tapCount, t};

    // Recognisers waiting from the last sequence that this touch does not reach have lost.
    std::vector<std::shared_ptr<GestureRecognizer>> chain;
    if (hit) {
        bool onControl = dynamic_cast<Control*>(hit.get()) != nullptr;
        // Walks from the hit view up to the root. On a Control, ancestor recognisers that yield to
        // controls are left out, so the control keeps the touch.
        for (View* v = hit.get(); v; v = v->superview_) {
            for (auto& g : v->gestureRecognizers()) {
                if (!g->isEnabled()) continue;
                if (onControl && v != hit.get() && g->yieldsToControls()) continue;
                if (g->shouldReceiveTouch && !g->shouldReceiveTouch(*g, touch_)) continue;
                chain.push_back(g);
            }
        }
    }
    // Recognisers left undecided by the last sequence fail unless this touch reaches them again.
    // This happens even when nothing is hit.
    auto lingering = std::move(lingering_);
    lingering_.clear();
    for (auto& w : lingering) {
        auto g = w.lock();
        if (g && std::find(chain.begin(), chain.end(), g) == chain.end() && g->undecided())
            g->setState(GestureState::Failed);
    }
    if (!hit) return nullptr;

    touchView_ = hit;
    touchesCancelledForView_ = false;
    sequenceRecognizers_ = chain;
    for (auto& g : chain) g->inSequence_ = true;
    deliver(TouchPhase::Began, location);
    return hit;
}

void Window::touchMove(Point location) {
    if (!touchView_) return;
    deliver(TouchPhase::Moved, location);
}

void Window::touchUp(Point location) {
    if (!touchView_) return;
    // Tap data is recorded before deliver, because deliver ends the sequence.
    lastTapTime_ = now();
    lastTapLocation_ = location;
    lastTapCount_ = touch_.tapCount;
    deliver(TouchPhase::Ended, location);
}

void Window::touchCancel() {
    if (!touchView_) return;
    lastTapTime_ = -1;
    deliver(TouchPhase::Cancelled, touch_.location);
}

std::shared_ptr<View> Window::tap(Point location) {
    auto hit = touchDown(location);
    touchUp(location);
    return hit;
}

std::shared_ptr<View> Window::swipe(Point from, Point to, int steps) {
    auto hit = touchDown(from);
    // At least one step. From (0,0) to (100,0) in 4 steps, moves land at x 25, 50, 75 and 100,
    // then the touch lifts at (100,0).
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        double f = static_cast<double>(i) / steps;
        touchMove({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    }
    touchUp(to);
    return hit;
}

void Window::deliver(TouchPhase phase, Point location) {
    // Local copies of the view and of the window keep both alive even if a callback resets
    // touchView_.
    std::shared_ptr<View> view = touchView_;
    auto keepSelf = weak_from_this().lock();
    if (phase != TouchPhase::Began) {
        touch_.previousLocation = touch_.location;
        touch_.location = location;
        touch_.timestamp = now();
    }
    touch_.phase = phase;
    Touches touches{touch_};

    // Iterates over a copy because callbacks can change sequenceRecognizers_. Recognisers that
    // have failed, been cancelled or ended get no more phases.
    for (auto& g : std::vector<std::shared_ptr<GestureRecognizer>>(sequenceRecognizers_)) {
        if (!g->viewPtr() || !g->isEnabled()) continue;
        GestureState s = g->state();
        if (s == GestureState::Failed || s == GestureState::Cancelled || s == GestureState::Ended) continue;
        g->setLocation(location);
        switch (phase) {
            case TouchPhase::Began: g->engaged_ = true; g->touchesBegan(touches); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: g->touchesMoved(touches); break;
            case TouchPhase::Ended: g->touchesEnded(touches); break;
            case TouchPhase::Cancelled: g->touchesCancelled(touches); break;
        }
    }
    // The view gets each phase unless a recogniser has already cancelled its touches.
    if (!touchesCancelledForView_ && view) {
        switch (phase) {
            case TouchPhase::Began: view->touchesBegan(touches); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: view->touchesMoved(touches); break;
            case TouchPhase::Ended: view->touchesEnded(touches); break;
            case TouchPhase::Cancelled: view->touchesCancelled(touches); break;
        }
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) endSequence();
}

void Window::cancelTouchesInView(GestureRecognizer& recognizer) {
    // Only a recogniser of the running sequence takes the touches away from the view.
    if (!touchView_ || touchesCancelledForView_ || !recognizer.inSequence_) return;
    touchesCancelledForView_ = true;
    Touch t = touch_;
    t.phase = TouchPhase::Cancelled;
    auto view = touchView_;
    view->touchesCancelled(Touches{t});
}

void Window::endSequence() {
    // Recognisers still undecided linger for the next touchDown to settle. Decided ones reset now.
    auto recognizers = std::move(sequenceRecognizers_);
    sequenceRecognizers_.clear();
    touchView_.reset();
    touchesCancelledForView_ = false;
    for (auto& g : recognizers) {
        g->inSequence_ = false;
        if (g->undecided())
            lingering_.push_back(g);
        else
            g->resetState();
    }
}

}  // namespace platform
