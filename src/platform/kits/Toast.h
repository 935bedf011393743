#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/View.h"

namespace platform {

class Label;

// A short text shown over a view for a while, then gone. It lets taps through. The driver reads
// the toasts on screen with visibleToasts() until their time has passed on the main run loop's
// clock.
class Toast : public View {
  public:
    enum class Position { Top, Center, Bottom };
    static constexpr double kMargin = 20;

    Toast(std::string text, double duration, Position position);

    // Adds a toast to the view and takes it away `duration` seconds later.
    static std::shared_ptr<Toast> show(const std::shared_ptr<View>& view, const std::string& text,
                                       double duration, Position position = Position::Bottom);
    // The toasts on screen, first shown first.
    static std::vector<std::shared_ptr<Toast>> visibleToasts();

    const std::string& text() const { return text_; }
    double duration() const { return duration_; }
    Position position() const { return position_; }
    const std::shared_ptr<Label>& label() const { return label_; }

  private:
    std::string text_;
    double duration_;
    Position position_;
    std::shared_ptr<Label> label_;
};

}  // namespace platform
