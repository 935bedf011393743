#pragma once

namespace quorvi {

class AddressTableViewCell;

// What an address row reports of its three buttons; each is optional.
class AddressTableViewCellDelegate {
  public:
    virtual ~AddressTableViewCellDelegate() = default;
    virtual void addressTableViewEditBtnAction(AddressTableViewCell&) {}
    virtual void addressTableViewSetAddressBtnAction(AddressTableViewCell&) {}
    virtual void addressTableViewSetdelBtnAction(AddressTableViewCell&) {}
};

}  // namespace quorvi
