#pragma once

#include <memory>
#include <string>

#include "platform/ui/Geometry.h"

namespace platform {
class View;
}  // namespace platform

namespace quorvi {

// The section bands of the order forms.
class OrderFormViews {
  public:
    // White band: the product's name at the left, its unit price at the right.
    static std::shared_ptr<platform::View> productHeader(const std::string& name, const std::string& price);
    // Clear band: an icon and a caption starting at captionX.
    static std::shared_ptr<platform::View> captionHeader(const std::string& icon, platform::Rect iconFrame,
                                                         double captionX, const std::string& caption);
};

}  // namespace quorvi
