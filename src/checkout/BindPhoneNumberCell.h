#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class LayoutBuilder;
class Label;
}  // namespace platform

namespace quorvi {

// The bound phone number of an order form with its change button (the form wires the button).
class BindPhoneNumberCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(BindPhoneNumberCell)

  public:
    static constexpr const char* kIdentifier = "BindPhoneNumberCell";
    static void bindings(platform::LayoutBindings& b);

    // The number and the change button on a row made by the layout.
    static void arrange(platform::LayoutBuilder& b, const std::shared_ptr<BindPhoneNumberCell>& cell);
    // No number keeps the text the row shows.
    void configCell(const std::optional<std::string>& phone);

    std::shared_ptr<platform::Label> phoneNumberLabel;
    std::shared_ptr<platform::Button> changeNumbtn;
};

}  // namespace quorvi
