/*
 * Base of the deal order forms. On load it makes itself the table's data source and delegate, sets
 * the quantity to 1 and reads the phone from the login. Subclasses supply createOrder,
 * doAfterSubmitOrderSuccess and totalText, and build their rows from totalCell, countCell,
 * phoneCell and footerView. A submit goes to createOrder, which calls sendOrder; an accepted
 * request sets orderId and createdCount_ and then continues into doAfterSubmitOrderSuccess.
 * submitting_ blocks further sends until the request answers.
 */
#include "checkout/OrderFormViewController.h"

#include <utility>

#include "checkout/BindPhoneNumberCell.h"
#include "checkout/BuyCountCell.h"
#include "checkout/ChooseTypeViewController.h"
#include "checkout/OrderInfoCell.h"
#include "checkout/PaymentCore.h"
#include "checkout/SubmitOrderFooterView.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "model/LoginInfo.h"
#include "model/RecordReader.h"
#include "model/ResponseState.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "shell/AppDelegate.h"
#include "shell/ScreenLayout.h"
#include "shell/ScreenRequest.h"
#include "shell/routes/ChangeNumRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// A row cell from its layout, reused when the table has one.
template <class Cell>
std::shared_ptr<Cell> rowCell(TableView& table, const char* identifier) {
    // A reused cell is taken only if it has the wanted type; otherwise a new one is loaded from
    // the layout named by the identifier.
    if (auto reused = std::dynamic_pointer_cast<Cell>(table.dequeueReusableCellWithIdentifier(identifier)))
        return reused;
    auto cell = LayoutResource::loadFirst<Cell>(identifier);
    // Only new cells get this style; reused ones keep the one they already have.
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    return cell;
}

}  // namespace

void OrderFormViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &OrderFormViewController::navBgView)
        .outlet("sumbitOrderTable", &OrderFormViewController::sumbitOrderTable)
        .action<View>("backButtonAction:", &OrderFormViewController::backButtonAction);
}

void OrderFormViewController::present(const std::shared_ptr<OrderFormViewController>& form) {
    auto outer = AppDelegate::outerContainer();
    // Without an outer container nothing is presented.
    if (!outer) return;
    auto container = std::make_shared<NavigationController>(form);
    container->setNavigationBarHidden(true);
    outer->presentViewController(container, true);
}

void OrderFormViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), sumbitOrderTable.get(), true);
    BaseViewController::viewDidLoad();
    // Each load resets the quantity to 1, overriding any value set before.
    buyCount = 1;
    auto delegate = AppDelegate::shared();
    auto login = delegate ? delegate->loginInfo() : nullptr;
    // The phone stays empty when there is no delegate or no login.
    phoneNumber = login ? login->phonenum : std::nullopt;
    sumbitOrderTable->setDataSource(sharedAs<OrderFormViewController>());
    sumbitOrderTable->setDelegate(sharedAs<OrderFormViewController>());
}

void OrderFormViewController::backButtonAction(View&) {
    PaymentCore::popOrDismiss(*this);
}

void OrderFormViewController::changeNUM(Button&) {
    push(Route<ChangeNumRoute>::make({}));
}

void OrderFormViewController::didBuyCountChange(BuyCountCell&, int count) {
    buyCount = count;
    // Assumes the total row is section 0, row 0; nothing is updated unless the cell found there is
    // an OrderInfoCell.
    if (auto cell = std::dynamic_pointer_cast<OrderInfoCell>(sumbitOrderTable->cellForRowAtIndexPath(IndexPath{0, 0})))
        cell->configCell("总价：", totalText());
}

void OrderFormViewController::didSubmitButtonClicked(SubmitOrderFooterView&, Button&) {
    // One order per form: a second tap while it is sent does nothing, and once it exists the
    // form goes on with that order instead of creating another.
    if (submitting_) return;
    if (orderId > 0) {
        // The quantity goes back to that of the created order. For example, an order created for 2
        // and then stepped to 5 continues with 2, and the table shows 2 again.
        buyCount = createdCount_;
        if (sumbitOrderTable) sumbitOrderTable->reloadData();
        doAfterSubmitOrderSuccess();
        return;
    }
    createOrder();
}

void OrderFormViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& indexPath) {
    table.deselectRowAtIndexPath(indexPath, true);
}

std::shared_ptr<TableViewCell> OrderFormViewController::totalCell(TableView& table) {
    auto cell = rowCell<OrderInfoCell>(table, OrderInfoCell::kIdentifier);
    cell->configCell("总价：", totalText());
    return cell;
}

std::shared_ptr<TableViewCell> OrderFormViewController::countCell(TableView& table) {
    auto cell = rowCell<BuyCountCell>(table, BuyCountCell::kIdentifier);
    // The delegate is set again each time the cell is handed out, since a reused cell may come
    // from an earlier fill.
    cell->delegate = sharedAs<OrderFormViewController>();
    cell->configCell(buyCount);
    return cell;
}

std::shared_ptr<TableViewCell> OrderFormViewController::phoneCell(TableView& table) {
    auto cell = rowCell<BindPhoneNumberCell>(table, BindPhoneNumberCell::kIdentifier);
    cell->configCell(phoneNumber);
    // The form's earlier target is removed first, so a reused cell does not call changeNUM twice
    // per tap.
    cell->changeNumbtn->removeTarget(weak_from_this());
    std::weak_ptr<OrderFormViewController> weakSelf = sharedAs<OrderFormViewController>();
    cell->changeNumbtn->addTarget(
        weak_from_this(),
        [weakSelf](Control& sender) {
            if (auto self = weakSelf.lock()) self->changeNUM(static_cast<Button&>(sender));
        },
        ControlEvents::TouchUpInside);
    return cell;
}

std::shared_ptr<View> OrderFormViewController::footerView() {
    auto footer = LayoutResource::loadLast<SubmitOrderFooterView>("SubmitOrderFooterView");
    footer->delegate = sharedAs<OrderFormViewController>();
    // Without a deal detail both flags are false.
    footer->configView(detailInfo && detailInfo->isRefund, detailInfo && detailInfo->isExpiredfund);
    return footer;
}

void OrderFormViewController::sendOrder(const std::string& action, const Json& parameters, const std::string& idKey) {
    if (submitting_) return;
    // Cleared in each of the three callbacks, so a refusal or a failure lets the customer submit
    // again.
    submitting_ = true;
    QLOG("%s param:%s", action.c_str(), parameters.dump().c_str());
    auto self = sharedAs<OrderFormViewController>();
    ScreenRequest::Style style;
    style.overlayText = std::string("正在提交...");
    style.failure = ScreenRequest::FailureNotice::Toast;
    style.failureText = "网络不给力！";
    ScreenRequest::send(
        *this, action, parameters, style,
        [self, idKey](const Json& body) {
            self->submitting_ = false;
            const std::string notice = readText(body, "notice").value_or("");
            // An acceptance that names no order has created nothing the customer could pay.
            const int created = readInt(body, idKey);
            // The orderId stays 0 here, so the next submit creates a new order again.
            if (created <= 0) {
                self->showToast(notice.empty() ? "网络不给力！" : notice);
                return;
            }
            self->orderId = created;
            // Records the quantity at acceptance, which a later submit restores.
            self->createdCount_ = self->buyCount;
            self->doAfterSubmitOrderSuccess();
        },
        [self](const Json& body) {
            self->submitting_ = false;
            const std::string notice = readText(body, "notice").value_or("");
            if (!notice.empty()) self->showToast(notice);
        },
        [self] { self->submitting_ = false; });
}

std::shared_ptr<ChooseTypeViewController> OrderFormViewController::paymentScreen() const {
    auto screen = std::make_shared<ChooseTypeViewController>();
    const GroupPurchaseDetailInfo empty;
    // Without a deal detail, every deal field below takes its default value.
    const GroupPurchaseDetailInfo& deal = detailInfo ? *detailInfo : empty;
    const float points = floatValue(&deal.scoreValue);
    screen->orderId = orderId;
    screen->productId = deal.productId;
    screen->count = buyCount;
    screen->productName = deal.productName;
    screen->prise = deal.onlinePrice;
    screen->detailInfo = detailInfo;
    screen->phonenum = deal.phone;
    screen->payType = payType;
    // The unit price in fen from PayMoney::priceFen times the quantity: for example, 1990 fen for
    // 3 gives 5970.
    screen->setTotalFen(PayMoney::priceFen(deal.onlinePriceFen, deal.onlinePrice) * buyCount);
    screen->scoreValue = points;
    // For example, 3 bought at 150 points each gives a points sum of 450.
    screen->scoreSumValue = static_cast<float>(buyCount) * points;
    return screen;
}

void OrderFormViewController::push(const std::shared_ptr<ViewController>& screen) {
    // Nothing is pushed when the form is not in a navigation controller.
    if (auto own = navigationController()) own->pushViewController(screen, true);
}

}  // namespace quorvi
