#pragma once

#include <memory>

namespace quorvi {

class AddressInfo;

// A form that picks its delivery address from the address list opened in choose mode: the list
// finds the form below it and hands it the tapped address.
class AddressChoosingForm {
  public:
    virtual ~AddressChoosingForm() = default;
    virtual void setAddressInfo(std::shared_ptr<AddressInfo> info) = 0;
};

}  // namespace quorvi
