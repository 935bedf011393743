/*
 * Fills and builds a pending-payment order row and passes its two buttons on to the delegate.
 * setOrderInfo writes the order's picture, name, time, count and total into the row. Pay runs
 * through the pay_ scheduler. Cancel first asks a yes/no alert, and a yes runs through cancel_.
 * Both scheduled calls hold the cell weakly and report only while the cell and its delegate still
 * exist.
 */
#include "orders/WaitForPayCell.h"

#include <utility>

#include "model/OrderInfo.h"
#include "model/PayMoney.h"
#include "orders/WaitForPayCellDelegate.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "service/PriceFormatter.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void WaitForPayCell::bindings(LayoutBindings& b) {
    b.outlet("icon", &WaitForPayCell::icon)
        .outlet("productNameLabel", &WaitForPayCell::productNameLabel)
        .outlet("dateLabel", &WaitForPayCell::dateLabel)
        .outlet("buyNum", &WaitForPayCell::buyNum)
        .outlet("totalPricelabel", &WaitForPayCell::totalPricelabel)
        .action("commitAction:", &WaitForPayCell::commitAction)
        .action("cancelAction:", &WaitForPayCell::cancelAction);
}

std::string WaitForPayCell::totalText(long long unitFen, int count) {
    // The total is multiplied in fen before formatting, so 1250 fen times 3 gives 3750 fen, which
    // PayMoney::text turns into the shown amount followed by "元".
    return PayMoney::text(unitFen * count) + "元";
}

void WaitForPayCell::setOrderInfo(std::shared_ptr<OrderInfo> record) {
    orderInfo = std::move(record);
    if (!orderInfo) return;
    // The placeholder goes in first, so a reused cell never shows the previous order's picture
    // while the new one loads, or when the order has no URL.
    icon->setImage(Image::named(kPlaceholder));
    if (orderInfo->iconUrl && !orderInfo->iconUrl->empty())
        WebImageLoader::shared().setImageWithURL(icon, *orderInfo->iconUrl, Image::named(kPlaceholder));
    productNameLabel->setText(orderInfo->productName.value_or(""));
    dateLabel->setText(orderInfo->orderTime.value_or(""));
    buyNum->setText(std::to_string(orderInfo->count));
    totalPricelabel->setText(
        totalText(PayMoney::priceFen(orderInfo->sellingPriceFen, orderInfo->sellingPrice), orderInfo->count));
}

void WaitForPayCell::commitAction(Button& /*sender*/) {
    // The scheduled call holds the cell only weakly; if the cell is released first, the call does
    // nothing.
    std::weak_ptr<View> weakSelf = weak_from_this();
    pay_.schedule([weakSelf] {
        if (auto self = std::dynamic_pointer_cast<WaitForPayCell>(weakSelf.lock())) self->orderPay();
    });
}

void WaitForPayCell::cancelAction(Button& /*sender*/) {
    // The cell is the alert's delegate, with "否" as the cancel button and "是" as the only other,
    // so clickedButtonAtIndex receives the answer.
    auto alert = std::make_shared<AlertView>(std::string(kCancelQuestion), std::nullopt,
                                             std::dynamic_pointer_cast<WaitForPayCell>(shared_from_this()),
                                             std::string("否"), std::vector<std::string>{"是"});
    alert->show();
}

void WaitForPayCell::clickedButtonAtIndex(AlertView& alertView, int buttonIndex) {
    // "否" ends here; any other button schedules the cancel.
    if (buttonIndex == alertView.cancelButtonIndex()) return;
    std::weak_ptr<View> weakSelf = weak_from_this();
    cancel_.schedule([weakSelf] {
        if (auto self = std::dynamic_pointer_cast<WaitForPayCell>(weakSelf.lock())) self->orderCancel();
    });
}

void WaitForPayCell::orderPay() {
    // If the delegate is gone, the tap does nothing.
    if (auto list = delegate.lock()) list->didPayOrder(*this);
}

void WaitForPayCell::orderCancel() {
    if (auto list = delegate.lock()) list->didCancelOrder(*this);
}

// Picture at the left; name, order time and count beside it; the total and the two buttons at
// the right.
PLATFORM_LAYOUT(void, "WaitForPayCell", b) {
    auto cell = b.top(std::make_shared<WaitForPayCell>());
    cell->setFrame(Rect{0, 0, 320, 86});
    // The layout sets the reuse identifier itself, so cells built from it can be dequeued under
    // kIdentifier.
    cell->setReuseIdentifier(WaitForPayCell::kIdentifier);
    CellLayout layout(b, cell);
    auto button = [&](Rect frame, const char* title, const char* action) {
        auto made = std::make_shared<Button>(frame);
        made->setTitle(std::string(title));
        made->setTitleColor(Color::white());
        made->setBackgroundColor(Color::rgb255(253, 98, 42));
        cell->contentView()->addSubview(made);
        // The action targets the cell, so commitAction and cancelAction run on the cell that owns
        // the button.
        b.action(cell, made, action);
    };
    const Color grey = Color::rgb255(128, 128, 128);

    layout.add(std::make_shared<ImageView>(Rect{10, 8, 70, 70}), "icon");
    layout.add(CellLayout::label(Rect{88, 8, 160, 20}, 14, Color::black()), "productNameLabel");
    layout.add(CellLayout::label(Rect{88, 32, 160, 18}, 12, grey), "dateLabel");
    auto countCaption = CellLayout::label(Rect{88, 56, 36, 18}, 12, grey);
    countCaption->setText("数量:");
    cell->contentView()->addSubview(countCaption);
    layout.add(CellLayout::label(Rect{124, 56, 40, 18}, 12, grey), "buyNum");
    layout.add(CellLayout::label(Rect{168, 56, 80, 18}, 13, Color::rgb255(253, 98, 42)), "totalPricelabel");
    // Pay sits above cancel at the right edge, each 56 by 28, both orange like the total.
    button(Rect{256, 10, 56, 28}, "付款", "commitAction:");
    button(Rect{256, 48, 56, 28}, "取消", "cancelAction:");
}

}  // namespace quorvi
