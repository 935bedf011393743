#pragma once

#include <memory>
#include <string>

#include "platform/ui/Geometry.h"

namespace platform {
class Button;
class ImageView;
class Label;
class LayoutBuilder;
class ScrollView;
class View;
}  // namespace platform

namespace quorvi {

// The pieces both order details are laid out from, each bound to its outlet where it is made.
class OrderDetailLayout {
  public:
    explicit OrderDetailLayout(platform::LayoutBuilder& b) : b_(b) {}

    // Everything below the bar, outlet "scrollView".
    std::shared_ptr<platform::ScrollView> scrollArea(platform::View& root);
    std::shared_ptr<platform::Label> label(platform::View& parent, platform::Rect frame, double fontSize,
                                           const std::string& outlet);
    // A fixed grey caption, no outlet.
    std::shared_ptr<platform::Label> caption(platform::View& parent, platform::Rect frame, const std::string& text);
    std::shared_ptr<platform::ImageView> picture(platform::View& parent, platform::Rect frame,
                                                 const std::string& outlet);
    // A white block.
    std::shared_ptr<platform::View> block(platform::View& parent, platform::Rect frame, const std::string& outlet);
    // A titled button sending `action`; an outlet when one is named.
    std::shared_ptr<platform::Button> button(platform::View& parent, platform::Rect frame, const std::string& title,
                                             const std::string& action, const std::string& outlet = "");

    // The input background stretched with caps of 20 (left) and 10 (top) points.
    static void stretchInputBackground(platform::ImageView& view);
    // Corners of radius 4, clipped.
    static void roundButton(platform::Button& button);

  private:
    platform::LayoutBuilder& b_;
};

}  // namespace quorvi
