/*
 * Fills a table cell, built by the layout below, for one of two records. setOrderInfo shows an
 * order voucher with its price and order time, and shows the buttons only while the voucher is
 * unpaid; setPreferInfo shows a voucher with its code and end date and always shows the buttons.
 * The pay button, and the cancel button after a confirming alert, each schedule a forward through
 * their own LatestCall. The forward calls orderPay or orderCancel on the cell if it still exists,
 * and those hand the cell to the delegate. The cell keeps only weak references to its record and
 * its delegate.
 */
#include "orders/ReserveOrderCell.h"

#include <chrono>
#include <cstdio>

#include "model/MyPreferInfo.h"
#include "model/OrderInfo.h"
#include "model/PayMoney.h"
#include "model/RecordReader.h"
#include "orders/ReserveOrderCellDelegate.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "service/LocalCalendar.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void ReserveOrderCell::bindings(LayoutBindings& b) {
    // These names have to match the strings passed to layout.add and b.action in the layout at the
    // end of this file.
    b.outlet("icon", &ReserveOrderCell::icon)
        .outlet("productNameLabel", &ReserveOrderCell::productNameLabel)
        .outlet("buyNum", &ReserveOrderCell::buyNum)
        .outlet("totalPricelabel", &ReserveOrderCell::totalPricelabel)
        .outlet("dateLabel", &ReserveOrderCell::dateLabel)
        .action("commitAction:", &ReserveOrderCell::commitAction)
        .action("cancelAction:", &ReserveOrderCell::cancelAction);
}

void ReserveOrderCell::setOrderInfo(const std::shared_ptr<OrderInfo>& info) {
    // The record is stored before the null check, so passing null clears the weak reference but
    // leaves the labels as they were.
    orderInfo = info;
    if (!info) return;
    showIcon(info->iconUrl);
    productNameLabel->setText(info->productName.value_or(""));
    // buyNum is given the price in two decimals, and totalPricelabel the order time, whatever
    // their names say.
    buyNum->setText(PayMoney::twoDecimals(PayMoney::priceFen(info->sellingPriceFen, info->sellingPrice)));
    totalPricelabel->setText(info->orderTime.value_or(""));
    // Only a voucher still to pay offers paying or cancelling it.
    showActions(!info->status || intValueOfText(*info->status) == kUnpaidVoucher);
}

void ReserveOrderCell::showActions(bool shown) {
    // Every Button among the content view's direct subviews is affected; in the layout below those
    // are exactly the pay and cancel buttons.
    for (const auto& view : contentView()->subviews())
        if (auto button = std::dynamic_pointer_cast<Button>(view)) button->setHidden(!shown);
}

void ReserveOrderCell::setPreferInfo(const std::shared_ptr<MyPreferInfo>& info) {
    // As in setOrderInfo, a null record clears the stored reference and changes nothing else.
    preferInfo = info;
    if (!info) return;
    showIcon(info->iconUrl);
    productNameLabel->setText(info->productName.value_or(""));
    buyNum->setText(info->couponCode.value_or(""));
    showActions(true);
    // A voucher without an end date shows none.
    totalPricelabel->setText(info->endDate ? getDateFromNSDate(*info->endDate) : "");
}

void ReserveOrderCell::showIcon(const std::optional<std::string>& url) {
    // A record without a URL passes an empty string; list_default_pic is the placeholder either
    // way.
    WebImageLoader::shared().setImageWithURL(icon, url.value_or(""), Image::named("list_default_pic"));
}

std::string ReserveOrderCell::getDateFromNSDate(const Date& date) {
    // The date is turned into seconds since the epoch, as a double, for LocalCalendar.
    const auto day = LocalCalendar::fields(std::chrono::duration<double>(date.time_since_epoch()).count());
    // Fields are printed with std::to_string, so there is no zero padding: a single-digit month or
    // day prints as one digit.
    return std::to_string(day.year) + "年" + std::to_string(day.month) + "月" + std::to_string(day.day) + "日";
}

void ReserveOrderCell::commitAction(Button&) {
    // Pay is forwarded without any confirmation; cancel first goes through the alert in
    // cancelAction.
    forwardLater(payForward_, &ReserveOrderCell::orderPay);
}

void ReserveOrderCell::cancelAction(Button&) {
    // The cell itself is the alert's delegate, so the answer comes back through
    // clickedButtonAtIndex.
    auto self = std::dynamic_pointer_cast<AlertViewDelegate>(shared_from_this());
    std::make_shared<AlertView>("您确定取消订单吗?", std::nullopt, self, "否", std::vector<std::string>{"是"})->show();
}

void ReserveOrderCell::clickedButtonAtIndex(AlertView&, int buttonIndex) {
    // Index 0 is treated as the "否" choice, which leaves the order as it is; any other index goes
    // on to cancel.
    if (buttonIndex == 0) return;
    forwardLater(cancelForward_, &ReserveOrderCell::orderCancel);
}

void ReserveOrderCell::forwardLater(LatestCall& kind, void (ReserveOrderCell::*forward)()) {
    // Only a weak reference goes into the scheduled call, so a cell freed before the delay ends
    // does nothing.
    std::weak_ptr<View> weakSelf = weak_from_this();
    kind.schedule([weakSelf, forward] {
        // weak_from_this yields a View, so it is cast back to the cell before the chosen member
        // function is called on it.
        if (auto self = std::dynamic_pointer_cast<ReserveOrderCell>(weakSelf.lock())) ((*self).*forward)();
    });
}

void ReserveOrderCell::orderPay() {
    // Without a delegate, as in lists that give none, the tap is dropped.
    if (auto target = delegate.lock()) target->didPayOrder(*this);
}

void ReserveOrderCell::orderCancel() {
    if (auto target = delegate.lock()) target->didCancelOrder(*this);
}

// Picture at the left; name, price (or code) and time (or end date) beside it; pay and cancel
// at the bottom right.
PLATFORM_LAYOUT(void, "ReserveOrderCell", b) {
    auto cell = b.top(std::make_shared<ReserveOrderCell>());
    // The cell is 320 by 93; the buttons below end at y 84, inside that height.
    cell->setFrame(Rect{0, 0, 320, ReserveOrderCell::kRowHeight});
    cell->setReuseIdentifier(ReserveOrderCell::kIdentifier);
    CellLayout layout(b, cell);
    const Color grey = Color::rgb255(128, 128, 128);
    auto picture = std::make_shared<ImageView>(Rect{10, 10, 96, 72});
    picture->setImage(Image::named("list_default_pic"));
    layout.add(picture, "icon");
    layout.add(CellLayout::label(Rect{114, 8, 196, 20}, 15, Color::black()), "productNameLabel");
    // buyNum is drawn in the price colour, since it shows the price or code.
    layout.add(CellLayout::label(Rect{114, 34, 120, 18}, 14, Color::rgb255(198, 0, 126)), "buyNum");
    layout.add(CellLayout::label(Rect{114, 60, 196, 18}, 12, grey), "totalPricelabel");
    layout.add(CellLayout::label(Rect{234, 34, 76, 18}, 12, grey), "dateLabel");

    auto button = [&](Rect frame, const char* title, const char* action) {
        auto made = std::make_shared<Button>(frame);
        made->setTitle(std::string(title));
        made->setTitleColor(Color::white());
        made->setBackgroundImage(Image::named("btn_pink.png"));
        cell->contentView()->addSubview(made);
        // The action is bound to the cell, not to a screen, so the taps reach commitAction and
        // cancelAction here.
        b.action(cell, made, action);
    };
    // Pay sits at the far right (250 to 310), with cancel just left of it (184 to 244).
    button(Rect{250, 58, 60, 26}, "付款", "commitAction:");
    button(Rect{184, 58, 60, 26}, "取消", "cancelAction:");
}

}  // namespace quorvi
