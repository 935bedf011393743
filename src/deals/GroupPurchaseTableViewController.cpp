/*
 * Deal list screen built on PartnerBaseTableViewController. viewDidLoad shifts the layout when the
 * view is drawn under the status bar, resets every pull-down choice to its first entry, fills the
 * area, category and sort menus, and calls refresh. loadDataForPage builds the request from the
 * login, location, city and current choices, keeps it in params, and loads one page of
 * GroupPurchaseInfo rows. Rows past the loaded deals show the base's load-more cell. Choosing a
 * deal pushes its detail screen. The map button pushes a map route carrying params, so the map
 * asks for what the list last asked for. With fromType 1 the map button is hidden and the area and
 * map-box keys are left out.
 */
#include "deals/GroupPurchaseTableViewController.h"

#include "service/CoordinateText.h"

#include "shell/StatusBar.h"

#include <array>
#include <cstdio>

#include "deals/GroupPurchaseDetailViewController.h"
#include "model/BizzoneInfo.h"
#include "model/CategoryInfo.h"
#include "model/CityInfo.h"
#include "model/DistrictInfo.h"
#include "model/GroupPurchaseInfo.h"
#include "model/LoginInfo.h"
#include "model/RecordReader.h"
#include "model/SortInfo.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "service/Area.h"
#include "service/LoginSession.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/GroupPurchaseTableViewCell.h"
#include "shell/PullDownBar.h"
#include "shell/StatusBar.h"
#include "shell/TTPickerView.h"
#include "shell/TitleBar.h"
#include "shell/routes/ProductMapRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// Moves a view down by dy and takes shorter off its height. The table at y 87, height 481, with dy
// 20 and shorter 20 ends at y 107, height 461, so its bottom stays at 568.
void moveDown(View* view, double dy, double shorter = 0) {
    if (!view) return;
    Rect frame = view->frame();
    frame.origin.y += dy;
    frame.size.height -= shorter;
    view->setFrame(frame);
}

}  // namespace

void GroupPurchaseTableViewController::bindings(LayoutBindings& b) {
    PartnerBaseTableViewController::bindings(b);
    using G = GroupPurchaseTableViewController;
    b.outlet("navBgView", &G::navBgView)
        .outlet("menuView", &G::menuView)
        .outlet("mapButton", &G::mapButton)
        .action("mapButtonAction:", &G::mapButtonAction)
        .action("backButtonAction:", &G::backButtonAction);
}

void GroupPurchaseTableViewController::viewDidLoad() {
    // Under the status bar, the bar grows from 44 to 64, and its contents and everything below it
    // move 20 points down.
    if (drawsUnderStatusBar()) {
        if (navBgView) {
            Rect frame = navBgView->frame();
            frame.size.height = 64;
            navBgView->setFrame(frame);
            // Only the bar's children move, so its background fills the status-bar strip while the
            // buttons and title sit below it.
            for (const auto& subview : navBgView->subviews()) moveDown(subview.get(), 20);
        }
        moveDown(menuView.get(), 20);
        moveDown(transparentView.get(), 20);
        moveDown(tableView().get(), 20, 20);
    }
    PartnerBaseTableViewController::viewDidLoad();
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, true);
    pullDownStyle = PullDownStyle{.marksOpenControl = true, .wholeCategoryRowShowsCategoryName = false};

    // Every choice goes back to its first entry before the menus are built, so the first request
    // uses index 0 throughout.
    _pageSize = kPageSize;
    setDistrictSelectIndex(0);
    setBizzoneSelectIndex(0);
    setCategorySelectIndex(0);
    setSubCategorySelectIndex(0);
    setSortSelectIndex(0);
    // The sort label is set only when chosenSort yields an entry; otherwise it keeps its text.
    if (auto sort = chosenSort()) sortLabel->setText(sort->name.value_or(""));
    initAddress();
    initCategory();
    initSort();
    refresh();
    // With fromType 1 the map is hidden, matching the request that sends no area or map-box keys.
    if (fromType == 1 && mapButton) mapButton->setHidden(true);
}

void GroupPurchaseTableViewController::initSort() {
    // The order defines the sort indices. Index 0, the default after viewDidLoad, is "5", the same
    // id listParameters falls back to.
    sortArray = {
        std::make_shared<SortInfo>("离我最近", "5"),
        std::make_shared<SortInfo>("卖的最多", "2"),
        std::make_shared<SortInfo>("Tallo推荐", "1"),
        std::make_shared<SortInfo>("价格最低", "6"),
    };
}

Json GroupPurchaseTableViewController::listParameters(int32_t page) {
    auto login = LoginSession::loginInfo();
    Location position = TTLocationService::sharedService()->location();
    auto delegate = AppDelegate::shared();
    auto area = delegate ? delegate->area() : nullptr;
    std::string cityCode = "0";
    // The city code stays "0" when there is no app delegate, area, city or code.
    if (area && area->city()) cityCode = area->city()->cityCode().value_or("0");

    const std::string districtCode = getDistrictCode();
    // The business-zone code depends on the chosen district, and the sub-category on the chosen
    // category.
    const std::string bizzoneCode = getBizzoneCode(districtCode);
    const std::string category = getCategory();
    const std::string subCategory = getSubCategory(category);
    const auto sort = chosenSort();
    // With no sort chosen, the request sorts by "5", which is ascending.
    const std::string sortId = sort ? sort->sortId.value_or("5") : "5";
    // Distance and price sort upwards.
    const bool ascending = sortId == "5" || sortId == "6";

    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    // Without a login the level is sent as "0".
    parameters["customerlevel"] = std::to_string(login ? login->customerLevel : 0);
    parameters["source"] = "3";
    parameters["longitude"] = formatCoordinate(position.longitude);
    parameters["latitude"] = formatCoordinate(position.latitude);
    parameters["producttype"] = "0";
    parameters["citycode"] = cityCode;
    if (fromType != 1) {
        parameters["districtcode"] = districtCode;
        parameters["bigzonecode"] = bizzoneCode;
    }
    parameters["category"] = category;
    parameters["subcategory"] = subCategory;
    parameters["ordertype"] = sortId;
    parameters["isasc"] = ascending ? "true" : "false";
    if (fromType != 1) {
        // The four map-box corners are all "0", so the list is not limited to a box.
        for (const char* corner :
             {"upleftlongitude", "upleftlatitude", "lowrightlongitude", "lowrightlatitude"})
            parameters[corner] = "0";
    }
    parameters["pagesize"] = std::to_string(kPageSize);
    parameters["pageindex"] = std::to_string(page);
    // Sent as a JSON boolean, unlike the other values, which are strings.
    parameters["isshowpoint"] = true;
    return parameters;
}

void GroupPurchaseTableViewController::loadDataForPage(int32_t page) {
    // Stored before loading, so mapButtonAction hands on the most recent request even while that
    // page is still loading.
    params = listParameters(page);
    QLOG("%s [L%d] request params %s", __func__, __LINE__, params.dump().c_str());
    // A reply that does not parse into a list gives an empty page instead of failing.
    loadPage<GroupPurchaseInfo>(kAction, params, page, [](const Json& answer) {
        return GroupPurchaseInfo::groupPurchaseListWithDic(answer).value_or(
            std::vector<std::shared_ptr<GroupPurchaseInfo>>{});
    });
}

void GroupPurchaseTableViewController::mapButtonAction(Button&) {
    auto map = Route<ProductMapRoute>::make({.productType = 2, .params = params});
    if (auto delegate = AppDelegate::shared(); delegate && delegate->navigationController())
        delegate->navigationController()->pushViewController(map, true);
}

void GroupPurchaseTableViewController::backButtonAction(Button&) {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

std::shared_ptr<TableViewCell> GroupPurchaseTableViewController::cellForRowAtIndexPath(
    TableView& tableView, const IndexPath& indexPath) {
    // Any row at or past the number of loaded deals is the load-more row.
    if (indexPath.row >= static_cast<int>(dataArray().size())) return moreCell();
    auto cell = std::dynamic_pointer_cast<GroupPurchaseTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(GroupPurchaseTableViewCell::kIdentifier));
    // When no cell can be reused, one is built from the cell's layout. If that also fails, the row
    // gets no cell.
    if (!cell)
        cell = LayoutResource::loadFirst<GroupPurchaseTableViewCell>(GroupPurchaseTableViewCell::kIdentifier);
    if (!cell) return nullptr;
    cell->configCell(rowAtIndex<GroupPurchaseInfo>(indexPath.row));
    return cell;
}

std::optional<double> GroupPurchaseTableViewController::heightForRowAtIndexPath(TableView&,
                                                                                const IndexPath& indexPath) {
    // Deal rows are 100 points high and the load-more row is 44.
    return indexPath.row < static_cast<int>(dataArray().size()) ? kDealRowHeight : kMoreRowHeight;
}

void GroupPurchaseTableViewController::didSelectRowAtIndexPath(TableView& tableView,
                                                               const IndexPath& indexPath) {
    // The highlight is cleared first, so it also clears on the load-more row.
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto deal = rowAtIndex<GroupPurchaseInfo>(indexPath.row);
    if (!deal) return;  // the load-more row
    auto delegate = AppDelegate::shared();
    auto navigation = delegate ? delegate->navigationController() : nullptr;
    if (!navigation) return;
    auto detail = std::make_shared<GroupPurchaseDetailViewController>();
    detail->setProductId(deal->productId);
    // The points-buy flag is turned into a bool for the detail screen.
    detail->setIsScoreCanBuy(boolValue(&deal->isScoreBuy));
    navigation->pushViewController(detail, true);
}

// The bar (back, title, map), the menu bar with its three pull-down buttons, the table and
// the dimming layer under the picker.
PLATFORM_LAYOUT(GroupPurchaseTableViewController, "GroupPurchaseTableViewController", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));

    // The table starts under the 44-point bar and the menu bar at y 87, and fills the 568-point
    // screen.
    auto table = std::make_shared<TableView>(Rect{0, 87, 320, 481});
    table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    root->addSubview(table);
    b.outlet("tableView", table);

    const TitleBar navi = TitleBar::make(TitleBar::Title{"团购"});
    auto map = std::make_shared<Button>(Rect{270, 7, 44, 30});
    map->setTitle(std::string("地图"));
    navi.bar->addSubview(map);
    root->addSubview(navi.bar);
    b.outlet("navBgView", navi.bar);
    b.outlet("mapButton", map);
    b.action(navi.back, "backButtonAction:");
    b.action(map, "mapButtonAction:");

    // The menu bar is built at y 44 with the table's frame, so the pull-down picker covers the
    // table area.
    b.outlet("menuView", PullDownBar::build(b, *root, 44, Rect{0, 87, 320, 481}, true));
}

}  // namespace quorvi
