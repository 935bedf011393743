#pragma once

#include <string>

namespace quorvi {

// What the older avatar header row asks of the screen that shows it.
class MyDetailCellDelegate {
  public:
    virtual ~MyDetailCellDelegate() = default;
    virtual void showCellLoadingViewWithMessage(const std::string& message) = 0;
    virtual void hideCellLoadingView() = 0;
    // The avatar upload was accepted.
    virtual void doneAfterUpload() = 0;
};

}  // namespace quorvi
