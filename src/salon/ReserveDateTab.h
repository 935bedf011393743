#pragma once

#include <memory>
#include <string>

#include "platform/ui/Button.h"

namespace platform {
class Label;
}  // namespace platform

namespace quorvi {

// One day of the booking's day column: its day text over its week-day name; white on the
// selected picture when chosen. Remembers its day text each time its choice changes.
class ReserveDateTab : public platform::Button {
  public:
    explicit ReserveDateTab(const platform::Rect& frame);
    std::string className() const override { return "ReserveDateTab"; }

    void setSelected(bool selected) override;
    void setHighlighted(bool) override {}

    std::string reserveDate;
    std::shared_ptr<platform::Label> dateLabel;
    std::shared_ptr<platform::Label> weekLabel;
};

}  // namespace quorvi
