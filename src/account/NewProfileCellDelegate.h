#pragma once

namespace quorvi {

// What the My tab's header row asks of its screen.
class NewProfileCellDelegate {
  public:
    virtual ~NewProfileCellDelegate() = default;
    virtual void pushTEditPersonalVC() = 0;
    virtual void showMDetailVC() = 0;
};

}  // namespace quorvi
