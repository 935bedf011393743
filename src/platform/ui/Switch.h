#pragma once

#include "platform/ui/Control.h"

namespace platform {

// An on/off switch; a tap flips it and sends ValueChanged.
class Switch : public Control {
  public:
    static constexpr Size kSize{51, 31};

    Switch();
    explicit Switch(const Rect& frame);

    bool isOn() const { return on_; }
    // From code: no ValueChanged.
    void setOn(bool on, bool animated = false);
    Color onTintColor() const { return onTintColor_; }
    void setOnTintColor(const Color& c) { onTintColor_ = c; }

    Size sizeThatFits(Size) const override { return kSize; }

  protected:
    void endTracking(const Touch& touch, bool inside) override;

  private:
    bool on_ = false;
    Color onTintColor_ = Color::rgb255(76, 217, 100);
};

}  // namespace platform
