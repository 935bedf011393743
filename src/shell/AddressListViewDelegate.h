#pragma once

namespace quorvi {

// Told by the address list in choose mode once the chosen address is stored in the opener.
class AddressListViewDelegate {
  public:
    virtual ~AddressListViewDelegate() = default;
    virtual void addressListViewDidSelectRowAtIndexPath() = 0;
};

}  // namespace quorvi
