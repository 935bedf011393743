/*
 * Lists the customer's reservation bookings in three tabs, each a table laid side by side in a
 * horizontally paged container. A tab's index (its part) maps to a server status through kStates.
 * loadDataWith asks tabs_ for one page of that status, and each answer reloads only that part's
 * table. In every table a booking is one section: a header, one row per voucher, then a pay row
 * whose buttons call back for payment, cancelling or the booking's detail. A trailing section
 * loads the next page, and an empty tab shows a single placeholder row. Tab buttons and swipes
 * both switch tabs through switchMe.
 */
#include "orders/ReserveOrderListController.h"

#include <string>

#include "model/LoginInfo.h"
#include "model/OrderInfo.h"
#include "model/RecordReader.h"
#include "model/ReserveListInfo.h"
#include "orders/ReserveOrderCell.h"
#include "orders/ReserveOrderDetailViewController.h"
#include "orders/ReserveOrderPayCell.h"
#include "orders/ReserveOrderTitleCell.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "service/LoginSession.h"
#include "shell/AppDelegate.h"
#include "shell/EmptyListCell.h"
#include "shell/ScreenLayout.h"
#include "shell/ScreenRequest.h"
#include "shell/StackedListBack.h"
#include "shell/StatusBar.h"
#include "shell/routes/ReserveChooseTypeRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// Indexed by part: part 0 asks for status 1, part 1 for 8, part 2 for 64. getStatusFromPart and
// partOfStatus convert between the two, so the order here must match the tab titles in the layout.
constexpr int32_t kStates[] = {1, 8, 64};

}  // namespace

void ReserveOrderListController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    using S = ReserveOrderListController;
    b.outlet("navBgView", &S::navBgView)
        .outlet("itemOne", &S::itemOne)
        .outlet("itemTwo", &S::itemTwo)
        .outlet("itemThree", &S::itemThree)
        .outlet("slideImageView", &S::slideImageView)
        .outlet("containerView", &S::containerView)
        .outlet("tableViewOne", &S::tableViewOne)
        .outlet("tableViewTwo", &S::tableViewTwo)
        .outlet("tableViewThree", &S::tableViewThree)
        .outlet("editButton", &S::editButton)
        .action("switchAction:", &S::switchAction)
        .action("editAction:", &S::editAction);
}

void ReserveOrderListController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), nullptr, false);
    for (View* tabPart : {static_cast<View*>(itemOne.get()), static_cast<View*>(itemTwo.get()),
                          static_cast<View*>(itemThree.get()), static_cast<View*>(slideImageView.get())})
        fitBelowStatusBar(nullptr, tabPart, false);
    fitBelowStatusBar(nullptr, containerView.get(), true);
    BaseViewController::viewDidLoad();
    // The data source and delegate are registered as shared pointers to this controller, so it
    // must already be owned by a shared_ptr. All three tables are wired before the first load,
    // whose completion reloads a table.
    auto self = sharedAs<ReserveOrderListController>();
    for (const auto& table : {tableViewOne, tableViewTwo, tableViewThree}) {
        table->setDataSource(self);
        table->setDelegate(self);
    }
    containerView->setDelegate(self);
    itemsArray = {itemOne, itemTwo, itemThree};
    _whichPart = 0;
    // Opens on the first tab with page 1 of status 1.
    loadDataWith(getStatusFromPart(0), 1);
}

void ReserveOrderListController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Puts the pager back on the current tab's page, for example part 2 on a 320-wide view gives
    // offset 640.
    containerView->setContentOffset(Point{_whichPart * view()->bounds().width(), 0}, true);
}

int32_t ReserveOrderListController::getStatusFromPart(int32_t part) {
    // A part outside the tabs gives 0, which partOfStatus turns into -1, so loadDataWith sends
    // nothing.
    return isTab(part) ? kStates[part] : 0;
}

int32_t ReserveOrderListController::partOfStatus(int32_t state) {
    for (int32_t part = 0; part < kTabCount; ++part)
        if (kStates[part] == state) return part;
    // Any status not in kStates, such as 2 or 256, gives -1.
    return -1;
}

int32_t ReserveOrderListController::getPageIndexFromPart(int32_t part) const {
    // Parts outside the tabs report page 1.
    return isTab(part) ? tabs_.tab(part).pageIndex : 1;
}

// Turns a state value into its display text. A value outside the listed cases gives "error".
std::string ReserveOrderListController::getStatusFrom(int32_t state) {
    switch (state) {
        case 2:
            return "支付成功";
        case 4:
            return "已退款";
        case 8:
            return "查看订单";
        case 64:
            return "已完成";
        case 256:
            return "取消订单";
        case 1024:
            return "已过期";
        default:
            return "error";
    }
}

// User actions

void ReserveOrderListController::switchAction(Button& sender) {
    // The tag is the tab index that the layout gives each tab button. A tap always reloads that
    // tab from page 1, even when it is already shown.
    const int32_t part = sender.tag();
    switchMe(part);
    if (isTab(part)) loadDataWith(getStatusFromPart(part), 1);
}

void ReserveOrderListController::switchMe(int32_t part) {
    // For a part outside the tabs, _whichPart and tabs_ stay as they were, and showChosen is
    // called with no button.
    const TabbedLists::Bar bar{.buttons = itemsArray, .marker = slideImageView, .container = containerView};
    if (!isTab(part)) {
        TabbedLists::showChosen(bar, nullptr, part);
        return;
    }
    _whichPart = part;
    tabs_.show(part);
    changeSelectBtnTextColor(part);
    auto self = sharedAs<ReserveOrderListController>();
    // The completion reads _whichPart when it runs, not when it is scheduled. The captured pointer
    // keeps the controller alive until then.
    TabbedLists::showChosen(bar, itemsArray[static_cast<size_t>(part)], part,
                            [self] { self->refreshTable(self->_whichPart); });
}

void ReserveOrderListController::changeSelectBtnTextColor(int32_t part) {
    // The chosen tab gets the highlight colour and the other two get grey.
    for (int32_t i = 0; i < kTabCount; ++i)
        itemsArray[static_cast<size_t>(i)]->setTitleColor(i == part ? Color::rgb255(198, 0, 126)
                                                                    : Color::rgb255(127, 127, 127));
}

void ReserveOrderListController::scrollViewDidEndDecelerating(ScrollView& scrollView) {
    if (&scrollView != containerView.get()) return;
    const double width = view()->bounds().width();
    if (width <= 0) return;
    // Adding 160 before dividing picks the nearest page on a 320-wide view. Offset 500 gives 660 /
    // 320 = 2, and 450 gives 610 / 320 = 1. The width check avoids a division by zero. A swipe
    // only switches the tab; unlike a button tap, it sends no request.
    switchMe(static_cast<int32_t>((scrollView.contentOffset().x + 160) / width));
}

void ReserveOrderListController::backAction(View&) {
    // Pops back past the copies of this list stacked on the navigation stack.
    popPastStackedCopies<ReserveOrderListController>(*this);
}

void ReserveOrderListController::editAction(Button&) {
    // One flag drives all three tables together, and the button title shows the action the next
    // tap will take.
    tableViewEditing = !tableViewEditing;
    editButton->setTitle(std::string(tableViewEditing ? "完成" : "编辑"));
    for (const auto& table : {tableViewOne, tableViewTwo, tableViewThree}) table->setEditing(tableViewEditing, true);
}

void ReserveOrderListController::loadMore(int32_t part) {
    if (!isTab(part)) return;
    // nextPage gives nothing when the tab has no further page. In that case no request is sent.
    if (const auto next = tabs_.nextPage(part)) loadDataWith(getStatusFromPart(part), *next);
}

// The pay row acts on its own booking, whatever tab it sits in.
void ReserveOrderListController::reserveOrderPayPayAction(ReserveOrderPayCell& cell) {
    QLOG("点击了付款预约订单");
    auto order = cell.reserveListInfo;
    // Payment needs a booking whose last voucher is present. That voucher supplies the order time
    // and the product name.
    if (!order || order->quanArray.empty() || !order->quanArray.back()) return;
    const auto& last = order->quanArray.back();
    auto payment = Route<ReserveChooseTypeRoute>::make({.fromOrderList = true,
                                                        .name = order->partnerName.value_or(""),
                                                        .time = last->orderTime.value_or(""),
                                                        .hairdresser = order->hairManName.value_or(""),
                                                        .items = {ReserveChooseTypeRoute::Item(order)},
                                                        .bookingOrders = order->quanArray,
                                                        .productName = last->productName});
    // The route may refuse to build a screen. Nothing is pushed then.
    if (!payment) return;
    auto delegate = AppDelegate::shared();
    // Pushes on the app delegate's navigation controller, not this controller's.
    if (delegate && delegate->navigationController()) delegate->navigationController()->pushViewController(payment, true);
}

void ReserveOrderListController::didCancelOrder(ReserveOrderPayCell& cell) {
    QLOG("点击了didCancelOrder");
    // The cancel request names the booking through the cell's orderid, with couponid "0". On
    // success the current tab reloads from page 1. A refusal shows the answer's "notice" text in
    // an alert.
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    parameters["ordergroupid"] = cell.orderid;
    parameters["couponid"] = "0";
    auto self = sharedAs<ReserveOrderListController>();
    ScreenRequest::send(
        *this, kCancelAction, parameters,
        ScreenRequest::Style{.overlayText = "",
                             .rule = AnswerRule::ResponseState,
                             .refusal = ScreenRequest::RefusalNotice::None,
                             .refusalText = "",
                             .failure = ScreenRequest::FailureNotice::NetworkNotAvailable,
                             .failureText = ""},
        [self](const Json&) {
            self->showToast("订单取消成功！");
            self->loadDataWith(getStatusFromPart(self->_whichPart), 1);
        },
        [self](const Json& answer) { self->showAlertWithTitle("提示", readText(answer, "notice").value_or("")); });
}

void ReserveOrderListController::reserveOrderPayStatusAction(ReserveOrderPayCell& cell) {
    QLOG("点击了reserveOrderPayStatusAction");
    auto order = cell.reserveListInfo;
    // The detail screen is only opened when the booking's first voucher is present, because
    // ofBooking builds its order from that voucher.
    if (!order || order->quanArray.empty() || !order->quanArray.front()) return;
    auto detail = ReserveOrderDetailViewController::ofBooking(order);
    QLOG(" 查看订单详情 ordergroupid = %s", order->ordergroupid.value_or("").c_str());
    if (auto navigation = navigationController()) navigation->pushViewController(detail, true);
}

// Requests

void ReserveOrderListController::loadDataWith(int32_t state, int32_t page) {
    // The status must be one of kStates. Any other status returns before a request is built. All
    // paging values are sent as strings.
    const int32_t part = partOfStatus(state);
    if (!isTab(part)) return;
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    parameters["pagesize"] = std::to_string(kPageSize);
    parameters["pageindex"] = std::to_string(page);
    parameters["status"] = std::to_string(state);
    QLOG("预约订单列表 params = %s", parameters.dump().c_str());
    auto self = sharedAs<ReserveOrderListController>();
    // tabs_ keeps the page's records for the part and its paging state. The answer must report
    // result 1 to be accepted. The parser turns the answer into bookings, each held as a std::any.
    // After the load, only this part's table is reloaded.
    tabs_.load(
        self, part, kAction, parameters, page,
        PageLoader::Style{.overlayText = "",
                          .rule = AnswerRule::ResultIsOne,
                          .refusalToast = "暂无数据!",
                          .failureToast = "网络不给力~"},
        [](const Json& answer, int32_t) {
            const auto bookings = ReserveListInfo::reserveListArray(answer);
            return std::vector<std::any>(bookings.begin(), bookings.end());
        },
        {}, [self, part] { self->refreshTable(part); });
}

void ReserveOrderListController::refreshTable(int32_t part) {
    // Nothing happens for a part without a table.
    if (auto table = tableOfPart(part)) table->reloadData();
}

// Tables

std::shared_ptr<TableView> ReserveOrderListController::tableOfPart(int32_t part) const {
    switch (part) {
        case 0:
            return tableViewOne;
        case 1:
            return tableViewTwo;
        case 2:
            return tableViewThree;
        default:
            return nullptr;
    }
}

int32_t ReserveOrderListController::partOfTable(const TableView& tableView) const {
    // A table belongs to a part only if its tag names that part and the matching outlet is this
    // same table. Any other table gets -1, and every data source method then answers with nothing.
    const int32_t part = tableView.tag();
    return isTab(part) && tableOfPart(part).get() == &tableView ? part : -1;
}

// Sections 0 to count-1 are bookings. Section count is the load-more row when hasMore is set.
// Section 0 is the placeholder when there are no rows and no more pages. For example, 3 bookings
// with more to load give sections 0–2 as bookings and section 3 as More. Anything else is None.
ReserveOrderListController::Section ReserveOrderListController::sectionAt(int32_t part, int section) const {
    if (!isTab(part) || section < 0) return {};
    const size_t count = tabs_.rowCount(part);
    const bool more = tabs_.tab(part).hasMore;
    const auto index = static_cast<size_t>(section);
    if (index < count) return {SectionKind::Booking, tabs_.recordAt<ReserveListInfo>(part, section)};
    if (more && index == count) return {SectionKind::More, nullptr};
    if (count == 0 && !more && section == 0) return {SectionKind::Empty, nullptr};
    return {};
}

int ReserveOrderListController::numberOfSectionsInTableView(TableView& tableView) {
    const int32_t part = partOfTable(tableView);
    if (!isTab(part)) return 0;
    const auto entries = tabs_.rowCount(part) + (tabs_.tab(part).hasMore ? 1 : 0);
    // At least one section is always reported. With no entries, section 0 becomes the placeholder
    // (or More when hasMore), and one entry also needs only one section.
    return entries >= 2 ? static_cast<int>(entries) : 1;
}

int ReserveOrderListController::numberOfRowsInSection(TableView& tableView, int section) {
    const Section shown = sectionAt(partOfTable(tableView), section);
    switch (shown.kind) {
        case SectionKind::Empty:
        case SectionKind::More:
            return 1;
        case SectionKind::Booking:
            // One row per voucher, plus the pay row at the end.
            return static_cast<int>(shown.booking ? shown.booking->quanArray.size() : 0) + 1;
        case SectionKind::None:
            return 0;
    }
    return 0;
}

std::shared_ptr<TableViewCell> ReserveOrderListController::cellForRowAtIndexPath(TableView& tableView,
                                                                                const IndexPath& indexPath) {
    const Section shown = sectionAt(partOfTable(tableView), indexPath.section);
    if (shown.kind == SectionKind::Empty) return EmptyListCell::cell(tableView, kEmptyIdentifier, 0.5);
    if (shown.kind == SectionKind::More) {
        // The load-more cell and its label are built only when none can be reused. The label is
        // centred at (160, 20), in the middle of the row.
        auto cell = tableView.dequeueReusableCellWithIdentifier(kMoreIdentifier);
        if (!cell) {
            cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, kMoreIdentifier);
            auto label = std::make_shared<Label>(Rect{0, 0, 100, kMoreRowHeight});
            label->setText(kMoreText);
            label->setTextColor(Color::darkGray());
            label->setTextAlignment(TextAlignment::Center);
            label->setFont(Font::systemFont(14));
            label->setCenter(Point{160, 20});
            cell->contentView()->addSubview(label);
        }
        return cell;
    }
    if (shown.kind != SectionKind::Booking || !shown.booking) return nullptr;

    const auto& vouchers = shown.booking->quanArray;
    const auto row = static_cast<size_t>(indexPath.row);
    // Voucher rows disable interaction, so taps on them never reach didSelectRowAtIndexPath. The
    // cell is taken from the reuse queue, then from the layout resource, then built plainly.
    if (row < vouchers.size()) {
        auto cell = std::dynamic_pointer_cast<ReserveOrderCell>(
            tableView.dequeueReusableCellWithIdentifier(ReserveOrderCell::kIdentifier));
        if (!cell) cell = LayoutResource::loadFirst<ReserveOrderCell>(ReserveOrderCell::kIdentifier);
        if (!cell) cell = std::make_shared<ReserveOrderCell>();
        cell->setSelectionStyle(TableViewCellSelectionStyle::None);
        cell->setUserInteractionEnabled(false);
        cell->setOrderInfo(vouchers[row]);
        return cell;
    }
    // The row after the last voucher is the pay row. It receives the section and this controller
    // as its delegate, so its buttons call the reserveOrderPay and didCancelOrder methods.
    auto cell = std::dynamic_pointer_cast<ReserveOrderPayCell>(
        tableView.dequeueReusableCellWithIdentifier(ReserveOrderPayCell::kIdentifier));
    if (!cell) cell = LayoutResource::loadFirst<ReserveOrderPayCell>(ReserveOrderPayCell::kIdentifier);
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    cell->configCell(shown.booking, indexPath.section, sharedAs<ReserveOrderPayCellDelegate>());
    return cell;
}

std::optional<double> ReserveOrderListController::heightForRowAtIndexPath(TableView& tableView,
                                                                         const IndexPath& indexPath) {
    const Section shown = sectionAt(partOfTable(tableView), indexPath.section);
    switch (shown.kind) {
        case SectionKind::Empty:
            return kEmptyRowHeight;
        case SectionKind::More:
            return kMoreRowHeight;
        case SectionKind::Booking: {
            const auto vouchers = shown.booking ? shown.booking->quanArray.size() : 0;
            // Voucher rows and the pay row have different heights, split at the number of
            // vouchers.
            return static_cast<size_t>(indexPath.row) < vouchers ? kVoucherRowHeight : kPayRowHeight;
        }
        case SectionKind::None:
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<double> ReserveOrderListController::heightForHeaderInSection(TableView& tableView, int section) {
    // Only booking sections have a header height. The load-more section's empty header view
    // therefore takes no space.
    return sectionAt(partOfTable(tableView), section).kind == SectionKind::Booking ? kTitleHeight : 0;
}

std::optional<double> ReserveOrderListController::heightForFooterInSection(TableView&, int) {
    return 0;
}

std::shared_ptr<View> ReserveOrderListController::viewForHeaderInSection(TableView& tableView, int section) {
    const Section shown = sectionAt(partOfTable(tableView), section);
    if (shown.kind == SectionKind::More) return std::make_shared<View>();
    if (shown.kind != SectionKind::Booking || !shown.booking) return nullptr;
    // Each booking header is loaded fresh from the layout resource, without reuse, and filled from
    // the booking.
    auto title = LayoutResource::loadFirst<ReserveOrderTitleCell>(ReserveOrderTitleCell::kLayout);
    title->setSelectionStyle(TableViewCellSelectionStyle::None);
    title->configCell(*shown.booking);
    return title;
}

void ReserveOrderListController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    const int32_t part = partOfTable(tableView);
    // Only the load-more row reacts to a tap, and it fetches the tab's next page.
    if (sectionAt(part, indexPath.section).kind == SectionKind::More) loadMore(part);
}

// The bar (back, title, edit), the three tabs over their marker, and the pager holding the three
// tables side by side.
PLATFORM_LAYOUT(ReserveOrderListController, "ReserveOrderListController", b) {
    auto root = b.top(ScreenLayout::screenView());
    std::shared_ptr<Button> back;
    auto bar = ScreenLayout::navigationBar("预定订单", &back);
    b.outlet("navBgView", bar);
    b.action(back, "backAction:");
    auto edit = std::make_shared<Button>(Rect{260, 0, 60, 44});
    edit->setTitle(std::string("编辑"));
    bar->addSubview(edit);
    b.outlet("editButton", edit);
    b.action(edit, "editAction:");

    const char* titles[] = {"待付款", "已预订", "已完成"};
    const char* outlets[] = {"itemOne", "itemTwo", "itemThree"};
    for (int i = 0; i < ReserveOrderListController::kTabCount; ++i) {
        // The tab buttons are 106 wide at 107-point steps. Each tag is its part, which
        // switchAction reads.
        auto button = std::make_shared<Button>(Rect{i * 107.0, 44, 106, 40});
        button->setBackgroundColor(Color::white());
        button->setTitle(std::string(titles[i]));
        button->setTitleColor(Color::rgb255(127, 127, 127));
        button->setTag(i);
        root->addSubview(button);
        b.outlet(outlets[i], button);
        b.action(button, "switchAction:");
    }
    // The 2-high marker sits just under the tabs, one tab wide, starting over the first tab.
    auto marker = std::make_shared<ImageView>(Rect{0, 82, 106, 2});
    marker->setImage(Image::named("tab_slide_line.png"));
    root->addSubview(marker);
    b.outlet("slideImageView", marker);

    // The content is three pages of 320 wide, one per table. Paging makes swipes settle on a whole
    // tab.
    auto pager = std::make_shared<ScrollView>(Rect{0, 84, 320, 484});
    pager->setPagingEnabled(true);
    pager->setShowsHorizontalScrollIndicator(false);
    pager->setContentSize(Size{320 * 3, 0});
    b.outlet("containerView", pager);
    const char* tables[] = {"tableViewOne", "tableViewTwo", "tableViewThree"};
    for (int i = 0; i < ReserveOrderListController::kTabCount; ++i) {
        // The tables sit at x 0, 320 and 640. Each tag must equal its part, because partOfTable
        // checks it.
        auto table = std::make_shared<TableView>(Rect{i * 320.0, 0, 320, 484});
        table->setTag(i);
        table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
        pager->addSubview(table);
        b.outlet(tables[i], table);
    }
    root->addSubview(pager);
    // The bar is added after the tabs and the pager, so it is the root's topmost subview.
    root->addSubview(bar);
}

}  // namespace quorvi
