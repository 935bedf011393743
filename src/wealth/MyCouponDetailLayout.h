#pragma once

#include <memory>

#include "platform/ui/Geometry.h"

namespace platform {
class Button;
struct Color;
class Label;
class LayoutBuilder;
class ScrollView;
class View;
}  // namespace platform

namespace quorvi {

// The scrolling page of a downloaded coupon, each view bound to its outlet where it is made: the
// code (QR picture and text), the product with its merchant and the row of actions in the top
// 341 points, then the rows of facts, the terms, the merchant block on its rounded box and the
// enter-shop button.
class MyCouponDetailLayout {
  public:
    explicit MyCouponDetailLayout(platform::LayoutBuilder& b) : b_(b) {}

    // Outlet "scrollView", below the bar.
    std::shared_ptr<platform::ScrollView> scrollArea();

  private:
    void topPart(platform::ScrollView& scroll);
    void actionRow(platform::ScrollView& scroll);
    void factsAndTerms(platform::ScrollView& scroll);
    void merchantBlock(platform::ScrollView& scroll);
    std::shared_ptr<platform::Label> label(platform::View& parent, platform::Rect frame, double size,
                                           const platform::Color& color, const char* outlet);
    std::shared_ptr<platform::Button> button(platform::View& parent, platform::Rect frame, const char* title,
                                             const char* action, const char* outlet);

    platform::LayoutBuilder& b_;
};

}  // namespace quorvi
