/*
 * Runs the list of unpaid orders as a paged table. loadDataWithType builds each request from the
 * chosen tab and hands it to the base loadPage, and the table methods read the loaded rows through
 * orderAtRow. Each WaitForPayCell reports back to this screen as its delegate, either to reopen
 * payment or to cancel. A cancel, the order_payed notification and a tab switch all end in a
 * reload of page 1 of the current tab. seatSelect carries the chosen tab into every request, so it
 * has to change before the reload starts.
 */
#include "orders/MyWaitingVoucherViewController.h"

#include <string>
#include <utility>
#include <vector>

#include "model/ConsumerInfo.h"
#include "model/OrderInfo.h"
#include "model/PayMoney.h"
#include "model/RecordReader.h"
#include "orders/WaitForPayCell.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "service/AppContext.h"
#include "service/LoginSession.h"
#include "shell/EmptyListCell.h"
#include "shell/OrderPaymentScreen.h"
#include "shell/ScreenRequest.h"
#include "shell/StackedListBack.h"
#include "shell/StatusBar.h"
#include "shell/TitleBarViews.h"
#include "shell/routes/ChooseTypeRoute.h"
#include "shell/routes/GroupPurchaseDetailRoute.h"

using namespace platform;

namespace quorvi {

MyWaitingVoucherViewController::~MyWaitingVoucherViewController() {
    // Drops the order_payed observer added in viewDidLoad, so the notification center keeps no
    // callback for a destroyed screen.
    NotificationCenter::defaultCenter().removeObserver(this);
}

void MyWaitingVoucherViewController::bindings(LayoutBindings& b) {
    TTRefreshTableViewController::bindings(b);
    b.outlet("couponButton", &MyWaitingVoucherViewController::couponButton)
        .outlet("shopButton", &MyWaitingVoucherViewController::shopButton)
        .outlet("slideImageView", &MyWaitingVoucherViewController::slideImageView)
        .outlet("navBgView", &MyWaitingVoucherViewController::navBgView)
        .action("selectChangeAction:", &MyWaitingVoucherViewController::selectChangeAction);
}

void MyWaitingVoucherViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), nullptr, false);
    TTRefreshTableViewController::viewDidLoad();
    // The first page of the ordinary tab, because seatSelect starts false.
    loadDataWithType(kOrderKind, 1);
    if (!consumerInfo) loadConsumerInfo();
    // Shown on each load when a payment screen opened this list after a phone-bill order.
    if (fromType == kPhoneBillOpening) showAlertWithTitle("提示", kPhoneBillNotice);

    // The callback holds only a weak pointer, so the notification never keeps the screen alive.
    // Once the screen is gone the lock fails and nothing reloads.
    std::weak_ptr<MyWaitingVoucherViewController> weakSelf = sharedAs<MyWaitingVoucherViewController>();
    NotificationCenter::defaultCenter().addObserver(sharedAs<MyWaitingVoucherViewController>(), kOrderPayed,
                                                    [weakSelf](const Notification&) {
                                                        if (auto self = weakSelf.lock()) self->reloadOrder();
                                                    });
}

void MyWaitingVoucherViewController::selectChangeAction(Button& sender) {
    // Any sender other than couponButton picks the seat tab. The chosen tab's button is disabled
    // and the other one enabled, matching the layout's start, where the ordinary tab is disabled.
    seatSelect = &sender != couponButton.get();
    if (couponButton) couponButton->setEnabled(seatSelect);
    if (shopButton) shopButton->setEnabled(!seatSelect);
    // The other tab's rows stay until this tab's first page replaces them.
    loadDataWithType(kOrderKind, 1);
    if (!slideImageView) return;
    // The marker slides to the sender's centre in the tabs' coordinates and keeps its own y. For
    // example, shopButton spans 160 to 320, so the 80-wide marker centres at 240 and covers 200 to
    // 280.
    auto marker = slideImageView;
    const double centreX = sender.center().x;
    View::animate(kSlideDuration, [marker, centreX] {
        marker->setCenter(Point{centreX, marker->center().y});
    });
}

void MyWaitingVoucherViewController::backAction(View& /*sender*/) {
    backAction();
}

void MyWaitingVoucherViewController::backAction() {
    // Pops past every stacked copy of this list, since the payment screens may have pushed
    // several.
    popPastStackedCopies<MyWaitingVoucherViewController>(*this);
}

void MyWaitingVoucherViewController::didPayOrder(WaitForPayCell& cell) {
    const auto order = cell.orderInfo;
    // Only seatselect 0 (ordinary) or 1 (seat) orders can be paid again. Any other value, or a row
    // without an order, does nothing.
    if (!order || (order->seatselect != kSeatOrder && order->seatselect != kOrdinaryOrder)) return;
    auto navigation = navigationController();
    // The order's own payment screen below, its phone-bill form in it: back to it, not another.
    if (auto payment = navigation && order->orderId ? paymentScreenOnStack(*navigation, order->orderId) : nullptr) {
        navigation->popToViewController(payment, true);
        return;
    }
    // Seat orders open the film payment layout with the film flag; ordinary orders keep the
    // route's defaults.
    const bool seatOrder = order->seatselect == kSeatOrder;
    ChooseTypeRoute route;
    if (seatOrder) {
        route.layout = kSeatOrderLayout;
        route.flag = std::string(ChooseTypeRoute::kFilm);
    }
    route.orderId = order->orderId;
    // couponId and productId both carry the order's product id.
    route.couponId = order->productId;
    route.productId = order->productId;
    route.count = order->count;
    route.productName = order->productName;
    route.prise = order->sellingPrice;
    route.isCostPay = order->isPhonefeepay ? 1 : 0;
    route.costPayValue = order->phonefee;
    auto context = AppContext::sharedContext();
    // A mobile context gets the points pay type and any other context gets money. A seat order is
    // forced to points further down, whatever the context.
    route.payType = context && context->isMobile() ? kPointsPayType : kMoneyPayType;
    // The total is the unit price PayMoney::priceFen returns, times the count: 1250 for 3 items
    // gives 3750. The points total below likewise multiplies scoreValue by the count.
    route.totalFen = PayMoney::priceFen(order->sellingPriceFen, order->sellingPrice) * order->count;
    route.scoreValue = order->scoreValue;
    route.scoreSumValue = static_cast<float>(order->count) * order->scoreValue;
    if (seatOrder) route.payType = kPointsPayType;
    auto payment = Route<ChooseTypeRoute>::make(route);
    // Nothing is pushed if the route could not build the screen or there is no navigation
    // controller.
    if (payment && navigation) navigation->pushViewController(payment, true);
}

void MyWaitingVoucherViewController::didCancelOrder(WaitForPayCell& cell) {
    const auto order = cell.orderInfo;
    if (!order) return;
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    parameters["orderid"] = std::to_string(order->orderId);
    // The coupon is named by the order's product id.
    parameters["couponid"] = std::to_string(order->productId);
    auto self = sharedAs<MyWaitingVoucherViewController>();
    // A network failure shows the standard notice. A refusal shows no standard notice; instead an
    // alert carries the answer's notice text, or an empty message when the answer is not an
    // object.
    ScreenRequest::send(
        *this, kCancelAction, parameters,
        ScreenRequest::Style{.overlayText = std::nullopt,
                             .rule = AnswerRule::ResponseState,
                             .refusal = ScreenRequest::RefusalNotice::None,
                             .refusalText = {},
                             .failure = ScreenRequest::FailureNotice::NetworkNotAvailable,
                             .failureText = {}},
        [self](const Json&) {
            // Both callbacks capture a strong pointer, so the screen lives until the answer
            // arrives. On success it reloads page 1 of the current tab.
            self->showToast(kCancelledToast);
            self->reloadOrder();
        },
        [self](const Json& answer) {
            self->showAlertWithTitle("提示",
                                     answer.is_object() ? readText(answer, "notice").value_or("") : "");
        });
}

void MyWaitingVoucherViewController::loadDataWithType(int kind, int32_t page) {
    // _pageSize is set to 20 on every request and also sent as pagesize, so the two always agree.
    _pageSize = kListPageSize;
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    parameters["producttype"] = std::to_string(kind);
    parameters["couponstatus"] = "0";
    parameters["status"] = "1";
    // The tab is sent as the text true or false, not as a number.
    parameters["seatselect"] = seatSelect ? "true" : "false";
    parameters["pagesize"] = std::to_string(_pageSize);
    parameters["pageindex"] = std::to_string(page);
    loadPage<OrderInfo>(
        kAction, parameters, page,
        [](const Json& answer) {
            // No "info" list: page 1 empties the rows, later pages add nothing.
            return OrderInfo::orderArrayWithDic(answer).value_or(std::vector<std::shared_ptr<OrderInfo>>{});
        },
        PageLoader::Style{.overlayText = "加载中...", .rule = AnswerRule::ResponseState});
}

void MyWaitingVoucherViewController::loadDataForPage(int32_t page) {
    // Load-more pages stay on the current tab because loadDataWithType reads seatSelect.
    loadDataWithType(kOrderKind, page);
}

void MyWaitingVoucherViewController::reloadOrder() {
    loadDataWithType(kOrderKind, 1);
}

void MyWaitingVoucherViewController::loadConsumerInfo() {
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    auto self = sharedAs<MyWaitingVoucherViewController>();
    ScreenRequest::send(*this, kCustomerAction, parameters,
                        ScreenRequest::Style{.overlayText = std::nullopt,
                                             .rule = AnswerRule::ResponseState,
                                             .refusal = ScreenRequest::RefusalNotice::None,
                                             .refusalText = {},
                                             .failure = ScreenRequest::FailureNotice::None,
                                             .failureText = {}},
                        [self](const Json& answer) {
                            // The answer is copied so the customer id can be added before
                            // ConsumerInfo is built. Refusals and failures are silent and leave
                            // consumerInfo as it was.
                            Json record = answer;
                            record["customerid"] = LoginSession::customerIdText();
                            self->consumerInfo = ConsumerInfo::initWithDic(record);
                        });
}

int MyWaitingVoucherViewController::numberOfRowsInSection(TableView& tableView, int section) {
    const int rows = TTRefreshTableViewController::numberOfRowsInSection(tableView, section);
    // Zero rows become one so the no-data cell can show; any other count passes through unchanged.
    return rows == 0 ? 1 : rows;
}

std::shared_ptr<TableViewCell> MyWaitingVoucherViewController::cellForRowAtIndexPath(
    TableView& tableView, const IndexPath& indexPath) {
    auto order = orderAtRow(indexPath.row);
    // A row without an order is the more row while pages remain, and otherwise the grey no-data
    // cell.
    if (!order) return hasMore() ? moreCell() : EmptyListCell::cell(tableView, kEmptyIdentifier, kEmptyGrey);
    auto cell = std::dynamic_pointer_cast<WaitForPayCell>(
        tableView.dequeueReusableCellWithIdentifier(WaitForPayCell::kIdentifier));
    if (!cell) {
        cell = LayoutResource::loadFirst<WaitForPayCell>(WaitForPayCell::kIdentifier);
        // Selection style and delegate are set only on freshly loaded cells; a dequeued cell keeps
        // the values it got when it was made.
        cell->setSelectionStyle(TableViewCellSelectionStyle::None);
        cell->delegate = sharedAs<MyWaitingVoucherViewController>();
    }
    cell->setOrderInfo(order);
    return cell;
}

std::optional<double> MyWaitingVoucherViewController::heightForRowAtIndexPath(TableView&,
                                                                              const IndexPath& indexPath) {
    // Order rows are 86 points high; the more row and the no-data row are 44.
    return orderAtRow(indexPath.row) ? kRowHeight : kMoreRowHeight;
}

void MyWaitingVoucherViewController::didSelectRowAtIndexPath(TableView& tableView,
                                                             const IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto order = orderAtRow(indexPath.row);
    if (!order) return;  // the more or the no-data row
    // The deal opens by product id and is told whether points can buy it.
    auto detail = Route<GroupPurchaseDetailRoute>::make({.productId = order->productId, .isScoreCanBuy = order->isPointBuy});
    if (!detail) return;
    if (auto navigation = navigationController()) navigation->pushViewController(detail, true);
}

// The title bar with back (drawn under the status bar from 64 points up), the two tabs with the
// marker under the chosen one, and the table.
PLATFORM_LAYOUT(MyWaitingVoucherViewController, "MyWaitingVoucherViewController", b) {
    // Fixed 320 by 568 frame; the table fills from 104 down, 464 points high.
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));

    auto bar = std::make_shared<View>(Rect{0, 0, 320, 44});
    bar->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto back = makeTitleBarBackButton(Rect{4, 27, 50, 30});
    back->setAccessibilityLabel("返回");
    bar->addSubview(back);
    bar->addSubview(makeTitleBarLabel(Rect{80, 27, 160, 30}, "待付款订单"));
    b.action(back, "backAction:");
    b.outlet("navBgView", bar);

    // The tabs start at 64, below the bar as it is drawn under the status bar.
    auto tabs = std::make_shared<View>(Rect{0, 64, 320, 40});
    tabs->setBackgroundColor(Color::white());
    auto tab = [&](Rect frame, const char* title, const char* outlet) {
        auto button = std::make_shared<Button>(frame);
        button->setTitle(std::string(title));
        button->setTitleColor(Color::rgb255(66, 66, 66));
        tabs->addSubview(button);
        b.outlet(outlet, button);
        b.action(button, "selectChangeAction:");
        return button;
    };
    auto ordinary = tab(Rect{0, 0, 160, 38}, "团购订单", "couponButton");
    // The ordinary tab starts chosen and therefore disabled, matching seatSelect false and the
    // marker under it (x 40 to 120, centre 80).
    ordinary->setEnabled(false);
    tab(Rect{160, 0, 160, 38}, "选座订单", "shopButton");
    auto marker = std::make_shared<ImageView>(Rect{40, 38, 80, 2});
    marker->setBackgroundColor(Color::rgb255(253, 98, 42));
    tabs->addSubview(marker);
    b.outlet("slideImageView", marker);

    auto table = std::make_shared<TableView>(Rect{0, 104, 320, 464});
    table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    // The table is added first and the bar last, so the tabs and bar draw above the table.
    root->addSubview(table);
    root->addSubview(tabs);
    root->addSubview(bar);
    b.outlet("tableView", table);
}

}  // namespace quorvi
