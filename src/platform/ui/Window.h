#pragma once

#include <memory>
#include <vector>

#include "platform/ui/View.h"

namespace platform {

class GestureRecognizer;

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
    friend class GestureRecognizer;
    bool setFirstResponder(View* view);
    void dropFirstResponder(View* view);
    void firstResponderChanged(View* oldResponder, View* newResponder);
    void deliver(TouchPhase phase, Point location);
    void cancelTouchesInView(GestureRecognizer& recognizer);
    void endSequence();
    double now() const;

    std::weak_ptr<View> firstResponder_;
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
