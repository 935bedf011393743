/*
 * Runs the area and sort filters over the booking's salon list. install loads the bar layout,
 * sends the dimming button to the screen view, hides the category controls, fills a district list
 * whose row 0 is "all", sets three fixed sorts, and creates a hidden picker with this object as
 * its delegate. Every picker callback branches on selectItem, which picks between the
 * district-and-zone lists and the sort list. A final choice stores its index, updates the bar
 * label and calls closeAndReload, after which the getters turn the stored indexes into the codes
 * the list request uses.
 */
#include "salon/SelfservicePartnerMenus.h"

#include <array>

#include "model/BizzoneInfo.h"
#include "model/DistrictInfo.h"
#include "model/SortInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/View.h"
#include "service/DistrictManager.h"
#include "shell/AppDelegate.h"
#include "shell/PullDownBar.h"
#include "shell/PullDownMenus.h"
#include "shell/TTPickerView.h"

using namespace platform;

namespace quorvi {

namespace {

// x of the pointer under the area and the sort button of the bar.
constexpr double kSelfserviceAreaPointerX = 120;
// The middle, category slot of the pointer positions is left at 0 because that menu is hidden.
constexpr double kSelfserviceSortPointerX = 283;
constexpr double kSelfserviceMaskAlpha = 0.3;

// True only for an index inside the list whose entry is not null; for a size-3 list, -1 and 3 are
// both rejected.
template <class T>
bool selfserviceIsRow(const std::vector<std::shared_ptr<T>>& list, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() && list[static_cast<size_t>(index)];
}

// Returns "" for a rejected index and for an entry without a name.
template <class T>
std::string selfserviceNameAt(const std::vector<std::shared_ptr<T>>& list, int32_t index) {
    return selfserviceIsRow(list, index) ? list[static_cast<size_t>(index)]->name.value_or("") : "";
}

}  // namespace

// Each outlet and action name must match a name registered by the layout at the end of this file
// or by PullDownBar::build.
void SelfservicePartnerMenus::bindings(LayoutBindings& b) {
    using M = SelfservicePartnerMenus;
    b.outlet("areaButton", &M::areaButton)
        .outlet("categroyButton", &M::categroyButton)
        .outlet("sortButton", &M::sortButton)
        .outlet("areaLabel", &M::areaLabel)
        .outlet("categoryLabel", &M::categoryLabel)
        .outlet("sortLabel", &M::sortLabel)
        .outlet("areaIconButton", &M::areaIconButton)
        .outlet("categoryIconButton", &M::categoryIconButton)
        .outlet("sortIconButton", &M::sortIconButton)
        .outlet("addressImage", &M::addressImage)
        .outlet("categoryImage", &M::categoryImage)
        .outlet("sortImage", &M::sortImage)
        .outlet("indicatorImage", &M::indicatorImage)
        .outlet("transparentView", &M::transparentView)
        .outlet("pickViewMaskBtn", &M::pickViewMaskBtn)
        .action("pickViewMask:", &M::pickViewMask)
        .action("areaButtonAction:", &M::areaButtonAction)
        .action("categoryButtonAction:", &M::categoryButtonAction)
        .action("sortButtonAction:", &M::sortButtonAction)
        .action("transparentViewPressed", &M::transparentViewPressed);
}

// The picker is given this object through shared_from_this, so the menus have to be owned by a
// shared_ptr first, which make_shared does here.
std::shared_ptr<SelfservicePartnerMenus> SelfservicePartnerMenus::install(View& page, View& screenView,
                                                                          double pickerTop,
                                                                          std::function<void()> reload) {
    auto menus = std::make_shared<SelfservicePartnerMenus>();
    // Every loaded top-level view except the dimming button goes onto the salon page.
    for (const auto& part : LayoutResource::load(kLayoutName, menus))
        if (part != menus->pickViewMaskBtn) page.addSubview(part);
    // The dimming button lies over the screen below the bar, under the picker.
    if (auto mask = menus->pickViewMaskBtn) {
        // Stretches from pickerTop to the bottom of the screen view: with a 568-point-tall screen
        // and pickerTop 127, for example, it gets a height of 441.
        mask->setFrame(Rect{0, pickerTop, screenView.frame().width(), screenView.frame().height() - pickerTop});
        screenView.addSubview(mask);
    }
    // Named for the console; only area and sort narrow the salons.
    if (menus->areaButton) menus->areaButton->setAccessibilityIdentifier("areaButton");
    // Only the area and sort buttons are given these identifiers.
    if (menus->sortButton) menus->sortButton->setAccessibilityIdentifier("sortButton");
    // The category controls stay in the view tree but are hidden; any of them that is null is
    // skipped.
    for (const auto& view : std::array<std::shared_ptr<View>, 4>{menus->categroyButton, menus->categoryLabel,
                                                                 menus->categoryIconButton, menus->categoryImage})
        if (view) view->setHidden(true);
    // reload is stored before any choice can be made, because closeAndReload calls it.
    menus->reload = std::move(reload);
    menus->initAddress();
    menus->initSort();
    menus->initPickerView(screenView, pickerTop);
    return menus;
}

void SelfservicePartnerMenus::initAddress() {
    auto delegate = AppDelegate::shared();
    auto manager = delegate ? delegate->districtManager() : nullptr;
    // Without an app delegate or a district manager the list starts empty, but the "all" row below
    // is still inserted, so the list always has at least one row.
    districtArray = manager ? manager->getDistrictList() : std::vector<std::shared_ptr<DistrictInfo>>{};
    auto all = std::make_shared<DistrictInfo>();
    all->code = "0";
    all->name = kAllDistrictsName;
    // Putting "all" at index 0 makes the default index 0 mean every district.
    districtArray.insert(districtArray.begin(), all);
}

void SelfservicePartnerMenus::initSort() {
    // Each sort pairs a title with the id that sortId returns.
    sortArray = {std::make_shared<SortInfo>("智能排序", "1"), std::make_shared<SortInfo>("卖得最多", "3"),
                 std::make_shared<SortInfo>("离我最近", "5")};
}

void SelfservicePartnerMenus::initPickerView(View& screenView, double top) {
    pickerView = std::make_shared<TTPickerView>(Rect{0, top, 320, kPickerHeight});
    pickerView->setHidden(true);
    screenView.addSubview(pickerView);
    // The picker pulls its rows from the delegate methods below.
    pickerView->setMDelegate(std::static_pointer_cast<TTPickerViewDelegate>(shared_from_this()));
}

std::string SelfservicePartnerMenus::getDistrictCode() const {
    // Row 0 returns "" even though its code is "0", so choosing "all" sends no district code.
    if (districtSelectIndex == 0 || !selfserviceIsRow(districtArray, districtSelectIndex)) return "";
    return districtArray[static_cast<size_t>(districtSelectIndex)]->code.value_or("");
}

std::string SelfservicePartnerMenus::getBizzoneCode(const std::string& districtCode) const {
    // A zone code is returned only when a district code is also present and a real zone (index 1
    // or above) is chosen.
    if (districtCode.empty() || bizzoneSelectIndex == 0 || !selfserviceIsRow(curbizzoneArray, bizzoneSelectIndex))
        return "";
    return curbizzoneArray[static_cast<size_t>(bizzoneSelectIndex)]->code.value_or("");
}

std::string SelfservicePartnerMenus::sortId() const {
    // When the list is empty, or the chosen row has no id, the result falls back to "1".
    if (sortArray.empty()) return "1";
    const auto& row = selfserviceIsRow(sortArray, sortSelectIndex) ? sortArray[static_cast<size_t>(sortSelectIndex)]
                                                                    : sortArray.front();
    return row->sortId.value_or("1");
}

PullDownMenus SelfservicePartnerMenus::pullDownMenus() const {
    // Rebuilt from the current pointers on every call, so any outlet that was not loaded is passed
    // along as null; the category slots are always null.
    return PullDownMenus({.picker = pickerView,
                          .transparentView = transparentView,
                          .indicator = indicatorImage,
                          .mask = pickViewMaskBtn,
                          .arrows = {addressImage, nullptr, sortImage},
                          .icons = {areaIconButton, nullptr, sortIconButton},
                          .labels = {areaLabel, nullptr, sortLabel}},
                         {.indicatorX = {kSelfserviceAreaPointerX, 0, kSelfserviceSortPointerX},
                          .marksOpenControl = true,
                          .arrowTurn = PullDownMenus::ArrowTurn::RestsAtOnceOnClose,
                          .emptyMenuOpens = true,
                          .levelsBeforeShowing = true,
                          .maskAlpha = kSelfserviceMaskAlpha});
}

bool SelfservicePartnerMenus::isOpen() const {
    return pullDownMenus().isOpen();
}

void SelfservicePartnerMenus::areaButtonAction(Button&) {
    openPullDown(kAreaMenu);
}

void SelfservicePartnerMenus::sortButtonAction(Button&) {
    openPullDown(kSortMenu);
}

void SelfservicePartnerMenus::openPullDown(int32_t item) {
    // Area menus show two levels (districts, then zones); the sort menu shows one.
    const size_t rows = item == kAreaMenu ? districtArray.size() : sortArray.size();
    // When show reports that nothing was shown, the picker is neither reloaded nor marked.
    if (!pullDownMenus().show(selectItem, item, rows, item == kAreaMenu ? 2 : 1)) return;
    pickerView->reloadData();
    // Only the area menu restores its highlighted row; the sort menu opens without selecting one.
    if (item == kAreaMenu) pickerView->setSelectedTopIndex(districtSelectIndex);
    pullDownMenus().mark(selectItem, true);
}

void SelfservicePartnerMenus::transparentViewPressed() {
    hidePullDownMenu();
}

void SelfservicePartnerMenus::pickViewMask(Button&) {
    hidePullDownMenu();
}

void SelfservicePartnerMenus::hidePullDownMenu() {
    pullDownMenus().hide(selectItem);
}

void SelfservicePartnerMenus::closeAndReload() {
    hidePullDownMenu();
    // Only the close happens when no reload callback was stored.
    if (reload) reload();
}

int32_t SelfservicePartnerMenus::numberOfRowsInTopLevel(TTPickerView&) {
    return static_cast<int32_t>(selectItem == kAreaMenu ? districtArray.size() : sortArray.size());
}

int32_t SelfservicePartnerMenus::numberOfRowsByTopLevel(TTPickerView&, int32_t) {
    // Zones come from the district that was last chosen, whatever topLevel is asked about; the
    // sort menu has none.
    return selectItem == kAreaMenu ? static_cast<int32_t>(curbizzoneArray.size()) : 0;
}

std::optional<std::string> SelfservicePartnerMenus::titleForTopLevel(TTPickerView&, int32_t topLevel) {
    return selectItem == kAreaMenu ? selfserviceNameAt(districtArray, topLevel) : selfserviceNameAt(sortArray, topLevel);
}

std::optional<std::string> SelfservicePartnerMenus::titleForIndexPath(TTPickerView&, const TTIndexPath& indexPath) {
    return selectItem == kAreaMenu ? selfserviceNameAt(curbizzoneArray, indexPath.secondLevel) : std::string();
}

std::optional<std::string> SelfservicePartnerMenus::iconNameForTopLevel(TTPickerView&, int32_t) {
    return std::nullopt;
}

void SelfservicePartnerMenus::didSelectTopLevel(TTPickerView& picker, int32_t row) {
    // A sort choice is final: the label, the index and the reload all follow at once, while an
    // out-of-range row is ignored.
    if (selectItem == kSortMenu) {
        if (!selfserviceIsRow(sortArray, row)) return;
        if (sortLabel) sortLabel->setText(selfserviceNameAt(sortArray, row));
        sortSelectIndex = row;
        closeAndReload();
        return;
    }
    if (!selfserviceIsRow(districtArray, row)) return;
    const auto& district = districtArray[static_cast<size_t>(row)];
    districtSelectIndex = row;
    // A zone row belongs to the zones it was chosen from: a new district starts at "all".
    bizzoneSelectIndex = 0;
    // Row 0 never opens zones, and neither does a district with a null or empty zone list.
    const bool hasZones = row != 0 && district->bizzoneArray && !district->bizzoneArray->empty();
    if (hasZones) {
        auto all = std::make_shared<BizzoneInfo>();
        all->code = "0";
        all->name = kAllZonesName;
        // The list gets an "all" row at index 0 followed by the district's zones, so a district
        // with 3 zones yields 4 rows and zone index 1 is its first real zone.
        curbizzoneArray = {all};
        curbizzoneArray.insert(curbizzoneArray.end(), district->bizzoneArray->begin(), district->bizzoneArray->end());
        // The menu stays open and the label keeps its old text until a zone is picked.
        picker.reloadSecondLevelData();
        return;
    }
    curbizzoneArray.clear();
    // Row 0 shows the all-areas title rather than its own row name.
    if (areaLabel) areaLabel->setText(row == 0 ? std::string(kAllAreasTitle) : district->name.value_or(""));
    closeAndReload();
}

void SelfservicePartnerMenus::didSelectLevelsAtIndexPath(TTPickerView&, const TTIndexPath& indexPath) {
    const int32_t zone = indexPath.secondLevel;
    // Ignored when the sort menu is open or the zone index is outside the list.
    if (selectItem != kAreaMenu || !selfserviceIsRow(curbizzoneArray, zone)) return;
    // "全部商圈" names the district itself.
    if (areaLabel)
        areaLabel->setText(zone == 0 ? selfserviceNameAt(districtArray, districtSelectIndex)
                                     : selfserviceNameAt(curbizzoneArray, zone));
    bizzoneSelectIndex = zone;
    closeAndReload();
}

// The filtered lists' bar with its dimming cover below it, both handed to the salon page.
PLATFORM_LAYOUT(SelfservicePartnerMenus, "SelfservicePartnerMenus", b) {
    // A throwaway holder the size of the salon page; the bar is built into it and then taken
    // apart.
    auto holder = std::make_shared<View>(Rect{0, 0, 320, 434});
    PullDownBar::build(b, *holder, 0,
                       Rect{0, SelfservicePartnerMenus::kBarHeight, 320, 434 - SelfservicePartnerMenus::kBarHeight},
                       true, "智能排序");
    // const auto copies the subview list, so removing parts from the holder does not disturb the
    // loop.
    const auto parts = holder->subviews();
    for (const auto& part : parts) {
        part->removeFromSuperview();
        // Each part becomes a top-level view of the layout, which lets install place it on its
        // own.
        b.top(part);
    }
    // A separate top-level view so that install can move it into the screen view; it starts black
    // but fully transparent.
    auto mask = std::make_shared<Button>(Rect{0, 0, 320, 434});
    mask->setBackgroundColor(Color::black());
    mask->setAlpha(0);
    b.top(mask);
    b.outlet("pickViewMaskBtn", mask);
    b.action(mask, "pickViewMask:");
}

}  // namespace quorvi
