#include "merchants/PartnerTableViewController.h"

#include <array>

#include "aroundme/PartnerMapViewController.h"
#include "merchants/PartnerDetailsViewController.h"
#include "merchants/PartnerHairDetailsViewController.h"
#include "merchants/PartnerTableViewCell.h"
#include "model/BizzoneInfo.h"
#include "model/CategoryInfo.h"
#include "model/DistrictInfo.h"
#include "model/PartnerInfo.h"
#include "model/RecordReader.h"
#include "model/SortInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "shell/AppDelegate.h"
#include "shell/StatusBar.h"
#include "shell/TTPickerView.h"

using namespace platform;

namespace quorvi {

namespace {

bool isValidRow(int32_t index, size_t count) {
    return index >= 0 && static_cast<size_t>(index) < count;
}

template <class T>
std::string nameAt(const std::vector<std::shared_ptr<T>>& list, int32_t index) {
    if (!isValidRow(index, list.size()) || !list[static_cast<size_t>(index)]) return "";
    return list[static_cast<size_t>(index)]->name.value_or("");
}

// Row 0 of a second column: the whole of the chosen entry.
std::vector<std::shared_ptr<BizzoneInfo>> zonesWithAllRow(const DistrictInfo& district) {
    auto all = std::make_shared<BizzoneInfo>();
    all->code = "0";
    all->name = PartnerTableViewController::kAllZonesName;
    std::vector<std::shared_ptr<BizzoneInfo>> zones{all};
    if (district.bizzoneArray)
        zones.insert(zones.end(), district.bizzoneArray->begin(), district.bizzoneArray->end());
    return zones;
}

std::vector<std::shared_ptr<CategoryInfo>> subCategoriesWithAllRow(const CategoryInfo& category) {
    auto all = std::make_shared<CategoryInfo>();
    all->categoryId = "0";
    all->name = "全部" + category.name.value_or("");
    std::vector<std::shared_ptr<CategoryInfo>> subs{all};
    if (category.categoryArray)
        subs.insert(subs.end(), category.categoryArray->begin(), category.categoryArray->end());
    return subs;
}

constexpr double kIndicatorX[] = {80, 187, 292};

}  // namespace

void PartnerTableViewController::bindings(LayoutBindings& b) {
    PartnerBaseTableViewController::bindings(b);
    b.outlet("naviView", &PartnerTableViewController::naviView)
        .outlet("titleLabel", &PartnerTableViewController::titleLabel)
        .outlet("areaButton", &PartnerTableViewController::areaButton)
        .outlet("categroyButton", &PartnerTableViewController::categroyButton)
        .outlet("sortButton", &PartnerTableViewController::sortButton)
        .outlet("areaLabel", &PartnerTableViewController::areaLabel)
        .outlet("categoryLabel", &PartnerTableViewController::categoryLabel)
        .outlet("sortLabel", &PartnerTableViewController::sortLabel)
        .outlet("addressImage", &PartnerTableViewController::addressImage)
        .outlet("categoryImage", &PartnerTableViewController::categoryImage)
        .outlet("sortImage", &PartnerTableViewController::sortImage)
        .outlet("indicatorImage", &PartnerTableViewController::indicatorImage)
        .outlet("transparentView", &PartnerTableViewController::transparentView)
        .outlet("selectionView", &PartnerTableViewController::selectionView)
        .action("areaButtonAction:", &PartnerTableViewController::areaButtonAction)
        .action("categoryButtonAction:", &PartnerTableViewController::categoryButtonAction)
        .action("sortButtonAction:", &PartnerTableViewController::sortButtonAction)
        .action("mapButtonAction:", &PartnerTableViewController::mapButtonAction)
        .action("backButtonAction:", &PartnerTableViewController::backButtonAction);
}

void PartnerTableViewController::viewDidLoad() {
    PartnerBaseTableViewController::viewDidLoad();
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, true);
    std::weak_ptr<PartnerTableViewController> weakSelf = sharedAs<PartnerTableViewController>();
    transparentView->addGestureRecognizer(
        std::make_shared<TapGestureRecognizer>(weakSelf, [weakSelf](GestureRecognizer&) {
            if (auto self = weakSelf.lock()) self->transparentViewPressed();
        }));

    _pageSize = 20;
    setSortSelectIndex(0);
    initCategory();
    initAddress();
    initCategoryButtonTitle();
    initDistrictButtonTitle();
    initSort();
    refresh();

    fitBelowStatusBar(naviView.get(), nullptr, false);
}

void PartnerTableViewController::refresh() {
    _pageIndex = 1;
    loadDataForPage(_pageIndex);
}

void PartnerTableViewController::initCategoryButtonTitle() {
    const auto& preset = subCategorySelectIndex() == -1 ? subCategory() : category();
    if (preset) categoryLabel->setText(preset->name.value_or(""));
}

void PartnerTableViewController::initDistrictButtonTitle() {
    if (districtSelectIndex() != -1) {
        areaLabel->setText(kAllDistrictsName);
        return;
    }
    if (bizzoneSelectIndex() == -1 && bizzone()) {
        areaLabel->setText(bizzone()->name.value_or(""));
    } else if (district()) {
        areaLabel->setText(district()->name.value_or(""));
    }
}

void PartnerTableViewController::searchDistrictIndexAndBizzone() {
    curbizzoneArray.clear();
    const auto& districts = districtArray();
    if (districtSelectIndex() == -1 && district()) {
        for (size_t i = 0; i < districts.size(); ++i) {
            if (districts[i] && districts[i]->code == district()->code) {
                // The preset zone still counts until a zone row is picked.
                const int32_t zone = bizzoneSelectIndex();
                setDistrictSelectIndex(static_cast<int32_t>(i));
                setBizzoneSelectIndex(zone);
                break;
            }
        }
    }
    // A preset missing from the list stays the choice; it has no zones to offer.
    const int32_t row = districtSelectIndex();
    if (row > 0 && isValidRow(row, districts.size()) && districts[static_cast<size_t>(row)])
        curbizzoneArray = zonesWithAllRow(*districts[static_cast<size_t>(row)]);
}

void PartnerTableViewController::searchCategoryIndexAndSubCategory() {
    curCategoryArray.clear();
    const auto& categories = categoryArray();
    if (categorySelectIndex() == -1 && category()) {
        for (size_t i = 0; i < categories.size(); ++i) {
            if (categories[i] && categories[i]->categoryId == category()->categoryId) {
                const int32_t sub = subCategorySelectIndex();
                setCategorySelectIndex(static_cast<int32_t>(i));
                setSubCategorySelectIndex(sub);
                break;
            }
        }
    }
    const int32_t row = categorySelectIndex();
    if (row > 0 && isValidRow(row, categories.size()) && categories[static_cast<size_t>(row)])
        curCategoryArray = subCategoriesWithAllRow(*categories[static_cast<size_t>(row)]);
}

void PartnerTableViewController::areaButtonAction(Button&) {
    openPullDown(0);
}

void PartnerTableViewController::categoryButtonAction(Button&) {
    openPullDown(1);
}

void PartnerTableViewController::sortButtonAction(Button&) {
    openPullDown(2);
}

void PartnerTableViewController::openPullDown(int32_t item) {
    if (!pickerView->isHidden() && selectItem == item) {
        transparentViewPressed();
        return;
    }
    if ((item == 0 && districtArray().empty()) || (item == 1 && categoryArray().empty())) return;
    selectItem = item;
    transparentView->setHidden(false);
    indicatorImage->setHidden(false);
    indicatorImage->setFrame(Rect{kIndicatorX[item], 35, 14, 10});
    pickerView->setHidden(false);
    if (item == 0) {
        curbizzoneArray.clear();
        searchDistrictIndexAndBizzone();
    } else if (item == 1) {
        searchCategoryIndexAndSubCategory();
    }
    pickerView->setLevelCount(item == 2 ? 1 : 2);
    pickerView->reloadData();
    if (item == 0) pickerView->setSelectedTopIndex(districtSelectIndex());
    if (item == 1) pickerView->setSelectedTopIndex(categorySelectIndex());
    rotate();
}

void PartnerTableViewController::mapButtonAction(Button&) {
    auto map = std::make_shared<PartnerMapViewController>();
    map->listMode = true;
    map->partners = dataArray();
    map->hasMore = _hasMore;
    map->params = mapParameters();
    if (auto navigation = navigationController()) navigation->pushViewController(map, true);
}

Json PartnerTableViewController::mapParameters() {
    Json parameters = partnerListParameters(_pageIndex, false);
    // The map sorts on its own and pages every chain.
    parameters["isasc"] = "false";
    parameters["groupid"] = "";
    parameters.erase("minrecommendnum");
    parameters.erase("maxrecommendnum");
    return parameters;
}

void PartnerTableViewController::backButtonAction(Button&) {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void PartnerTableViewController::transparentViewPressed() {
    hidePullDownMenu();
}

void PartnerTableViewController::hidePullDownMenu() {
    transparentView->setHidden(true);
    indicatorImage->setHidden(true);
    pickerView->setHidden(true);
    rotate();
}

void PartnerTableViewController::rotate() {
    const std::array<std::shared_ptr<ImageView>, 3> arrows{addressImage, categoryImage, sortImage};
    if (!isValidRow(selectItem, arrows.size())) return;
    for (size_t i = 0; i < arrows.size(); ++i) {
        if (static_cast<int32_t>(i) != selectItem && arrows[i])
            arrows[i]->setTransform(Transform::identity());
    }
    auto arrow = arrows[static_cast<size_t>(selectItem)];
    if (!arrow) return;
    // A half turn from where it stands: opening flips the arrow, closing flips it back.
    View::animate(0.2, [arrow] {
        const Transform now = arrow->transform();
        arrow->setTransform(Transform::scale(-now.scaleX, -now.scaleY));
    });
}

void PartnerTableViewController::closeAndRefresh() {
    hidePullDownMenu();
    refresh();
}

void PartnerTableViewController::doAfterLoadDistrict() {
    if (selectItem == 0 && pickerView && !pickerView->isHidden()) {
        setDistrictSelectIndex(0);
        pickerView->setHidden(true);
    }
}

int32_t PartnerTableViewController::numberOfRowsInTopLevel(TTPickerView&) {
    size_t count = selectItem == 0   ? districtArray().size()
                   : selectItem == 1 ? categoryArray().size()
                                     : sortArray.size();
    return static_cast<int32_t>(count);
}

int32_t PartnerTableViewController::numberOfRowsByTopLevel(TTPickerView&, int32_t) {
    if (selectItem == 0) return static_cast<int32_t>(curbizzoneArray.size());
    if (selectItem == 1) return static_cast<int32_t>(curCategoryArray.size());
    return 0;
}

std::optional<std::string> PartnerTableViewController::titleForTopLevel(TTPickerView&, int32_t topLevel) {
    if (selectItem == 0) return nameAt(districtArray(), topLevel);
    if (selectItem == 1) return nameAt(categoryArray(), topLevel);
    return nameAt(sortArray, topLevel);
}

std::optional<std::string> PartnerTableViewController::titleForIndexPath(TTPickerView&,
                                                                         const TTIndexPath& indexPath) {
    if (selectItem == 0) return nameAt(curbizzoneArray, indexPath.secondLevel);
    if (selectItem == 1) return nameAt(curCategoryArray, indexPath.secondLevel);
    return std::string();
}

std::optional<std::string> PartnerTableViewController::iconNameForTopLevel(TTPickerView&, int32_t topLevel) {
    if (selectItem != 1 || !isValidRow(topLevel, categoryArray().size())) return std::nullopt;
    const auto& row = categoryArray()[static_cast<size_t>(topLevel)];
    return row ? row->iconName : std::nullopt;
}

void PartnerTableViewController::didSelectTopLevel(TTPickerView& picker, int32_t topLevel) {
    if (selectItem == 2) {
        sortLabel->setText(nameAt(sortArray, topLevel));
        hidePullDownMenu();
        setSortSelectIndex(topLevel);
        refresh();
        return;
    }
    if (selectItem == 0) {
        const auto& districts = districtArray();
        if (!isValidRow(topLevel, districts.size())) return;
        // A new district drops the zone picked under another one.
        setDistrictSelectIndex(topLevel);
        const auto& row = districts[static_cast<size_t>(topLevel)];
        if (topLevel == 0) {
            areaLabel->setText(kAllDistrictsName);
        } else if (row && row->bizzoneArray && !row->bizzoneArray->empty()) {
            curbizzoneArray = zonesWithAllRow(*row);
            picker.reloadSecondLevelData();
            return;
        } else {
            areaLabel->setText(row ? row->name.value_or("") : "");
        }
        closeAndRefresh();
        return;
    }
    const auto& categories = categoryArray();
    if (!isValidRow(topLevel, categories.size())) return;
    setCategorySelectIndex(topLevel);
    const auto& row = categories[static_cast<size_t>(topLevel)];
    if (topLevel == 0) {
        categoryLabel->setText(kAllCategoriesName);
    } else if (row && row->categoryArray && !row->categoryArray->empty()) {
        curCategoryArray = subCategoriesWithAllRow(*row);
        picker.reloadSecondLevelData();
        return;
    } else {
        categoryLabel->setText(row ? row->name.value_or("") : "");
    }
    closeAndRefresh();
}

void PartnerTableViewController::didSelectLevelsAtIndexPath(TTPickerView&, const TTIndexPath& indexPath) {
    const int32_t row = indexPath.secondLevel;
    if (selectItem == 0) {
        if (!isValidRow(row, curbizzoneArray.size())) return;
        hidePullDownMenu();
        areaLabel->setText(row == 0 ? nameAt(districtArray(), districtSelectIndex())
                                    : nameAt(curbizzoneArray, row));
        setBizzoneSelectIndex(row);
        refresh();
    } else if (selectItem == 1) {
        if (!isValidRow(row, curCategoryArray.size())) return;
        hidePullDownMenu();
        categoryLabel->setText(row == 0 ? nameAt(categoryArray(), categorySelectIndex())
                                        : nameAt(curCategoryArray, row));
        setSubCategorySelectIndex(row);
        refresh();
    }
}

std::shared_ptr<TableViewCell> PartnerTableViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                                 const IndexPath& indexPath) {
    if (indexPath.row >= static_cast<int>(dataArray().size())) return moreCell();
    auto cell = std::dynamic_pointer_cast<PartnerTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(PartnerTableViewCell::kIdentifier));
    if (!cell) cell = LayoutResource::loadFirst<PartnerTableViewCell>(PartnerTableViewCell::kIdentifier);
    if (!cell) return nullptr;
    cell->configCell(rowAtIndex<PartnerInfo>(indexPath.row));
    return cell;
}

std::optional<double> PartnerTableViewController::heightForRowAtIndexPath(TableView&,
                                                                          const IndexPath& indexPath) {
    return indexPath.row < static_cast<int>(dataArray().size()) ? kPartnerRowHeight : kMoreRowHeight;
}

void PartnerTableViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto partner = rowAtIndex<PartnerInfo>(indexPath.row);
    if (!partner) return;  // the load-more row
    auto delegate = AppDelegate::shared();
    auto navigation = delegate ? delegate->navigationController() : nullptr;
    if (!navigation) return;
    const int partnerId = intValueOfText(partner->partnerId.value_or("0"));
    if (intValueOfText(partner->subCategoryName.value_or("0")) == kHairSalonSubCategory) {
        auto salon = std::make_shared<PartnerHairDetailsViewController>();
        salon->setPartnerId(partnerId);
        navigation->pushViewController(salon, true);
        return;
    }
    auto detail = std::make_shared<PartnerDetailsViewController>();
    detail->setPartnerInfo(partner);
    detail->setPartnerId(partnerId);
    navigation->pushViewController(detail, true);
}

// The bar (back, title, map), the filter bar with its three pull-down buttons, the table and
// the dimming layer under the picker.
PLATFORM_LAYOUT(PartnerTableViewController, "PartnerTableViewController", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));

    auto table = std::make_shared<TableView>(Rect{0, 87, 320, 481});
    table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    root->addSubview(table);
    b.outlet("tableView", table);

    auto dim = std::make_shared<View>(Rect{0, 87, 320, 481});
    dim->setBackgroundColor(Color::rgba(0, 0, 0, 0.4));
    dim->setHidden(true);
    root->addSubview(dim);
    b.outlet("transparentView", dim);

    auto navi = std::make_shared<View>(Rect{0, 0, 320, 44});
    navi->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto back = std::make_shared<Button>(Rect{0, 0, 44, 44});
    back->setImage(Image::named("btn_back.png"));
    back->setAccessibilityLabel("返回");
    auto title = std::make_shared<Label>(Rect{60, 0, 200, 44});
    title->setFont(Font::systemFont(18));
    title->setTextColor(Color::rgba(1, 1, 1));
    title->setTextAlignment(TextAlignment::Center);
    title->setText("商户");
    auto map = std::make_shared<Button>(Rect{270, 7, 44, 30});
    map->setTitle(std::string("地图"));
    navi->addSubview(back);
    navi->addSubview(title);
    navi->addSubview(map);
    root->addSubview(navi);
    b.outlet("naviView", navi);
    b.outlet("titleLabel", title);
    b.action(back, "backButtonAction:");
    b.action(map, "mapButtonAction:");

    auto bar = std::make_shared<View>(Rect{0, 44, 320, 43});
    bar->setBackgroundColor(Color::rgba(1, 1, 1));
    root->addSubview(bar);
    b.outlet("selectionView", bar);
    struct Filter {
        const char* button;
        const char* action;
        const char* label;
        const char* arrow;
        const char* text;
    };
    const Filter filters[] = {
        {"areaButton", "areaButtonAction:", "areaLabel", "addressImage", "全部地区"},
        {"categroyButton", "categoryButtonAction:", "categoryLabel", "categoryImage", "全部分类"},
        {"sortButton", "sortButtonAction:", "sortLabel", "sortImage", "默认排序"},
    };
    for (int i = 0; i < 3; ++i) {
        const double x = i * 107;
        auto button = std::make_shared<Button>(Rect{x, 0, 106, 43});
        auto label = std::make_shared<Label>(Rect{x + 8, 11, 76, 20});
        label->setFont(Font::systemFont(14));
        label->setTextAlignment(TextAlignment::Center);
        label->setText(filters[i].text);
        auto arrow = std::make_shared<ImageView>(Rect{x + 88, 18, 10, 6});
        arrow->setImage(Image::named("home_pull_down_arrow.png"));
        bar->addSubview(button);
        bar->addSubview(label);
        bar->addSubview(arrow);
        b.outlet(filters[i].button, button);
        b.outlet(filters[i].label, label);
        b.outlet(filters[i].arrow, arrow);
        b.action(button, filters[i].action);
    }
    auto pointer = std::make_shared<ImageView>(Rect{80, 35, 14, 10});
    pointer->setImage(Image::named("home_pull_down_indicator.png"));
    pointer->setHidden(true);
    bar->addSubview(pointer);
    b.outlet("indicatorImage", pointer);
}

}  // namespace quorvi
