/*
 * Runs the paid-order list screen. The layout builder at the end creates a bar, two tab buttons
 * over a sliding marker, and a table. bindings() ties those views to members and actions by the
 * same string names. viewDidLoad places the views and asks for page 1. Every later request,
 * whether from a tab switch or from the base controller's loadDataForPage, goes through
 * loadProductWithPage, which builds the query from the login session and the current seatSelect
 * tab and hands it to the base loadPage with a parser. The table callbacks read the rows the base
 * controller holds, adding an empty-list cell or a trailing more cell; an order row opens its
 * detail, and a cell's comment button comes back through the delegate to present a review screen.
 */
#include "orders/OrderListViewController.h"

#include <string>

#include "model/LoginInfo.h"
#include "model/OrderListInfo.h"
#include "orders/NewOnlineOrderDetailViewController.h"
#include "orders/OrderListTableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "service/LoginSession.h"
#include "shell/EmptyListCell.h"
#include "shell/ScreenLayout.h"
#include "shell/StatusBar.h"
#include "shell/routes/CreatCommentRoute.h"
#include "shell/routes/PreCommentRoute.h"

using namespace platform;

namespace quorvi {

void OrderListViewController::bindings(LayoutBindings& b) {
    // Base bindings come first so its own outlets, such as the table the layout registers as
    // "tableView", are bound along with these.
    TTRefreshTableViewController::bindings(b);
    using S = OrderListViewController;
    // Each name here has to match the string the layout at the end of this file passes to b.outlet
    // or b.action.
    b.outlet("couponButton", &S::couponButton)
        .outlet("shopButton", &S::shopButton)
        .outlet("slideImageView", &S::slideImageView)
        .outlet("navBgView", &S::navBgView)
        .action("selectChangeAction:", &S::selectChangeAction)
        .action("backButton:", &S::backButton)
        .action("commentAction:", &S::commentAction);
}

void OrderListViewController::viewDidLoad() {
    // The bar goes in as the first argument; the two tabs, the marker and the table go in as the
    // second, and only the table passes true.
    fitBelowStatusBar(navBgView.get(), nullptr, false);
    for (View* tabPart : {static_cast<View*>(couponButton.get()), static_cast<View*>(shopButton.get()),
                          static_cast<View*>(slideImageView.get())})
        fitBelowStatusBar(nullptr, tabPart, false);
    fitBelowStatusBar(nullptr, _tableView.get(), true);
    // Positions are adjusted before the base viewDidLoad runs and before the first page is
    // requested.
    TTRefreshTableViewController::viewDidLoad();
    // seatSelect starts false, so the first page is always of the ordinary-order tab, which
    // matches the layout starting with couponButton disabled.
    loadProductWithPage(1, kProductType);
    if (_tableView) _tableView->setSeparatorStyle(TableViewCellSeparatorStyle::None);
}

void OrderListViewController::selectChangeAction(Button& sender) {
    // The tapped tab becomes the disabled one, and its disabled title colour from the layout marks
    // it as current. For example, tapping shopButton gives seatSelect true, disables shopButton
    // and re-enables couponButton.
    seatSelect = &sender != couponButton.get();
    couponButton->setEnabled(seatSelect);
    shopButton->setEnabled(!seatSelect);
    // The other tab's rows stay until this page 1 replaces them.
    loadProductWithPage(1, kProductType);
    // The lambda copies the shared pointer instead of capturing this, so the animation block holds
    // the marker itself.
    auto marker = slideImageView;
    const double centreX = sender.center().x;
    // Only x moves, to the tapped button's centre. For example, shopButton spans 160 to 320, so
    // the 160-wide marker is centred at 240 and lies under it exactly.
    View::animate(0.25, [marker, centreX] { marker->setCenter(Point{centreX, marker->center().y}); });
}

void OrderListViewController::backButton(Button&) {
    // Outside a navigation controller the back button does nothing.
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void OrderListViewController::commentAction(Button&) {
    // The review route gets empty parameters, so it names no order; if make gives no screen, the
    // tap is dropped.
    auto review = Route<CreatCommentRoute>::make({});
    if (!review) return;
    if (auto navigation = navigationController()) navigation->pushViewController(review, true);
}

void OrderListViewController::orderListCellDidClickCommentBtn() {
    // The cell reports no order, so this leads to the same parameterless review screen whichever
    // row was tapped.
    evaluateBtnClick();
}

void OrderListViewController::evaluateBtnClick() {
    auto review = Route<PreCommentRoute>::make({});
    if (!review) return;
    // This review screen is presented modally, while commentAction pushes its own onto the
    // navigation stack.
    if (auto navigation = navigationController()) navigation->presentViewController(review, true, [] {});
}

void OrderListViewController::loadDataForPage(int32_t page) {
    // This is the base controller's entry point for refreshes and further pages; it always passes
    // kProductType, and the tab comes from seatSelect.
    loadProductWithPage(page, kProductType);
}

void OrderListViewController::loadProductWithPage(int32_t page, int32_t type) {
    // Every value is sent as text. For example, page 2 of the seat tab sends pageindex "2",
    // pagesize "10" and seatselect "true", while orderid and couponid are always "0".
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    parameters["producttype"] = std::to_string(type);
    parameters["orderid"] = "0";
    parameters["couponid"] = "0";
    parameters["seatselect"] = seatSelect ? "true" : "false";
    parameters["pagesize"] = std::to_string(kPageSize);
    parameters["pageindex"] = std::to_string(page);
    loadPage<OrderListInfo>(
        kAction, parameters, page,
        [](const Json& answer) {
            // An answer the parser rejects becomes an empty page instead of an error.
            return OrderListInfo::orderListWithDic(answer).value_or(std::vector<std::shared_ptr<OrderListInfo>>{});
        },
        PageLoader::Style{.overlayText = std::nullopt,
                          .rule = AnswerRule::ResponseState,
                          .refusalToast = std::nullopt,
                          .failureToast = std::nullopt});
}

std::vector<std::shared_ptr<OrderListInfo>> OrderListViewController::listArray() const {
    std::vector<std::shared_ptr<OrderListInfo>> orders;
    // The result has one entry per element of dataArray, in index order, as rowAtIndex returns it.
    for (size_t i = 0; i < dataArray().size(); ++i) orders.push_back(rowAtIndex<OrderListInfo>(static_cast<int>(i)));
    return orders;
}

int OrderListViewController::numberOfRowsInSection(TableView&, int) {
    const int count = static_cast<int>(dataArray().size());
    // An empty list still shows one row, the empty-list cell.
    if (count == 0) return 1;
    // The extra row after the orders is the more cell. For example, 10 orders with more pages to
    // come give 11 rows, with row 10 holding the more cell.
    return count + (hasMore() ? 1 : 0);
}

std::shared_ptr<TableViewCell> OrderListViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                             const IndexPath& indexPath) {
    if (dataArray().empty()) return EmptyListCell::cell(tableView, kEmptyIdentifier, 111.0 / 255);
    auto order = rowAtIndex<OrderListInfo>(indexPath.row);
    // The only row past the orders is the extra one counted when hasMore, so a missing order here
    // means the more cell.
    if (!order) return moreCell();
    auto cell = std::dynamic_pointer_cast<OrderListTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(OrderListTableViewCell::kIdentifier));
    // When no cell can be reused, a new one is built from the "OrderListTableViewCell" layout.
    if (!cell) cell = LayoutResource::loadFirst<OrderListTableViewCell>(OrderListTableViewCell::kIdentifier);
    cell->configCell(*order);
    // The delegate is set on every configuration because reused cells come back from other rows.
    cell->delegate = sharedAs<OrderListTableViewCellDelegate>();
    return cell;
}

std::optional<double> OrderListViewController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    // Order rows are 88 high; the empty row and the more row are 44.
    return rowAtIndex<OrderListInfo>(indexPath.row) ? kOrderRowHeight : kOtherRowHeight;
}

void OrderListViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    // Deselecting comes first so even the empty row and the more row do not stay highlighted.
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto order = rowAtIndex<OrderListInfo>(indexPath.row);
    if (!order) return;  // the empty row or the more row
    auto detail = std::make_shared<NewOnlineOrderDetailViewController>();
    // The numeric order id is passed to the detail screen as text.
    detail->orderId = std::to_string(order->orderid);
    detail->iconUrl = order->iconurl;
    // The detail shows the way the order was paid.
    detail->isOnlinePay = order->intisonlinpay != 0;
    if (auto navigation = navigationController()) navigation->pushViewController(detail, true);
}

// The bar (back, title), the two tabs over their marker, the list below.
PLATFORM_LAYOUT(OrderListViewController, "OrderListViewController", b) {
    auto root = b.top(ScreenLayout::screenView());
    std::shared_ptr<Button> back;
    auto bar = ScreenLayout::navigationBar("已付款订单", &back);
    b.outlet("navBgView", bar);
    b.action(back, "backButton:");

    // The table starts at y 84, right under the tabs (44 + 40), and its height of 484 takes it
    // down to 568.
    auto table = std::make_shared<TableView>(Rect{0, 84, 320, 484});
    root->addSubview(table);
    b.outlet("tableView", table);
    auto tab = [&](double x, const char* title, const char* outlet, bool enabled) {
        auto button = std::make_shared<Button>(Rect{x, 44, 160, 40});
        button->setBackgroundColor(Color::white());
        button->setTitle(std::string(title));
        button->setTitleColor(Color::rgb255(127, 127, 127));
        // The disabled state's orange title marks the current tab, because selectChangeAction
        // disables the tab in use.
        button->setTitleColor(Color::rgb255(253, 98, 42), ControlState::Disabled);
        button->setEnabled(enabled);
        root->addSubview(button);
        b.outlet(outlet, button);
        b.action(button, "selectChangeAction:");
    };
    // The ordinary tab starts disabled, in line with seatSelect starting false.
    tab(0, "普通订单", "couponButton", false);
    tab(160, "选座订单", "shopButton", true);
    // At y 82 and 2 high, the marker lies on the bottom edge of the tabs.
    auto marker = std::make_shared<ImageView>(Rect{0, 82, 160, 2});
    marker->setImage(Image::named("tab_slide_line.png"));
    root->addSubview(marker);
    b.outlet("slideImageView", marker);
    // The bar is added last so it lies above the table and the tabs.
    root->addSubview(bar);
}

}  // namespace quorvi
