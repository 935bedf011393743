#pragma once

#include "platform/ui/GestureRecognizer.h"

namespace platform {

enum SwipeDirection : unsigned {
    SwipeDirectionRight = 1 << 0,
    SwipeDirectionLeft = 1 << 1,
    SwipeDirectionUp = 1 << 2,
    SwipeDirectionDown = 1 << 3,
};

// Recognises a quick straight stroke of at least kMinimumDistance points in one of the
// allowed directions (right by default), mostly along that axis, within kMaximumDuration.
class SwipeGestureRecognizer : public GestureRecognizer {
  public:
    SwipeGestureRecognizer() = default;
    SwipeGestureRecognizer(std::weak_ptr<void> target, Action action) {
        addTarget(std::move(target), std::move(action));
    }

    std::string className() const override { return "SwipeGestureRecognizer"; }
    unsigned direction() const { return direction_; }
    void setDirection(unsigned direction) { direction_ = direction; }

    static constexpr double kMinimumDistance = 40;
    static constexpr double kMaximumDuration = 0.5;

  protected:
    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;

  private:
    void evaluate(const Touch& touch, bool final);

    unsigned direction_ = SwipeDirectionRight;
    Point start_;
    double startTime_ = 0;
};

}  // namespace platform
