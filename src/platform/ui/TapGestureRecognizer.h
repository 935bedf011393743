#pragma once

#include "platform/ui/GestureRecognizer.h"

namespace platform {

// Recognises numberOfTapsRequired quick taps at about one place. A later tap must start
// within 0.35 s of the previous one ending, else the recogniser fails.
class TapGestureRecognizer : public GestureRecognizer {
  public:
    TapGestureRecognizer() = default;
    TapGestureRecognizer(std::weak_ptr<void> target, Action action) {
        addTarget(std::move(target), std::move(action));
    }

    std::string className() const override { return "TapGestureRecognizer"; }
    int numberOfTapsRequired() const { return tapsRequired_; }
    void setNumberOfTapsRequired(int taps) { tapsRequired_ = taps < 1 ? 1 : taps; }
    int numberOfTouchesRequired() const { return 1; }

    static constexpr double kTapInterval = 0.35;
    static constexpr double kAllowableMovement = 10;
    static constexpr double kTapDistance = 45;

  protected:
    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void reset() override;
    bool yieldsToControls() const override { return tapsRequired_ == 1; }

  private:
    int tapsRequired_ = 1;
    int taps_ = 0;
    Point start_;
};

}  // namespace platform
