/*
 * Supplies the order form of a money deal as a table of two sections: first the deal's total and
 * count, then the bound phone number with the footer below it. Prices come from detailInfo through
 * unitFen. createOrder sends the CreateOrder request through sendOrder, naming "orderid" as the
 * answer's key. After a successful submit, doAfterSubmitOrderSuccess opens the success screen for
 * deals payable at the shop and the payment screen for all others.
 */
#include "checkout/SubmitOrderViewController.h"

#include "checkout/BuySuccessViewController.h"
#include "checkout/ChooseTypeViewController.h"
#include "checkout/OrderFormViews.h"
#include "checkout/PaymentCore.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"
#include "service/LoginSession.h"
#include "shell/ScreenLayout.h"

using namespace platform;

namespace quorvi {

void SubmitOrderViewController::bindings(LayoutBindings& b) {
    OrderFormViewController::bindings(b);
}

Fen SubmitOrderViewController::unitFen() const {
    // With no detail loaded, the price is 0, and so is every total built on it.
    if (!detailInfo) return 0;
    // isOnline picks which pair of price fields is read.
    return isOnline ? PayMoney::priceFen(detailInfo->onlinePriceFen, detailInfo->onlinePrice)
                    : PayMoney::priceFen(detailInfo->offlinePriceFen, detailInfo->offlinePrice);
}

std::string SubmitOrderViewController::totalText() const {
    // The total is computed in fen before formatting: for example, a unit of 2500 fen with
    // buyCount 3 gives 7500 fen.
    return PayMoney::text(unitFen() * buyCount) + "元";
}

void SubmitOrderViewController::createOrder() {
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    // The request is marked online unless the deal supports offline pay. With no detailInfo it is
    // sent as online.
    parameters["isonline"] = !(detailInfo && detailInfo->supportOfflinePay);
    parameters["productid"] = std::to_string(productId);
    parameters["count"] = std::to_string(buyCount);
    sendOrder("CreateOrder", parameters, "orderid");
}

void SubmitOrderViewController::doAfterSubmitOrderSuccess() {
    // This is the same test createOrder used for "isonline", so a shop-payable order skips payment
    // and goes straight to the success screen.
    if (detailInfo && detailInfo->supportOfflinePay) {
        auto success = std::make_shared<BuySuccessViewController>();
        success->orderNumber = std::to_string(orderId);
        success->isOnline = false;
        success->productId = productId;
        success->count = buyCount;
        success->detailInfo = detailInfo;
        push(success);
        return;
    }
    push(paymentScreen());
}

int SubmitOrderViewController::numberOfRowsInSection(TableView&, int section) {
    // Row 0 of the deal section is the total and row 1 is the count, as cellForRowAtIndexPath
    // hands them out. Every other section has no rows.
    if (section == kDealSection) return 2;
    if (section == kPhoneSection) return 1;
    return 0;
}

std::shared_ptr<TableViewCell> SubmitOrderViewController::cellForRowAtIndexPath(TableView& table,
                                                                                const IndexPath& indexPath) {
    if (indexPath.section == kDealSection) return indexPath.row == 0 ? totalCell(table) : countCell(table);
    // Every section other than the deal section gets the phone cell. Only kPhoneSection has rows,
    // so this is the only other case asked for.
    return phoneCell(table);
}

std::optional<double> SubmitOrderViewController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    return indexPath.section == kDealSection ? 34 : 40;
}

std::optional<double> SubmitOrderViewController::heightForHeaderInSection(TableView&, int section) {
    return section <= kPhoneSection ? 40 : 0;
}

std::optional<double> SubmitOrderViewController::heightForFooterInSection(TableView&, int section) {
    return section == kPhoneSection ? 110 : 0;
}

std::shared_ptr<View> SubmitOrderViewController::viewForHeaderInSection(TableView&, int section) {
    // A missing product name shows as empty, and the price shown is one unit's, not the total.
    if (section == kDealSection)
        return OrderFormViews::productHeader(detailInfo ? detailInfo->productName.value_or("") : "",
                                             PayMoney::text(unitFen()) + "元");
    if (section == kPhoneSection) return OrderFormViews::captionHeader("tel_icon.png", Rect{18, 10, 17, 16}, 38, "您绑定的电话号码");
    return nullptr;
}

std::shared_ptr<View> SubmitOrderViewController::viewForFooterInSection(TableView&, int section) {
    return section == kPhoneSection ? footerView() : nullptr;
}

// The bar over the form's table.
PLATFORM_LAYOUT(SubmitOrderViewController, "SubmitOrderViewController", b) {
    ScreenLayout::list(b, "确认订单", "backButtonAction:", "sumbitOrderTable");
}

}  // namespace quorvi
