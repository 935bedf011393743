#pragma once

#include <memory>

#include "platform/ui/View.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

// One icon of the share sheet: a rounded 57-point icon over a one-line title, 70 points square.
class AWActionSheetCell : public platform::View {
  public:
    AWActionSheetCell();

    std::shared_ptr<platform::ImageView> iconView;
    std::shared_ptr<platform::Label> titleLabel;
    // The item index a tap reports.
    int index = 0;
};

}  // namespace quorvi
