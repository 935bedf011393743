#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Geometry.h"
#include "platform/ui/TargetActions.h"
#include "platform/ui/Touch.h"

namespace platform {

class View;
class Window;

enum class GestureState { Possible, Began, Changed, Ended, Cancelled, Failed };

// Base of the recognisers attached to views. The window feeds it the touches of each sequence
// that starts on its view or below, before the touched view sees them.
class GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer> {
  public:
    using Action = std::function<void(GestureRecognizer& recognizer)>;

    GestureRecognizer() = default;
    virtual ~GestureRecognizer();
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    virtual std::string className() const = 0;

    // Targets are held weakly and a gone target is skipped; an empty target is always called.
    void addTarget(std::weak_ptr<void> target, Action action);
    void removeTarget(const std::weak_ptr<void>& target);

    GestureState state() const { return state_; }
    std::shared_ptr<View> view() const;
    View* viewPtr() const { return view_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // When it recognises during a sequence, the touched view gets touchesCancelled.
    bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
    void setCancelsTouchesInView(bool on) { cancelsTouchesInView_ = on; }
    // This one recognises only once `other` has failed.
    void requireGestureRecognizerToFail(const std::shared_ptr<GestureRecognizer>& other);
    // Where the gesture is (the last touch), in the view's coordinates.
    Point locationInView(const View* view) const;

    // Delegate-like hooks; empty means yes.
    std::function<bool(GestureRecognizer&, const Touch&)> shouldReceiveTouch;
    std::function<bool(GestureRecognizer&)> shouldBegin;

  protected:
    virtual void touchesBegan(const Touches& touches) = 0;
    virtual void touchesMoved(const Touches& touches) = 0;
    virtual void touchesEnded(const Touches& touches) = 0;
    virtual void touchesCancelled(const Touches& touches);
    // Clears the subclass's own progress; called when the recogniser goes back to Possible.
    virtual void reset() {}
    // Whether a tap on a control below the view should go to the control instead.
    virtual bool yieldsToControls() const { return false; }

    // Subclasses report progress. Began/Ended wait for the recognisers this one requires to fail.
    void setState(GestureState state);
    void setLocation(Point rootLocation) { location_ = rootLocation; }
    // Current time on the main run loop's clock.
    static double now();

  private:
    friend class View;
    friend class Window;
    void setView(View* view);
    void recognize(GestureState state);
    void resetState();
    void sendActions();
    bool waitsForRequirements() const;
    void requirementDecided();
    bool undecided() const { return engaged_ && state_ == GestureState::Possible; }

    View* view_ = nullptr;  // cleared by the view when it lets go or dies
    GestureState state_ = GestureState::Possible;
    bool enabled_ = true;
    bool cancelsTouchesInView_ = true;
    bool engaged_ = false;     // saw a touch and has not decided yet
    bool inSequence_ = false;  // part of the window's running touch sequence
    bool deferred_ = false;
    GestureState deferredState_ = GestureState::Possible;
    Point location_;
    TargetActions<GestureRecognizer> targets_;
    std::vector<std::weak_ptr<GestureRecognizer>> requiredToFail_;
    std::vector<std::weak_ptr<GestureRecognizer>> dependents_;
};

}  // namespace platform
