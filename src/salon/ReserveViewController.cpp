/*
 * Lists the city's hair salons in a table under a title bar and a pull-down menu bar, on top of
 * the shared merchant-list controller. viewDidLoad adjusts the layout for the status bar, resets
 * every menu index, listens for the clear-cache notification and asks for the category tree and
 * page 1. Each page's query is built by listParameters and fetched through loadPage. selectItem
 * decides which menu is open: the distance menu is answered here from a fixed list, and every
 * other menu falls through to the base class.
 */
#include "salon/ReserveViewController.h"

#include "model/CategoryInfo.h"
#include "model/CityInfo.h"
#include "model/PartnerInfo.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "salon/SalonListRows.h"
#include "service/Area.h"
#include "shell/AppDelegate.h"
#include "shell/PartnerListQuery.h"
#include "shell/PullDownBar.h"
#include "shell/StatusBar.h"
#include "shell/TTPickerView.h"
#include "shell/TitleBar.h"
#include "shell/routes/ProductMapRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// True only when row indexes a list of count entries; a negative row is rejected before the cast,
// so it cannot wrap to a huge size_t.
bool reserveRowExists(int32_t row, size_t count) {
    return row >= 0 && static_cast<size_t>(row) < count;
}

}  // namespace

ReserveViewController::~ReserveViewController() = default;

void ReserveViewController::bindings(LayoutBindings& b) {
    PartnerBaseTableViewController::bindings(b);
    using R = ReserveViewController;
    b.outlet("naviView", &R::naviView)
        .outlet("distanceButton", &R::distanceButton)
        .action("distanceButtonAction:", &R::distanceButtonAction)
        .action("areaAction:", &R::areaAction)
        .action("sortAction:", &R::sortAction)
        .action("showMap:", &R::showMap);
}

void ReserveViewController::viewDidLoad() {
    // Below the status bar the title bar grows and everything moves down.
    if (drawsUnderStatusBar()) {
        for (const auto& subview : view()->subviews()) {
            Rect frame = subview->frame();
            // The title bar grows to 64 points and its own parts move down 20, while every other
            // subview moves down 20. This runs before the base viewDidLoad, so the base starts
            // from the shifted frames.
            if (subview == naviView) {
                frame.size.height = 64;
                for (const auto& part : subview->subviews()) {
                    Rect partFrame = part->frame();
                    partFrame.origin.y += 20;
                    part->setFrame(partFrame);
                }
            } else {
                frame.origin.y += 20;
            }
            subview->setFrame(frame);
        }
    }
    PartnerBaseTableViewController::viewDidLoad();
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, false);
    // The notification block holds only a weak reference, so the block does not keep the
    // controller alive, and a notification arriving after the controller is gone does nothing.
    std::weak_ptr<ViewController> weakSelf = weak_from_this();
    NotificationCenter::defaultCenter().addObserver(
        shared_from_this(), kClearCacheNotification, [weakSelf](const Notification&) {
            if (auto self = std::dynamic_pointer_cast<ReserveViewController>(weakSelf.lock()))
                self->clearCache();
        });
    // All five menu indexes start at their first row before any request is made.
    setDistrictSelectIndex(0);
    setBizzoneSelectIndex(0);
    setCategorySelectIndex(0);
    setSubCategorySelectIndex(0);
    setSortSelectIndex(0);
    // The distance menu's rows, in display order; picking one retitles the distance button and
    // refreshes the list.
    distanceArray = {"龙华区", "1000米", "2000米"};
    _pageSize = 20;
    // The category tree and page 1 are asked together.
    getCategoryListFromNetwork();
    refresh();
}

void ReserveViewController::viewWillAppear(bool animated) {
    PartnerBaseTableViewController::viewWillAppear(animated);
    // The table is redrawn from the current data every time the view appears, not only on the
    // first load.
    if (tableView()) tableView()->reloadData();
}

Json ReserveViewController::listParameters(int32_t page) const {
    auto delegate = AppDelegate::shared();
    // The province code comes from the app's current area city; with no delegate, no area or no
    // city it is sent empty.
    auto city = delegate && delegate->area() ? delegate->area()->city() : nullptr;
    // The menus narrow nothing: every page asks for all the city's salons.
    return PartnerListQuery()
        .sender(PartnerListQuery::Sender::LoginName)
        .city(PartnerListQuery::chosenCityCode())
        .bizzone("")
        .district("")
        .category(kCategory, kSubCategory)
        .ascending(false)
        .group("")
        .page(20, page)
        .province(city ? city->provinceCode().value_or("") : "")
        .device()
        .client()
        .parameters();
}

void ReserveViewController::loadDataForPage(int32_t page) {
    // params is kept so that showMap hands the map the query of the last page asked for.
    params = listParameters(page);
    // An answer that cannot be read as a salon list gives an empty page instead of failing the
    // load.
    std::function<std::vector<std::shared_ptr<PartnerInfo>>(const Json&)> salons = [](const Json& answer) {
        return PartnerInfo::partnerListWithDic(answer).value_or(std::vector<std::shared_ptr<PartnerInfo>>{});
    };
    loadPage(kAction, params, page, std::move(salons),
             PageLoader::Style{.refusalAlert = kRefusedList, .failureShowsNetworkNotice = true});
}

void ReserveViewController::clearCache() {
    // With an empty category array, menuShape gives the category menu zero rows until the array is
    // filled again.
    setCategoryArray({});
}

void ReserveViewController::distanceButtonAction(Button&) {
    openPullDown(kDistanceMenu);
}

void ReserveViewController::areaAction(Button&) {}

void ReserveViewController::sortAction(Button&) {}

void ReserveViewController::showMap(Button&) {
    // Deals and coupons mixed.
    auto map = Route<ProductMapRoute>::make({.productType = 0, .params = params});
    // If the route cannot be made, the tap does nothing.
    if (!map) return;
    if (auto delegate = AppDelegate::shared()) delegate->pushController(map);
}

void ReserveViewController::backAction(View&) {
    // Goes back to the navigation root rather than one screen, and only when the app delegate has
    // a navigation controller.
    auto delegate = AppDelegate::shared();
    if (delegate && delegate->navigationController())
        delegate->navigationController()->popToRootViewControllerAnimated(true);
}

PartnerBaseTableViewController::MenuShape ReserveViewController::menuShape(int32_t item) const {
    // The category menu shows the second column built last and marks no row.
    if (item == kDistanceMenu) return {.rows = distanceArray.size(), .levels = 1, .marksChosenRow = false};
    if (item == kCategoryMenu) return {.rows = categoryArray().size(), .levels = 2, .marksChosenRow = false};
    // Menus other than distance and category get the default MenuShape.
    return {};
}

void ReserveViewController::categoryChoiceShown(CategoryChoice choice, const std::string& name) {
    // Example: choosing row 0 of the second column while category 2 is picked titles the button
    // with category 2's own name instead of the row's name. An out-of-range category index keeps
    // the row's name.
    std::string title = name;
    // The whole of a category shows the category's own name.
    if (choice == CategoryChoice::SecondColumnRow && subCategorySelectIndex() == 0 &&
        reserveRowExists(categorySelectIndex(), categoryArray().size()))
        title = categoryArray()[static_cast<size_t>(categorySelectIndex())]->name.value_or("");
    if (categroyButton) categroyButton->setTitle(title);
}

int32_t ReserveViewController::numberOfRowsInTopLevel(TTPickerView& picker) {
    // While the distance menu is open, the picker has one level of distanceArray.size() rows,
    // three here; other menus use the base counts.
    if (selectItem == kDistanceMenu) return static_cast<int32_t>(distanceArray.size());
    return PartnerBaseTableViewController::numberOfRowsInTopLevel(picker);
}

int32_t ReserveViewController::numberOfRowsByTopLevel(TTPickerView& picker, int32_t topLevel) {
    if (selectItem == kDistanceMenu) return 0;
    return PartnerBaseTableViewController::numberOfRowsByTopLevel(picker, topLevel);
}

std::optional<std::string> ReserveViewController::titleForTopLevel(TTPickerView& picker, int32_t topLevel) {
    if (selectItem != kDistanceMenu)
        return PartnerBaseTableViewController::titleForTopLevel(picker, topLevel);
    // An out-of-range row gets an empty title rather than an out-of-bounds read.
    if (!reserveRowExists(topLevel, distanceArray.size())) return std::string();
    return distanceArray[static_cast<size_t>(topLevel)];
}

std::optional<std::string> ReserveViewController::titleForIndexPath(TTPickerView& picker,
                                                                    const TTIndexPath& indexPath) {
    if (selectItem == kDistanceMenu) return std::string();
    return PartnerBaseTableViewController::titleForIndexPath(picker, indexPath);
}

std::optional<std::string> ReserveViewController::iconNameForTopLevel(TTPickerView& picker,
                                                                      int32_t topLevel) {
    if (selectItem == kDistanceMenu) return std::nullopt;
    return PartnerBaseTableViewController::iconNameForTopLevel(picker, topLevel);
}

void ReserveViewController::didSelectTopLevel(TTPickerView& picker, int32_t topLevel) {
    if (selectItem != kDistanceMenu)
        return PartnerBaseTableViewController::didSelectTopLevel(picker, topLevel);
    // A valid pick sets the distance button's title for both the normal and highlighted states,
    // closes the menu and refreshes the list.
    if (!reserveRowExists(topLevel, distanceArray.size())) return;
    const std::string& distance = distanceArray[static_cast<size_t>(topLevel)];
    if (distanceButton) {
        distanceButton->setTitle(distance, ControlState::Normal);
        distanceButton->setTitle(distance, ControlState::Highlighted);
    }
    hidePullDownMenu();
    refresh();
}

void ReserveViewController::didSelectLevelsAtIndexPath(TTPickerView& picker, const TTIndexPath& indexPath) {
    // The distance menu has no second level, so picks there are ignored.
    if (selectItem == kDistanceMenu) return;
    PartnerBaseTableViewController::didSelectLevelsAtIndexPath(picker, indexPath);
}

std::shared_ptr<TableViewCell> ReserveViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                            const IndexPath& indexPath) {
    return SalonListRows::cell(*this, tableView, indexPath);
}

std::optional<double> ReserveViewController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    return SalonListRows::height(*this, indexPath);
}

void ReserveViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    SalonListRows::select(*this, tableView, indexPath);
}

// The title bar (back, title, map), the bar of the distance, category and sort buttons, the table
// and the dimming layer under the picker.
PLATFORM_LAYOUT(ReserveViewController, "ReserveViewController", b) {
    // The root is 320 by 519 points, and the table fills it from y 87 to the bottom, since 87 +
    // 432 = 519.
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 519}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));

    auto table = std::make_shared<TableView>(Rect{0, 87, 320, 432});
    table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    root->addSubview(table);
    b.outlet("tableView", table);

    // The bar sits at y 44 under the title bar and also takes the table's rect. Its three buttons
    // are matched, in order, to the listed outlets, actions and starting texts.
    PullDownBar::build(
        b, *root, 44, Rect{0, 87, 320, 432},
        PullDownBar::Controls{.buttonOutlets = {"distanceButton", "categroyButton", "sortButton"},
                              .actions = {"distanceButtonAction:", "categoryButtonAction:", "sortAction:"},
                              .texts = {"全部", "全部分类", "默认排序"},
                              .titledButtons = true});

    const TitleBar navi = TitleBar::make(TitleBar::Title{"美发"});
    // The map button sits at the title bar's right edge: 270 + 44 = 314 of the 320-point width.
    auto map = std::make_shared<Button>(Rect{270, 7, 44, 30});
    map->setTitle(std::string("地图"));
    navi.bar->addSubview(map);
    root->addSubview(navi.bar);
    b.outlet("naviView", navi.bar);
    b.action(navi.back, "backAction:");
    b.action(map, "showMap:");
}

}  // namespace quorvi
