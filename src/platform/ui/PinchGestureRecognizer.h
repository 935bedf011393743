#pragma once

#include "platform/ui/GestureRecognizer.h"

namespace platform {

// Two fingers moving apart or together over its view; scale() is the distance between them
// now over the distance when they came down. A touch sequence here carries one finger, so a
// pinch comes whole from the driver (UiDriver::pinch): Began at scale 1, Changed at the final
// scale, Ended. A one-finger touch is no pinch.
class PinchGestureRecognizer : public GestureRecognizer {
  public:
    PinchGestureRecognizer() = default;
    PinchGestureRecognizer(std::weak_ptr<void> target, Action action) {
        addTarget(std::move(target), std::move(action));
    }

    std::string className() const override { return "PinchGestureRecognizer"; }
    double scale() const { return scale_; }
    void setScale(double scale) { scale_ = scale; }

    // A whole pinch about the point (window coordinates) to that scale.
    void pinch(Point rootLocation, double scale);

  protected:
    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches&) override {}
    void touchesEnded(const Touches&) override {}

  private:
    double scale_ = 1;
};

}  // namespace platform
