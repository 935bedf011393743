#pragma once

#include <string>

namespace quorvi {

// What the avatar row asks of the screen that shows it while it uploads.
class UpdateCellDelegate {
  public:
    virtual ~UpdateCellDelegate() = default;
    virtual void showCellLoadingViewWithMessage(const std::string& message) = 0;
    virtual void hideCellLoadingView() = 0;
    virtual void updateHeadView() = 0;
};

}  // namespace quorvi
