#pragma once

namespace quorvi {

class CouponOrderCell;

// What a voucher row reports: pay, and cancel once the user has confirmed it.
class CouponOrderCellDelegate {
  public:
    virtual ~CouponOrderCellDelegate() = default;
    virtual void didPayOrder(CouponOrderCell& cell) = 0;
    virtual void didCancelOrder(CouponOrderCell& cell) = 0;
};

}  // namespace quorvi
