#pragma once

#include <memory>
#include <string>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Label;
}  // namespace platform

namespace quorvi {

// A row of an order form with a caption and a value: the total ("总价：") or the points held.
class OrderInfoCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(OrderInfoCell)

  public:
    static constexpr const char* kIdentifier = "OrderInfoCell";
    static void bindings(platform::LayoutBindings& b);

    void configCell(const std::string& name, const std::string& info);

    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::Label> infoLabel;
};

}  // namespace quorvi
