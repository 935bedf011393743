#pragma once

#include "platform/ui/GestureRecognizer.h"

namespace platform {

// Begins once the finger has stayed down minimumPressDuration seconds without moving more
// than allowableMovement points; then reports moves as Changed and the lift as Ended.
class LongPressGestureRecognizer : public GestureRecognizer {
  public:
    LongPressGestureRecognizer() = default;
    LongPressGestureRecognizer(std::weak_ptr<void> target, Action action) {
        addTarget(std::move(target), std::move(action));
    }

    std::string className() const override { return "LongPressGestureRecognizer"; }
    double minimumPressDuration() const { return minimumPressDuration_; }
    void setMinimumPressDuration(double seconds) { minimumPressDuration_ = seconds; }
    double allowableMovement() const { return allowableMovement_; }
    void setAllowableMovement(double points) { allowableMovement_ = points; }

  protected:
    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void reset() override;

  private:
    double minimumPressDuration_ = 0.5;
    double allowableMovement_ = 10;
    Point start_;
};

}  // namespace platform
