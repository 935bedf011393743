/*
 * Declares the one-line row of the purchase-success table, with its reuse identifier and the label
 * outlet that bindings and the layout connect by name.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Label;
}  // namespace platform

namespace quorvi {

// One line of the purchase-success screen.
class BuySuccessTableViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(BuySuccessTableViewCell)

  public:
    static constexpr const char* kIdentifier = "BuySuccessTableViewCell";
    static void bindings(platform::LayoutBindings& b);

    void configCell(const std::string& text);

    std::shared_ptr<platform::Label> label;
};

}  // namespace quorvi
