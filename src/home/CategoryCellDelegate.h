#pragma once

namespace platform {
class Button;
}  // namespace platform

namespace quorvi {

// Told which business-zone or food button of a CategoryCell was tapped.
class CategoryCellDelegate {
  public:
    virtual ~CategoryCellDelegate() = default;
    virtual void clickBizzoneOrFood(platform::Button&) {}
};

}  // namespace quorvi
