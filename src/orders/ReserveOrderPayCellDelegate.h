#pragma once

namespace quorvi {

class ReserveOrderPayCell;

// What a booking's pay row reports: pay, a confirmed cancel, the state button ("查看订单").
class ReserveOrderPayCellDelegate {
  public:
    virtual ~ReserveOrderPayCellDelegate() = default;
    virtual void reserveOrderPayPayAction(ReserveOrderPayCell&) {}
    virtual void didCancelOrder(ReserveOrderPayCell&) {}
    virtual void reserveOrderPayStatusAction(ReserveOrderPayCell&) {}
};

}  // namespace quorvi
