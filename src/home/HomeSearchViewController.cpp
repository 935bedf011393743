/*
 * Runs Home's search screen: a search field with a cancel button, a result list loaded from
 * kSearchAction, a history list of past keywords kept in the cache under kHistoryCache, a shortcut
 * panel that opens product lists by category, and a city button that opens a city picker.
 * PLATFORM_LAYOUT builds the views and bindings connects them by name. Both tables use this
 * controller as data source and delegate, and the table methods tell them apart by address. The
 * history is read on load and on each later appearance, and written on each disappearance. Typing
 * filters the history, and searching adds the keyword to its front.
 */
#include "home/HomeSearchViewController.h"

#include "service/CoordinateText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "home/CityLetterGroups.h"
#include "home/CitySwitchViewController.h"
#include "model/CategoryInfo.h"
#include "model/CityInfo.h"
#include "model/GroupPurchaseInfo.h"
#include "model/LoginInfo.h"
#include "model/RecordReader.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RegularExpression.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextMeasure.h"
#include "service/Area.h"
#include "service/CacheUtil.h"
#include "service/LoginSession.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/GroupPurchaseTableViewCell.h"
#include "shell/PartnerBaseTableViewController.h"
#include "shell/TitleBarViews.h"
#include "shell/routes/GroupPurchaseDetailRoute.h"
#include "shell/routes/NewCouponDetailRoute.h"
#include "shell/routes/ProductTableRoute.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr const char* kNoDataIdentifier = "NoDataCell";
constexpr const char* kLocalIdentifier = "LocalIdentifier";
// Only real result rows use 100 points; history rows and the no-result row use 44.
constexpr double kResultRowHeight = 100;
constexpr double kPlainRowHeight = 44;
// The measured title width is capped at 64, then 10 points of padding are added, so the button is
// never wider than 74, the width it has in the layout.
constexpr double kCityTitleMaxWidth = 64;
constexpr double kCityButtonPadding = 10;
constexpr double kLayoutDuration = 0.3;

// Returns an empty string when "word" is missing or not text, so such entries compare equal to
// each other in addLocalKeywords.
std::string wordOf(const Json& entry) {
    auto word = entry.find("word");
    return word != entry.end() && word->is_string() ? word->get<std::string>() : std::string();
}

// Pushes onto the app delegate's container rather than this screen's own navigation. Does nothing
// when there is no delegate.
void pushOnOuterContainer(const std::shared_ptr<ViewController>& screen) {
    if (auto delegate = AppDelegate::shared()) delegate->pushController(screen);
}

}  // namespace

// These names must match the ones PLATFORM_LAYOUT passes to b.outlet and b.action. Base bindings
// are added first.
void HomeSearchViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &HomeSearchViewController::navBgView)
        .outlet("switchCityButton", &HomeSearchViewController::switchCityButton)
        .outlet("searchImageBg", &HomeSearchViewController::searchImageBg)
        .outlet("searchField", &HomeSearchViewController::searchField)
        .outlet("cancelSearchBtn", &HomeSearchViewController::cancelSearchBtn)
        .outlet("mTableView", &HomeSearchViewController::mTableView)
        .outlet("localTableView", &HomeSearchViewController::localTableView)
        .outlet("btnbgView", &HomeSearchViewController::btnbgView)
        .outlet("searchView", &HomeSearchViewController::searchView)
        .action("switchCity:", &HomeSearchViewController::switchCity)
        .action("cancelSearch:", &HomeSearchViewController::cancelSearch)
        .action("cancelAction:", &HomeSearchViewController::cancelAction)
        .action("keywordChange:", &HomeSearchViewController::keywordChange)
        .action("foodButtonAction:", &HomeSearchViewController::foodButtonAction)
        .action("westfoodButtonAction:", &HomeSearchViewController::westfoodButtonAction)
        .action("cakeButtonAction:", &HomeSearchViewController::cakeButtonAction)
        .action("xiangFoodButtonAction:", &HomeSearchViewController::xiangFoodButtonAction)
        .action("cafeButtonAction:", &HomeSearchViewController::cafeButtonAction)
        .action("filmButtonAction:", &HomeSearchViewController::filmButtonAction)
        .action("ktvButtonAction:", &HomeSearchViewController::ktvButtonAction)
        .action("hotelButtonAction:", &HomeSearchViewController::hotelButtonAction)
        .action("femaleAction:", &HomeSearchViewController::femaleAction);
}

void HomeSearchViewController::viewDidLoad() {
    // When drawing under the status bar, the bar background grows to 64 points so it covers the
    // status bar as well. This runs before the base viewDidLoad.
    if (drawsUnderStatusBar() && navBgView) {
        Rect frame = navBgView->frame();
        frame.size.height = 64;
        navBgView->setFrame(frame);
    }
    if (localTableView) localTableView->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    BaseViewController::viewDidLoad();

    for (const auto& table : {mTableView, localTableView}) {
        if (!table) continue;
        table->setDataSource(sharedAs<TableViewDataSource>());
        table->setDelegate(sharedAs<TableViewDelegate>());
    }
    if (searchField) searchField->setDelegate(sharedAs<TextFieldDelegate>());
    if (switchCityButton) {
        switchCityButton->setBackgroundImage(Image::named("btn_area.png")->stretchableImage(10, 10));
        switchCityButton->setBackgroundImage(Image::named("btn_area_h.png")->stretchableImage(10, 10),
                                             ControlState::Highlighted);
    }
    // Results start as an empty list, whereas cancelAction resets them to none.
    // numberOfRowsInSection and resultAt treat both cases the same way.
    resultArray.emplace();
    setCityName(currentCity);
    loadLocalKeywords();

    // Only the Button subviews of the shortcut panel, plus the cancel button, get the gray rounded
    // border.
    std::vector<std::shared_ptr<View>> bordered;
    if (btnbgView) {
        for (const auto& subview : btnbgView->subviews()) {
            if (std::dynamic_pointer_cast<Button>(subview)) bordered.push_back(subview);
        }
    }
    if (cancelSearchBtn) bordered.push_back(cancelSearchBtn);
    for (const auto& view : bordered) {
        view->setBorderWidth(1);
        view->setBorderColor(Color::rgba(0.725, 0.725, 0.725));
        view->setCornerRadius(4);
    }
}

void HomeSearchViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Another search screen shown over this one may have added keywords meanwhile.
    if (hasAppeared_) loadLocalKeywords();
    hasAppeared_ = true;
}

void HomeSearchViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // Writing on every disappearance lets keywords added by searchAction reach the cache before
    // another screen reads it.
    saveLocalKeywords();
}

// City button.

void HomeSearchViewController::setCityName(const std::string& name) {
    // Does nothing without the button. For example, a title measuring 40 points gives a 50-point
    // button, while one measuring 90 is capped at 64 and gives 74.
    if (!switchCityButton) return;
    switchCityButton->setTitle(name);
    const double width =
        std::min(kCityTitleMaxWidth, TextMeasure::lineWidth(name, switchCityButton->titleLabel()->font()));
    Rect frame = switchCityButton->frame();
    frame.size.width = width + kCityButtonPadding;
    switchCityButton->setFrame(frame);
}

void HomeSearchViewController::switchCity(Button&) {
    // The picker gets the letter groups built from cityArray, and the button's current title as
    // its current city.
    auto groups = CityLetterGroups::build(cityArray);
    auto picker = std::make_shared<CitySwitchViewController>();
    picker->currentCity = switchCityButton ? switchCityButton->currentTitle() : "";
    picker->mDelegate = sharedAs<CitySwitchViewControllerDelegate>();
    picker->cityPYArray = std::move(groups.letters);
    picker->cityArray = std::move(groups.cities);
    pushOnOuterContainer(picker);
}

void HomeSearchViewController::citySwitchViewControllerDidSelectCity(const std::shared_ptr<CityInfo>& city) {
    // A null city is ignored. The button title is updated before the weakly held delegate is told,
    // and that call is skipped once the delegate is gone.
    if (!city) return;
    setCityName(city->cityName.value_or(""));
    if (auto delegate = mDelegate.lock()) delegate->homeSearchViewControllerDidSelectCity(city);
}

// Searching.

void HomeSearchViewController::searchAction() {
    // With empty text, the results become an empty list, the keyboard reopens, and no request is
    // sent and no history is added. Otherwise the word is added to history, with a single-space
    // pinyin, before loading.
    hideHistoryList();
    if (searchField) searchField->resignFirstResponder();
    keywords = searchField ? searchField->text() : "";
    if (keywords.empty()) {
        resultArray.emplace();
        if (mTableView) mTableView->reloadData();
        if (searchField) searchField->becomeFirstResponder();
        return;
    }
    addLocalKeywords(Json{{"word", keywords}, {"pinyin", " "}});
    loadDataWithKeyword(keywords);
}

void HomeSearchViewController::loadDataWithKeyword(const std::string& keyword) {

    auto login = LoginSession::loginInfo();
    auto delegate = AppDelegate::shared();
    auto area = delegate ? delegate->area() : nullptr;
    // The city code comes from the delegate's area. "0" is sent when there is no delegate, area,
    // city or code.
    const std::string code = area && area->city() ? area->city()->cityCode().value_or("") : "";
    const std::string cityCode = code.empty() ? "0" : code;
    const Location position = TTLocationService::sharedService()->location();

    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    parameters["customerlevel"] = login ? std::to_string(login->customerLevel) : "0";
    parameters["source"] = "3";
    parameters["longitude"] = formatCoordinate(position.longitude);
    parameters["latitude"] = formatCoordinate(position.latitude);
    parameters["producttype"] = "2";
    parameters["citycode"] = cityCode;
    parameters["bigzonecode"] = "";
    parameters["districtcode"] = "";
    parameters["category"] = "0";
    parameters["subcategory"] = "0";
    parameters["ordertype"] = "1";
    parameters["isasc"] = "false";
    parameters["keyword"] = keyword;
    parameters["upleftlongitude"] = "0";
    parameters["upleftlatitude"] = "0";
    parameters["lowrightlongitude"] = "0";
    parameters["lowrightlatitude"] = "0";
    // Only the first page of kPageSize results is requested here.
    parameters["pagesize"] = std::to_string(kPageSize);
    parameters["pageindex"] = "1";

    auto self = sharedAs<HomeSearchViewController>();
    // The callback keeps the screen alive until the answer arrives. An answer that yields no list
    // becomes an empty list, and since keywords is then non-empty, the no-result row is shown.
    search_.load(self, kSearchAction, parameters, 1, {}, [self](const Json& answer, int32_t) {
        self->resultArray =
            GroupPurchaseInfo::groupPurchaseListWithDic(answer).value_or(std::vector<std::shared_ptr<GroupPurchaseInfo>>{});
        if (self->mTableView) self->mTableView->reloadData();
    }, {});
}

void HomeSearchViewController::cancelSearch(Button&) {
    // Animates the search row and the panel back to their resting frames. The layout binds the
    // same cancel button to cancelAction: as well.
    View::animate(kLayoutDuration, [self = sharedAs<HomeSearchViewController>()] {
        self->applyLayout(restingLayout());
    });
    if (searchField) searchField->resignFirstResponder();
}

void HomeSearchViewController::cancelAction(Button&) {
    if (searchField) {
        searchField->resignFirstResponder();
        searchField->setText("");
    }
    keywords.clear();
    // Reset to none rather than emptied. With keywords also cleared, the result table then has no
    // rows at all.
    resultArray.reset();
    if (mTableView) mTableView->reloadData();
    hideHistoryList();
    localResultArray.clear();
}

// The fields are the background width, the field width, the cancel button's x and the panel's y.
// While typing, the field shrinks to 230, cancel slides in at 260 (ending at 310), and the panel
// drops to 528, or 508 when not drawing under the status bar.
HomeSearchViewController::SearchLayout HomeSearchViewController::typingLayout() {
    return {240, 230, 260, drawsUnderStatusBar() ? 528.0 : 508.0};
}

HomeSearchViewController::SearchLayout HomeSearchViewController::restingLayout() {
    // These values match the built frames: background 298, field 288, cancel just off screen at
    // 320, and the panel at 108. The panel sits 20 points higher when not drawing under the status
    // bar.
    return {298, 288, 320, drawsUnderStatusBar() ? 108.0 : 88.0};
}

void HomeSearchViewController::applyLayout(const SearchLayout& layout) {
    auto change = [](const std::shared_ptr<View>& view, auto edit) {
        if (!view) return;
        Rect frame = view->frame();
        edit(frame);
        view->setFrame(frame);
    };
    change(searchImageBg, [&](Rect& f) { f.size.width = layout.searchBackgroundWidth; });
    change(searchField, [&](Rect& f) { f.size.width = layout.searchFieldWidth; });
    change(cancelSearchBtn, [&](Rect& f) { f.origin.x = layout.cancelX; });
    change(btnbgView, [&](Rect& f) { f.origin.y = layout.panelY; });
}

// History.

void HomeSearchViewController::loadLocalKeywords() {
    // Cleared first, so a missing cache or one that is not an array leaves the history empty.
    localKeywordArray.clear();
    auto stored = CacheUtil::readCacheOfType(kHistoryCache);
    if (!stored || !stored->is_array()) return;
    // Entries without a text word cannot be offered; they are left out.
    for (const auto& entry : *stored) {
        if (entry.is_object() && entry.contains("word") && entry["word"].is_string())
            localKeywordArray.push_back(entry);
    }
}

void HomeSearchViewController::saveLocalKeywords() const {
    Json list = Json::array();
    // Writes every entry in its current order, newest first.
    for (const auto& entry : localKeywordArray) list.push_back(entry);
    CacheUtil::writeCache(list, kHistoryCache);
}

// A word already in the history is ignored and keeps its old place. A new one goes to the front.
// Nothing here limits the history's length.
void HomeSearchViewController::addLocalKeywords(const Json& entry) {
    const std::string word = wordOf(entry);
    for (const auto& existing : localKeywordArray) {
        if (wordOf(existing) == word) return;
    }
    localKeywordArray.insert(localKeywordArray.begin(), entry);
}

void HomeSearchViewController::showHistoryList() {
    if (localTableView) localTableView->setHidden(false);
    // The history list covers the results. While it shows, the results are scrolled to the top and
    // cannot scroll.
    if (mTableView) {
        mTableView->setScrollEnabled(false);
        mTableView->setContentOffset(Point{0, 0});
    }
    if (localTableView) localTableView->reloadData();
}

void HomeSearchViewController::hideHistoryList() {
    if (localTableView) localTableView->setHidden(true);
    if (mTableView) mTableView->setScrollEnabled(true);
}

void HomeSearchViewController::offerWholeHistory() {
    // With no history, nothing is shown.
    if (localKeywordArray.empty()) return;
    localResultArray = localKeywordArray;
    showHistoryList();
}

void HomeSearchViewController::keywordChange(TextField&) {
    const std::string text = searchField ? searchField->text() : "";
    // With empty text, the whole history is offered if there is any, and scrolling of the results
    // is re-enabled.
    if (text.empty()) {
        if (!localKeywordArray.empty()) {
            localResultArray = localKeywordArray;
            if (localTableView) {
                localTableView->reloadData();
                localTableView->setHidden(false);
            }
        }
        if (mTableView) mTableView->setScrollEnabled(true);
        return;
    }
    // The typed text becomes the keywords before any search. If there are no results yet, the
    // result table then shows the no-result row.
    keywords = text;
    localResultArray.clear();
    // The typed text is a pattern of its own: "a.c" finds "abc"; a broken pattern, or one that
    // runs out of time, finds nothing.
    const std::string pattern = ".*" + text + ".*";
    for (const auto& entry : localKeywordArray) {
        if (RegularExpression::containsMatch(pattern, wordOf(entry), kPatternTimeLimit).value_or(false))
            localResultArray.push_back(entry);
    }
    // With no matches, the history table is reloaded empty but not hidden.
    if (!localResultArray.empty()) {
        showHistoryList();
    } else if (localTableView) {
        localTableView->reloadData();
    }
}

void HomeSearchViewController::textFieldDidBeginEditing(TextField&) {
    View::animate(kLayoutDuration, [self = sharedAs<HomeSearchViewController>()] {
        self->applyLayout(typingLayout());
    });
    // Offers the whole history once the typing layout has started animating.
    offerWholeHistory();
}

bool HomeSearchViewController::textFieldShouldReturn(TextField&) {
    searchAction();
    return true;
}

// Shortcut buttons.

void HomeSearchViewController::openProductList(
    const std::string& name, const std::string& id,
    const std::optional<std::pair<std::string, std::string>>& subCategory) {
    // Does nothing unless the route makes a PartnerBaseTableViewController. Both select indexes
    // are set to −1. The sub-category pair is read as (id, name), the reverse of the order of the
    // first two arguments.
    auto list = std::dynamic_pointer_cast<PartnerBaseTableViewController>(Route<ProductTableRoute>::make({}));
    if (!list) return;
    auto category = std::make_shared<CategoryInfo>();
    category->name = name;
    category->categoryId = id;
    list->setCategory(category);
    list->setCategorySelectIndex(-1);
    if (subCategory) {
        auto sub = std::make_shared<CategoryInfo>();
        sub->categoryId = subCategory->first;
        sub->name = subCategory->second;
        list->setSubCategory(sub);
        list->setSubCategorySelectIndex(-1);
    }
    pushOnOuterContainer(list);
}

void HomeSearchViewController::foodButtonAction(Button&) {
    // Opens category 美食 with id 1 and sub-category id 9, named 火锅.
    openProductList("美食", "1", std::pair{"9", "火锅"});
}

void HomeSearchViewController::westfoodButtonAction(Button&) {
    openProductList("旅游", "6", std::pair{"0", "全部旅游"});
}

void HomeSearchViewController::cakeButtonAction(Button&) {
    openProductList("美食", "1", std::pair{"17", "蛋糕"});
}

void HomeSearchViewController::xiangFoodButtonAction(Button&) {
    openProductList("美食", "1", std::pair{"105", "烤肉"});
}

void HomeSearchViewController::cafeButtonAction(Button&) {
    openProductList("美食", "1", std::pair{"21", "自助餐"});
}

void HomeSearchViewController::filmButtonAction(Button&) {
    openProductList("娱乐", "2", std::pair{"33", "电影"});
}

void HomeSearchViewController::ktvButtonAction(Button&) {
    openProductList("娱乐", "2", std::pair{"31", "KTV"});
}

void HomeSearchViewController::hotelButtonAction(Button&) {
    // Hotels get no sub-category.
    openProductList("酒店", "4", std::nullopt);
}

void HomeSearchViewController::femaleAction(Button&) {
    openProductList("丽人", "3", std::pair{"62", "美发"});
}

// Tables.

std::shared_ptr<GroupPurchaseInfo> HomeSearchViewController::resultAt(int row) const {
    // Returns null when the results are none, or when the row is negative or past the end.
    if (!resultArray || row < 0 || static_cast<size_t>(row) >= resultArray->size()) return nullptr;
    return (*resultArray)[static_cast<size_t>(row)];
}

int HomeSearchViewController::numberOfRowsInSection(TableView& tableView, int) {
    if (&tableView == localTableView.get()) return static_cast<int>(localResultArray.size());
    // The history table shows its filtered matches. The result table shows its results, or else
    // one no-result row when a keyword is set, and otherwise no rows.
    if (resultArray && !resultArray->empty()) return static_cast<int>(resultArray->size());
    return keywords.empty() ? 0 : 1;
}

std::shared_ptr<TableViewCell> HomeSearchViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                               const IndexPath& indexPath) {
    if (&tableView == localTableView.get()) {
        auto cell = tableView.dequeueReusableCellWithIdentifier(kLocalIdentifier);
        if (!cell) cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, kLocalIdentifier);
        const auto row = static_cast<size_t>(indexPath.row);
        // Rows past the filtered matches get an empty title.
        cell->textLabel()->setText(row < localResultArray.size() ? wordOf(localResultArray[row]) : "");
        cell->textLabel()->setFont(Font::systemFont(14));
        cell->textLabel()->setTextColor(Color::rgb255(99, 99, 99));
        return cell;
    }
    if (auto item = resultAt(indexPath.row)) {
        auto cell = std::dynamic_pointer_cast<GroupPurchaseTableViewCell>(
            tableView.dequeueReusableCellWithIdentifier(GroupPurchaseTableViewCell::kIdentifier));
        if (!cell)
            cell = LayoutResource::loadFirst<GroupPurchaseTableViewCell>(GroupPurchaseTableViewCell::kIdentifier);
        if (cell) cell->configCell(item);
        return cell;
    }
    auto cell = tableView.dequeueReusableCellWithIdentifier(kNoDataIdentifier);
    if (!cell) cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, kNoDataIdentifier);
    cell->textLabel()->setText(kNoResultText);
    cell->textLabel()->setTextAlignment(TextAlignment::Center);
    cell->textLabel()->setFont(Font::systemFont(14));
    cell->textLabel()->setTextColor(Color::gray(0.5));
    return cell;
}

std::optional<double> HomeSearchViewController::heightForRowAtIndexPath(TableView& tableView,
                                                                        const IndexPath& indexPath) {
    // Only rows that hold a result in the result table are 100 points high.
    if (&tableView == mTableView.get() && resultAt(indexPath.row)) return kResultRowHeight;
    return kPlainRowHeight;
}

void HomeSearchViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    // Tapping a history row puts its word in the field and searches as if it had been typed.
    if (&tableView == localTableView.get()) {
        const auto row = static_cast<size_t>(indexPath.row);
        if (row >= localResultArray.size()) return;
        if (searchField) searchField->setText(wordOf(localResultArray[row]));
        hideHistoryList();
        searchAction();
        return;
    }
    auto item = resultAt(indexPath.row);
    // Tapping the no-result row clears the field. keywordChange then offers the whole history.
    if (!item) {
        if (searchField) {
            searchField->setText("");
            keywordChange(*searchField);
        }
        return;
    }
    // Product type 1 opens the coupon detail; every other type opens the group purchase detail
    // with its score-buy flag.
    if (item->productType == 1) {
        pushOnOuterContainer(Route<NewCouponDetailRoute>::make({.couponId = item->productId}));
    } else {
        pushOnOuterContainer(Route<GroupPurchaseDetailRoute>::make(
            {.productId = item->productId, .isScoreCanBuy = boolValue(&item->isScoreBuy)}));
    }
}

void HomeSearchViewController::scrollViewWillBeginDragging(ScrollView&) {
    // Dragging either table closes the keyboard.
    if (searchField) searchField->resignFirstResponder();
}

// The bar with the back and city buttons, the search row under it, then the result list, the
// history list over it and the shortcut panel over both.
PLATFORM_LAYOUT(HomeSearchViewController, "HomeSearchViewController", b) {
    // Subviews are added in order: results, history, panel, then the bar parts. Later ones draw
    // above, so the panel at y 108 covers the top of both lists until typingLayout moves it down.
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));

    auto navBg = std::make_shared<View>(Rect{0, 0, 320, 44});
    navBg->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto back = makeTitleBarBackButton(Rect{4, 27, 50, 30});
    auto title = makeTitleBarLabel(Rect{100, 27, 120, 30}, "搜索");
    auto city = std::make_shared<Button>(Rect{236, 27, 74, 30});
    city->setTitleColor(Color::white());
    city->titleLabel()->setFont(Font::systemFont(14));

    auto row = std::make_shared<View>(Rect{0, 64, 320, 44});
    auto searchBg = std::make_shared<ImageView>(Rect{11, 6, 298, 32});
    searchBg->setImage(Image::named("search_bg.png"));
    auto field = std::make_shared<TextField>(Rect{16, 6, 288, 32});
    field->setPlaceholder("输入商户名、地点");
    field->setFont(Font::systemFont(14));
    field->setReturnKeyType(ReturnKeyType::Search);
    auto cancel = std::make_shared<Button>(Rect{320, 6, 50, 32});
    cancel->setTitle("取消");
    cancel->setTitleColor(Color::rgb255(80, 80, 80));
    row->addSubview(searchBg);
    row->addSubview(field);
    row->addSubview(cancel);

    auto results = std::make_shared<TableView>(Rect{0, 108, 320, 460});
    results->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    auto history = std::make_shared<TableView>(Rect{0, 108, 320, 460});
    history->setHidden(true);

    auto panel = std::make_shared<View>(Rect{0, 108, 320, 200});
    panel->setBackgroundColor(Color::rgb255(245, 245, 245));
    // Nine shortcuts, three to a row. For example, i = 4 gives x 11 + 102 = 113 and y 16 + 50 =
    // 66.
    static const std::pair<const char*, const char*> kShortcuts[] = {
        {"火锅", "foodButtonAction:"},     {"旅游", "westfoodButtonAction:"}, {"蛋糕", "cakeButtonAction:"},
        {"烤肉", "xiangFoodButtonAction:"}, {"自助餐", "cafeButtonAction:"},   {"电影", "filmButtonAction:"},
        {"KTV", "ktvButtonAction:"},       {"酒店", "hotelButtonAction:"},    {"美发", "femaleAction:"}};
    for (size_t i = 0; i < std::size(kShortcuts); ++i) {
        auto button = std::make_shared<Button>(
            Rect{11 + static_cast<double>(i % 3) * 102, 16 + static_cast<double>(i / 3) * 50, 92, 36});
        button->setTitle(kShortcuts[i].first);
        button->setTitleColor(Color::rgb255(80, 80, 80));
        button->titleLabel()->setFont(Font::systemFont(14));
        panel->addSubview(button);
        b.action(button, kShortcuts[i].second);
    }

    root->addSubview(results);
    root->addSubview(history);
    root->addSubview(panel);
    root->addSubview(navBg);
    root->addSubview(back);
    root->addSubview(title);
    root->addSubview(city);
    root->addSubview(row);

    b.outlet("navBgView", navBg);
    b.outlet("switchCityButton", city);
    b.outlet("searchImageBg", searchBg);
    b.outlet("searchField", field);
    b.outlet("cancelSearchBtn", cancel);
    b.outlet("mTableView", results);
    b.outlet("localTableView", history);
    b.outlet("btnbgView", panel);
    b.outlet("searchView", row);
    b.action(back, "backAction:");
    b.action(city, "switchCity:");
    b.action(cancel, "cancelSearch:");
    // The cancel button is bound to both actions, so it carries cancelSearch:'s layout change and
    // cancelAction:'s clearing.
    b.action(cancel, "cancelAction:");
    // Runs on every edit of the field's text, not only when editing ends.
    b.action(field, "keywordChange:", ControlEvents::EditingChanged);
}

}  // namespace quorvi
