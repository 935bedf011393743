#pragma once

#include <memory>
#include <vector>

#include "platform/ui/View.h"

namespace platform {

class GestureRecognizer;
class ViewController;

// The top of a view tree. Tracks its first responder and delivers the touches the driver makes.
class Window : public View {
public:
    Window();
    explicit Window(const Rect& frame);
    ~Window() override;

    void makeKeyAndVisible();
    void makeKeyWindow();
    bool isKeyWindow() const;
    static std::shared_ptr<Window> keyWindow();

    // The root screen: its view fills the window, below what else the window holds, and it
    // appears while the window is visible (at once, not animated). Replacing it makes the old
    // root (or what it presents) disappear.
    const std::shared_ptr<ViewController>& rootViewController() const { return rootViewController_; }
    void setRootViewController(std::shared_ptr<ViewController> controller);
    void setHidden(bool hidden) override;

    std::shared_ptr<View> firstResponder() const { return firstResponder_.lock(); }

    // One finger, in window coordinates. touchDown hit-tests and returns the touched view
    // (none when the point hits nothing, and then the rest of the sequence is ignored).
    std::shared_ptr<View> touchDown(Point location);
    void touchMove(Point location);
    void touchUp(Point location);
    void touchCancel();
    // A quick touch down and up at one point; returns the touched view.
    std::shared_ptr<View> tap(Point location);
    // Down at `from`, `steps` moves along the line, up at `to`.
    std::shared_ptr<View> swipe(Point from, Point to, int steps = 5);
    bool isTouching() const { return touchView_ != nullptr; }

private:
    friend class View;
    // Lays the tree out on the next turn of the run loop, as the phone does before drawing.
    void scheduleLayout();
    friend class GestureRecognizer;
    bool setFirstResponder(View* view);
    void dropFirstResponder(View* view);
    void firstResponderChanged(View* oldResponder, View* newResponder);
    void deliver(TouchPhase phase, Point location);
    void cancelTouchesInView(GestureRecognizer& recognizer);
    void endSequence();
    double now() const;

    std::shared_ptr<ViewController> rootViewController_;
    std::weak_ptr<View> firstResponder_;
    // Alive while a layout pass is posted; expires if the run loop drops the task.
    std::weak_ptr<void> layoutTask_;
    bool switchingResponder_ = false;

    // The current touch sequence.
    std::shared_ptr<View> touchView_;
    std::vector<std::shared_ptr<GestureRecognizer>> sequenceRecognizers_;
    bool touchesCancelledForView_ = false;
    Touch touch_;
    // Recognisers still deciding after their sequence ended (a tap waiting for the next tap).
    std::vector<std::weak_ptr<GestureRecognizer>> lingering_;
    double lastTapTime_ = -1;
    Point lastTapLocation_;
    int lastTapCount_ = 0;
};

}  // namespace platform
