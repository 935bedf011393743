/*
 * Drives a paged list of deals. viewDidLoad sets every filter index to zero and calls startList,
 * which builds the area, category and sort lists and refreshes. The paging in
 * PartnerBaseTableViewController then asks loadDataForPage for each page. That method builds the
 * request from DealListRoutes::dealListParameters plus the chosen filters, keeps it in params for
 * the map button, and passes the rows of each answer to takePage. A row index with no deal behind
 * it is the "more" row: it gets moreCell, the 44-point height, and no selection.
 */
#include "deals/GroupCouponViewController.h"

#include "deals/DealListRoutes.h"
#include "model/GroupPurchaseInfo.h"
#include "model/RecordReader.h"
#include "model/RecordText.h"
#include "model/SortInfo.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "shell/AppDelegate.h"
#include "shell/GroupPurchaseTableViewCell.h"
#include "shell/PullDownBar.h"
#include "shell/routes/ProductMapRoute.h"

using namespace platform;

namespace quorvi {

// The base bindings run first so its outlets stay bound. The names given here must match the
// strings that PLATFORM_LAYOUT below passes to b.outlet and b.action, or the button and its
// actions stay unwired.
void GroupCouponViewController::bindings(LayoutBindings& b) {
    PartnerBaseTableViewController::bindings(b);
    b.outlet("mapButton", &GroupCouponViewController::mapButton)
        .action("mapButtonAction:", &GroupCouponViewController::mapButtonAction)
        .action("backButtonAction:", &GroupCouponViewController::backButtonAction);
}

void GroupCouponViewController::viewDidLoad() {
    PartnerBaseTableViewController::viewDidLoad();
    // Deal-list indicator position. Opening a menu does not mark its control, and the
    // whole-category row does not put the category name in the bar.
    pullDownStyle = PullDownStyle{.indicatorX = PullDownStyle::kDealListIndicatorX,
                                  .marksOpenControl = false, .wholeCategoryRowShowsCategoryName = false};
    // Presets of an opener do not count here.
    setDistrictSelectIndex(0);
    // Index zero is the first entry of each list, so the list opens unfiltered and sorted by the
    // first sort.
    setBizzoneSelectIndex(0);
    setCategorySelectIndex(0);
    setSubCategorySelectIndex(0);
    setSortSelectIndex(0);
    startList();
}

void GroupCouponViewController::startList() {
    // Hidden with animation because the layout draws its own 44-point header with back and map
    // buttons.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, true);
    // The sort is reset here as well, so lists that keep their other presets still start on the
    // first sort.
    setSortSelectIndex(0);
    // The label shows the chosen sort's name, or empty text if it has none. With no chosen sort
    // the label is left unchanged.
    if (auto sort = chosenSort()) sortLabel->setText(sort->name.value_or(""));
    initAddress();
    initCategory();
    initSort();
    refresh();
    // Runs after refresh, so the button is hidden whether or not the first page has arrived.
    if (fromType == 1 && mapButton) mapButton->setHidden(true);
}

void GroupCouponViewController::initSort() {
    // The second value of each entry is its sort id, sent as "ordertype". Because the index is
    // reset to 0, the nearest sort ("5") is the one each list starts with.
    sortArray = {std::make_shared<SortInfo>("离我最近", "5"), std::make_shared<SortInfo>("卖的最多", "2"),
                 std::make_shared<SortInfo>("Velmo推荐", "1"), std::make_shared<SortInfo>("价格最低", "6")};
}

bool GroupCouponViewController::ascendingSort(const std::string& sortId) {
    // Example: "2" (most sold) and "1" give false, so "isasc" is sent as "false" for them.
    return sortId == "5" || sortId == "6";
}

void GroupCouponViewController::loadDataForPage(int32_t page) {
    const std::string categoryCode = getCategory();
    const auto sort = chosenSort();
    // With no chosen sort, "ordertype" is sent empty and "isasc" is "false", because "" is neither
    // "5" nor "6".
    const std::string sortId = sort ? sort->sortId.value_or("") : "";
    Json parameters = DealListRoutes::dealListParameters();
    parameters["category"] = categoryCode;
    // The sub-category is looked up under the category code just read, so both keys describe the
    // same choice.
    parameters["subcategory"] = getSubCategory(categoryCode);
    parameters["ordertype"] = sortId;
    parameters["isasc"] = ascendingSort(sortId) ? "true" : "false";
    parameters["quantype"] = "3";
    // Sent as text: "10". The page index is sent as text too.
    parameters["pagesize"] = std::to_string(kPageSize);
    parameters["pageindex"] = std::to_string(page);
    // Overwritten on every page request, so the map always receives the last request sent, page
    // index included.
    params = parameters;
    QLOG("request params %s", consoleJson(parameters).c_str());

    // The lambda holds a shared pointer, so the controller stays alive until the answer arrives.
    auto self = sharedAs<GroupCouponViewController>();
    // A loading overlay is shown. Only answers that pass AcceptedAnswer reach the lambda, and no
    // toast is shown on refusal or failure.
    loadPage(kAction, parameters, page,
             PageLoader::Style{.overlayText = "加载中...",
                               .rule = AnswerRule::AcceptedAnswer,
                               .refusalToast = std::nullopt,
                               .failureToast = std::nullopt},
             [self](const Json& answer, int32_t page) {
                 self->logAnswer(answer);
                 // A list that cannot be read becomes an empty page, so takePage is still called
                 // and the paging state still moves on.
                 self->takePage(page, readBool(answer, "hasmore"),
                                GroupPurchaseInfo::groupPurchaseListWithDic(answer).value_or(
                                    std::vector<std::shared_ptr<GroupPurchaseInfo>>{}));
             });
}

void GroupCouponViewController::mapButtonAction(Button&) {
    // Before any request has been made, params is the empty object it was initialised with.
    auto map = Route<ProductMapRoute>::make({.productType = DealListRoutes::kDealType, .params = params});
    auto delegate = AppDelegate::shared();
    // The map is pushed on the app delegate's navigation controller, not this screen's. Nothing
    // happens if either is missing.
    if (delegate && delegate->navigationController()) delegate->navigationController()->pushViewController(map, true);
}

void GroupCouponViewController::backButtonAction(Button&) {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void GroupCouponViewController::openRow(const std::shared_ptr<GroupPurchaseInfo>& row) {
    // Subclasses override openRow to open other details; here every row opens as a deal.
    DealListRoutes::openDeal(row);
}

std::shared_ptr<TableViewCell> GroupCouponViewController::cellForRowAtIndexPath(TableView& table,
                                                                                const IndexPath& indexPath) {
    // rowAtIndex returns null for indexes past the loaded deals, and that slot is the more row.
    auto deal = rowAtIndex<GroupPurchaseInfo>(indexPath.row);
    if (!deal) return moreCell();
    auto cell = std::dynamic_pointer_cast<GroupPurchaseTableViewCell>(
        table.dequeueReusableCellWithIdentifier(GroupPurchaseTableViewCell::kIdentifier));
    // Used when nothing reusable is queued, or the queued cell is not a
    // GroupPurchaseTableViewCell. If loading fails too, a null cell is returned.
    if (!cell) cell = LayoutResource::loadFirst<GroupPurchaseTableViewCell>(GroupPurchaseTableViewCell::kIdentifier);
    if (cell) cell->configCell(deal);
    return cell;
}

std::optional<double> GroupCouponViewController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    // Follows the same test as cellForRowAtIndexPath, so each cell gets its matching height.
    return rowAtIndex<GroupPurchaseInfo>(indexPath.row) ? kDealRowHeight : kMoreRowHeight;
}

void GroupCouponViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& indexPath) {
    auto deal = rowAtIndex<GroupPurchaseInfo>(indexPath.row);
    if (!deal) return;  // the more row loads by its own button
    // Deselected before opening, so the row is not left highlighted when the user comes back.
    table.deselectRowAtIndexPath(indexPath, true);
    openRow(deal);
}

// The header (back, map) over the filter bar with its three pull-downs, the table, and the clear
// cover with the pointer under an open menu.
PLATFORM_LAYOUT(GroupCouponViewController, "GroupCouponViewController", b) {
    // A fixed 320 by 568 root. The table starts at y 87, below the 44-point header and the filter
    // bar that PullDownBar::build places at y 44.
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));
    auto bar = std::make_shared<View>(Rect{0, 0, 320, 44});
    bar->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto back = std::make_shared<Button>(Rect{4, 7, 50, 30});
    back->setAccessibilityLabel("返回");
    auto map = std::make_shared<Button>(Rect{266, 7, 50, 30});
    map->setAccessibilityLabel("地图");
    bar->addSubview(back);
    bar->addSubview(map);
    b.action(back, "backButtonAction:");
    b.action(map, "mapButtonAction:");
    auto table = std::make_shared<TableView>(Rect{0, 87, 320, 481});
    root->addSubview(table);
    // The table's frame is passed so the pull-down cover spans the area the table occupies.
    PullDownBar::build(b, *root, 44, Rect{0, 87, 320, 481}, false);
    // Added last so the header lies above the table and the pull-down views.
    root->addSubview(bar);
    b.outlet("mapButton", map);
    // The table is bound under "tableView", the name the base controller's bindings use for it.
    b.outlet("tableView", table);
}

}  // namespace quorvi
