#pragma once

namespace quorvi {

// What a paid-order row reports: its comment button was tapped (the row names no order).
class OrderListTableViewCellDelegate {
  public:
    virtual ~OrderListTableViewCellDelegate() = default;
    virtual void orderListCellDidClickCommentBtn() {}
};

}  // namespace quorvi
