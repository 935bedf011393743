/*
 * Drives the coupon list screen on top of PartnerBaseTableViewController's paging and pull-down
 * filter menus. viewDidLoad sets the page size and menu style, runs the base setup, then requests
 * page 1 and starts filling the district and category menus. loadDataForPage builds the request
 * from the current menu choices and keeps it in params, which the map button reuses. District and
 * category lists arrive through quiet requests, and an accepted district tree is also cached with
 * a timestamp. A table row is either a coupon or the base class's more row.
 */
#include "coupons/CouponsListViewController.h"

#include <string>
#include <vector>

#include "coupons/CouponsListCell.h"
#include "coupons/NewCouponDetailViewController.h"
#include "model/BizzoneInfo.h"
#include "model/CategoryInfo.h"
#include "model/CityInfo.h"
#include "model/CouponInfo.h"
#include "model/DistrictInfo.h"
#include "model/LoginInfo.h"
#include "model/RecordReader.h"
#include "model/SortInfo.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "service/AcceptedAnswer.h"
#include "service/Area.h"
#include "service/CacheUtil.h"
#include "service/DeviceParameters.h"
#include "service/DistrictManager.h"
#include "service/LoginSession.h"
#include "service/TTDistanceRange.h"
#include "service/TTLocationService.h"
#include "service/UpdateTime.h"
#include "shell/AppDelegate.h"
#include "shell/PullDownBar.h"
#include "shell/ScreenRequest.h"
#include "shell/routes/ProductMapRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// The menus' own trees: no overlay and no notice; a refusal or a failure is only logged.
const ScreenRequest::Style kCouponsListQuietRequest{.overlayText = std::nullopt,
                                                    .rule = AnswerRule::AcceptedAnswer,
                                                    .failure = ScreenRequest::FailureNotice::None};

}  // namespace

void CouponsListViewController::bindings(LayoutBindings& b) {
    // The base bindings are registered first; then the map button's action is added under the
    // selector name that the layout below wires to it.
    PartnerBaseTableViewController::bindings(b);
    b.action("mapmodeCouponList:", &CouponsListViewController::mapmodeCouponList);
}

void CouponsListViewController::viewDidLoad() {
    // The page size and the menu style, with three indicator x positions, are set before the base
    // class's viewDidLoad is called.
    _pageSize = kPageSize;
    pullDownStyle.indicatorX = {83, 183, 282};
    // A category's "全部…" row names the button as the row reads.
    pullDownStyle.wholeCategoryRowShowsCategoryName = false;
    PartnerBaseTableViewController::viewDidLoad();
    // Page 1 is requested before the district and category lists are loaded. Its query therefore
    // uses whatever district and category the menus hold at that moment.
    loadDataForPage(1);
    initAddress();
    initCategory();
}

// Under the filter bar on every system.
double CouponsListViewController::pickerTop() const {
    return kPickerTop;
}

void CouponsListViewController::initSort() {
    // Each pair is a displayed name and the id sent as "ordertype". Only "5" matches
    // kNearestFirstSortId, so it is the only sort sent with "isasc" "true".
    static const std::pair<const char*, const char*> kSorts[] = {
        {"默认排序", "0"}, {"按推荐", "1"}, {"按热门", "2"}, {"按最新", "3"}, {"按距离", "5"}, {"按下载", "8"},
    };
    // The list is cleared first, so a repeated call replaces the entries instead of adding to
    // them.
    sortArray.clear();
    for (const auto& [name, id] : kSorts) sortArray.push_back(std::make_shared<SortInfo>(name, id));
}

void CouponsListViewController::initAddress() {
    // The cache's age does not count here.
    const std::optional<Json> cached = CacheUtil::readCacheOfType(DistrictManager::kAnswerFile);
    // Falls back to the network when there is no cache file or its content is not a JSON object.
    if (!cached || !cached->is_object()) return getDistrictListFromNetwork();
    takeDistricts(*cached);
}

void CouponsListViewController::getDistrictListFromNetwork() {
    const auto& city = Area::areaInfo()->city();
    Json parameters = DeviceParameters::parameters();
    // "0" is sent when there is no current city or the city has no code.
    parameters["citycode"] = (city ? city->cityCode() : std::nullopt).value_or("0");
    auto self = sharedAs<CouponsListViewController>();
    // The handler holds a shared pointer to the screen, so the screen outlives the request. The
    // answer must parse as a district list before it is timestamped and cached. An answer that
    // does not parse leaves the old cache, the old time and the menu unchanged.
    ScreenRequest::send(*this, "GetDistrictList", parameters, kCouponsListQuietRequest, [self](const Json& answer) {
        if (!DistrictInfo::districtListWithDic(answer)) return;
        UpdateTime::save(DistrictManager::kTimeFile, DistrictManager::kTimeKey);
        CacheUtil::writeCache(answer, DistrictManager::kAnswerFile);
        self->takeDistricts(answer);
    });
}

void CouponsListViewController::takeDistricts(const Json& tree) {
    auto districts = DistrictInfo::districtListWithDic(tree);
    // A tree that does not parse leaves the district menu untouched.
    if (!districts) return;
    auto all = std::make_shared<DistrictInfo>();
    all->code = "0";
    all->name = kAllDistrictsName;
    // A synthetic "all districts" entry with code "0" always goes first.
    districts->insert(districts->begin(), all);
    setDistrictArray(*districts);
    // Without a preset district there is nothing more to do. Otherwise the first real district
    // with the same code gets a zone list: a head entry with an empty code, then that district's
    // zones. If no district matches, curbizzoneArray keeps its old content.
    if (!district()) return;
    for (const auto& entry : *districts) {
        if (entry == all || entry->code != district()->code) continue;
        auto head = std::make_shared<BizzoneInfo>();
        head->code = "";
        head->name = kPresetZoneHead;
        curbizzoneArray = {head};
        if (entry->bizzoneArray)
            curbizzoneArray.insert(curbizzoneArray.end(), entry->bizzoneArray->begin(), entry->bizzoneArray->end());
        break;
    }
}

void CouponsListViewController::initCategory() {
    auto login = LoginSession::loginInfo();
    Json parameters = DeviceParameters::parameters();
    // An empty msisdn is sent when nobody is logged in or the login has no name.
    parameters["msisdn"] = login ? login->loginName.value_or("") : "";
    auto self = sharedAs<CouponsListViewController>();
    // The answer handler puts a "0" "all categories" entry before the parsed list. A list that
    // does not parse is ignored. The final closure hides the loading view and, like the handler,
    // holds the screen.
    ScreenRequest::send(
        *this, "GetCategoryList", parameters, kCouponsListQuietRequest,
        [self](const Json& answer) {
            auto categories = CategoryInfo::categoryListWithDic(answer);
            if (!categories) return;
            auto all = std::make_shared<CategoryInfo>();
            all->categoryId = "0";
            all->name = kAllCategoriesName;
            categories->insert(categories->begin(), all);
            self->setCategoryArray(*categories);
        },
        {}, [self] { self->hideLoadingView(); });
}

Json CouponsListViewController::couponListParameters(int32_t page) {
    auto login = LoginSession::loginInfo();
    const Location position = TTLocationService::sharedService()->location();
    auto sort = chosenSort();
    // "0" is used when no sort is chosen or the chosen sort has no id.
    const std::string sortId = sort ? sort->sortId.value_or("0") : "0";
    const std::string districtCode = getDistrictCode();
    const std::string category = getCategory();

    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    parameters["customerlevel"] = std::to_string(login ? login->customerLevel : 0);
    // The coordinates are narrowed to float before they are formatted.
    parameters["longitude"] = TTDistanceRange::stringFromDouble(static_cast<float>(position.longitude));
    parameters["latitude"] = TTDistanceRange::stringFromDouble(static_cast<float>(position.latitude));
    parameters["source"] = "3";
    parameters["producttype"] = "0";
    parameters["citycode"] = "";
    // The zone code is derived from the district code just read, and the subcategory from the
    // category.
    parameters["bigzonecode"] = getBizzoneCode(districtCode);
    parameters["districtcode"] = districtCode;
    parameters["category"] = category;
    parameters["subcategory"] = getSubCategory(category);
    parameters["ordertype"] = sortId;
    // For example, "按下载" (id "8") sends "false", and only "按距离" (id "5") sends "true".
    parameters["isasc"] = sortId == kNearestFirstSortId ? "true" : "false";
    parameters["quantype"] = "3";
    parameters["upleftlongitude"] = "0.0";
    parameters["upleftlatitude"] = "0.0";
    parameters["lowrightlongitude"] = "0.0";
    parameters["lowrightlatitude"] = "0.0";
    parameters["pagesize"] = std::to_string(kPageSize);
    parameters["pageindex"] = std::to_string(page);
    return parameters;
}

void CouponsListViewController::loadDataForPage(int32_t page) {
    // The request is stored before it is sent, so the map button shows the latest query even if
    // the answer never arrives or is refused.
    params = couponListParameters(page);
    QLOG("request param %s", params.dump().c_str());
    auto self = sharedAs<CouponsListViewController>();
    loadPage(kAction, params, page,
             PageLoader::Style{.overlayText = "加载中...",
                               .rule = AnswerRule::ResponseState,
                               .refusalToast = "加载失败",
                               .failureToast = "网络不给力！"},
             [self](const Json& answer, int32_t page) {
                 // A list that does not parse becomes an empty vector, so takePage still receives
                 // the page and its "hasmore" flag.
                 self->takePage(page, readBool(answer, "hasmore"),
                                CouponInfo::couponListWithdic(answer).value_or(
                                    std::vector<std::shared_ptr<CouponInfo>>{}));
                 // The table is only ever unhidden here, and only once at least one row of data
                 // exists.
                 if (!self->dataArray().empty()) self->tableView()->setHidden(false);
             });
}

void CouponsListViewController::mapmodeCouponList(Button&) {
    QLOG("优惠券列表地图模式");
    // Opens the coupon map with product type 1 and the last request's parameters. Nothing happens
    // when there is no navigation controller.
    if (auto navigation = navigationController())
        navigation->pushViewController(Route<ProductMapRoute>::make({.productType = 1, .params = params}),
                                       true);
}

std::shared_ptr<CouponInfo> CouponsListViewController::couponAt(int row) const {
    return rowAtIndex<CouponInfo>(row);
}

std::optional<double> CouponsListViewController::heightForRowAtIndexPath(TableView&, const IndexPath& ip) {
    // Coupon rows are 103 points high; the more row is 44.
    return couponAt(ip.row) ? kRowHeight : kMoreRowHeight;
}

std::shared_ptr<TableViewCell> CouponsListViewController::cellForRowAtIndexPath(TableView& table,
                                                                               const IndexPath& ip) {
    auto coupon = couponAt(ip.row);
    // A row with no coupon is the base class's more row.
    if (!coupon) return moreCell();
    auto cell = std::dynamic_pointer_cast<CouponsListCell>(
        table.dequeueReusableCellWithIdentifier(CouponsListCell::kIdentifier));
    // When the table has no reusable cell, a new one is built from the layout registered under
    // kIdentifier.
    if (!cell) cell = LayoutResource::loadFirst<CouponsListCell>(CouponsListCell::kIdentifier);
    cell->configCell(*coupon);
    return cell;
}

void CouponsListViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& ip) {
    // The row is deselected first. A tap on the more row does nothing further here.
    table.deselectRowAtIndexPath(ip, true);
    auto coupon = couponAt(ip.row);
    if (!coupon) return;
    auto detail = std::make_shared<NewCouponDetailViewController>();
    detail->setCouponId(coupon->couponId);
    if (auto navigation = navigationController()) navigation->pushViewController(detail, true);
}

// The table, the shared filter bar with the dimming layer under an open menu, and the bar (back, map).
PLATFORM_LAYOUT(CouponsListViewController, "CouponsListViewController", b) {
    // The table starts at y 87, the same value as kPickerTop, so the pull-down menus open directly
    // below the filter bar. The bar view is added last, so it lies above the other views.
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(240, 240, 240));
    auto table = std::make_shared<TableView>(Rect{0, 87, 320, 481});
    root->addSubview(table);
    b.outlet("tableView", table);
    PullDownBar::build(b, *root, 44, Rect{0, 87, 320, 481}, false, "默认排序");
    auto bar = std::make_shared<View>(Rect{0, 0, 320, 44});
    bar->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto back = std::make_shared<Button>(Rect{0, 0, 44, 44});
    back->setAccessibilityLabel("返回");
    auto map = std::make_shared<Button>(Rect{266, 7, 50, 30});
    map->setTitle(std::string("地图"));
    bar->addSubview(back);
    bar->addSubview(map);
    root->addSubview(bar);
    b.action(back, "backAction:");
    b.action(map, "mapmodeCouponList:");
}

}  // namespace quorvi
