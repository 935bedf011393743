#pragma once

namespace platform {
class Button;
}

namespace quorvi {

class GroupPurchaseDetailContentCell;

// Told which button of the deal's body was tapped; the more rows of the comments come as the
// comment button.
class GroupPurchaseDetailContentCellDelegate {
  public:
    virtual ~GroupPurchaseDetailContentCellDelegate() = default;
    virtual void didOtherShopButtonClicked(GroupPurchaseDetailContentCell& cell, platform::Button& sender) = 0;
    virtual void didPhoneButtonClicked(GroupPurchaseDetailContentCell& cell, platform::Button& sender) = 0;
    virtual void didEnterShopButtonClicked(GroupPurchaseDetailContentCell& cell, platform::Button& sender) = 0;
    virtual void didCommentButtonClicked(GroupPurchaseDetailContentCell& cell, platform::Button& sender) = 0;
    virtual void didDetailButtonClicked(GroupPurchaseDetailContentCell& cell, platform::Button& sender) = 0;
    // Declared for the screen; the cell never sends it.
    virtual void moreCommentClicked(GroupPurchaseDetailContentCell& cell, platform::Button* sender) = 0;
};

}  // namespace quorvi
