#pragma once

namespace quorvi {

// What the Home header row could tell its owner; the row tells it nothing yet.
class HomeBtnTableViewCellDelegate {
  public:
    virtual ~HomeBtnTableViewCellDelegate() = default;
};

}  // namespace quorvi
