#pragma once

namespace platform {
class Button;
}  // namespace platform

namespace quorvi {

class SubmitOrderFooterView;

// Told when the order form's submit button is tapped.
class SubmitOrderFooterViewDelegate {
  public:
    virtual ~SubmitOrderFooterViewDelegate() = default;
    virtual void didSubmitButtonClicked(SubmitOrderFooterView& footer, platform::Button& button) = 0;
};

}  // namespace quorvi
