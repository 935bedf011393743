/*
 * Lists the cinemas near the user that show one film. Section 0 is a header row filled from info.
 * Section 1 holds one row per cinema from the GetMoviesNearbyPartnerList answer, or a single
 * no-data row when there are none. getMoviesNearbyPartnerList builds the request from the login,
 * device id, current location, chosen city and film number, stores it in params and replaces the
 * rows with the answer; reload, page load and refresh each just call it again. The pull-down menus
 * come from PartnerBaseTableViewController, with the category menu cut to one column of three
 * fixed entries. Tapping the header opens the film detail, and tapping a cinema opens that
 * cinema's screen.
 */
#include "cinema/MoiveViewController.h"

#include "cinema/CinemaViewController.h"
#include "cinema/MoiveHeaderTableViewCell.h"
#include "cinema/MoiveTableViewCell.h"
#include "cinema/MovieDetailViewController.h"
#include "model/BizzoneInfo.h"
#include "model/CategoryInfo.h"
#include "model/DistrictInfo.h"
#include "model/LoginInfo.h"
#include "model/MoviesNearbyPartnerListInfo.h"
#include "model/MoviesPartnerList.h"
#include "model/PosterInfoList.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "service/CoordinateText.h"
#include "service/TTLocationService.h"
#include "shell/AWActionSheet.h"
#include "shell/AWActionSheetCell.h"
#include "shell/AppDelegate.h"
#include "shell/LoginPrompt.h"
#include "shell/PartnerListQuery.h"
#include "shell/PullDownBar.h"
#include "shell/StatusBar.h"
#include "shell/TTPickerView.h"
#include "shell/routes/HomeSearchRoute.h"
#include "shell/routes/ProductMapRoute.h"
#include "shell/routes/ShareRoute.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr double kMoiveHeaderRow = 145;
constexpr double kMoiveCinemaRow = 90;
constexpr double kMoiveNoDataRow = 45;

}  // namespace

// The base class's outlets and actions are bound first. These names must match the ones the layout
// at the end of this file registers.
void MoiveViewController::bindings(LayoutBindings& b) {
    PartnerBaseTableViewController::bindings(b);
    using C = MoiveViewController;
    b.outlet("navBgView", &C::navBgView)
        .outlet("titleLabel", &C::titleLabel)
        .action("searchAction:", &C::searchAction)
        .action("mapButtonAction:", &C::mapButtonAction)
        .action("share:", &C::share);
}

// The bar is fitted under the status bar before the base viewDidLoad runs. The three indicator x
// positions, 80, 187 and 293, lie across the 320-wide bar.
void MoiveViewController::viewDidLoad() {
    fitBarBelowStatusBar(navBgView.get());
    PartnerBaseTableViewController::viewDidLoad();
    pullDownStyle = PullDownStyle{.indicatorX = {80, 187, 293}, .marksOpenControl = true};
    // With no film set the title is empty. The address, category and sort menus are set up before
    // the first request is sent.
    if (titleLabel) titleLabel->setText(info ? info->moviesname.value_or("") : "");
    initAddress();
    initCategory();
    initSort();
    getMoviesNearbyPartnerList();
}

void MoiveViewController::useCinemaCategories() {
    // Each call builds fresh entries and replaces the whole category array, so repeated calls
    // never pile up duplicates.
    std::vector<std::shared_ptr<CategoryInfo>> entries;
    for (const char* name : {"全部影院", "团购", "选座"}) {
        auto entry = std::make_shared<CategoryInfo>();
        entry->name = name;
        entries.push_back(entry);
    }
    setCategoryArray(std::move(entries));
}

void MoiveViewController::initCategory() {
    useCinemaCategories();
}

// A fresh category tree rebuilds the base's list; this screen keeps its three entries.
void MoiveViewController::doAfterLoadCategory() {
    useCinemaCategories();
}

void MoiveViewController::getMoviesNearbyPartnerList() {
    auto login = AppDelegate::currentLogin();
    const Location here = TTLocationService::sharedService()->location();
    // Every value is a string. The blank-space codes, the empty keyword and the fixed category,
    // subcategory, order and page values leave only the login, device, location, city and film
    // number to vary between requests.
    Json parameters = Json::object();
    parameters["msisdn"] = login ? login->phonenum.value_or("") : "";
    parameters["imei"] = Device::current().identifier();
    parameters["longitude"] = formatCoordinate(here.longitude);
    parameters["latitude"] = formatCoordinate(here.latitude);
    parameters["keyword"] = "";
    parameters["provincecode"] = " ";
    parameters["citycode"] = PartnerListQuery::chosenCityCode();
    parameters["bigzonecode"] = " ";
    parameters["districtcode"] = " ";
    parameters["category"] = "2";
    parameters["subcategory"] = "33";
    parameters["ordertype"] = "5";
    parameters["isasc"] = "true";
    parameters["pagesize"] = "10";
    parameters["pageindex"] = "1";
    parameters["movienum"] = info ? info->movienum.value_or("") : "";
    // params keeps the last request sent.
    params = parameters;

    // The closures hold a shared pointer to the controller, keeping it alive for as long as the
    // loader holds them.
    auto self = sharedAs<MoiveViewController>();
    loadPage(
        kAction, parameters, 1, PageLoader::Style{.rule = AnswerRule::AnyAnswer},
        [self](const Json& answer, int32_t) {
            // When the answer yields no list, the rows become an empty vector, which the table
            // shows as the single no-data row.
            self->setRows(MoviesNearbyPartnerListInfo::moviesNearbyPartnerListWithDic(answer).value_or(
                std::vector<std::shared_ptr<MoviesNearbyPartnerListInfo>>{}));
        },
        [self] {
            // One page of cinemas: the "more" row never shows here.
            self->_hasMore = false;
            self->doneLoadingData();
        });
}

void MoiveViewController::reloadTableViewDataSource() {
    getMoviesNearbyPartnerList();
}

// The page number is ignored: every page load asks for page 1 again.
void MoiveViewController::loadDataForPage(int32_t) {
    getMoviesNearbyPartnerList();
}

void MoiveViewController::refresh() {
    getMoviesNearbyPartnerList();
}

void MoiveViewController::searchAction(Button&) {
    auto search = Route<HomeSearchRoute>::make({});
    if (!search) return;
    if (auto navigation = navigationController()) navigation->pushViewController(search, true);
}

void MoiveViewController::mapButtonAction(Button&) {
    auto map = Route<ProductMapRoute>::make({.productType = 2});
    if (!map) return;
    if (auto navigation = navigationController()) navigation->pushViewController(map, true);
}

void MoiveViewController::share(Button&) {
    shareAction();
}

void MoiveViewController::shareAction() {
    QLOG("share");
    if (!LoginPrompt::loggedInOrPresent()) return;
    auto sheet = std::make_shared<AWActionSheet>(sharedAs<MoiveViewController>(), 4);
    sheet->showInView(view());
}

// The composer starts blank: no name, link or picture.
void MoiveViewController::DidTapOnItemAtIndex(int index) {
    auto composer = Route<ShareRoute>::make({.sheetItem = index, .flag = 0});
    if (!composer) return;
    if (auto navigation = navigationController()) navigation->pushViewController(composer, true);
}

void MoiveViewController::initPickerView() {
    pickerView = std::make_shared<TTPickerView>(Rect{0, drawsUnderStatusBar() ? 260.0 : 87.0, 320, 265});
    pickerView->setHidden(true);
    view()->addSubview(pickerView);
    pickerView->setMDelegate(sharedAs<TTPickerViewDelegate>());
}

PartnerBaseTableViewController::MenuShape MoiveViewController::menuShape(int32_t item) const {
    MenuShape shape = PartnerBaseTableViewController::menuShape(item);
    // Only the category menu changes; the area and sort menus keep the base shape.
    if (item == kCategoryMenu) shape.levels = 1;
    return shape;
}

void MoiveViewController::didSelectTopLevel(TTPickerView& picker, int32_t topLevel) {
    // Menus other than category go to the base handler unchanged.
    if (selectItem != kCategoryMenu) return PartnerBaseTableViewController::didSelectTopLevel(picker, topLevel);
    // An index outside the three entries is dropped without closing the menu.
    if (topLevel < 0 || static_cast<size_t>(topLevel) >= categoryArray().size()) return;
    setCategorySelectIndex(topLevel);
    const auto& entry = categoryArray()[static_cast<size_t>(topLevel)];
    if (categoryLabel) categoryLabel->setText(entry ? entry->name.value_or("") : "");
    hidePullDownMenu();
    // refresh sends getMoviesNearbyPartnerList again with the parameters built there.
    refresh();
}

void MoiveViewController::didSelectLevelsAtIndexPath(TTPickerView&, const TTIndexPath& indexPath) {
    // A second-level pick in any menu but area does nothing here.
    if (selectItem != kAreaMenu) return;
    const int32_t row = indexPath.secondLevel;
    if (row < 0 || static_cast<size_t>(row) >= curbizzoneArray.size()) return;
    hidePullDownMenu();
    std::string caption;
    // Row 0 takes its caption from the selected district, but only when that index is in range and
    // its entry is non-null. Any other row uses its business zone's own name, and a null entry
    // leaves the caption empty.
    if (row == 0) {
        const int32_t district = districtSelectIndex();
        if (district >= 0 && static_cast<size_t>(district) < districtArray().size() && districtArray()[district])
            caption = districtArray()[district]->name.value_or("");
    } else if (curbizzoneArray[static_cast<size_t>(row)]) {
        caption = curbizzoneArray[static_cast<size_t>(row)]->name.value_or("");
    }
    if (areaLabel) areaLabel->setText(caption);
    setBizzoneSelectIndex(row);
}

int MoiveViewController::numberOfSectionsInTableView(TableView&) {
    return 2;
}

int MoiveViewController::numberOfRowsInSection(TableView&, int section) {
    if (section == 0) return 1;
    // Example: no cinemas give 1 row, the no-data cell at 45 high; three cinemas give 3 rows, each
    // 90 high.
    if (section == 1) return dataArray().empty() ? 1 : static_cast<int>(dataArray().size());
    return 0;
}

std::optional<double> MoiveViewController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    if (indexPath.section == 0) return kMoiveHeaderRow;
    if (indexPath.section == 1) return dataArray().empty() ? kMoiveNoDataRow : kMoiveCinemaRow;
    // Sections beyond the two get zero height.
    return 0;
}

std::shared_ptr<TableViewCell> MoiveViewController::cellForRowAtIndexPath(TableView& table,
                                                                         const IndexPath& indexPath) {
    if (indexPath.section == 0) {
        // A reused cell keeps its earlier setup. Only a freshly loaded one gets the no-selection
        // style and the white background, and the method returns null if the layout cannot be
        // loaded.
        auto cell = std::dynamic_pointer_cast<MoiveHeaderTableViewCell>(
            table.dequeueReusableCellWithIdentifier(MoiveHeaderTableViewCell::kIdentifier));
        if (!cell) {
            cell = LayoutResource::loadFirst<MoiveHeaderTableViewCell>(MoiveHeaderTableViewCell::kIdentifier);
            if (!cell) return nullptr;
            cell->setSelectionStyle(TableViewCellSelectionStyle::None);
            cell->contentView()->setBackgroundColor(Color::white());
        }
        // The film is copied into a local record. With no info, a default record makes each label
        // show only its prefix, such as "类型:".
        const PosterInfoList movie = info ? *info : PosterInfoList{};
        WebImageLoader::shared().setImageWithURL(cell->posterImageView, movie.moviesimg.value_or(""));
        cell->nameLabel->setText("导演:" + movie.director.value_or(""));
        cell->scroeLabel->setText(movie.grademark.value_or(""));
        cell->typeLabel->setText("类型:" + movie.moviestype.value_or(""));
        cell->distributeLabel->setText("地区:" + movie.area.value_or(""));
        cell->keepTimeLabel->setText("时长:" + movie.timelength.value_or(""));
        cell->onlineTimeLabel->setText("上映时间:" + movie.performdate.value_or(""));
        return cell;
    }
    // A null row, which is the case for the single row shown when the list is empty, falls through
    // to the no-data cell.
    if (auto cinema = rowAtIndex<MoviesNearbyPartnerListInfo>(indexPath.row)) {
        auto cell = std::dynamic_pointer_cast<MoiveTableViewCell>(
            table.dequeueReusableCellWithIdentifier(MoiveTableViewCell::kIdentifier));
        if (!cell) {
            cell = LayoutResource::loadFirst<MoiveTableViewCell>(MoiveTableViewCell::kIdentifier);
            if (!cell) return nullptr;
            cell->setSelectionStyle(TableViewCellSelectionStyle::None);
            cell->contentView()->setBackgroundColor(Color::white());
        }
        cell->configCell(cinema);
        return cell;
    }
    // The no-data cell is built in code and styled once, at creation; later rows find it by
    // kNoDataIdentifier.
    auto cell = table.dequeueReusableCellWithIdentifier(kNoDataIdentifier);
    if (!cell) {
        cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, kNoDataIdentifier);
        cell->textLabel()->setText(kNoDataText);
        cell->textLabel()->setTextAlignment(TextAlignment::Center);
        cell->textLabel()->setFont(Font::systemFont(14));
        cell->textLabel()->setTextColor(Color::rgba(0.5, 0.5, 0.5, 1));
        cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    }
    return cell;
}

void MoiveViewController::didSelectRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    auto navigation = navigationController();
    if (!navigation) return;
    if (indexPath.section == 0) {
        auto detail = std::make_shared<MovieDetailViewController>();
        // The detail screen shares the same film record pointer.
        detail->info = info;
        navigation->pushViewController(detail, true);
        return;
    }
    auto cinema = rowAtIndex<MoviesNearbyPartnerListInfo>(indexPath.row);
    // Only section 1 rows that have a record open a cinema.
    if (indexPath.section != 1 || !cinema) return;
    auto partner = std::make_shared<MoviesPartnerList>();
    partner->partnerid = cinema->partnerid.value_or("");
    // Both badges are set to "1" for the cinema screen whatever the row's own grouppurchase and
    // seatselect say; only the id and name are carried over.
    partner->grouppurchase = "1";
    partner->seatselect = "1";
    partner->partnername = cinema->partnername;
    auto screen = std::make_shared<CinemaViewController>();
    screen->partnerInfo = partner;
    navigation->pushViewController(screen, true);
}

// The bar (back, title, map, search, share) over the menu bar and the table.
PLATFORM_LAYOUT(MoiveViewController, "MoiveViewController", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::white());
    auto bar = std::make_shared<View>(Rect{0, 0, 320, 44});
    bar->setBackgroundColor(Color::orange());
    auto back = std::make_shared<Button>(Rect{0, 0, 44, 44});
    back->setImage(Image::named("back_btn.png"));
    auto title = std::make_shared<Label>(Rect{60, 0, 150, 44});
    title->setTextColor(Color::white());
    title->setFont(Font::boldSystemFont(18));
    auto map = std::make_shared<Button>(Rect{230, 0, 44, 44});
    map->setImage(Image::named("nav_map.png"));
    // The search button is created at x 230 and the map button is moved to x 186 below, giving
    // map, search and share from left to right at 186, 230 and 274.
    auto search = std::make_shared<Button>(Rect{230, 0, 44, 44});
    search->setImage(Image::named("nav_search.png"));
    map->setFrame(Rect{186, 0, 44, 44});
    auto shareButton = std::make_shared<Button>(Rect{274, 0, 44, 44});
    shareButton->setTitle("分享", ControlState::Normal);
    for (const auto& item : std::vector<std::shared_ptr<View>>{back, title, map, search, shareButton})
        bar->addSubview(item);
    // The table starts at y 87, under the 44-high bar, and runs to the screen bottom: 87 + 481 =
    // 568.
    auto table = std::make_shared<TableView>(Rect{0, 87, 320, 481});
    root->addSubview(table);
    PullDownBar::build(b, *root, 44, Rect{0, 87, 320, 481}, true);
    // The nav bar is added after the table and the pull-down bar, so it is drawn above both.
    root->addSubview(bar);
    b.outlet("view", root);
    b.outlet("navBgView", bar);
    b.outlet("titleLabel", title);
    b.outlet("tableView", table);
    b.action(back, "backAction:");
    b.action(map, "mapButtonAction:");
    b.action(search, "searchAction:");
    b.action(shareButton, "share:");
}

}  // namespace quorvi
