#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/AlertView.h"

namespace platform {
class TextField;
}  // namespace platform

namespace quorvi {

// An alert that carries text fields under its message, 40 points taller for each; its buttons sit
// 65 points above its bottom. No screen shows one.
class TextFieldAlertView : public platform::AlertView {
  public:
    static constexpr double kFieldRowHeight = 40;
    static constexpr double kButtonsFromBottom = 65;

    // Only the first of the other button titles is kept.
    TextFieldAlertView(std::optional<std::string> title, std::optional<std::string> message,
                       std::weak_ptr<platform::AlertViewDelegate> delegate,
                       std::optional<std::string> cancelButtonTitle, std::vector<std::string> otherButtonTitles = {});

    // A missing field changes nothing.
    void addTextField(const std::shared_ptr<platform::TextField>& field, const std::string& placeHolder);
    void initialize() {}

    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;

    std::shared_ptr<platform::TextField> textField;
    int fieldCount() const { return fieldCount_; }

  private:
    int fieldCount_ = 0;
};

}  // namespace quorvi
