/*
 * Shows the customer's reservation orders in one pull-to-refresh table, one section per order. A
 * load asks the list action for page 1 with status 0, drops null and cancelled orders, and stores
 * the rest as the table's rows. Each section then gives a title header, a row per voucher and a
 * summary row built from ReserveOrderPayCell. The summary cell's buttons call back into this
 * controller as its ReserveOrderPayCellDelegate to pay, cancel or view, and a cancel that succeeds
 * reloads the list. The refresh header reads pulled_ to know whether a load is running; a pull
 * sets it and the end of every load clears it.
 */
#include "orders/ReserveOrderListViewController.h"

#include <utility>

#include "model/LoginInfo.h"
#include "model/OrderInfo.h"
#include "model/PayMoney.h"
#include "model/RecordReader.h"
#include "model/ReserveListInfo.h"
#include "orders/ReserveOrderCell.h"
#include "orders/ReserveOrderDetailViewController.h"
#include "orders/ReserveOrderLayout.h"
#include "orders/ReserveOrderListController.h"
#include "orders/ReserveOrderTitleCell.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "service/LoginSession.h"
#include "shell/BrowserViewController.h"
#include "shell/ScreenRequest.h"
#include "shell/StackedListBack.h"
#include "shell/StatusBar.h"
#include "shell/routes/ReserveChooseTypeRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// The state of an order is its first voucher's; an order without vouchers has none.
std::optional<int> reserveOrderState(const ReserveListInfo& order) {
    // A present first voucher gives the state, read from its status text; a null first voucher
    // counts as no state, the same as an empty voucher list.
    if (order.quanArray.empty() || !order.quanArray.front()) return std::nullopt;
    return intValueOfText(order.quanArray.front()->status.value_or(""));
}

// Gives only the list's front, which may itself be null, so callers still check the result.
std::shared_ptr<OrderInfo> firstVoucher(const ReserveListInfo& order) {
    return order.quanArray.empty() ? nullptr : order.quanArray.front();
}

}  // namespace

// The base bindings run first; the table that the layout at the end of this file binds as
// "tableViewThree" becomes the base class's _tableView here.
void ReserveOrderListViewController::bindings(LayoutBindings& b) {
    TTRefreshTableViewController::bindings(b);
    b.outlet("tableViewThree", &ReserveOrderListViewController::_tableView)
        .outlet("navBgView", &ReserveOrderListViewController::navBgView);
}

void ReserveOrderListViewController::viewDidLoad() {
    // Runs on the bound bar view and table before the base class's viewDidLoad.
    fitBelowStatusBar(navBgView.get(), _tableView.get(), true);
    TTRefreshTableViewController::viewDidLoad();
    // The base class's paging starts at page 1 with twenty rows, the same numbers the request in
    // loadDataForPage sends.
    _pageIndex = 1;
    _pageSize = kPageSize;
    loadData();
}

void ReserveOrderListViewController::loadData() {
    loadDataForPage(1);
}

// Whatever page the base class asks for goes into pageindex, but pagesize is always kPageSize and
// status always "0", so one request covers every state and the answer is filtered afterwards.
void ReserveOrderListViewController::loadDataForPage(int32_t page) {
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    parameters["pagesize"] = std::to_string(kPageSize);
    parameters["pageindex"] = std::to_string(page);
    parameters["status"] = "0";

    // Both callbacks hold this pointer, so the controller stays alive until the request answers.
    auto self = sharedAs<ReserveOrderListViewController>();
    // An answer that passes ResultIsOne goes through setOrderListArray; a refusal shows the
    // "暂无数据!" toast and a failure shows no toast. The last callback closes the load.
    loadPage(
        kListAction, parameters, page,
        PageLoader::Style{.overlayText = "",
                          .rule = AnswerRule::ResultIsOne,
                          .refusalToast = "暂无数据!",
                          .failureToast = std::nullopt},
        [self](const Json& answer, int32_t) { self->setOrderListArray(ReserveListInfo::reserveListArray(answer)); },
        [self] {
            // One page only: "hasmore" never offers a next one.
            self->_hasMore = false;
            // Clearing the flag lets the refresh header stop, and doneLoadingData hands the load
            // state back to the base class.
            self->pulled_ = false;
            self->doneLoadingData();
        });
}

void ReserveOrderListViewController::reloadTableViewDataSource() {
    // Set before the base reload starts, so the header reads this load as running until the
    // closing callback clears the flag.
    pulled_ = true;
    TTRefreshTableViewController::reloadTableViewDataSource();
}

bool ReserveOrderListViewController::refreshHeaderDataSourceIsLoading(RefreshHeaderView&) {
    return pulled_;
}

void ReserveOrderListViewController::setOrderListArray(const std::vector<std::shared_ptr<ReserveListInfo>>& orders) {
    std::vector<std::shared_ptr<ReserveListInfo>> shown;
    // A null order is dropped; an order with no state compares unequal to 256 and stays. Example:
    // orders in states 1, 256 and none keep the first and the last, in answer order.
    for (const auto& order : orders)
        if (order && reserveOrderState(*order) != kCancelledState) shown.push_back(order);
    setRows(shown);
}

std::vector<std::shared_ptr<ReserveListInfo>> ReserveOrderListViewController::orderListArray() const {
    std::vector<std::shared_ptr<ReserveListInfo>> orders;
    // Rebuilt from the stored rows by index, so the result follows section order.
    for (size_t i = 0; i < dataArray().size(); ++i) orders.push_back(orderAt(static_cast<int>(i)));
    return orders;
}

std::shared_ptr<ReserveListInfo> ReserveOrderListViewController::orderAt(int section) const {
    return rowAtIndex<ReserveListInfo>(section);
}

// The same state texts as the My tab's booking list.
std::string ReserveOrderListViewController::getStatusFrom(int state) {
    return ReserveOrderListController::getStatusFrom(state);
}

void ReserveOrderListViewController::reserveOrderPayPayAction(ReserveOrderPayCell& cell) {
    // The order comes from what summaryCell stored on the cell; a cell with no order or no first
    // voucher does nothing.
    auto order = cell.reserveListInfo;
    auto voucher = order ? firstVoucher(*order) : nullptr;
    if (!voucher) return;
    // The payment route gets the partner, time and stylist texts, each voucher converted to a
    // route item, and the vouchers themselves; a missing text becomes empty.
    auto pay = Route<ReserveChooseTypeRoute>::make(
        {.name = order->partnerName.value_or(""),
         .time = order->orderTime.value_or(""),
         .hairdresser = order->hairManName.value_or(""),
         .items = std::vector<ReserveChooseTypeRoute::Item>(order->quanArray.begin(), order->quanArray.end()),
         .bookingOrders = order->quanArray});
    // A route that cannot be made leaves the screen as it is, and so does a missing navigation
    // controller.
    if (!pay) return;
    if (auto navigation = navigationController()) navigation->pushViewController(pay, true);
}

void ReserveOrderListViewController::didCancelOrder(ReserveOrderPayCell& cell) {
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    // summaryCell sets orderid only on state-1 orders, the only ones with a visible cancel button;
    // couponid is always "0".
    parameters["ordergroupid"] = cell.orderid;
    parameters["couponid"] = "0";
    // The loading view goes up here and each of the three callbacks takes it down: success,
    // refusal and failure alike.
    showLoadingView();
    auto self = sharedAs<ReserveOrderListViewController>();
    // The overlay shows no text, which the request's own overlay cannot.
    ScreenRequest::Style quiet;
    quiet.overlayText = std::nullopt;
    ScreenRequest::send(
        *this, kCancelAction, parameters, quiet,
        [self](const Json&) {
            self->hideLoadingView();
            self->showToast("订单取消成功！");
            // Reloading page 1 redraws the list; pulled_ stays false, so the refresh header does
            // not treat this load as a pull.
            self->loadData();
        },
        [self](const Json& answer) {
            self->hideLoadingView();
            // Shows the refusal's notice text, or an empty message when the answer has none.
            self->showAlertWithTitle("提示", readText(answer, "notice").value_or(""));
        },
        [self] { self->hideLoadingView(); });
}

// Reached from the "查看订单" button that summaryCell gives state-8 orders: a toast, then a browser
// screen is pushed.
void ReserveOrderListViewController::reserveOrderPayStatusAction(ReserveOrderPayCell&) {
    showToast("暂未开通");
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<BrowserViewController>(), true);
}

void ReserveOrderListViewController::backAction(View&) {
    // The sender is ignored; both back actions end in the same pop.
    backAction();
}

// Copies of this list stacked on each other are left in one step.
void ReserveOrderListViewController::backAction() {
    popPastStackedCopies<ReserveOrderListViewController>(*this);
}

// An empty list still has one section, which holds the no-data row.
int ReserveOrderListViewController::numberOfSectionsInTableView(TableView&) {
    return dataArray().empty() ? 1 : static_cast<int>(dataArray().size());
}

int ReserveOrderListViewController::numberOfRowsInSection(TableView&, int section) {
    // An order's section has a row per voucher plus the summary row; e.g. two vouchers give rows 0
    // and 1 for the vouchers and row 2 for the summary. The empty list's section has one row.
    auto order = orderAt(section);
    return order ? static_cast<int>(order->quanArray.size()) + 1 : 1;
}

std::shared_ptr<TableViewCell> ReserveOrderListViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                                    const IndexPath& indexPath) {
    // Row choice mirrors numberOfRowsInSection and heightForRowAtIndexPath: no order gives the
    // no-data cell, a voucher index gives that voucher's cell, and the row after the vouchers
    // gives the summary.
    auto order = orderAt(indexPath.section);
    if (!order) return noDataCell(tableView);
    if (indexPath.row >= 0 && static_cast<size_t>(indexPath.row) < order->quanArray.size())
        return voucherCell(tableView, order->quanArray[static_cast<size_t>(indexPath.row)]);
    return summaryCell(order, indexPath.section);
}

std::shared_ptr<TableViewCell> ReserveOrderListViewController::voucherCell(TableView& tableView,
                                                                           const std::shared_ptr<OrderInfo>& voucher) {
    // Only a newly loaded cell is set up for selection and touches; a reused one keeps those
    // settings. Each cell is given its voucher.
    auto cell = std::dynamic_pointer_cast<ReserveOrderCell>(
        tableView.dequeueReusableCellWithIdentifier(ReserveOrderCell::kIdentifier));
    if (!cell) {
        cell = LayoutResource::loadFirst<ReserveOrderCell>("ReserveOrderCell", sharedAs<LayoutOwner>());
        cell->setSelectionStyle(TableViewCellSelectionStyle::None);
        cell->setUserInteractionEnabled(false);
    }
    cell->setOrderInfo(voucher);
    return cell;
}

std::shared_ptr<TableViewCell> ReserveOrderListViewController::summaryCell(const std::shared_ptr<ReserveListInfo>& order,
                                                                           int section) {
    // The summary cell is loaded anew on every call, not dequeued, so every setting below starts
    // from the layout's defaults; a failed load yields a blank plain cell.
    auto cell = LayoutResource::loadFirst<ReserveOrderPayCell>("ReserveOrderPayCell");
    if (!cell) return std::make_shared<TableViewCell>(TableViewCellStyle::Default, "ReserveOrderPayCell");
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    cell->priceLabel->setText(ReserveOrderPayCell::totalText(*order));
    cell->reserveListInfo = order;
    cell->row = section;

    // Only state 1 offers pay and cancel, and only state 8 offers the view button. Both keep this
    // controller as the delegate; any other state clears it, so the cell's buttons reach nothing.
    const std::optional<int> state = reserveOrderState(*order);
    const bool payable = state == 1;
    const bool viewable = state == 8;
    cell->payBtn->setHidden(!payable);
    cell->cancelBtn->setHidden(!payable);
    cell->orderStatus->setHidden(payable);
    if (payable || viewable) {
        cell->delegate = sharedAs<ReserveOrderPayCellDelegate>();
    } else {
        cell->delegate.reset();
    }
    // Only payable orders carry their group id, which didCancelOrder sends.
    cell->orderid = payable ? order->ordergroupid.value_or("") : std::string();
    if (viewable) {
        cell->orderStatus->setTitle(std::string("查看订单"));
        cell->orderStatus->setBackgroundImage(Image::named("btn_pink.png"));
        cell->orderStatus->setTitleColor(Color::white());
        cell->orderStatus->setUserInteractionEnabled(true);
    } else if (!payable) {
        // An order without vouchers has no state: "error", and nothing to tap.
        cell->orderStatus->setTitle(getStatusFrom(state.value_or(0)));
        cell->orderStatus->setUserInteractionEnabled(false);
    }
    return cell;
}

std::shared_ptr<TableViewCell> ReserveOrderListViewController::noDataCell(TableView& tableView) {
    // The no-data cell is styled once, when it is created; a dequeued one comes back as it was.
    auto cell = tableView.dequeueReusableCellWithIdentifier(kNoDataIdentifier);
    if (cell) return cell;
    cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, kNoDataIdentifier);
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    cell->textLabel()->setText("没有相关信息");
    cell->textLabel()->setTextAlignment(TextAlignment::Center);
    cell->textLabel()->setFont(Font::systemFont(14));
    cell->textLabel()->setTextColor(Color::rgba(0.5, 0.5, 0.5, 1));
    return cell;
}

std::optional<double> ReserveOrderListViewController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    // Heights follow the same three cases as cellForRowAtIndexPath: 38 for no data, the voucher
    // cell's own height, and 38 for the summary.
    auto order = orderAt(indexPath.section);
    if (!order) return kNoDataHeight;
    if (indexPath.row >= 0 && static_cast<size_t>(indexPath.row) < order->quanArray.size())
        return ReserveOrderCell::kRowHeight;
    return kSummaryHeight;
}

std::optional<double> ReserveOrderListViewController::heightForHeaderInSection(TableView&, int section) {
    // The no-data section gets no title bar.
    return orderAt(section) ? kTitleHeight : 0;
}

std::shared_ptr<View> ReserveOrderListViewController::viewForHeaderInSection(TableView&, int section) {
    auto order = orderAt(section);
    if (!order) return nullptr;
    // A title cell loaded from its layout serves as the header view, showing the order's time and
    // stylist; a failed load leaves the section without a header.
    auto title = LayoutResource::loadFirst<ReserveOrderTitleCell>("ReserveOrderTitleCell");
    if (!title) return nullptr;
    title->setSelectionStyle(TableViewCellSelectionStyle::None);
    title->timeLabel->setText(order->orderTime.value_or(""));
    title->nameLabel->setText(order->hairManName.value_or(""));
    return title;
}

std::optional<double> ReserveOrderListViewController::heightForFooterInSection(TableView&, int) {
    return 0;
}

void ReserveOrderListViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    // Deselected first, so the row does not stay highlighted whether or not it opens anything.
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto order = orderAt(indexPath.section);
    // Only the summary row opens the order; voucher rows take no touches.
    if (!order || indexPath.row != static_cast<int>(order->quanArray.size())) return;
    openDetail(order);
}

void ReserveOrderListViewController::openDetail(const std::shared_ptr<ReserveListInfo>& order) {
    // The detail screen is built from the whole booking and is pushed only when there is a
    // navigation controller.
    auto detail = ReserveOrderDetailViewController::ofBooking(order);
    if (auto navigation = navigationController()) navigation->pushViewController(detail, true);
}

// The title bar (back, title) over the table of orders.
PLATFORM_LAYOUT(ReserveOrderListViewController, "ReserveOrderListViewController", b) {
    // The bar's back button is wired to backAction:, which pops past stacked copies of this list.
    auto root = ReserveOrderLayout::screenWithBar(b, "预约订单", "backAction:");
    // Set 44 down in a 320-wide frame, 524 high; viewDidLoad then fits it below the status bar
    // together with the bar view.
    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 524});
    table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    // Inserted at index 0, so the bar's views stay in front of it.
    root->insertSubview(table, 0);
    // Bound under the outlet name that bindings maps to _tableView.
    b.outlet("tableViewThree", table);
}

}  // namespace quorvi
