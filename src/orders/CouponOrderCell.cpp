/*
 * Fills a voucher row from either a MyPreferInfo or an OrderInfo through one fill step, keeping
 * only weak references to the source. The pay and cancel buttons report to the weak delegate;
 * cancel first asks through an alert whose delegate is the cell. Each report is scheduled under
 * its own LatestCall, which waits kReportDelay, so a quick repeat replaces the waiting report and
 * the delegate hears it once. The layout binds the outlets and wires both buttons to the cell.
 */
#include "orders/CouponOrderCell.h"

#include <chrono>
#include <cstdio>

#include "model/MyPreferInfo.h"
#include "model/OrderInfo.h"
#include "orders/CouponOrderCellDelegate.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Utf16.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "service/LocalCalendar.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void CouponOrderCell::bindings(LayoutBindings& b) {
    using C = CouponOrderCell;
    b.outlet("icon", &C::icon)
        .outlet("productNameLabel", &C::productNameLabel)
        .outlet("buyNum", &C::buyNum)
        .outlet("totalPricelabel", &C::totalPricelabel)
        .outlet("dateLabel", &C::dateLabel)
        .action("cancelAction:", &C::cancelAction)
        .action("commitAction:", &C::commitAction);
}

std::string CouponOrderCell::getDateFromNSDate(const std::optional<Date>& date) {
    if (!date) return "";
    // The date becomes seconds since the epoch, which LocalCalendar splits into local year, month
    // and day.
    const double seconds = std::chrono::duration<double>(date->time_since_epoch()).count();
    const LocalCalendar::Fields fields = LocalCalendar::fields(seconds);
    char text[64];
    // Fields print without padding: month 3 and day 7 give 3月7日.
    std::snprintf(text, sizeof text, "%d年%d月%d日", fields.year, fields.month, fields.day);
    return text;
}

std::string CouponOrderCell::getDateFrom(const std::string& text) {
    constexpr std::size_t kDateLength = 10;
    if (Utf16::length(text) <= kDateLength) return text;
    // A 19-unit text keeps its first 10 units; if the substring fails, the whole text is returned.
    return Utf16::substring(text, TextRange{0, kDateLength}).value_or(text);
}

void CouponOrderCell::fill(const std::optional<std::string>& iconUrl, const std::optional<std::string>& productName,
                           const std::optional<std::string>& couponCode, const std::string& endDate) {
    // The placeholder shows until the picture loads; a missing URL is passed as an empty string.
    WebImageLoader::shared().setImageWithURL(icon, iconUrl.value_or(""), Image::named(kPlaceholder));
    productNameLabel->setText(productName.value_or(""));
    buyNum->setText(couponCode.value_or(""));
    // The end date goes in totalPricelabel; dateLabel is not written here.
    totalPricelabel->setText(endDate);
}

void CouponOrderCell::setPreferInfo(const std::shared_ptr<MyPreferInfo>& info) {
    preferInfo = info;
    // A null info only resets the stored pointer; the labels keep their previous contents.
    if (!info) return;
    const std::string endDate = getDateFromNSDate(info->endDate);
    QLOG("setPreferInfo enddate = %s", endDate.c_str());
    fill(info->iconUrl, info->productName, info->couponCode, endDate);
}

void CouponOrderCell::setOrderInfo(const std::shared_ptr<OrderInfo>& info) {
    orderInfo = info;
    if (!info) return;
    QLOG("ReserveOrderCell enddate = %s", info->enddate.value_or("").c_str());
    fill(info->iconUrl, info->productName, info->couponCode, getDateFrom(info->enddate.value_or("")));
}

void CouponOrderCell::cancelAction(Button&) {
    auto self = std::static_pointer_cast<CouponOrderCell>(shared_from_this());
    // The cancel button is index 0, and the only other button is index 1, which
    // clickedButtonAtIndex checks.
    auto alert = std::make_shared<AlertView>(std::string("您确定取消订单吗?"), std::nullopt,
                                             std::weak_ptr<AlertViewDelegate>(self), std::string("否"),
                                             std::vector<std::string>{"是"});
    alert->show();
}

void CouponOrderCell::clickedButtonAtIndex(AlertView&, int buttonIndex) {
    if (buttonIndex == 1) scheduleReport(cancelReport_, &CouponOrderCell::orderCancel);
}

void CouponOrderCell::commitAction(Button&) {
    scheduleReport(payReport_, &CouponOrderCell::orderPay);
}

void CouponOrderCell::scheduleReport(LatestCall& token, void (CouponOrderCell::*report)()) {
    // The weak pointer lets a cell freed during the delay report nothing. It is taken as a View,
    // so the closure casts it back to the cell.
    std::weak_ptr<View> weakSelf = weak_from_this();
    token.schedule([weakSelf, report] {
        // The member pointer decides whether pay or cancel is reported, which lets one helper
        // serve both tokens.
        if (auto self = std::static_pointer_cast<CouponOrderCell>(weakSelf.lock())) ((*self).*report)();
    });
}

void CouponOrderCell::orderPay() {
    // With no delegate alive, the tap is dropped.
    if (auto listener = delegate.lock()) listener->didPayOrder(*this);
}

void CouponOrderCell::orderCancel() {
    if (auto listener = delegate.lock()) listener->didCancelOrder(*this);
}

// Picture left; name, code and end date; pay and cancel at the right.
PLATFORM_LAYOUT(void, "CouponOrderCell", b) {
    auto cell = b.top(std::make_shared<CouponOrderCell>());
    cell->setFrame(Rect{0, 0, 320, 90});
    cell->setReuseIdentifier(CouponOrderCell::kIdentifier);
    CellLayout layout(b, cell);
    const Color grey = Color::rgb255(128, 128, 128);
    layout.add(std::make_shared<ImageView>(Rect{10, 10, 70, 70}), "icon");
    layout.add(CellLayout::label(Rect{90, 8, 150, 20}, 15, Color::black()), "productNameLabel");
    layout.add(CellLayout::label(Rect{90, 32, 150, 18}, 13, grey), "buyNum");
    layout.add(CellLayout::label(Rect{90, 56, 150, 18}, 12, grey), "totalPricelabel");
    // dateLabel takes the same frame as totalPricelabel.
    layout.add(CellLayout::label(Rect{90, 56, 150, 18}, 12, grey), "dateLabel");
    auto button = [&](Rect frame, const char* title, const char* action) {
        auto made = std::make_shared<Button>(frame);
        made->setTitle(std::string(title));
        made->setTitleColor(Color::rgb255(253, 98, 42));
        cell->contentView()->addSubview(made);
        // The action is bound to the cell, so a tap reaches commitAction or cancelAction on the
        // row that holds the button.
        b.action(cell, made, action);
    };
    button(Rect{250, 12, 60, 28}, "付款", "commitAction:");
    button(Rect{250, 50, 60, 28}, "取消", "cancelAction:");
}

}  // namespace quorvi
