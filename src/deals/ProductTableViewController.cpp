/*
 * Lists a city's deals grouped by merchant in a sectioned table. Section 0 is the address line,
 * sections 1 to n hold one merchant each with its deals as rows, and one more section holds the
 * "more" row while the last answer reported more pages. loadDataForPage builds the request from
 * the area, category and sort pull-downs and keeps those parameters for the map. Each answer is
 * passed to takePage, then copied into distanceArr. Every section, row, header and tap callback
 * reads merchants only through distanceArr, by way of merchantOfSection and dealAt, so the table
 * matches the last answer once that copy has run.
 */
#include "deals/ProductTableViewController.h"

#include <cstdio>

#include "deals/DealListLayout.h"
#include "deals/DealListRoutes.h"
#include "model/CategoryInfo.h"
#include "model/GroupPurchaseInfo.h"
#include "model/RecordReader.h"
#include "model/RecordText.h"
#include "model/SortInfo.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "service/AppContext.h"
#include "shell/AppDelegate.h"
#include "shell/GroupPurchaseTableViewCell.h"
#include "shell/ScreenLayout.h"
#include "shell/routes/HomeSearchRoute.h"
#include "shell/routes/ProductMapRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// Tag of the locate icon that is added once, when a fresh address cell is built.
constexpr int kAddressImageTag = 101;

}  // namespace

void ProductTableViewController::bindings(LayoutBindings& b) {
    using C = ProductTableViewController;
    // Registers the base class's outlets and actions first, then adds this screen's own.
    PartnerBaseTableViewController::bindings(b);
    b.outlet("navBgView", &C::navBgView)
        .outlet("sortBgView", &C::sortBgView)
        .outlet("titleLabel", &C::titleLabel)
        .outlet("mapButton", &C::mapButton)
        .action("searchAction:", &C::searchAction)
        .action("mapButtonAction:", &C::mapButtonAction)
        .action("backButtonAction:", &C::backButtonAction);
}

void ProductTableViewController::viewDidLoad() {
    _tableView->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    // Adjusts the nav bar for the status bar before the base setup runs.
    fitBelowStatusBar(navBgView.get(), nullptr, false);
    PartnerBaseTableViewController::viewDidLoad();
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, true);
    pullDownStyle = PullDownStyle{.indicatorX = PullDownStyle::kDealListIndicatorX,
                                  .marksOpenControl = true, .wholeCategoryRowShowsCategoryName = false};
    // Preselects sort row 2; once initSort has filled sortArray, that row is "智能推荐" with sort id
    // "1".
    setSortSelectIndex(kFirstSortRow);
    if (auto sort = chosenSort()) sortLabel->setText(sort->name.value_or(""));
    initAddress();
    initCategory();
    initSort();
    refresh();
    // Titles the screen with the preset category; a preset subcategory overrides it on the next
    // line.
    if (category()) titleLabel->setText(category()->name.value_or(""));
    if (category() && subCategory()) titleLabel->setText(subCategory()->name.value_or(""));
    initCategoryButtonTitle();
}

void ProductTableViewController::initSort() {
    // The second field of each entry is sent as ordertype; the order of the entries is the row
    // order that setSortSelectIndex indexes.
    sortArray = {std::make_shared<SortInfo>("离我最近", "5"), std::make_shared<SortInfo>("卖的最多", "8"),
                 std::make_shared<SortInfo>("智能推荐", "1"), std::make_shared<SortInfo>("价格最低", "6")};
}

void ProductTableViewController::initCategoryButtonTitle() {
    // When subCategorySelectIndex is -1 the button shows the preset subcategory, otherwise the
    // category; if the chosen one is missing it shows nothing.
    const auto& preset = subCategorySelectIndex() == -1 ? subCategory() : category();
    categoryLabel->setText(preset ? preset->name.value_or("") : "");
}

void ProductTableViewController::categoryChoiceShown(CategoryChoice choice, const std::string& name) {
    DealListRoutes::showCategoryInTitle(*titleLabel, choice, name);
}

void ProductTableViewController::reloadTableViewDataSource() {
    // A pull-down refresh always starts again from page 1 and marks loading first.
    _loading = true;
    loadDataForPage(1);
}

void ProductTableViewController::loadDataForPage(int32_t page) {
    const std::string districtCode = getDistrictCode();
    const std::string categoryCode = getCategory();
    const auto sort = chosenSort();
    Json parameters = DealListRoutes::dealListParameters();
    // The business zone code is derived from the district code, so the district is read first.
    parameters["bigzonecode"] = getBizzoneCode(districtCode);
    parameters["districtcode"] = districtCode;
    parameters["category"] = categoryCode;
    // Likewise, the subcategory is derived from the chosen category code.
    parameters["subcategory"] = getSubCategory(categoryCode);
    // With no sort chosen, ordertype goes out empty rather than being left out.
    parameters["ordertype"] = sort ? sort->sortId.value_or("") : "";
    parameters["isasc"] = "true";
    for (const char* corner : {"upleftlongitude", "upleftlatitude", "lowrightlongitude", "lowrightlatitude"})
        parameters[corner] = "0";
    parameters["pagesize"] = std::to_string(kPageSize);
    parameters["pageindex"] = std::to_string(page);
    parameters["version"] = AppContext::sharedContext()->appVersion();
    // Kept so that mapButtonAction opens the map with exactly this query.
    params = parameters;
    QLOG("request params %s", consoleJson(parameters).c_str());

    // The shared pointer captured by both callbacks keeps the controller alive until they run.
    auto self = sharedAs<ProductTableViewController>();
    loadPage(kAction, parameters, page,
             PageLoader::Style{.overlayText = "加载中...",
                               .rule = AnswerRule::AcceptedAnswer,
                               .refusalToast = std::nullopt,
                               .failureToast = "服务器开小差了"},
             [self](const Json& answer, int32_t page) {
                 QLOG(" ProductTableViewController_loadDataForPage -- %s", consoleJson(answer).c_str());
                 // A missing or unreadable list becomes an empty page, so takePage still records
                 // hasmore and the page number.
                 self->takePage(page, readBool(answer, "hasmore"),
                                GroupPurchaseInfo::groupPurchaseListWithDic(answer).value_or(
                                    std::vector<std::shared_ptr<GroupPurchaseInfo>>{}));
                 // Rebuilt from every row the base now holds, not just this page, so section k
                 // always maps to data row k-1.
                 self->distanceArr.clear();
                 for (int i = 0; i < self->merchantCount(); ++i)
                     self->distanceArr.push_back(self->rowAtIndex<GroupPurchaseInfo>(i));
             },
             [self] {
                 // The table's old top is read before resizing it. For example, a 568-point view
                 // with the table at y 100 gets a table 468 points high starting at kTableTop.
                 const Rect table = self->_tableView->frame();
                 self->_tableView->setFrame(
                     Rect{0, kTableTop, 320, self->view()->frame().height() - table.origin.y});
                 self->doneLoadingData();
             });
}

std::string ProductTableViewController::addressText() const {
    const auto& address = AppContext::sharedContext()->addressStr();
    // Prefixes a known address; with none yet, it asks the user to refresh later.
    return address ? "当前：" + *address : "请稍后刷新...";
}

void ProductTableViewController::locateAdress() {
    // The address row re-reads addressText whenever it is redrawn, so reloading the table is
    // enough to show a new address.
    _tableView->reloadData();
}

void ProductTableViewController::searchAction(Button&) {
    if (auto navigation = navigationController())
        navigation->pushViewController(Route<HomeSearchRoute>::make({}), true);
}

void ProductTableViewController::mapButtonAction(Button&) {
    // The map gets product type 0 and the parameters of the last list request.
    auto map = Route<ProductMapRoute>::make({.productType = 0, .params = params});
    auto delegate = AppDelegate::shared();
    // Pushed on the app delegate's navigation controller, not this screen's own.
    if (delegate && delegate->navigationController()) delegate->navigationController()->pushViewController(map, true);
}

void ProductTableViewController::backButtonAction(Button&) {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

// Worked values: 25000 gives ">20km", 20000 gives "20.0km", 1500 gives "1.5km", 1000 gives
// "1000m", and 0 or any negative number gives "".
std::string ProductTableViewController::merchantDistanceText(int metres) {
    if (metres >= 20001) return ">20km";
    if (metres >= 1001) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1fkm", metres / 1000.0);
        return text;
    }
    if (metres >= 1) return std::to_string(metres) + "m";
    return "";
}

std::shared_ptr<GroupPurchaseInfo> ProductTableViewController::merchantOfSection(int section) const {
    // Section k maps to distanceArr[k-1]. Section 0 and the trailing more section get null; with 3
    // merchants, section 4 is null.
    if (section < 1 || static_cast<size_t>(section) > distanceArr.size()) return nullptr;
    return distanceArr[static_cast<size_t>(section - 1)];
}

std::vector<const Json*> ProductTableViewController::dealEntries(const GroupPurchaseInfo& merchant) {
    // Only records are deals: any other entry would come out as a stray "more" row.
    std::vector<const Json*> deals;
    // A merchant whose product list is not an array has no rows.
    if (!merchant.partnerProductList.is_array()) return deals;
    for (const auto& entry : merchant.partnerProductList)
        if (entry.is_object()) deals.push_back(&entry);
    return deals;
}

std::shared_ptr<GroupPurchaseInfo> ProductTableViewController::dealAt(const IndexPath& indexPath) const {
    auto merchant = merchantOfSection(indexPath.section);
    if (!merchant) return nullptr;
    const auto deals = dealEntries(*merchant);
    if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= deals.size()) return nullptr;
    // A fresh GroupPurchaseInfo is built from the record on every call, for both drawing and
    // tapping.
    return GroupPurchaseInfo::initWithDic(*deals[static_cast<size_t>(indexPath.row)]);
}

// Table answers

int ProductTableViewController::numberOfSectionsInTableView(TableView&) {
    // For example, 10 merchants with more to load gives 12 sections: address 0, merchants 1 to 10,
    // and the more row in 11.
    return merchantCount() + (_hasMore ? 2 : 1);
}

int ProductTableViewController::numberOfRowsInSection(TableView&, int section) {
    // The address section has one row, and any section that is not a merchant holds the single
    // more row.
    if (section == 0) return 1;
    if (auto merchant = merchantOfSection(section))
        return static_cast<int>(dealEntries(*merchant).size());
    return 1;  // the more row
}

std::shared_ptr<TableViewCell> ProductTableViewController::cellForRowAtIndexPath(TableView& table,
                                                                                 const IndexPath& indexPath) {
    if (indexPath.section == 0) {
        // The address cell is styled and given its icon only when none can be reused.
        auto cell = table.dequeueReusableCellWithIdentifier(kAddressCellIdentifier);
        if (!cell) {
            cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, kAddressCellIdentifier);
            cell->setBackgroundColor(Color::clear());
            cell->setSelectionStyle(TableViewCellSelectionStyle::None);
            cell->textLabel()->setTextAlignment(TextAlignment::Left);
            cell->textLabel()->setFont(Font::systemFont(14));
            cell->textLabel()->setTextColor(Color::rgba(0.5, 0.5, 0.5));
            auto locate = std::make_shared<ImageView>(Rect{280, 9, 15, 15});
            locate->setImage(Image::named("my_list_load.png"));
            locate->setTag(kAddressImageTag);
            cell->contentView()->addSubview(locate);
        }
        // The text is set on every call so a reused cell shows the current address.
        cell->textLabel()->setText(addressText());
        return cell;
    }
    auto deal = dealAt(indexPath);
    // A row with no deal behind it is the more row.
    if (!deal) return moreCell();
    auto cell = std::dynamic_pointer_cast<GroupPurchaseTableViewCell>(
        table.dequeueReusableCellWithIdentifier(GroupPurchaseTableViewCell::kIdentifier));
    if (!cell) {
        cell = LayoutResource::loadFirst<GroupPurchaseTableViewCell>(GroupPurchaseTableViewCell::kIdentifier);
        // If the cell layout cannot be loaded, no cell is returned.
        if (!cell) return nullptr;
        cell->contentView()->setBackgroundColor(Color::white());
    }
    cell->configProductCell(deal);
    return cell;
}

std::optional<double> ProductTableViewController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    if (indexPath.section == 0) return kAddressRowHeight;
    // Merchant sections use deal height; the only other rows are in the more section.
    return merchantOfSection(indexPath.section) ? kDealRowHeight : kMoreRowHeight;
}

std::optional<double> ProductTableViewController::heightForHeaderInSection(TableView&, int section) {
    // Only merchant sections get a header; address and more sections get none.
    return merchantOfSection(section) ? kMerchantHeaderHeight : 0;
}

std::shared_ptr<View> ProductTableViewController::viewForHeaderInSection(TableView&, int section) {
    auto header = std::make_shared<View>(Rect{0, 0, 320, kMerchantHeaderHeight});
    header->setBackgroundColor(Color::white());
    auto merchant = merchantOfSection(section);
    // A plain white header is returned for sections with no merchant.
    if (!merchant) return header;
    auto name = std::make_shared<Label>(Rect{15, 0, 200, 30});
    name->setFont(Font::systemFont(15));
    name->setBackgroundColor(Color::clear());
    name->setText(merchant->partnerName.value_or(""));
    // This label overlaps the name's frame but is right-aligned, so the distance ends at x 300.
    auto distance = std::make_shared<Label>(Rect{100, 0, 200, 30});
    distance->setFont(Font::systemFont(11));
    distance->setTextColor(Color::gray());
    distance->setTextAlignment(TextAlignment::Right);
    distance->setBackgroundColor(Color::clear());
    distance->setText(merchantDistanceText(merchant->distance));
    auto line = std::make_shared<ImageView>(Rect{0, 29, 320, 1});
    line->setImage(Image::named("group_detail_grayline.png"));
    header->addSubview(name);
    header->addSubview(distance);
    header->addSubview(line);
    return header;
}

std::optional<double> ProductTableViewController::heightForFooterInSection(TableView&, int) {
    return 0;
}

std::shared_ptr<View> ProductTableViewController::viewForFooterInSection(TableView&, int) {
    auto footer = std::make_shared<View>(Rect{0, 0, 320, 10});
    footer->setBackgroundColor(Color::clear());
    return footer;
}

void ProductTableViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& indexPath) {
    // Tapping the address row only redraws the table to pick up the current address.
    if (indexPath.section == 0) return locateAdress();
    // The more row does nothing here: it loads by its own button.
    if (!merchantOfSection(indexPath.section)) return;  // the more row loads by its own button
    table.deselectRowAtIndexPath(indexPath, true);
    DealListRoutes::openProduct(dealAt(indexPath));
}

PLATFORM_LAYOUT(ProductTableViewController, "ProductTableViewController", b) {
    // Builds the shared deal-list layout, with the sort bar and a table filling the screen from y
    // 100.
    DealListLayout::build(b, "sortBgView", Rect{0, 100, 320, 468});
}

}  // namespace quorvi
