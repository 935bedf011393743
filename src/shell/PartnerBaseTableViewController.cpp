/*
 * Turns the filter bar's choices into a merchant page request, and serves as the source and
 * delegate of the drop-down picker that makes those choices. A filter button calls openPullDown,
 * which reads menuShape, asks PullDownMenus to show the menu, and builds the chosen row's second
 * column before the picker reloads. The picker's callbacks then set the select indexes and labels,
 * and refresh loads page 1 through requestPage and partnerListParameters. A select index of -1
 * makes the preset record count instead of a row. curbizzoneArray and curCategoryArray hold only
 * the second column of the top row opened last. The district and category notifications rebuild
 * the top lists without touching the indexes.
 */
#include "shell/PartnerBaseTableViewController.h"

#include "model/BizzoneInfo.h"
#include "model/CategoryInfo.h"
#include "model/DistrictInfo.h"
#include "model/PartnerInfo.h"
#include "model/RecordReader.h"
#include "model/SortInfo.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/View.h"
#include "service/CategoryManager.h"
#include "service/DistrictManager.h"
#include "shell/AppDelegate.h"
#include "shell/CategoryListRequest.h"
#include "shell/PartnerListQuery.h"
#include "shell/PullDownMenus.h"
#include "shell/StatusBar.h"
#include "shell/TTPickerView.h"
#include "shell/routes/PartnerMapRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// The chosen row of a list, or none when the index stands for all: row 0, and any index outside
// the list (a refreshed tree may have shrunk it).
template <class T>
std::shared_ptr<T> chosenRow(const std::vector<std::shared_ptr<T>>& list, int32_t index) {
    // Negative indexes, -1 included, and row 0 all give none. Callers test -1 for the preset
    // first. With 3 rows, index 2 gives list[2] and index 3 gives none.
    if (index <= 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)];
}

// Only ASCII digits count, and the empty text does not, so "12a" or "-3" is never zero-stripped.
bool isWholeNumber(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Codes of the services come as texts or numbers, sometimes zero-filled.
bool sameCode(const std::string& a, const std::string& b) {
    // "007" and "7" both strip to "7" and match. "000" finds no non-zero digit and becomes "0".
    // "A7" and "7" fail the digit test and stay different.
    if (a == b) return true;
    if (!isWholeNumber(a) || !isWholeNumber(b)) return false;
    auto strip = [](const std::string& s) {
        size_t first = s.find_first_not_of('0');
        return first == std::string::npos ? std::string("0") : s.substr(first);
    };
    return strip(a) == strip(b);
}

// A second-level row counts only below its own top-level entry; one whose parent is another
// entry was left from an earlier choice.
bool belongsTo(const std::optional<std::string>& parentId, const std::string& code) {
    // A row with no parent, or an empty one, carries no link to check, so it is taken as
    // belonging.
    return !parentId || parentId->empty() || sameCode(*parentId, code);
}

// Builds "(a, b, c)", or "()" for an empty list; used only for the log lines.
std::string describeCodes(const std::vector<std::string>& codes) {
    std::string text = "(";
    for (size_t i = 0; i < codes.size(); ++i) {
        if (i) text += ", ";
        text += codes[i];
    }
    return text + ")";
}

// Each row reads "code name", with a missing code or name as empty text; a null row reads
// "(none)".
template <class T>
std::string describe(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::string> parts;
    for (const auto& item : list) {
        parts.push_back(item ? item->code.value_or("") + " " + item->name.value_or("") : "(none)");
    }
    return describeCodes(parts);
}

// Unlike chosenRow, row 0 is valid here; only negative indexes and those at or past the end fail.
bool isValidRow(int32_t index, size_t count) {
    return index >= 0 && static_cast<size_t>(index) < count;
}

// Empty text for an invalid index or a null row, so picker titles and labels always get a string.
template <class T>
std::string nameAt(const std::vector<std::shared_ptr<T>>& list, int32_t index) {
    if (!isValidRow(index, list.size()) || !list[static_cast<size_t>(index)]) return "";
    return list[static_cast<size_t>(index)]->name.value_or("");
}

// A null district, a missing zone array and an empty one all mean no second column is built.
bool hasZones(const std::shared_ptr<DistrictInfo>& district) {
    return district && district->bizzoneArray && !district->bizzoneArray->empty();
}

bool hasSubCategories(const std::shared_ptr<CategoryInfo>& category) {
    return category && category->categoryArray && !category->categoryArray->empty();
}

// Row 0 of a second column stands for the whole of the chosen entry.
std::vector<std::shared_ptr<BizzoneInfo>> zonesWithAllRow(const DistrictInfo& district) {
    // Precondition: bizzoneArray is present, which callers check with hasZones. The prepended row
    // shifts every zone down one, so picker row 1 is bizzoneArray[0]. Its "0" code is never sent,
    // because chosenRow turns index 0 into none and getBizzoneCode then sends "".
    auto all = std::make_shared<BizzoneInfo>();
    all->code = "0";
    all->name = PartnerBaseTableViewController::kAllZonesName;
    std::vector<std::shared_ptr<BizzoneInfo>> zones{all};
    zones.insert(zones.end(), district.bizzoneArray->begin(), district.bizzoneArray->end());
    return zones;
}

// The "all" row is named after its category, so "美食" gives "全部美食". Like the zones, each
// sub-category sits one row below its index in categoryArray.
std::vector<std::shared_ptr<CategoryInfo>> subCategoriesWithAllRow(const CategoryInfo& category) {
    auto all = std::make_shared<CategoryInfo>();
    all->categoryId = "0";
    all->name = "全部" + category.name.value_or("");
    std::vector<std::shared_ptr<CategoryInfo>> subs{all};
    subs.insert(subs.end(), category.categoryArray->begin(), category.categoryArray->end());
    return subs;
}

}  // namespace

PartnerBaseTableViewController::~PartnerBaseTableViewController() = default;

// The base's bindings run first so inherited outlets bind as well. The keys here must match the
// layout's names exactly as spelled.
void PartnerBaseTableViewController::bindings(LayoutBindings& b) {
    TTRefreshTableViewController::bindings(b);
    using P = PartnerBaseTableViewController;
    b.outlet("areaButton", &P::areaButton)
        .outlet("categroyButton", &P::categroyButton)
        .outlet("sortButton", &P::sortButton)
        .outlet("areaLabel", &P::areaLabel)
        .outlet("categoryLabel", &P::categoryLabel)
        .outlet("sortLabel", &P::sortLabel)
        .outlet("areaIconButton", &P::areaIconButton)
        .outlet("categoryIconButton", &P::categoryIconButton)
        .outlet("sortIconButton", &P::sortIconButton)
        .outlet("addressImage", &P::addressImage)
        .outlet("categoryImage", &P::categoryImage)
        .outlet("sortImage", &P::sortImage)
        .outlet("indicatorImage", &P::indicatorImage)
        .outlet("transparentView", &P::transparentView)
        .action("areaButtonAction:", &P::areaButtonAction)
        .action("categoryButtonAction:", &P::categoryButtonAction)
        .action("sortButtonAction:", &P::sortButtonAction)
        .action("transparentViewPressed", &P::transparentViewPressed);
}

// The preset test comes before the category test, so a preset sub-category is sent even when the
// category is "0". Otherwise "0" is sent for all categories, for row 0 or a stale index, and for a
// leftover row under another category. Example: category "12" with a row whose parentId is "012"
// matches through sameCode and sends that row's id.
std::string PartnerBaseTableViewController::getSubCategory(const std::string& categoryCode) {
    if (_subCategorySelectIndex == -1) return _subCategory ? _subCategory->categoryId.value_or("0") : "0";
    if (categoryCode == "0") return "0";
    auto row = chosenRow(curCategoryArray, _subCategorySelectIndex);
    if (!row || !belongsTo(row->parentId, categoryCode)) return "0";
    return row->categoryId.value_or("0");
}

// Row 0, an index past a shrunken list, and a null preset all send "0".
std::string PartnerBaseTableViewController::getCategory() {
    if (_categorySelectIndex == -1) return _category ? _category->categoryId.value_or("0") : "0";
    auto row = chosenRow(_categoryArray, _categorySelectIndex);
    return row ? row->categoryId.value_or("0") : "0";
}

// All districts is sent as the empty code, not "0".
std::string PartnerBaseTableViewController::getDistrictCode() {
    if (_districtSelectIndex == -1) return _district ? _district->code.value_or("") : "";
    auto row = chosenRow(_districtArray, _districtSelectIndex);
    if (!row) return "";
    QLOG("self.districtArray=%s", describe(_districtArray).c_str());
    return row->code.value_or("");
}

// districtCode must come from getDistrictCode. An empty code means all districts, so no zone is
// sent even if a zone row is still marked.
std::string PartnerBaseTableViewController::getBizzoneCode(const std::string& districtCode) {
    QLOG("curbizzoneArray==%s", describe(curbizzoneArray).c_str());
    if (_bizzoneSelectIndex == -1) return _bizzone ? _bizzone->code.value_or("") : "";
    if (districtCode.empty()) return "";
    auto row = chosenRow(curbizzoneArray, _bizzoneSelectIndex);
    if (!row || !belongsTo(row->parentId, districtCode)) return "";
    return row->code.value_or("");
}

// An index outside the list falls back to row 0, the default sort, so no stale index can pick a
// missing row.
std::shared_ptr<SortInfo> PartnerBaseTableViewController::chosenSort() const {
    if (sortArray.empty()) return nullptr;
    if (_sortSelectIndex < 0 || static_cast<size_t>(_sortSelectIndex) >= sortArray.size())
        return sortArray[0];
    return sortArray[static_cast<size_t>(_sortSelectIndex)];
}

// District before zone and category before sub-category, because each second-column code is
// checked against its top-level code.
Json PartnerBaseTableViewController::partnerListParameters(int32_t page, bool recommendedFirst) {
    const std::string districtCode = getDistrictCode();
    const std::string bizzoneCode = getBizzoneCode(districtCode);
    const std::string category = getCategory();
    const std::string subCategory = getSubCategory(category);
    auto sort = chosenSort();
    const std::string sortId = sort ? sort->sortId.value_or("0") : "0";
    // Price and distance sort upwards.
    const bool ascending = sortId == "7" || sortId == "5";

    // With recommendedFirst the sort id becomes "1", but ascending still follows the chosen sort.
    // A chosen "7" thus sends "1" in ascending order.
    return PartnerListQuery()
        .sender(PartnerListQuery::Sender::PhoneNumber)
        .userPosition()
        .keyword("")
        .province(PartnerListQuery::chosenProvinceCode())
        .city(PartnerListQuery::chosenCityCode())
        .bizzone(bizzoneCode)
        .district(districtCode)
        .category(category, subCategory)
        .sort(recommendedFirst ? std::string("1") : sortId, ascending)
        .anyAveragePrice()
        .group("0")
        .page(_pageSize, page, PartnerListQuery::PageKeys::LowerCase)
        .anyRecommendations()
        .device()
        .client()
        .parameters();
}

void PartnerBaseTableViewController::showChosenArea() {
    if (!areaLabel) return;
    if (districtSelectIndex() != -1) {
        areaLabel->setText(kAllDistrictsName);
        return;
    }
    // This runs only with a preset district. A preset zone wins when its index is -1; else the
    // preset district's name shows; with neither, the label is left as it was.
    if (bizzoneSelectIndex() == -1 && bizzone()) {
        areaLabel->setText(bizzone()->name.value_or(""));
    } else if (district()) {
        areaLabel->setText(district()->name.value_or(""));
    }
}

// The map gets the rows loaded so far and the current "has more". If the route builds no screen,
// or there is no navigation controller, nothing happens.
void PartnerBaseTableViewController::openPartnerMap() {
    auto map = Route<PartnerMapRoute>::make(
        {.listMode = true, .partners = dataArray(), .hasMore = _hasMore, .params = partnerMapParameters()});
    if (!map) return;
    if (auto navigation = navigationController()) navigation->pushViewController(map, true);
}

// This starts from the page last taken, not page 1. The map query then fixes descending order,
// clears the group and drops both recommendation bounds.
Json PartnerBaseTableViewController::partnerMapParameters() {
    Json parameters = partnerListParameters(_pageIndex, false);
    parameters["isasc"] = "false";
    parameters["groupid"] = "";
    parameters.erase("minrecommendnum");
    parameters.erase("maxrecommendnum");
    return parameters;
}

void PartnerBaseTableViewController::loadDataForPage(int32_t page) {
    requestPage(page, false);
}

void PartnerBaseTableViewController::loadFirstPageSortRecommend() {
    requestPage(1, true);
}

// The parameters are read from the choices at call time. A choice made while this request runs
// changes only the next request. An answer partnerListWithDic cannot read becomes an empty list,
// not a failure.
void PartnerBaseTableViewController::requestPage(int32_t page, bool recommendedFirst) {
    std::function<std::vector<std::shared_ptr<PartnerInfo>>(const Json&)> partners =
        [recommendedFirst](const Json& answer) {
            if (recommendedFirst) QLOG("json:%s", answer.dump().c_str());
            return PartnerInfo::partnerListWithDic(answer).value_or(std::vector<std::shared_ptr<PartnerInfo>>{});
        };
    loadPage(kAction, partnerListParameters(page, recommendedFirst), page, std::move(partners));
}

// Sort index 0 is "默认排序". The picker needs view() so it is built here, and it exists before any
// filter button can open it.
void PartnerBaseTableViewController::viewDidLoad() {
    TTRefreshTableViewController::viewDidLoad();
    _sortSelectIndex = 0;
    initPickerView();
    initSort();
    // The observers hold only a weak pointer, so the notification center does not keep the screen
    // alive. The pointer is cast back because weak_from_this yields the ViewController base.
    std::weak_ptr<ViewController> weakSelf = weak_from_this();
    auto& center = NotificationCenter::defaultCenter();
    center.addObserver(
        shared_from_this(), DistrictManager::kUpdateNotification, [weakSelf](const Notification&) {
            if (auto self = std::dynamic_pointer_cast<PartnerBaseTableViewController>(weakSelf.lock()))
                self->districtUpdate();
        });
    center.addObserver(
        shared_from_this(), CategoryManager::kUpdateNotification, [weakSelf](const Notification&) {
            if (auto self = std::dynamic_pointer_cast<PartnerBaseTableViewController>(weakSelf.lock()))
                self->categoryUpdate();
        });
}

void PartnerBaseTableViewController::districtUpdate() {
    initAddressList();
}

void PartnerBaseTableViewController::categoryUpdate() {
    initCategoryList();
}

double PartnerBaseTableViewController::pickerTop() const {
    return drawsUnderStatusBar() ? 107 : 87;
}

void PartnerBaseTableViewController::initPickerView() {
    // A fixed 320 by 265 frame, hidden until a menu opens. This screen answers the picker's
    // questions as its delegate.
    pickerView = std::make_shared<TTPickerView>(Rect{0, pickerTop(), 320, 265});
    pickerView->setHidden(true);
    view()->addSubview(pickerView);
    pickerView->setMDelegate(sharedAs<TTPickerViewDelegate>());
}

void PartnerBaseTableViewController::initAddress() {
    initAddressList();
}

void PartnerBaseTableViewController::initCategory() {
    initCategoryList();
}

// With no app delegate or manager the list is just the "all" row. Otherwise the manager's row i
// becomes row i + 1.
void PartnerBaseTableViewController::initAddressList() {
    auto delegate = AppDelegate::shared();
    auto manager = delegate ? delegate->districtManager() : nullptr;
    _districtArray = manager ? manager->getDistrictList() : std::vector<std::shared_ptr<DistrictInfo>>{};
    auto all = std::make_shared<DistrictInfo>();
    all->code = "0";
    all->name = kAllDistrictsName;
    _districtArray.insert(_districtArray.begin(), all);
    // The open-menu check runs before the hook, so a subclass sees the row marking already reset.
    districtsReloadedUnderPullDown();
    doAfterLoadDistrict();
}

// Unlike the district rebuild, an open category menu keeps its marked row.
void PartnerBaseTableViewController::initCategoryList() {
    auto delegate = AppDelegate::shared();
    auto manager = delegate ? delegate->categoryManager() : nullptr;
    _categoryArray = manager ? manager->getCategoryList() : std::vector<std::shared_ptr<CategoryInfo>>{};
    auto all = std::make_shared<CategoryInfo>();
    all->categoryId = "0";
    all->name = kAllCategoriesName;
    _categoryArray.insert(_categoryArray.begin(), all);
    doAfterLoadCategory();
}

void PartnerBaseTableViewController::initSort() {
    // Row index equals sort id, and ids "5" and "7" are the ones partnerListParameters sorts
    // ascending.
    static const std::pair<const char*, const char*> kSorts[] = {
        {"默认排序", "0"}, {"按推荐", "1"}, {"按热门", "2"},   {"按最新", "3"},
        {"按喜欢", "4"},   {"按距离", "5"}, {"按好评度", "6"}, {"按人均价格", "7"},
    };
    sortArray.clear();
    for (const auto& [name, id] : kSorts) sortArray.push_back(std::make_shared<SortInfo>(name, id));
}

void PartnerBaseTableViewController::didReceiveMemoryWarning() {
    TTRefreshTableViewController::didReceiveMemoryWarning();
}

void PartnerBaseTableViewController::getCategoryListFromNetwork() {
    // self is held strongly, so the screen stays alive until the answer arrives.
    auto self = sharedAs<PartnerBaseTableViewController>();
    // The tree replaces the list without an "all" row and without doAfterLoadCategory. When no
    // tree arrives, the list is emptied and the second column is left as it was.
    CategoryListRequest::send(*this, [self](CategoryListRequest::Tree tree) {
        if (!tree) {
            self->setCategoryArray({});
            return;
        }
        self->setCategoryArray(std::move(*tree));
        self->curCategoryArray = CategoryListRequest::blankSecondColumn();
    });
}

void PartnerBaseTableViewController::refresh() {
    // Resetting the counter first makes the page request, and what later "more" loads follow it,
    // start again at 1.
    _pageIndex = 1;
    loadDataForPage(_pageIndex);
}

void PartnerBaseTableViewController::areaButtonAction(Button&) {
    openPullDown(kAreaMenu);
}

void PartnerBaseTableViewController::categoryButtonAction(Button&) {
    openPullDown(kCategoryMenu);
}

void PartnerBaseTableViewController::sortButtonAction(Button&) {
    openPullDown(kSortMenu);
}

PartnerBaseTableViewController::MenuShape PartnerBaseTableViewController::menuShape(int32_t item) const {
    if (item == kAreaMenu) return {.rows = _districtArray.size(), .levels = 2, .marksChosenRow = true};
    if (item == kCategoryMenu) return {.rows = _categoryArray.size(), .levels = 2, .marksChosenRow = true};
    return {.rows = sortArray.size(), .levels = 1, .marksChosenRow = false};
}

// A new value is built from the current outlets and pullDownStyle on each call, so the open menu
// is known only through selectItem.
PullDownMenus PartnerBaseTableViewController::pullDownMenus() const {
    return PullDownMenus({.picker = pickerView,
                          .transparentView = transparentView,
                          .indicator = indicatorImage,
                          .arrows = {addressImage, categoryImage, sortImage},
                          .icons = {areaIconButton, categoryIconButton, sortIconButton},
                          .labels = {areaLabel, categoryLabel, sortLabel}},
                         {.indicatorX = pullDownStyle.indicatorX,
                          .marksOpenControl = pullDownStyle.marksOpenControl,
                          .arrowTurn = pullDownStyle.arrowsRestAtOnceOnClose
                                           ? PullDownMenus::ArrowTurn::RestsAtOnceOnClose
                                           : PullDownMenus::ArrowTurn::TurnsBackOnClose});
}

void PartnerBaseTableViewController::openPullDown(int32_t item) {
    const MenuShape shape = menuShape(item);
    // When show refuses, for example because the menu is being closed or has no rows, the picker
    // is left untouched.
    if (!pullDownMenus().show(selectItem, item, shape.rows, shape.levels)) return;
    // The second column must exist before reloadData, because the picker asks for its rows during
    // the reload. The top row is marked only after it.
    if (shape.marksChosenRow && item == kAreaMenu) searchDistrictIndexAndBizzone();
    if (shape.marksChosenRow && item == kCategoryMenu) searchCategoryIndexAndSubCategory();
    pickerView->reloadData();
    if (shape.marksChosenRow && item == kAreaMenu) pickerView->setSelectedTopIndex(_districtSelectIndex);
    if (shape.marksChosenRow && item == kCategoryMenu) pickerView->setSelectedTopIndex(_categorySelectIndex);
    rotateWithHidePullFlag(true);
}

void PartnerBaseTableViewController::transparentViewPressed() {
    hidePullDownMenu();
}

void PartnerBaseTableViewController::hidePullDownMenu() {
    pullDownMenus().hide(selectItem);
}

void PartnerBaseTableViewController::rotateWithHidePullFlag(bool open) {
    pullDownMenus().mark(selectItem, open);
}

void PartnerBaseTableViewController::searchDistrictIndexAndBizzone() {
    curbizzoneArray.clear();
    // The preset is matched by exact code, not sameCode, and the first match wins. With no match
    // the index stays -1.
    if (_districtSelectIndex == -1 && _district) {
        for (size_t i = 0; i < _districtArray.size(); ++i) {
            if (_districtArray[i] && _districtArray[i]->code == _district->code) {
                _districtSelectIndex = static_cast<int32_t>(i);
                break;
            }
        }
    }
    // A preset missing from the list stays the choice; it has no zones to offer.
    auto row = chosenRow(_districtArray, _districtSelectIndex);
    if (hasZones(row)) curbizzoneArray = zonesWithAllRow(*row);
}

void PartnerBaseTableViewController::searchCategoryIndexAndSubCategory() {
    curCategoryArray.clear();
    if (_categorySelectIndex == -1 && _category) {
        for (size_t i = 0; i < _categoryArray.size(); ++i) {
            if (_categoryArray[i] && _categoryArray[i]->categoryId == _category->categoryId) {
                _categorySelectIndex = static_cast<int32_t>(i);
                break;
            }
        }
    }
    auto row = chosenRow(_categoryArray, _categorySelectIndex);
    if (hasSubCategories(row)) curCategoryArray = subCategoriesWithAllRow(*row);
}

void PartnerBaseTableViewController::closeAndRefresh() {
    hidePullDownMenu();
    refresh();
}

// Example: preset zone index -1 under district "3". Choosing a row coded "03" keeps -1, so the
// preset zone is still sent. Any other district resets the zone to row 0, all zones.
void PartnerBaseTableViewController::chooseDistrict(TTPickerView& picker, int32_t row) {
    if (!isValidRow(row, _districtArray.size())) return;
    const auto& district = _districtArray[static_cast<size_t>(row)];
    // A preset zone survives only its own district being chosen again.
    const bool keepsPresetZone = _bizzoneSelectIndex == -1 && _district && district &&
                                 district->code && _district->code &&
                                 sameCode(*district->code, *_district->code);
    _districtSelectIndex = row;
    if (!keepsPresetZone) _bizzoneSelectIndex = 0;
    // A district with zones only opens its second column. The menu stays open and nothing loads
    // until a zone is picked.
    if (row != 0 && hasZones(district)) {
        curbizzoneArray = zonesWithAllRow(*district);
        picker.reloadSecondLevelData();
        return;
    }
    curbizzoneArray.clear();
    if (areaLabel) areaLabel->setText(row == 0 ? std::string(kAllDistrictsName) : district->name.value_or(""));
    closeAndRefresh();
}

// Same flow as chooseDistrict: a category with a second column waits for a sub-category row, and
// the rest close the menu and load page 1.
void PartnerBaseTableViewController::chooseCategory(TTPickerView& picker, int32_t row) {
    if (!isValidRow(row, _categoryArray.size())) return;
    const auto& category = _categoryArray[static_cast<size_t>(row)];
    // A preset sub-category survives only its own category being chosen again.
    const bool keepsPresetSubCategory = _subCategorySelectIndex == -1 && _category && category &&
                                        category->categoryId && _category->categoryId &&
                                        sameCode(*category->categoryId, *_category->categoryId);
    _categorySelectIndex = row;
    if (!keepsPresetSubCategory) _subCategorySelectIndex = 0;
    if (row != 0 && hasSubCategories(category)) {
        curCategoryArray = subCategoriesWithAllRow(*category);
        picker.reloadSecondLevelData();
        return;
    }
    curCategoryArray.clear();
    const std::string name = row == 0 ? std::string(kAllCategoriesName) : category->name.value_or("");
    if (categoryLabel) categoryLabel->setText(name);
    // The title hook runs before closeAndRefresh, so a list whose title follows the category
    // updates it before the page load starts.
    categoryChoiceShown(row == 0 ? CategoryChoice::All : CategoryChoice::TopRow, name);
    closeAndRefresh();
}

void PartnerBaseTableViewController::chooseSort(int32_t row) {
    // The label is set before the index changes, and refresh reads the new index when it builds
    // the request.
    if (!isValidRow(row, sortArray.size())) return;
    if (sortLabel) sortLabel->setText(nameAt(sortArray, row));
    hidePullDownMenu();
    _sortSelectIndex = row;
    refresh();
}

// Any selectItem other than the area and category menus is treated as the sort menu.
void PartnerBaseTableViewController::didSelectTopLevel(TTPickerView& picker, int32_t topLevel) {
    if (selectItem == kAreaMenu) return chooseDistrict(picker, topLevel);
    if (selectItem == kCategoryMenu) return chooseCategory(picker, topLevel);
    chooseSort(topLevel);
}

// Rows here index the second column, with row 0 as the "all" entry built when the column was made.
void PartnerBaseTableViewController::didSelectLevelsAtIndexPath(TTPickerView&, const TTIndexPath& indexPath) {
    const int32_t row = indexPath.secondLevel;
    if (selectItem == kAreaMenu) {
        if (!isValidRow(row, curbizzoneArray.size())) return;
        hidePullDownMenu();
        // "全部商圈" shows the district's own name.
        if (areaLabel)
            areaLabel->setText(row == 0 ? nameAt(_districtArray, _districtSelectIndex)
                                        : nameAt(curbizzoneArray, row));
        _bizzoneSelectIndex = row;
        refresh();
    } else if (selectItem == kCategoryMenu) {
        if (!isValidRow(row, curCategoryArray.size())) return;
        hidePullDownMenu();
        const std::string name = nameAt(curCategoryArray, row);
        if (categoryLabel)
            categoryLabel->setText(row == 0 && pullDownStyle.wholeCategoryRowShowsCategoryName
                                       ? nameAt(_categoryArray, _categorySelectIndex)
                                       : name);
        // The index is set before refresh, which reads it through getSubCategory.
        _subCategorySelectIndex = row;
        categoryChoiceShown(CategoryChoice::SecondColumnRow, name);
        refresh();
    }
}

void PartnerBaseTableViewController::districtsReloadedUnderPullDown() {
    // The old marked row may no longer exist, so the marking goes back to row 0 and the picker is
    // hidden.
    if (selectItem == kAreaMenu && pickerView && !pickerView->isHidden()) {
        _districtSelectIndex = 0;
        pickerView->setHidden(true);
    }
}

int32_t PartnerBaseTableViewController::numberOfRowsInTopLevel(TTPickerView&) {
    const size_t count = selectItem == kAreaMenu       ? _districtArray.size()
                         : selectItem == kCategoryMenu ? _categoryArray.size()
                                                       : sortArray.size();
    return static_cast<int32_t>(count);
}

// The sort menu has one column, so it reports no second-level rows.
int32_t PartnerBaseTableViewController::numberOfRowsByTopLevel(TTPickerView&, int32_t) {
    if (selectItem == kAreaMenu) return static_cast<int32_t>(curbizzoneArray.size());
    if (selectItem == kCategoryMenu) return static_cast<int32_t>(curCategoryArray.size());
    return 0;
}

std::optional<std::string> PartnerBaseTableViewController::titleForTopLevel(TTPickerView&, int32_t topLevel) {
    if (selectItem == kAreaMenu) return nameAt(_districtArray, topLevel);
    if (selectItem == kCategoryMenu) return nameAt(_categoryArray, topLevel);
    return nameAt(sortArray, topLevel);
}

std::optional<std::string> PartnerBaseTableViewController::titleForIndexPath(TTPickerView&,
                                                                             const TTIndexPath& indexPath) {
    if (selectItem == kAreaMenu) return nameAt(curbizzoneArray, indexPath.secondLevel);
    if (selectItem == kCategoryMenu) return nameAt(curCategoryArray, indexPath.secondLevel);
    return std::string();
}

std::optional<std::string> PartnerBaseTableViewController::iconNameForTopLevel(TTPickerView&, int32_t topLevel) {
    // Only the category menu shows icons; other menus, invalid rows and null rows give none.
    if (selectItem != kCategoryMenu || !isValidRow(topLevel, _categoryArray.size())) return std::nullopt;
    const auto& row = _categoryArray[static_cast<size_t>(topLevel)];
    return row ? row->iconName : std::nullopt;
}

}  // namespace quorvi
