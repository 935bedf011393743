#pragma once

namespace quorvi {

class ReserveOrderCell;

// Where a voucher row of a reservation order sends its pay and cancel taps.
class ReserveOrderCellDelegate {
  public:
    virtual ~ReserveOrderCellDelegate() = default;
    virtual void didPayOrder(ReserveOrderCell& /*cell*/) {}
    virtual void didCancelOrder(ReserveOrderCell& /*cell*/) {}
};

}  // namespace quorvi
