#pragma once

#include "checkout/BindPhoneNumberCell.h"

namespace quorvi {

// A second phone row of the same make as the bound-phone row; no table shows it.
class OrderAddressCell : public BindPhoneNumberCell {
    PLATFORM_CLASS(OrderAddressCell)

  public:
    static constexpr const char* kIdentifier = "OrderAddressCell";
    static void bindings(platform::LayoutBindings& b) { BindPhoneNumberCell::bindings(b); }
};

}  // namespace quorvi
