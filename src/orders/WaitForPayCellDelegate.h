#pragma once

namespace quorvi {

class WaitForPayCell;

// What an unpaid order's row asks of its list.
class WaitForPayCellDelegate {
  public:
    virtual ~WaitForPayCellDelegate() = default;
    virtual void didPayOrder(WaitForPayCell& cell) = 0;
    virtual void didCancelOrder(WaitForPayCell& cell) = 0;
};

}  // namespace quorvi
