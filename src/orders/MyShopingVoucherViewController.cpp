/*
 * Runs the voucher screen's lists on top of VoucherTabsViewController. It supplies each list
 * type's request parameters, turns answers into records, builds and fills the rows and opens a
 * usable order's detail, while the base class drives loading and paging through these overrides.
 * Usable rows hold OrderInfo records and the other types hold MyPreferInfo, so recordsOfAnswer,
 * voucherCell, fillUsedCell and openUsable must agree on which record type each list carries.
 * Review mode is read from fromType in viewDidLoad, so the opener has to set it before the view
 * loads.
 */
#include "orders/MyShopingVoucherViewController.h"

#include <string>

#include "model/LoginInfo.h"
#include "model/MyPreferInfo.h"
#include "model/OrderInfo.h"
#include "orders/OnlineOrderDetailViewController.h"
#include "orders/ReserveOrderCell.h"
#include "platform/foundation/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "service/LoginSession.h"
#include "shell/FavouriteCouponCell.h"
#include "shell/StatusBar.h"

using namespace platform;

namespace quorvi {

void MyShopingVoucherViewController::bindings(LayoutBindings& b) {
    VoucherTabsViewController::bindings(b);
    b.outlet("itemThree", &MyShopingVoucherViewController::itemThree);
}

void MyShopingVoucherViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), nullptr, false);
    VoucherTabsViewController::viewDidLoad();
    // Only the usable list's first page is requested here.
    loadDataWithType(kUsable, 1);
    if (!consumerInfo) loadConsumerInfo();
    // Review mode jumps straight to the used list with switchMe(1), hides the tab bar and pulls
    // the list container up to 44 points, into the room the hidden bar leaves.
    if (fromType == kReviewMode) {
        switchMe(1);
        btnBgView->setHidden(true);
        Rect frame = containerView->frame();
        frame.origin.y = 44;
        containerView->setFrame(frame);
    }
    if (isAlert != 0) showToast(kExpiryToast);
}

void MyShopingVoucherViewController::viewWillAppear(bool animated) {
    VoucherTabsViewController::viewWillAppear(animated);
    // Only lists that already hold rows are refreshed on return, each from page 1, so a list that
    // is empty or not yet loaded is not asked for again here.
    if (rowsOf(kUsable)) loadDataWithType(kUsable, 1);
    if (rowsOf(kUsed)) loadDataWithType(kUsed, 1);
}

std::vector<std::shared_ptr<MyPreferInfo>> MyShopingVoucherViewController::filterComment(
    const std::vector<std::shared_ptr<MyPreferInfo>>& vouchers) {
    std::vector<std::shared_ptr<MyPreferInfo>> waiting;
    for (const auto& voucher : vouchers)
        if (voucher && voucher->commented == 0) waiting.push_back(voucher);
    return waiting;
}

Json MyShopingVoucherViewController::parametersOf(int type, int32_t page) const {
    // Used vouchers are asked for as product type 2 with consumestatus 1. Every other type asks
    // for product type 0, and couponstatus separates usable (0) from the rest (2). Page numbers
    // travel as text.
    if (type == kUsed)
        return Json{{"customerid", customerIdText()},
                    {"producttype", "2"},
                    {"consumestatus", 1},
                    {"pagesize", kPageSize},
                    {"pageindex", std::to_string(page)}};
    return Json{{"customerid", customerIdText()},
                {"producttype", "0"},
                {"couponstatus", type == kUsable ? "0" : "2"},
                {"status", "1"},
                {"pagesize", kPageSize},
                {"pageindex", std::to_string(page)}};
}

std::optional<std::vector<std::any>> MyShopingVoucherViewController::recordsOfAnswer(int type, const Json& answer) {
    // Usable answers become OrderInfo records; a failed parse yields nullopt rather than an empty
    // list.
    if (type == kUsable) {
        auto orders = OrderInfo::orderArrayWithDic(answer);
        if (!orders) return std::nullopt;
        return std::vector<std::any>(orders->begin(), orders->end());
    }
    // In review mode the used list keeps only vouchers not yet reviewed, so each page adds only
    // those. All other cases go to the base parser.
    if (type == kUsed && fromType == kReviewMode) {
        auto vouchers = MyPreferInfo::preferListWithDic(answer);
        if (!vouchers) return std::nullopt;
        auto waiting = filterComment(*vouchers);
        return std::vector<std::any>(waiting.begin(), waiting.end());
    }
    return VoucherTabsViewController::recordsOfAnswer(type, answer);
}

void MyShopingVoucherViewController::answerTaken(int type, const Json& /*answer*/, const Json& /*asked*/) {
    // Runs after the answer is taken: if filtering has left the used list empty in review mode,
    // the user is told there is nothing to review.
    if (type == kUsed && fromType == kReviewMode && itemCount(kUsed) == 0) showToast(kNothingToReview);
}

std::vector<std::shared_ptr<Button>> MyShopingVoucherViewController::tabButtons() const {
    // itemThree is bound by this class's own bindings and goes third in the tab order.
    return {itemOne, itemTwo, itemThree, itemFour};
}

std::shared_ptr<TableViewCell> MyShopingVoucherViewController::voucherCell(TableView& tableView, int type, int row) {
    auto cell =
        std::dynamic_pointer_cast<ReserveOrderCell>(tableView.dequeueReusableCellWithIdentifier(kOrderCellIdentifier));
    if (!cell) {
        cell = LayoutResource::loadFirst<ReserveOrderCell>(kOrderCellIdentifier);
        // If the layout cannot supply a cell, the caller receives nullptr.
        if (!cell) return nullptr;
    }
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    // Usable rows show an order; every other type shows a voucher from its own list.
    if (type == kUsable)
        cell->setOrderInfo(recordAt<OrderInfo>(kUsable, row));
    else
        cell->setPreferInfo(recordAt<MyPreferInfo>(type, row));
    return cell;
}

void MyShopingVoucherViewController::fillUsedCell(const std::shared_ptr<TableViewCell>& cell, int row) {
    VoucherTabsViewController::fillUsedCell(cell, row);
    // Outside review mode the base filling stands. In review mode the comment button shows only
    // for vouchers whose commented is 0.
    if (fromType != kReviewMode) return;
    auto used = std::dynamic_pointer_cast<FavouriteCouponCell>(cell);
    auto voucher = recordAt<MyPreferInfo>(kUsed, row);
    if (used && voucher) used->commentButton->setHidden(voucher->commented != 0);
}

void MyShopingVoucherViewController::openUsable(int row) {
    auto order = recordAt<OrderInfo>(kUsable, row);
    if (!order) return;
    auto detail = std::make_shared<OnlineOrderDetailViewController>();
    // The detail screen takes the order id as text, along with the product and whether the order
    // was paid online.
    detail->orderId = std::to_string(order->orderId);
    detail->productId = order->productId;
    detail->isOnlinePay = order->isOnlinePay;
    pushScreen(detail);
}

PLATFORM_LAYOUT(MyShopingVoucherViewController, "MyShopingVoucherViewController", b) {
    MyShopingVoucherViewController::buildLayout(b, "消费券", true);
}

}  // namespace quorvi
