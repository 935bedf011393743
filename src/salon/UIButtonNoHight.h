#pragma once

#include "platform/ui/Button.h"

namespace quorvi {

// A button that never looks pressed: the booking's slots, step tabs and row select buttons.
class UIButtonNoHight : public platform::Button {
  public:
    using platform::Button::Button;
    std::string className() const override { return "UIButtonNoHight"; }

    void setHighlighted(bool) override {}
    // A slot that has begun: greyed out and not tappable.
    void setBtnDisable() {
        setEnabled(false);
        setAlpha(0.5);
    }
    void setBtnEnable() {
        setEnabled(true);
        setAlpha(1.0);
        setBackgroundColor(platform::Color::clear());
    }
};

}  // namespace quorvi
