/*
 * Runs the Around me list of merchants or deals. viewDidLoad fixes the position once, sets every
 * filter to its first entry and loads page 1. Each load builds merchant or deal parameters from
 * the chosen district, bizzone, category and sort, keeps them for the map and hands them to the
 * page loader. The loader's take callback fills or extends the rows only while the user is still
 * on the part that asked; its end callback shows the empty toast or the refusal alert, then always
 * closes the load. Picker choices lay the filter buttons out again, the two part buttons swap the
 * list, notifications reset the filters or drop the categories, and tapping a row opens a detail
 * page through a route.
 */
#include "aroundme/AroundMeViewController.h"

#include <algorithm>
#include <cstdio>

#include "aroundme/PartnerMapViewController.h"
#include "aroundme/ProductMapViewController.h"
#include "model/BizzoneInfo.h"
#include "model/CategoryInfo.h"
#include "model/CityInfo.h"
#include "model/GroupPurchaseInfo.h"
#include "model/LoginInfo.h"
#include "model/PartnerInfo.h"
#include "model/ProvinceInfo.h"
#include "model/RecordReader.h"
#include "model/SortInfo.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextMeasure.h"
#include "service/Area.h"
#include "service/CoordinateText.h"
#include "service/LoginSession.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/GroupPurchaseTableViewCell.h"
#include "shell/PartnerListQuery.h"
#include "shell/PartnerTableViewCell.h"
#include "shell/PullDownBar.h"
#include "shell/ScreenRequest.h"
#include "shell/StatusBar.h"
#include "shell/TTPickerView.h"
#include "shell/routes/GroupPurchaseDetailRoute.h"
#include "shell/routes/HomeSearchRoute.h"
#include "shell/routes/PartnerDetailsRoute.h"
#include "shell/routes/PartnerHairDetailsRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// Observed in viewDidLoad: a city switch resets every filter and reloads.
constexpr const char* kAroundMeSwitchCity = "switchcity_success";
// Observed in viewDidLoad: clearing the cache empties the category array.
constexpr const char* kAroundMeClearCache = "clearCache";

// Pushes only when there is a screen, an app delegate and a navigation controller; otherwise
// nothing happens.
void aroundMePush(const std::shared_ptr<ViewController>& screen) {
    auto delegate = AppDelegate::shared();
    if (screen && delegate && delegate->navigationController())
        delegate->navigationController()->pushViewController(screen, true);
}

// Where each filter button's slot starts: area, category, sort.
constexpr double kAroundMeSlotOffsets[] = {0, 107, 216};

// The icon and the label as one pair centred in the slot, the label as wide as its text.
void aroundMeCentreInSlot(Label* label, View* icon, double offset) {
    if (!label || !icon) return;
    // The label's width is its text width, capped at kFilterLabelMostWidth.
    const double width = std::min(AroundMeViewController::kFilterLabelMostWidth,
                                  TextMeasure::lineWidth(label->text(), label->font()));
    Rect iconFrame = icon->frame();
    // Centres the icon and label as one pair. For example, with text 40 wide and icon 12 wide in
    // the category slot: (94 - 52 - 5) / 2 + 107 = 125.5 for the icon, and the label starts at
    // 138.5.
    iconFrame.origin.x = (AroundMeViewController::kFilterSlotWidth - (width + iconFrame.size.width) - 5) / 2 + offset;
    icon->setFrame(iconFrame);
    Rect labelFrame = label->frame();
    labelFrame.size.width = width;
    labelFrame.origin.x = iconFrame.maxX() + 1;
    label->setFrame(labelFrame);
}

}  // namespace

AroundMeViewController::~AroundMeViewController() = default;

void AroundMeViewController::bindings(LayoutBindings& b) {
    // The base bindings come first; the names bound here must match the outlet and action strings
    // in the layout below.
    PartnerBaseTableViewController::bindings(b);
    using A = AroundMeViewController;
    b.outlet("navBgView", &A::navBgView)
        .outlet("barView", &A::barView)
        .outlet("titleLabel", &A::titleLabel)
        .action("partnerClick:", &A::partnerClick)
        .action("groupClick:", &A::groupClick)
        .action("showMap:", &A::showMap)
        .action("showSearch:", &A::showSearch)
        .action("backClick:", &A::backClick);
}

void AroundMeViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), nullptr, false);
    // One indicator position for each of the three filter slots.
    pullDownStyle.indicatorX = {80, 183, 283};
    pullDownStyle.marksOpenControl = true;
    pullDownStyle.arrowsRestAtOnceOnClose = true;
    PartnerBaseTableViewController::viewDidLoad();
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, false);
    // Matches the pagesize of 20 that both parameter builders send.
    _pageSize = 20;
    setDistrictSelectIndex(0);
    setBizzoneSelectIndex(0);
    setCategorySelectIndex(0);
    setSubCategorySelectIndex(0);
    setSortSelectIndex(0);
    // A subclass may start on the deals part; the underline and the first load follow this value.
    showWhichPart = initialPart();
    if (barView) {
        Rect frame = barView->frame();
        // The underline's x also records the current part: switchToPart compares against these
        // exact marks.
        frame.origin.x = showWhichPart == kMerchantPart ? kMerchantMark : kDealMark;
        barView->setFrame(frame);
    }
    // The observers hold only a weak pointer, so they neither keep the screen alive nor reach it
    // after it is gone.
    std::weak_ptr<ViewController> weakSelf = weak_from_this();
    NotificationCenter::defaultCenter().addObserver(shared_from_this(), kAroundMeClearCache,
                                                    [weakSelf](const Notification&) {
                                                        if (auto self = std::dynamic_pointer_cast<AroundMeViewController>(weakSelf.lock()))
                                                            self->clearCache();
                                                    });
    if (transparentView) transparentView->setHidden(true);

    // The position is read once; the list does not follow the user.
    const Location position = TTLocationService::sharedService()->location();
    latitude = position.latitude;
    longitude = position.longitude;
    auto delegate = AppDelegate::shared();
    // With no delegate, or when the delegate is not local, the fixed fallback coordinates replace
    // the located ones.
    if (!delegate || !delegate->isLocal()) {
        latitude = kFallbackLatitude;
        longitude = kFallbackLongitude;
    }

    // The category, address and sort lists are prepared before refresh, because refresh builds its
    // parameters from the current choices in them.
    getCategoryListFromNetwork();
    initAddress();
    initCategory();
    initSort();
    // Shows the first sort's name, which is the default sort id "5".
    if (sortLabel && !sortArray.empty()) sortLabel->setText(sortArray.front()->name.value_or(""));
    refresh();
    NotificationCenter::defaultCenter().addObserver(shared_from_this(), kAroundMeSwitchCity,
                                                    [weakSelf](const Notification&) {
                                                        if (auto self = std::dynamic_pointer_cast<AroundMeViewController>(weakSelf.lock()))
                                                            self->switchCityRefresh();
                                                    });
}

void AroundMeViewController::viewWillAppear(bool) {
    // Always passes true to the base, whatever the animated flag says.
    PartnerBaseTableViewController::viewWillAppear(true);
}

void AroundMeViewController::viewWillDisappear(bool animated) {
    PartnerBaseTableViewController::viewWillDisappear(animated);
    // An open pull-down is closed when the screen goes away.
    hidePullDownMenu();
}

void AroundMeViewController::initSort() {
    // Each name is paired with the id sent as the order type. Ids 5 and 6 are sent as ascending by
    // both builders, and all the others as descending.
    sortArray = {
        std::make_shared<SortInfo>("离我最近", "5"),
        std::make_shared<SortInfo>("卖的最多", "2"),
        std::make_shared<SortInfo>("智能推荐", "1"),
        std::make_shared<SortInfo>("价格最低", "6"),
    };
}

void AroundMeViewController::initPickerView() {
    PartnerBaseTableViewController::initPickerView();
    if (!pickerView) return;
    Rect frame = pickerView->frame();
    // The base builds the picker first; only its top is moved here.
    frame.origin.y = kPickerTop;
    pickerView->setFrame(frame);
}

void AroundMeViewController::refresh() {
    // A part value other than the two known parts keeps the current page index instead of going
    // back to page 1.
    if (showWhichPart == kMerchantPart || showWhichPart == kDealPart) _pageIndex = 1;
    loadDataForPage(_pageIndex);
}

Json AroundMeViewController::merchantParameters(int32_t page) {
    const std::string districtCode = getDistrictCode();
    const auto sort = chosenSort();
    // With no chosen sort, or a sort without an id, the request falls back to "5".
    const std::string sortId = sort ? sort->sortId.value_or("5") : "5";
    const std::string category = getCategory();
    return PartnerListQuery()
        .sender(PartnerListQuery::Sender::LoginName)
        .position(longitude, latitude)
        .keyword("")
        .city(PartnerListQuery::chosenCityCode(""))
        .province(PartnerListQuery::chosenProvinceCode())
        .district(districtCode)
        .bizzone(getBizzoneCode(districtCode))
        .category(category, getSubCategory(category))
        .sort(sortId, sortId == "5" || sortId == "6")
        .group("")
        .page(20, page)
        .device()
        .client()
        .parameters();
}

Json AroundMeViewController::dealParameters(int32_t page) {
    auto login = LoginSession::loginInfo();
    auto delegate = AppDelegate::shared();
    auto area = delegate ? delegate->area() : nullptr;
    const std::string districtCode = getDistrictCode();
    const auto sort = chosenSort();
    const std::string sortId = sort ? sort->sortId.value_or("5") : "5";
    const std::string category = getCategory();
    // Every value is sent as text, including the numbers and the booleans.
    Json p = Json::object();
    p["customerid"] = LoginSession::customerIdText();
    // With no login, the customer level is sent as "0".
    p["customerlevel"] = std::to_string(login ? login->customerLevel : 0);
    p["source"] = "0";
    p["longitude"] = formatCoordinate(longitude);
    p["latitude"] = formatCoordinate(latitude);
    p["producttype"] = "2";
    // The city code is "0" when there is no area, no city or no code.
    p["citycode"] = area && area->city() ? area->city()->cityCode().value_or("0") : "0";
    p["bigzonecode"] = getBizzoneCode(districtCode);
    p["districtcode"] = districtCode;
    p["category"] = category;
    p["subcategory"] = getSubCategory(category);
    p["ordertype"] = sortId;
    p["isasc"] = sortId == "5" || sortId == "6" ? "true" : "false";
    for (const char* corner : {"upleftlongitude", "upleftlatitude", "lowrightlongitude", "lowrightlatitude"})
        p[corner] = "0";
    p["pagesize"] = "20";
    p["pageindex"] = std::to_string(page);
    p["isshowpoint"] = "false";
    return p;
}

// The merchant part is stored in paramsParnter and any other part in paramsGroup; showMap reads
// them back through mapParameters.
void AroundMeViewController::keepParameters(int part, const Json& parameters) {
    (part == kMerchantPart ? paramsParnter : paramsGroup) = parameters;
}

Json AroundMeViewController::mapParameters(int part) const {
    return part == kMerchantPart ? paramsParnter : paramsGroup;
}

std::string AroundMeViewController::emptyToast(int) const {
    return "暂无数据";
}

void AroundMeViewController::loadDataForPage(int32_t page) {
    // The part is captured now, so that an answer arriving after the user switches parts can be
    // recognised and dropped.
    const int part = showWhichPart;
    const Json parameters = part == kMerchantPart ? merchantParameters(page) : dealParameters(page);
    // The parameters are kept before the request goes out, so the map uses the same query the list
    // asked for.
    keepParameters(part, parameters);
    auto self = sharedAs<AroundMeViewController>();
    // What became of this request, for the step that ends it.
    auto taken = std::make_shared<bool>(false);
    auto failed = std::make_shared<bool>(false);
    // Page 1 or lower replaces the rows and later pages append. An unreadable answer gives no
    // rows, which empties the list on page 1.
    PageLoader::Take take = [self, part, taken](const Json& answer, int32_t answeredPage) {
        *taken = true;
        // An answer of the part the user has left is no row of the part shown.
        if (part != self->showWhichPart) return;
        if (part == kMerchantPart) {
            auto rows = PartnerInfo::partnerListWithDic(answer).value_or(std::vector<std::shared_ptr<PartnerInfo>>{});
            if (answeredPage <= 1) self->setRows(rows); else self->appendRows(rows);
        } else {
            auto rows = GroupPurchaseInfo::groupPurchaseListWithDic(answer).value_or(
                std::vector<std::shared_ptr<GroupPurchaseInfo>>{});
            if (answeredPage <= 1) self->setRows(rows); else self->appendRows(rows);
        }
    };
    // Rows taken but still empty give the empty toast. For the merchant part only, an end with
    // nothing taken and no failure gives the refusal alert; a deal load in that case shows
    // neither.
    PageLoader::End end = [self, part, taken, failed] {
        if (*taken && part == self->showWhichPart && self->dataArray().empty()) self->showToast(self->emptyToast(part));
        if (!*taken && !*failed && part == kMerchantPart) self->failurePrompted(kRefusedMerchants);
        // A refused page still ends the load: the header closes and "more" works again.
        self->doneLoadingData();
    };
    // Marking the failure stops the end step from adding the refusal alert on top of the network
    // notice.
    PageLoader::Failed onFailure = [self, failed](int32_t) {
        *failed = true;
        self->showNetworkNotAvailable();
    };
    // The loader action follows the part: kAction for merchants and kDealAction for deals.
    pageLoader().load(self, part == kMerchantPart ? kAction : kDealAction, parameters, page, PageLoader::Style{},
                      std::move(take), std::move(end), std::move(onFailure));
}

void AroundMeViewController::partnerClick(Button&) {
    switchToPart(kMerchantPart);
}

void AroundMeViewController::groupClick(Button&) {
    switchToPart(kDealPart);
}

void AroundMeViewController::switchToPart(int part) {
    const double mark = part == kMerchantPart ? kMerchantMark : kDealMark;
    // Tapping the part whose mark the underline already sits on does nothing, so no reload is
    // sent.
    if (barView && barView->frame().origin.x == mark) return;
    showWhichPart = part;
    // The old part's rows are cleared and the table reloaded before the new load, so they never
    // show under the new part.
    setDataArray({});
    if (tableView()) tableView()->reloadData();
    refresh();
    if (!barView) return;
    auto bar = barView;
    // Slides the underline to its new mark over half a second; the bar is captured by a shared
    // pointer so the animation does not depend on the screen.
    View::animate(0.5, [bar, mark] {
        Rect frame = bar->frame();
        frame.origin.x = mark;
        bar->setFrame(frame);
    });
}

void AroundMeViewController::showMap(Button&) {
    if (showWhichPart == kMerchantPart) {
        auto map = std::make_shared<PartnerMapViewController>();
        map->listMode = true;
        // The rows shown go with the map, so a list whose last page is in shows its merchants.
        map->partners = dataArray();
        map->hasMore = _hasMore;
        map->params = mapParameters(kMerchantPart);
        aroundMePush(map);
        return;
    }
    // The deal map gets the mixed product type and only the kept parameters, without any rows.
    auto map = std::make_shared<ProductMapViewController>();
    map->productType = ProductMapViewController::kMixedProducts;
    map->params = mapParameters(kDealPart);
    aroundMePush(map);
}

void AroundMeViewController::showSearch(Button&) {
    // The route may give no screen; the push happens only when both it and the navigation
    // controller exist.
    auto search = Route<HomeSearchRoute>::make({});
    if (auto navigation = navigationController(); navigation && search) navigation->pushViewController(search, true);
}

// Does nothing here; it is virtual so that a subclass can act on it.
void AroundMeViewController::backClick(Button&) {}

void AroundMeViewController::switchCityRefresh() {
    // After a city switch every filter goes back to its first entry, the captions go back to their
    // defaults and the current category and bizzone lists are dropped, before the list reloads.
    setDistrictSelectIndex(0);
    setBizzoneSelectIndex(0);
    setCategorySelectIndex(0);
    setSubCategorySelectIndex(0);
    setSortSelectIndex(0);
    if (areaLabel) areaLabel->setText(kAllDistrictsName);
    if (categoryLabel) categoryLabel->setText(kAllCategoriesName);
    if (sortLabel) sortLabel->setText("离我最近");
    curCategoryArray.clear();
    curbizzoneArray.clear();
    changeAreaIIconFrame();
    changeCategroyIconFrame();
    changeSortIconFrame();
    refresh();
}

void AroundMeViewController::didSelectTopLevel(TTPickerView& picker, int32_t topLevel) {
    // The menu is read before the base handles the choice, and that value decides which button is
    // laid out again.
    const int32_t menu = selectItem;
    PartnerBaseTableViewController::didSelectTopLevel(picker, topLevel);
    // Still open: the second column waits for its choice.
    if (!picker.isHidden()) return;
    // Row 0 of the area menu is captioned as all areas.
    if (menu == kAreaMenu && topLevel == 0 && areaLabel) areaLabel->setText(kAllAreasCaption);
    layOutFilterButton(menu);
}

void AroundMeViewController::didSelectLevelsAtIndexPath(TTPickerView& picker, const TTIndexPath& indexPath) {
    const int32_t menu = selectItem;
    PartnerBaseTableViewController::didSelectLevelsAtIndexPath(picker, indexPath);
    if (picker.isHidden()) layOutFilterButton(menu);
}

std::optional<std::string> AroundMeViewController::iconNameForTopLevel(TTPickerView& picker, int32_t topLevel) {
    // Only category rows use the base's icons; area and sort rows return their own title.
    if (selectItem == kCategoryMenu) return PartnerBaseTableViewController::iconNameForTopLevel(picker, topLevel);
    return titleForTopLevel(picker, topLevel);
}

void AroundMeViewController::layOutFilterButton(int32_t menu) {
    // Any menu other than area or category is treated as the sort menu.
    if (menu == kAreaMenu) changeAreaIIconFrame();
    else if (menu == kCategoryMenu) changeCategroyIconFrame();
    else changeSortIconFrame();
}

void AroundMeViewController::changeAreaIIconFrame() {
    aroundMeCentreInSlot(areaLabel.get(), areaIconButton.get(), kAroundMeSlotOffsets[kAreaMenu]);
}

void AroundMeViewController::changeCategroyIconFrame() {
    aroundMeCentreInSlot(categoryLabel.get(), categoryIconButton.get(), kAroundMeSlotOffsets[kCategoryMenu]);
}

void AroundMeViewController::changeSortIconFrame() {
    aroundMeCentreInSlot(sortLabel.get(), sortIconButton.get(), kAroundMeSlotOffsets[kSortMenu]);
}

void AroundMeViewController::initPickViewLabel() {
    changeCategroyIconFrame();
    changeAreaIIconFrame();
    changeSortIconFrame();
}

void AroundMeViewController::clearCache() {
    // Only the categories are dropped; the rows and the other filters stay as they are.
    setCategoryArray({});
}

void AroundMeViewController::failurePrompted(const std::string& text) {
    // The alert is shown with an empty title.
    showAlertWithTitle("", text);
}

std::shared_ptr<TableViewCell> AroundMeViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                             const IndexPath& indexPath) {
    // Any row past the data is the load-more cell.
    if (indexPath.row >= static_cast<int>(dataArray().size())) return moreCell();
    // The row's model type chooses the cell: a merchant row gets a partner cell, and any other row
    // is configured as a deal.
    if (auto partner = rowAtIndex<PartnerInfo>(indexPath.row)) {
        auto cell = std::dynamic_pointer_cast<PartnerTableViewCell>(
            tableView.dequeueReusableCellWithIdentifier(PartnerTableViewCell::kIdentifier));
        // When the table has no reusable cell, one is loaded from the layout resource.
        if (!cell) cell = LayoutResource::loadFirst<PartnerTableViewCell>(PartnerTableViewCell::kIdentifier);
        if (cell) cell->configCell(partner);
        return cell;
    }
    auto deal = rowAtIndex<GroupPurchaseInfo>(indexPath.row);
    auto cell = std::dynamic_pointer_cast<GroupPurchaseTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(GroupPurchaseTableViewCell::kIdentifier));
    if (!cell) cell = LayoutResource::loadFirst<GroupPurchaseTableViewCell>(GroupPurchaseTableViewCell::kIdentifier);
    if (cell) cell->configCell(deal);
    return cell;
}

std::optional<double> AroundMeViewController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    // Record rows are 100 high and the load-more row is 44.
    return indexPath.row < static_cast<int>(dataArray().size()) ? kRecordRowHeight : kMoreRowHeight;
}

std::optional<double> AroundMeViewController::heightForHeaderInSection(TableView&, int) {
    return 0.0;
}

bool AroundMeViewController::opensSalonPage(const PartnerInfo& partner) const {
    // The category name is read as a number, and category 3 opens the salon page; a missing name
    // counts as 0.
    return intValueOfText(partner.categoryName.value_or("0")) == 3;
}

void AroundMeViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    // Deal rows are checked first; a row that is neither a deal nor a merchant is the load-more
    // row.
    if (auto deal = rowAtIndex<GroupPurchaseInfo>(indexPath.row)) {
        aroundMePush(Route<GroupPurchaseDetailRoute>::make(
            {.productId = deal->productId, .isScoreCanBuy = boolValue(&deal->isScoreBuy)}));
        return;
    }
    auto partner = rowAtIndex<PartnerInfo>(indexPath.row);
    if (!partner) return;  // the load-more row
    // A missing partner id is sent as 0.
    const int partnerId = intValueOfText(partner->partnerId.value_or("0"));
    if (opensSalonPage(*partner)) {
        aroundMePush(Route<PartnerHairDetailsRoute>::make({.partnerId = partnerId}));
        return;
    }
    aroundMePush(Route<PartnerDetailsRoute>::make({.partnerId = partnerId, .partnerInfo = partner}));
}

// The bar (search, the two part buttons with their underline, title, map), the filter bar, the
// table above the tab bar and the dimming layer under the picker.
PLATFORM_LAYOUT(AroundMeViewController, "AroundMeViewController", b) {
    // The root is 320 by 519. The table starts at y 87, under the 44-high bar and the filter bar,
    // which the pull-down bar builds at y 44.
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 519}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));

    auto table = std::make_shared<TableView>(Rect{0, 87, 320, 432});
    table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    root->addSubview(table);
    b.outlet("tableView", table);

    // The sort caption starts as "离我最近", the name of the first sort in initSort.
    PullDownBar::build(b, *root, 44, Rect{0, 87, 320, 432}, true, "离我最近");

    auto navi = std::make_shared<View>(Rect{0, 0, 320, 44});
    navi->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto search = std::make_shared<Button>(Rect{4, 7, 40, 30});
    search->setTitle(std::string("搜索"));
    auto merchants = std::make_shared<Button>(Rect{40, 0, 54, 40});
    merchants->setTitle(std::string("商户"));
    auto deals = std::make_shared<Button>(Rect{94, 0, 54, 40});
    deals->setTitle(std::string("团购"));
    // The underline starts under the merchants; viewDidLoad moves it when a subclass starts on the
    // deals part.
    auto mark = std::make_shared<View>(Rect{AroundMeViewController::kMerchantMark, 40, 34, 3});
    mark->setBackgroundColor(Color::white());
    auto title = std::make_shared<Label>(Rect{160, 0, 100, 44});
    title->setFont(Font::systemFont(18));
    title->setTextColor(Color::white());
    title->setText("周边");
    auto map = std::make_shared<Button>(Rect{270, 7, 44, 30});
    map->setTitle(std::string("地图"));
    for (const auto& part : std::vector<std::shared_ptr<View>>{search, merchants, deals, mark, title, map})
        navi->addSubview(part);
    root->addSubview(navi);
    b.outlet("navBgView", navi);
    b.outlet("barView", mark);
    b.outlet("titleLabel", title);
    // These action names must match the ones bound in bindings.
    b.action(search, "showSearch:");
    b.action(merchants, "partnerClick:");
    b.action(deals, "groupClick:");
    b.action(map, "showMap:");
}

}  // namespace quorvi
