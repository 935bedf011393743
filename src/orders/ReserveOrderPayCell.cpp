/*
 * Fills and drives the summary row of a salon booking: its total in yuan and, by state, pay and
 * cancel buttons or a state button. configCell works out the state from the vouchers, shows or
 * hides each button through alpha and touch handling together, and keeps the listener only when a
 * button can act. Taps then go to that weak delegate if it still exists. A cancel first asks in an
 * alert with the cell as its delegate, and only a confirming answer reaches didCancelOrder.
 * ReserveOrderListViewController fills the same outlets itself with setHidden and the first
 * voucher's state only, without configCell.
 */
#include "orders/ReserveOrderPayCell.h"

#include "model/OrderInfo.h"
#include "model/PayMoney.h"
#include "model/RecordReader.h"
#include "model/ReserveListInfo.h"
#include "orders/ReserveOrderListController.h"
#include "orders/ReserveOrderPayCellDelegate.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void ReserveOrderPayCell::bindings(LayoutBindings& b) {
    using C = ReserveOrderPayCell;
    // The outlet and action names must match the ones the layout at the end of this file binds.
    b.outlet("priceLabel", &C::priceLabel)
        .outlet("payBtn", &C::payBtn)
        .outlet("cancelBtn", &C::cancelBtn)
        .outlet("orderStatus", &C::orderStatus)
        .action("payAction:", &C::payAction)
        .action("cancelAction:", &C::cancelAction)
        .action("orderStatusAction:", &C::orderStatusAction);
}

// Adds each non-null voucher's price in fen as PayMoney::priceFen gives it from the fen and text
// prices; a booking without vouchers totals 0.
long long ReserveOrderPayCell::totalFen(const ReserveListInfo& order) {
    Fen total = 0;
    for (const auto& voucher : order.quanArray)
        if (voucher) total += PayMoney::priceFen(voucher->sellingPriceFen, voucher->sellingPrice);
    return total;
}

std::string ReserveOrderPayCell::totalText(const ReserveListInfo& order) {
    // The fen total is formatted by PayMoney::twoDecimals and marked 元.
    return PayMoney::twoDecimals(totalFen(order)) + "元";
}

void ReserveOrderPayCell::showButton(Button& button, bool shown) {
    // Visibility and touches change together, so a hidden button takes no taps.
    button.setAlpha(shown ? 1 : 0);
    button.setUserInteractionEnabled(shown);
}

void ReserveOrderPayCell::configCell(const std::shared_ptr<ReserveListInfo>& order, int row,
                                     const std::weak_ptr<ReserveOrderPayCellDelegate>& listener) {
    reserveListInfo = order;
    this->row = row;
    priceLabel->setText(order ? totalText(*order) : PayMoney::twoDecimals(0) + "元");

    // A booking without vouchers has no state: nothing to act on.
    int state = order && !order->quanArray.empty() && order->quanArray.front()
                    ? intValueOfText(order->quanArray.front()->status.value_or(""))
                    : 0;
    // A booking is paid only whole: while one of its orders is unpaid, it is unpaid.
    if (order)
        for (const auto& voucher : order->quanArray)
            if (voucher && intValueOfText(voucher->status.value_or("")) == kUnpaid) state = kUnpaid;
    // Example: vouchers in the states booked, then unpaid, make the booking unpaid; a booking
    // whose vouchers are all booked stays booked.
    const bool unpaid = state == kUnpaid;
    const bool booked = state == kBooked;
    const bool expired = state == kExpired;
    // The listener is kept only when a button can act; an expired or other booking drops it, so
    // later taps do nothing.
    delegate = unpaid || booked ? listener : std::weak_ptr<ReserveOrderPayCellDelegate>();
    // Only an unpaid booking carries the group id that the cancel request sends.
    orderid = unpaid ? order->ordergroupid.value_or("") : "";
    showButton(*payBtn, unpaid);
    showButton(*cancelBtn, unpaid);

    showButton(*orderStatus, booked);
    // showButton has already turned touches off, so raising the alpha alone shows the expired text
    // without making it tappable.
    if (expired) orderStatus->setAlpha(1);  // shown, but takes no taps
    if (booked) {
        // A reused cell may still be styled for the other case, so each branch sets the title,
        // background and title colour.
        orderStatus->setTitle(ReserveOrderListController::getStatusFrom(kBooked));
        orderStatus->setBackgroundImage(Image::named("btn_pink.png"));
        orderStatus->setTitleColor(Color::white());
    } else if (expired) {
        orderStatus->setTitle(ReserveOrderListController::getStatusFrom(kExpired));
        orderStatus->setBackgroundImage(nullptr);
        orderStatus->setTitleColor(Color::rgb255(127, 127, 127));
        QLOG("订单状态 = %s", ReserveOrderListController::getStatusFrom(kExpired).c_str());
    }
}

void ReserveOrderPayCell::payAction(Button&) {
    // A listener that no longer exists leaves the tap without effect.
    if (auto listener = delegate.lock()) listener->reserveOrderPayPayAction(*this);
}

void ReserveOrderPayCell::cancelAction(Button&) {
    // The alert holds the cell only weakly, so its answer comes back to clickedButtonAtIndex only
    // while the cell still exists.
    auto alert = std::make_shared<AlertView>(std::string("您确定取消订单吗?"), std::nullopt,
                                             std::weak_ptr<AlertViewDelegate>(std::static_pointer_cast<ReserveOrderPayCell>(shared_from_this())),
                                             std::string("否"),
                                             std::vector<std::string>{"是"});
    alert->show();
}

void ReserveOrderPayCell::clickedButtonAtIndex(AlertView&, int buttonIndex) {
    // Index 0 is taken as declining; any other button sends the cancel.
    if (buttonIndex != 0) sendCancelOrderData();
}

void ReserveOrderPayCell::sendCancelOrderData() {
    // The listener reads orderid from this cell for the cancel request.
    if (auto listener = delegate.lock()) listener->didCancelOrder(*this);
}

void ReserveOrderPayCell::orderStatusAction(Button&) {
    if (auto listener = delegate.lock()) listener->reserveOrderPayStatusAction(*this);
}

// The total at the left; pay and cancel at the right, the state button over them.
PLATFORM_LAYOUT(void, "ReserveOrderPayCell", b) {
    auto cell = b.top(std::make_shared<ReserveOrderPayCell>());
    // 38 high, the same as the summary row height the list controllers use.
    cell->setFrame(Rect{0, 0, 320, 38});
    cell->setReuseIdentifier(ReserveOrderPayCell::kIdentifier);
    CellLayout layout(b, cell);
    layout.add(CellLayout::label(Rect{10, 8, 140, 22}, 15, Color::rgb255(198, 0, 126)), "priceLabel");
    auto button = [&](Rect frame, const char* title, const char* outlet, const char* action) {
        auto made = layout.add(std::make_shared<Button>(frame), outlet);
        made->setTitle(std::string(title));
        made->setTitleColor(Color::rgb255(198, 0, 126));
        b.action(cell, made, action);
    };
    button(Rect{170, 5, 66, 28}, "取消订单", "cancelBtn", "cancelAction:");
    button(Rect{244, 5, 66, 28}, "付款", "payBtn", "payAction:");
    // Shares the pay button's frame; configCell never shows both of them at once.
    button(Rect{244, 5, 66, 28}, "", "orderStatus", "orderStatusAction:");
}

}  // namespace quorvi
