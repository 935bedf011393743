/*
 * Drives the category screen on top of PartnerBaseTableViewController. Once districts arrive, it
 * asks for the first page of merchants at kGridPageSize. Each reload draws the merchants as
 * picture tiles in section 0's header, and each tile opens its merchant's detail. The category and
 * district callbacks also collect the food sub-categories and all business zones, sorted by
 * orderNumber, which feed the row cells and their routes into a filtered merchant list. New
 * screens are pushed through the app delegate; this controller's own navigation is used only to go
 * back.
 */
#include "home/CategoryViewController.h"

#include <algorithm>

#include "home/CategoryBackground.h"
#include "home/CategoryCell.h"
#include "home/CategoryItemCell.h"
#include "home/CategoryView.h"
#include "model/BizzoneInfo.h"
#include "model/CategoryInfo.h"
#include "model/DistrictInfo.h"
#include "model/PartnerInfo.h"
#include "model/RecordReader.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "shell/AppDelegate.h"
#include "shell/TitleBarViews.h"
#include "shell/routes/PartnerDetailsRoute.h"
#include "shell/routes/PartnerTableRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// Header grid geometry: three tiles a row, at most three rows counted in the header height, 75
// points a row.
constexpr int kTilesPerRow = 3;
constexpr int kGridRowsInHeader = 3;
constexpr double kGridRowHeight = 75;
constexpr double kEmptyHeaderHeight = 10;
constexpr int kCategorySection = 2;
// One past the last food tag: 6 + 6 = 12.
constexpr int kFoodTagEnd = CategoryCell::kFoodTagBase + 6;

std::shared_ptr<CategoryInfo> makeCategory(const std::string& name, const std::string& id) {
    auto category = std::make_shared<CategoryInfo>();
    category->name = name;
    category->categoryId = id;
    return category;
}

// The merchant list whose filters this screen sets.
std::shared_ptr<PartnerBaseTableViewController> makePartnerList() {
    // Null when the route's screen is not a PartnerBaseTableViewController.
    return std::dynamic_pointer_cast<PartnerBaseTableViewController>(Route<PartnerTableRoute>::make({}));
}

template <class T>
std::shared_ptr<T> entryAt(const std::vector<std::shared_ptr<T>>& list, int index) {
    // A negative or past-end index yields null, so a tag with no matching entry ends the tap
    // handler early.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)];
}

}  // namespace

void CategoryViewController::bindings(LayoutBindings& b) {
    // The base outlets and actions are registered first, then this screen's own.
    PartnerBaseTableViewController::bindings(b);
    b.outlet("gtableView", &CategoryViewController::gtableView)
        .action("backBtnClick:", &CategoryViewController::backBtnClick);
}

void CategoryViewController::viewDidLoad() {
    PartnerBaseTableViewController::viewDidLoad();
    // The icon and label lists are filled before the loading steps whose callbacks reload the
    // table.
    initData();
    initCategory();
    initAddress();
    loadFirstPageSortRecommend();
    // Applied after loading so that the table outlet is bound.
    if (gtableView) applyCategoryBackgroundOnOldSystems(*gtableView);
}

void CategoryViewController::didReceiveMemoryWarning() {
    PartnerBaseTableViewController::didReceiveMemoryWarning();
}

void CategoryViewController::initData() {
    iconArray = {"icon_category_food.png", "icon_category_leisure.png", "icon_category_services.png",
                 "icon_category_beauty.png", "icon_category_shopping.png"};
    labelArray = {"美X食", "休闲X娱乐", "生活服务", "丽人", "购物"};
}

void CategoryViewController::doAfterLoadCategory() {
    // Only the first category with id "1" counts as food; its children become foodArray, or an
    // empty list if it has none.
    for (const auto& category : categoryArray()) {
        if (category && category->categoryId == "1") {
            foodArray = category->categoryArray.value_or(std::vector<std::shared_ptr<CategoryInfo>>{});
            break;
        }
    }
    if (gtableView) gtableView->reloadData();
}

void CategoryViewController::doAfterLoadDistrict() {
    // The page size is set to 18 before page 1 of the merchants is requested.
    _pageSize = kGridPageSize;
    loadDataForPage(1);
    for (const auto& district : districtArray()) {
        // The work list is created on the first district; with no districts it stays unset and
        // sortedBizzoneArray ends empty.
        if (!bizzoneArray) bizzoneArray.emplace();
        if (district && district->bizzoneArray)
            bizzoneArray->insert(bizzoneArray->end(), district->bizzoneArray->begin(), district->bizzoneArray->end());
    }
    sortedBizzoneArray = sortBizzone(bizzoneArray.value_or(std::vector<std::shared_ptr<BizzoneInfo>>{}));
    // Cleared after sorting, so a later district load does not append to old zones.
    if (bizzoneArray) bizzoneArray->clear();
    if (gtableView) gtableView->reloadData();
}

std::vector<std::shared_ptr<BizzoneInfo>> CategoryViewController::sortBizzone(
    std::vector<std::shared_ptr<BizzoneInfo>> zones) {
    // Nulls are removed first because the comparator dereferences both sides.
    std::erase(zones, nullptr);
    // Stable and descending: orders 2, 5, 2 come out as 5, 2, 2, with the two 2s in their input
    // order.
    std::stable_sort(zones.begin(), zones.end(),
                     [](const auto& a, const auto& b) { return a->orderNumber > b->orderNumber; });
    return zones;
}

void CategoryViewController::doneLoadingData() {
    if (gtableView) gtableView->reloadData();
}

void CategoryViewController::pushOnOuterContainer(const std::shared_ptr<ViewController>& screen) {
    if (auto delegate = AppDelegate::shared()) delegate->pushController(screen);
}

void CategoryViewController::detailPartnerInfo(Button& sender) {
    // The tag is the merchant's index in the loaded rows, set when the header tiles are built.
    auto partner = rowAtIndex<PartnerInfo>(sender.tag());
    if (!partner) return;
    // A missing partnerId becomes "0" before it is read as an integer; the loaded record is passed
    // along as well.
    pushOnOuterContainer(Route<PartnerDetailsRoute>::make(
        {.partnerId = intValueOfText(partner->partnerId.value_or("0")), .partnerInfo = partner}));
}

std::shared_ptr<DistrictInfo> CategoryViewController::getDistrictByBizzoneParentId(
    const std::optional<std::string>& code) {
    // Matches a zone's parentId against each district's code; a missing code matches nothing.
    for (const auto& district : districtArray()) {
        if (district && code && district->code == code) return district;
    }
    return nullptr;
}

std::shared_ptr<TableViewCell> CategoryViewController::getCategoryItemCell(TableView& tableView,
                                                                           const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<CategoryItemCell>(
        tableView.dequeueReusableCellWithIdentifier(CategoryItemCell::kIdentifier));
    // Loads a fresh cell from layout when none can be reused.
    if (!cell) cell = LayoutResource::loadFirst<CategoryItemCell>("CategoryItemCell");
    if (!cell) return nullptr;
    const auto row = static_cast<size_t>(indexPath.row);
    // The row indexes the parallel icon and label lists; a row past either list leaves that part
    // of a reused cell unchanged.
    if (cell->gImageView && row < iconArray.size()) cell->gImageView->setImage(Image::named(iconArray[row]));
    if (cell->gLabel && row < labelArray.size()) cell->gLabel->setText(labelArray[row]);
    return cell;
}

void CategoryViewController::clickBizzoneOrFood(Button& sender) {
    const int tag = sender.tag();
    std::shared_ptr<PartnerBaseTableViewController> list;
    // Tags 0 to 5 are zones. The list is filtered by the zone, its district (found by parentId)
    // and a category with id "0", with the selection indexes set to -1.
    if (tag >= 0 && tag < CategoryCell::kFoodTagBase) {
        auto zone = entryAt(sortedBizzoneArray, tag);
        if (!zone) return;
        list = makePartnerList();
        if (!list) return;
        list->setCategory(makeCategory("全部分类", "0"));
        list->setCategorySelectIndex(-1);
        list->setDistrictSelectIndex(-1);
        list->setBizzoneSelectIndex(-1);
        list->setBizzone(zone);
        list->setDistrict(getDistrictByBizzoneParentId(zone->parentId));
    } else if (tag >= CategoryCell::kFoodTagBase && tag < kFoodTagEnd) {
        // Tags 6 to 11 are food sub-categories: tag 8 reads foodArray entry 2, which is paired
        // with category id "1" and the first district.
        auto food = foodArray ? entryAt(*foodArray, tag - CategoryCell::kFoodTagBase) : nullptr;
        if (!food) return;
        list = makePartnerList();
        if (!list) return;
        list->setCategory(makeCategory("美食--", "1"));
        list->setCategorySelectIndex(-1);
        list->setSubCategorySelectIndex(-1);
        list->setSubCategory(food);
        list->setDistrict(entryAt(districtArray(), 0));
    } else {
        return;
    }
    pushOnOuterContainer(list);
}

void CategoryViewController::failurePrompted(const std::string& message) {
    auto alert = std::make_shared<AlertView>(std::nullopt, message, std::weak_ptr<AlertViewDelegate>(), "确定");
    alert->show();
}

void CategoryViewController::backBtnClick(Button&) {
    // Only back uses this screen's own navigation controller; forward screens go through the app
    // delegate.
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

int CategoryViewController::numberOfSectionsInTableView(TableView&) {
    // With one section, and rows given only to section 2, the table shows no rows, just section
    // 0's header.
    return 1;
}

int CategoryViewController::numberOfRowsInSection(TableView&, int section) {
    return section == kCategorySection ? 5 : 0;
}

std::shared_ptr<TableViewCell> CategoryViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                             const IndexPath& indexPath) {
    // Every section except kCategorySection gets the six-button cell: section 0 with zones, any
    // other with food.
    if (indexPath.section == kCategorySection) return getCategoryItemCell(tableView, indexPath);
    auto cell = std::dynamic_pointer_cast<CategoryCell>(
        tableView.dequeueReusableCellWithIdentifier(CategoryCell::kIdentifier));
    if (!cell) cell = LayoutResource::loadFirst<CategoryCell>("CategoryCell");
    if (!cell) return nullptr;
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    // Set on each use, so newly loaded and reused cells both report taps here.
    cell->categoryCellDelegate = sharedAs<CategoryCellDelegate>();
    if (indexPath.section == 0) {
        cell->loadBizzoneArray(sortedBizzoneArray);
    } else {
        cell->loadFoodArray(foodArray.value_or(std::vector<std::shared_ptr<CategoryInfo>>{}));
    }
    return cell;
}

std::optional<double> CategoryViewController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    switch (indexPath.section) {
        case kCategorySection:
            return 33;
        case 0:
            // Up to three zones fit one button row: 3 zones give 55, while 4 give 100 for two
            // rows.
            return sortedBizzoneArray.size() < 4 ? 55 : 100;
        case 1:
            // Food rows collapse to 0 until sub-categories are known.
            return foodArray && !foodArray->empty() ? 100 : 0;
        default:
            return 100;
    }
}

std::shared_ptr<View> CategoryViewController::viewForHeaderInSection(TableView&, int section) {
    // Only section 0 gets the grid, and only once merchants are loaded.
    if (section != 0 || _dataArray.empty()) return nullptr;
    auto header = LayoutResource::loadFirst<View>(kHeaderLayout, sharedAs<CategoryViewController>());
    if (!header) return nullptr;
    // Tiles capture the controller weakly, so buttons inside its own header do not keep it alive.
    std::weak_ptr<CategoryViewController> weakSelf = sharedAs<CategoryViewController>();
    for (size_t i = 0; i < _dataArray.size(); ++i) {
        auto partner = rowAtIndex<PartnerInfo>(static_cast<int>(i));
        // Tile i sits at column i mod 3 and row i div 3: tile 4 goes to x 110, y 80.
        const double x = static_cast<double>(i % kTilesPerRow) * 100 + 10;
        const double y = static_cast<double>(i / kTilesPerRow) * 70 + 10;
        auto tile = std::make_shared<CategoryView>(Rect{x, y, 87, 62});
        tile->imageUrl = partner ? partner->iconUrl.value_or("") : "";
        tile->setContentbuttonImageWithUrl();
        // detailPartnerInfo reads this index back.
        tile->contentButton->setTag(static_cast<int>(i));
        // The tile shows the merchant's logo only: its name is what it reads as.
        tile->contentButton->setAccessibilityLabel(partner ? partner->partnerName.value_or("") : "");
        tile->contentButton->addTarget(
            weakSelf,
            [weakSelf](Control& sender) {
                if (auto self = weakSelf.lock()) self->detailPartnerInfo(static_cast<Button&>(sender));
            },
            ControlEvents::TouchUpInside);
        header->addSubview(tile);
    }
    return header;
}

std::optional<double> CategoryViewController::heightForHeaderInSection(TableView&, int section) {
    // At most nine tiles count toward the height, with rows rounded up: 7 merchants give 3 rows,
    // or 225 points; 12 merchants also give 225; none gives 10.
    const size_t shown = std::min(_dataArray.size(), static_cast<size_t>(kTilesPerRow * kGridRowsInHeader));
    if (section != 0 || shown == 0) return kEmptyHeaderHeight;
    return static_cast<double>((shown + kTilesPerRow - 1) / kTilesPerRow) * kGridRowHeight;
}

void CategoryViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    static const std::pair<const char*, const char*> kTopCategories[] = {
        {"美食", "1"}, {"休闲娱乐", "2"}, {"生活服务", "7"}, {"丽人", "3"}, {"购物", "5"}};
    // Only the five top-category rows open a list, taking the name and id from the table above.
    if (indexPath.section != kCategorySection || indexPath.row < 0 || indexPath.row >= 5) return;
    const auto& [name, id] = kTopCategories[indexPath.row];
    auto list = makePartnerList();
    list->setCategorySelectIndex(-1);
    list->setCategory(makeCategory(name, id));
    pushOnOuterContainer(list);
}

void CategoryViewController::scrollViewDidScroll(ScrollView&) {}

void CategoryViewController::scrollViewDidEndDragging(ScrollView&, bool) {}

void CategoryViewController::refreshHeaderDidTriggerRefresh(RefreshHeaderView&) {}

bool CategoryViewController::refreshHeaderDataSourceIsLoading(RefreshHeaderView&) {
    return false;
}

std::optional<double> CategoryViewController::refreshHeaderDataSourceLastUpdated(RefreshHeaderView&) {
    return std::nullopt;
}

// A bar with the back button and the title over the grid's table.
PLATFORM_LAYOUT(CategoryViewController, "CategoryViewController", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));
    auto bar = std::make_shared<ImageView>(Rect{0, 0, 320, 44});
    bar->setImage(Image::named("navi_bar_bg.png"));
    auto title = makeTitleBarLabel(Rect{80, 7, 160, 30}, "分类");
    auto back = makeTitleBarBackButton(Rect{4, 7, 50, 30});
    auto table = std::make_shared<TableView>(Rect{0, 44, 320, 524});
    table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    // The table is added first so that the bar, title and back button draw above it.
    root->addSubview(table);
    root->addSubview(bar);
    root->addSubview(title);
    root->addSubview(back);
    // One table is bound under both names, so the base's outlet and gtableView refer to the same
    // view.
    b.outlet("tableView", table);
    b.outlet("gtableView", table);
    b.action(back, "backBtnClick:");
}

// The grid's container; the tiles are added in code.
PLATFORM_LAYOUT(CategoryViewController, "CategoryHeaderView", b) {
    // 225 points tall: three grid rows of 75, matching the largest header height.
    b.top(std::make_shared<View>(Rect{0, 0, 320, 225}));
}

}  // namespace quorvi
