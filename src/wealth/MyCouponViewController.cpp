/*
 * Shows the customer's coupons in three tabs (usable, used, expired) on top of the shared tab
 * controller, supplying that controller's request parameters, cells, used-tab header and row taps.
 * viewDidLoad fetches the usable tab's first page and, when missing, the consumer info that the
 * used header reads; viewWillAppear refreshes the usable and used tabs. Tab type travels as the
 * table's tag, so a tap resolves back to the tab's records and opens a detail screen filled from
 * the chosen coupon.
 */
#include "wealth/MyCouponViewController.h"

#include "model/ConsumerInfo.h"
#include "model/MyPreferInfo.h"
#include "platform/foundation/Json.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "service/LoginSession.h"
#include "service/PriceFormatter.h"
#include "shell/StatusBar.h"
#include "wealth/CommonCouponCell.h"
#include "wealth/MyCouponDetailViewController.h"

using namespace platform;

namespace quorvi {

void MyCouponViewController::bindings(LayoutBindings& b) { VoucherTabsViewController::bindings(b); }

void MyCouponViewController::viewDidLoad() {
    // Fitted before the base viewDidLoad runs, so the base setup sees the adjusted bar.
    fitBelowStatusBar(navBgView.get(), nullptr, false);
    VoucherTabsViewController::viewDidLoad();
    loadDataWithType(kUsable, 1);
    // The consumer info feeds only the saved-money part of the used header.
    if (!consumerInfo) loadConsumerInfo();
    if (isAlert != 0) showToast(kCouponExpiryToast);
}

void MyCouponViewController::viewWillAppear(bool animated) {
    VoucherTabsViewController::viewWillAppear(animated);
    // Refreshes only tabs that already have rows, so a tab never opened is not fetched here.
    if (rowsOf(kUsed)) loadDataWithType(kUsed, 1);
    if (rowsOf(kUsable)) loadDataWithType(kUsable, 1);
}

void MyCouponViewController::backAction(View& /*sender*/) {
    // Pops to the root rather than one level back.
    if (auto navigation = navigationController()) navigation->popToRootViewControllerAnimated(true);
}

// Both the usable and used tabs send couponstatus "0"; only the expired tab sends "2". The page
// number is sent as text.
Json MyCouponViewController::parametersOf(int type, int32_t page) const {
    return Json{{"customerid", LoginSession::customerIdText()},
                {"producttype", "1"},
                {"couponstatus", type == kExpired ? "2" : "0"},
                {"pagesize", kCouponPageSize},
                {"pageindex", std::to_string(page)}};
}

std::string MyCouponViewController::usedHeaderText() const {
    std::string text = "已使用" + std::to_string(itemCount(kUsed)) + "张优惠券";
    // Without consumer info the text stops at the count, e.g. 3 used gives "已使用3张优惠券".
    if (consumerInfo) text += "，节省" + PriceFormatter::priceFormatter(consumerInfo->couponSaveMoney) + "元";
    return text;
}

std::shared_ptr<TableViewCell> MyCouponViewController::voucherCell(TableView& tableView, int type, int row) {
    auto cell = std::dynamic_pointer_cast<CommonCouponCell>(
        tableView.dequeueReusableCellWithIdentifier(CommonCouponCell::kIdentifier));
    if (!cell) {
        // A fresh cell comes from the layout resource; nullptr is returned if it cannot be loaded.
        cell = LayoutResource::loadFirst<CommonCouponCell>(CommonCouponCell::kIdentifier);
        if (!cell) return nullptr;
        cell->setSelectionStyle(TableViewCellSelectionStyle::None);
        // Only newly built cells are set up here; reused cells keep their earlier settings.
        if (type == kExpired) cell->setEnabled(false);
    }
    cell->setPartnerInfo(recordAt<MyPreferInfo>(type, row));
    return cell;
}

void MyCouponViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    // Each tab's table carries its tab type as its tag.
    const int type = tableView.tag();
    openCoupon(type, indexPath.row);
}

void MyCouponViewController::openCoupon(int type, int row) {
    if (type != kUsable && type != kUsed && type != kExpired) return;
    auto coupon = recordAt<MyPreferInfo>(type, row);
    if (!coupon) return;
    auto detail = std::make_shared<MyCouponDetailViewController>("MyCouponDetailViewController");
    detail->preferInfo = coupon;
    detail->orderId = coupon->orderId;
    detail->couponId = coupon->couponId;
    detail->productId = coupon->productId;
    pushScreen(detail);
}

PLATFORM_LAYOUT(MyCouponViewController, "MyCouponViewController", b) {
    MyCouponViewController::buildLayout(b, "我的优惠券", false);
}

}  // namespace quorvi
