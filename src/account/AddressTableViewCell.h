#pragma once

#include <memory>

#include "account/AddressTableViewCellDelegate.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

namespace quorvi {

class AddressInfo;

// One delivery address in the address list: receiver, phone, address, the default marker, and
// buttons to edit it, make it the default and delete it.
class AddressTableViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(AddressTableViewCell)

  public:
    static constexpr const char* kIdentifier = "AddressTableViewCell";

    static void bindings(platform::LayoutBindings& b);

    void configCellWith(const std::shared_ptr<AddressInfo>& info);

    void editBtnAction(platform::Button& sender);
    void setAddressBtnAction(platform::Button& sender);
    void delBtnAction(platform::Button& sender);

    std::weak_ptr<AddressTableViewCellDelegate> delegate;
    std::shared_ptr<AddressInfo> info;

    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::Label> addressLabel;
    std::shared_ptr<platform::Label> telLabel;
    std::shared_ptr<platform::Label> leftSignLabel;
    std::shared_ptr<platform::Button> editBtn;
    std::shared_ptr<platform::Button> setAddressBtn;
    std::shared_ptr<platform::Button> delBtn;
};

}  // namespace quorvi
