/*
 * Fits the shared voucher-tab screen to group-purchase vouchers: the request parameters per tab,
 * the cell for a voucher row, and what opening a usable voucher does. Answers for the usable and
 * expired tabs are written to the app context, each beside the customer id it was asked for.
 * pageFailed reads that pair back when a request fails. viewDidLoad starts the usable list at page
 * 1 and listens for a user-info notification that reloads the consumer info.
 */
#include "orders/ThumbCouponViewController.h"

#include <string>

#include "model/LoginInfo.h"
#include "model/MyPreferInfo.h"
#include "model/RecordReader.h"
#include "orders/CouponOrderCell.h"
#include "orders/NewOnlineOrderDetailViewController.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "service/AppContext.h"
#include "service/LoginSession.h"
#include "shell/StatusBar.h"

using namespace platform;

namespace quorvi {

namespace {

}  // namespace

ThumbCouponViewController::~ThumbCouponViewController() {
    // Drops the observer added in viewDidLoad; its handler also holds the screen only weakly.
    NotificationCenter::defaultCenter().removeObserver(this);
}

void ThumbCouponViewController::bindings(LayoutBindings& b) { VoucherTabsViewController::bindings(b); }

void ThumbCouponViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), btnBgView.get(), false);
    fitBelowStatusBar(nullptr, containerView.get(), true);
    VoucherTabsViewController::viewDidLoad();
    // The usable tab loads first, from page 1.
    loadDataWithType(kUsable, 1);
    // The handler captures only a weak pointer, so the notification centre does not keep the
    // screen alive, and a notification after the screen is gone does nothing.
    std::weak_ptr<ThumbCouponViewController> weakSelf = sharedAs<ThumbCouponViewController>();
    NotificationCenter::defaultCenter().addObserver(sharedAs<ThumbCouponViewController>(), "loadNewUserInfo",
                                                    [weakSelf](const Notification&) {
                                                        if (auto self = weakSelf.lock()) self->loadConsumerInfo();
                                                    });
    if (isAlert != 0) showToast(kExpiryToast);
    // This order fixes which tab index each button stands for in changeSelectBtnTextColor; the
    // third tab's button is itemFour.
    itemsArray = {itemOne, itemTwo, itemFour};
    changeSelectBtnTextColor(0);
}

void ThumbCouponViewController::viewWillAppear(bool animated) {
    VoucherTabsViewController::viewWillAppear(animated);
    if (!consumerInfo) loadConsumerInfo();
}

void ThumbCouponViewController::changeSelectBtnTextColor(int index) {
    for (size_t i = 0; i < itemsArray.size(); ++i) {
        // The same colour goes to Normal and Disabled, so a title keeps its colour whether or not
        // its button is enabled.
        const Color colour = static_cast<int>(i) == index ? Color::rgb255(198, 0, 126) : Color::rgb255(127, 127, 127);
        itemsArray[i]->setTitleColor(colour, ControlState::Normal);
        itemsArray[i]->setTitleColor(colour, ControlState::Disabled);
    }
}

// Tab to couponstatus: usable "0", used "1", any other type "2". producttype is fixed at "2", and
// the page index is sent as text.
Json ThumbCouponViewController::parametersOf(int type, int32_t page) const {
    return Json{{"customerid", customerIdText()},
                {"producttype", "2"},
                {"couponstatus", type == kUsable ? "0" : type == kUsed ? "1" : "2"},
                {"pagesize", kPageSize},
                {"pageindex", std::to_string(page)}};
}

void ThumbCouponViewController::answerTaken(int type, const Json& answer, const Json& asked) {
    // Used-tab answers are never written, matching pageFailed, which never restores that tab.
    if (type == kUsed) return;
    // Filed under the customer the list was asked for, whoever is logged in when it lands.
    const auto owner = readText(asked, "customerid");
    // With no customerid in the request nothing is written, so no stored answer exists without its
    // owner.
    if (!owner) return;
    auto context = AppContext::sharedContext();
    // Each new answer for a tab goes under the same pair of keys as the one before it.
    context->setObjectCacheData(answer, type == kUsable ? kUndoneKey : kOverdueKey);
    context->setObjectCacheData(Json(*owner), type == kUsable ? kUndoneOwnerKey : kOverdueOwnerKey);
}

void ThumbCouponViewController::pageFailed(int type) {
    // A stored answer stands in only for the customer it was received for, and only before the
    // list shows anything of its own.
    if (type == kUsed || itemCount(type) > 0) return;
    auto context = AppContext::sharedContext();
    auto owner = context->getObjectCacheDataByURLKey(type == kUsable ? kUndoneOwnerKey : kOverdueOwnerKey);
    // A missing owner, a non-text owner or another customer's owner leaves the tab as it is. For
    // example, with stored owner "42" and customer "57" logged in, nothing is restored.
    if (!owner || !owner->is_string() || owner->get<std::string>() != customerIdText()) return;
    auto stored = context->getObjectCacheDataByURLKey(type == kUsable ? kUndoneKey : kOverdueKey);
    if (!stored) return;
    // If the stored answer yields no records, the rows stay untouched.
    if (auto rows = recordsOfAnswer(type, *stored)) replaceRows(type, std::move(*rows));
}

std::shared_ptr<TableViewCell> ThumbCouponViewController::voucherCell(TableView& tableView, int type, int row) {
    // A reused cell is taken when the table has one under this identifier. Otherwise a cell is
    // loaded from the CouponOrderCell layout, and if that fails the method returns null.
    auto cell = std::dynamic_pointer_cast<CouponOrderCell>(tableView.dequeueReusableCellWithIdentifier(kVoucherCellIdentifier));
    if (!cell) {
        cell = LayoutResource::loadFirst<CouponOrderCell>(kVoucherLayout);
        if (!cell) return nullptr;
        cell->setReuseIdentifier(kVoucherCellIdentifier);
    }
    // The style is set on every fill, so a cell reused from the expired tab does not carry its
    // no-highlight style into the other tabs.
    cell->setSelectionStyle(type == kExpired ? TableViewCellSelectionStyle::None : TableViewCellSelectionStyle::Default);
    cell->setPreferInfo(recordAt<MyPreferInfo>(type, row));
    return cell;
}

void ThumbCouponViewController::openUsable(int row) {
    auto voucher = recordAt<MyPreferInfo>(kUsable, row);
    // With no record at the row, nothing opens.
    if (!voucher) return;
    auto detail = std::make_shared<NewOnlineOrderDetailViewController>();
    // The numeric order id is passed as text; the other fields go to the detail screen as the
    // voucher holds them.
    detail->orderId = std::to_string(voucher->orderId);
    detail->beginDate = voucher->beginDate;
    detail->couponCode = voucher->couponCode;
    detail->couponId = voucher->couponId;
    detail->productId = voucher->productId;
    detail->isOnlinePay = voucher->isOnlinePay;
    pushScreen(detail);
}

PLATFORM_LAYOUT(ThumbCouponViewController, "ThumbCouponViewController", b) {
    ThumbCouponViewController::buildLayout(b, "团购券", false);
}

}  // namespace quorvi
