#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class OrderListInfo;
class OrderListTableViewCellDelegate;

// The row of one paid order: picture, product name, order number, quantity and order time, with
// the badge "已付款". Its comment button is invisible; wired, it reports to the delegate at once.
class OrderListTableViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(OrderListTableViewCell)

  public:
    static constexpr const char* kIdentifier = "OrderListTableViewCell";
    static constexpr const char* kPlaceholder = "partner_detail_pic@2x.png";

    static void bindings(platform::LayoutBindings& b);

    // Sets every part from the order afresh, so a reused row keeps nothing of its last one.
    void configCell(const OrderListInfo& order);

    void commentBtnAction(platform::Button& sender);

    std::weak_ptr<OrderListTableViewCellDelegate> delegate;

    std::shared_ptr<platform::ImageView> productImageView;
    std::shared_ptr<platform::Label> productTitleLabel;
    std::shared_ptr<platform::Label> validateLabel;
    std::shared_ptr<platform::Label> orderNumLabel;
    std::shared_ptr<platform::Label> numberLabel;
    std::shared_ptr<platform::ImageView> evaluatedImageView;
    std::shared_ptr<platform::Label> orderTime;
    std::shared_ptr<platform::Button> evaluateBtn;
    std::shared_ptr<platform::Button> commentBtn;
};

}  // namespace quorvi
