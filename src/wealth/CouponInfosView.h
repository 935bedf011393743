#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/View.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

// One row of facts about a downloaded coupon: two captions with their values, and the line
// under the row.
class CouponInfosView : public platform::View, public platform::LayoutOwner {
    PLATFORM_CLASS(CouponInfosView)

  public:
    static constexpr const char* kLayoutName = "CouponInfosView";
    static constexpr double kRowHeight = 36;

    using platform::View::View;

    static void bindings(platform::LayoutBindings& b);

    std::shared_ptr<platform::Label> nameLabelOne;
    std::shared_ptr<platform::Label> itemLabelOne;
    std::shared_ptr<platform::Label> nameLabelTwo;
    std::shared_ptr<platform::Label> itemLabelTwo;
    std::shared_ptr<platform::ImageView> seperateLine;
};

}  // namespace quorvi
