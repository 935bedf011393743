/*
 * Builds and fills the row of a paid order. The layout creates the row at 320×88 with its reuse
 * identifier and registers each view under the outlet name that bindings maps to a member.
 * configCell then writes the order's picture, name, order number, quantity and time into those
 * members. A tap on the comment button goes through commentBtnAction to the delegate, which the
 * cell holds weakly.
 */
#include "orders/OrderListTableViewCell.h"

#include <string>

#include "model/OrderListInfo.h"
#include "orders/OrderListTableViewCellDelegate.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void OrderListTableViewCell::bindings(LayoutBindings& b) {
    using C = OrderListTableViewCell;
    b.outlet("productImageView", &C::productImageView)
        .outlet("productTitleLabel", &C::productTitleLabel)
        .outlet("validateLabel", &C::validateLabel)
        .outlet("orderNumLabel", &C::orderNumLabel)
        .outlet("numberLabel", &C::numberLabel)
        .outlet("evaluatedImageView", &C::evaluatedImageView)
        .outlet("orderTime", &C::orderTime)
        .outlet("evaluateBtn", &C::evaluateBtn)
        .outlet("commentBtn", &C::commentBtn)
        .action("commentBtnAction:", &C::commentBtnAction);
}

void OrderListTableViewCell::configCell(const OrderListInfo& order) {
    // The placeholder shows while the image loads; a missing icon URL is passed as an empty
    // string.
    WebImageLoader::shared().setImageWithURL(productImageView, order.iconurl.value_or(""),
                                             Image::named(kPlaceholder));
    productTitleLabel->setText(order.productname.value_or(""));
    // Built by concatenation: order 1024 with 3 vouchers reads "订单号:1024" and "数量:3".
    orderNumLabel->setText("订单号:" + std::to_string(order.orderid));
    numberLabel->setText("数量:" + std::to_string(order.couponcount));
    orderTime->setText("下单时间: " + order.ordertime.value_or(""));
    // Every paid order reads the same, whatever its pay kind.
    evaluateBtn->setTitle(std::string("已付款"));
    // Alpha 0 on the badge and the comment button keeps them laid out but unseen on every row.
    evaluatedImageView->setAlpha(0);
    commentBtn->setAlpha(0);
}

void OrderListTableViewCell::commentBtnAction(Button&) {
    // A released delegate fails the lock, and the tap then does nothing; the call carries no order
    // or row.
    if (auto listener = delegate.lock()) listener->orderListCellDidClickCommentBtn();
}

// Picture at the left; name, order number and quantity, order time; the paid badge at the right
// over the invisible comment button.
PLATFORM_LAYOUT(void, "OrderListTableViewCell", b) {
    auto cell = b.top(std::make_shared<OrderListTableViewCell>());
    cell->setFrame(Rect{0, 0, 320, 88});
    cell->setReuseIdentifier(OrderListTableViewCell::kIdentifier);
    CellLayout layout(b, cell);
    const Color grey = Color::rgb255(128, 128, 128);

    layout.add(std::make_shared<ImageView>(Rect{10, 9, 70, 70}), "productImageView");
    layout.add(CellLayout::label(Rect{90, 8, 160, 20}, 15, Color::black()), "productTitleLabel");
    // validateLabel and orderNumLabel share one frame; configCell writes only orderNumLabel.
    layout.add(CellLayout::label(Rect{90, 30, 160, 16}, 12, grey), "validateLabel");
    layout.add(CellLayout::label(Rect{90, 30, 160, 16}, 12, grey), "orderNumLabel");
    layout.add(CellLayout::label(Rect{90, 48, 160, 16}, 12, grey), "numberLabel");
    layout.add(CellLayout::label(Rect{90, 66, 220, 16}, 12, grey), "orderTime");
    // The badge and the paid button share one frame at the right edge; the button is added later,
    // so it sits above the badge.
    auto badge = std::make_shared<ImageView>(Rect{256, 10, 54, 24});
    badge->setImage(Image::named("icon_evaluated.png"));
    layout.add(badge, "evaluatedImageView");
    auto paid = std::make_shared<Button>(Rect{256, 10, 54, 24});
    paid->setTitleColor(Color::rgb255(253, 98, 42));
    // Taps are disabled, so the button only shows its title in orange.
    paid->setUserInteractionEnabled(false);
    layout.add(paid, "evaluateBtn");
    auto comment = std::make_shared<Button>(Rect{256, 40, 54, 24});
    comment->setTitle(std::string("评价"));
    layout.add(comment, "commentBtn");
    // Wires the comment button's tap to the cell under the selector that bindings maps to
    // commentBtnAction.
    b.action(cell, comment, "commentBtnAction:");
}

}  // namespace quorvi
