#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

namespace quorvi {

class AddressInfo;

// Declared for the address row; nothing sets one.
class OrderAddressDetailCellDelegate {
  public:
    virtual ~OrderAddressDetailCellDelegate() = default;
};

// The delivery address of a points order: consignee, address and telephone, or "请选择收货地址"
// while none is chosen.
class OrderAddressDetailCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(OrderAddressDetailCell)

  public:
    static constexpr const char* kIdentifier = "OrderAddressDetailCell";
    static void bindings(platform::LayoutBindings& b);

    void configCellWith(const AddressInfo& address);

    std::shared_ptr<AddressInfo> info;
    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::Label> addressLabel;
    std::shared_ptr<platform::Label> telLabel;
    std::shared_ptr<platform::Label> noAddressLabel;
    std::shared_ptr<platform::Label> leftSignLabel;
    std::shared_ptr<platform::Button> editBtn;
    std::shared_ptr<platform::Button> setAddressBtn;
    std::weak_ptr<OrderAddressDetailCellDelegate> delegate;
};

}  // namespace quorvi
