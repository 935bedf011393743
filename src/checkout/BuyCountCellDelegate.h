#pragma once

namespace quorvi {

class BuyCountCell;

// Told of each change of the quantity stepper.
class BuyCountCellDelegate {
  public:
    virtual ~BuyCountCellDelegate() = default;
    virtual void didBuyCountChange(BuyCountCell& cell, int count) = 0;
};

}  // namespace quorvi
