#pragma once

namespace quorvi {

class PaymentModeSelectCell;

// Told of each change of the payment-mode row.
class PaymentModeSelectCellDelegate {
  public:
    virtual ~PaymentModeSelectCellDelegate() = default;
    virtual void didModeSelect(PaymentModeSelectCell& cell, bool isOnline) = 0;
};

}  // namespace quorvi
