/*
 * Loads the phone row's layout under its own reuse identifier and leaves its subviews to the
 * bound-phone row's arrangement.
 */
#include "checkout/OrderAddressCell.h"

#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

// The bound-phone row's arrangement.
PLATFORM_LAYOUT(void, "OrderAddressCell", b) {
    auto cell = b.top(std::make_shared<OrderAddressCell>());
    cell->setReuseIdentifier(OrderAddressCell::kIdentifier);
    BindPhoneNumberCell::arrange(b, cell);
}

}  // namespace quorvi
