#include "deals/GroupPurchaseTableViewController.h"

#include <array>
#include <cstdio>

#include "aroundme/ProductMapViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "deals/GroupPurchaseTableViewCell.h"
#include "model/BizzoneInfo.h"
#include "model/CategoryInfo.h"
#include "model/CityInfo.h"
#include "model/DistrictInfo.h"
#include "model/GroupPurchaseInfo.h"
#include "model/LoginInfo.h"
#include "model/RecordReader.h"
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
#include "platform/ui/TapGestureRecognizer.h"
#include "service/Area.h"
#include "service/LoginSession.h"
#include "service/TTLocationService.h"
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

std::string formatCoordinate(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%lf", value);
    return text;
}

// Row 0 of a second column: the whole of the chosen entry.
std::vector<std::shared_ptr<BizzoneInfo>> zonesWithAllRow(const DistrictInfo& district) {
    auto all = std::make_shared<BizzoneInfo>();
    all->code = "0";
    all->name = GroupPurchaseTableViewController::kAllZonesName;
    std::vector<std::shared_ptr<BizzoneInfo>> zones{all};
    zones.insert(zones.end(), district.bizzoneArray->begin(), district.bizzoneArray->end());
    return zones;
}

std::vector<std::shared_ptr<CategoryInfo>> subCategoriesWithAllRow(const CategoryInfo& category) {
    auto all = std::make_shared<CategoryInfo>();
    all->categoryId = "0";
    all->name = "全部" + category.name.value_or("");
    std::vector<std::shared_ptr<CategoryInfo>> subs{all};
    subs.insert(subs.end(), category.categoryArray->begin(), category.categoryArray->end());
    return subs;
}

constexpr double kIndicatorX[] = {80, 187, 292};

const Color kOpenLabelColor = Color::rgb255(0, 121, 216);

void moveDown(View* view, double dy, double shorter = 0) {
    if (!view) return;
    Rect frame = view->frame();
    frame.origin.y += dy;
    frame.size.height -= shorter;
    view->setFrame(frame);
}

}  // namespace

void GroupPurchaseTableViewController::bindings(LayoutBindings& b) {
    PartnerBaseTableViewController::bindings(b);
    using G = GroupPurchaseTableViewController;
    b.outlet("navBgView", &G::navBgView)
        .outlet("menuView", &G::menuView)
        .outlet("areaButton", &G::areaButton)
        .outlet("categroyButton", &G::categroyButton)
        .outlet("sortButton", &G::sortButton)
        .outlet("areaLabel", &G::areaLabel)
        .outlet("categoryLabel", &G::categoryLabel)
        .outlet("sortLabel", &G::sortLabel)
        .outlet("areaIconButton", &G::areaIconButton)
        .outlet("categoryIconButton", &G::categoryIconButton)
        .outlet("sortIconButton", &G::sortIconButton)
        .outlet("addressImage", &G::addressImage)
        .outlet("categoryImage", &G::categoryImage)
        .outlet("sortImage", &G::sortImage)
        .outlet("indicatorImage", &G::indicatorImage)
        .outlet("transparentView", &G::transparentView)
        .outlet("mapButton", &G::mapButton)
        .action("areaButtonAction:", &G::areaButtonAction)
        .action("categoryButtonAction:", &G::categoryButtonAction)
        .action("sortButtonAction:", &G::sortButtonAction)
        .action("mapButtonAction:", &G::mapButtonAction)
        .action("backButtonAction:", &G::backButtonAction);
}

void GroupPurchaseTableViewController::viewDidLoad() {
    if (drawsUnderStatusBar()) {
        if (navBgView) {
            Rect frame = navBgView->frame();
            frame.size.height = 64;
            navBgView->setFrame(frame);
            for (const auto& subview : navBgView->subviews()) moveDown(subview.get(), 20);
        }
        moveDown(menuView.get(), 20);
        moveDown(transparentView.get(), 20);
        moveDown(tableView().get(), 20, 20);
    }
    PartnerBaseTableViewController::viewDidLoad();
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, true);
    std::weak_ptr<GroupPurchaseTableViewController> weakSelf = sharedAs<GroupPurchaseTableViewController>();
    transparentView->addGestureRecognizer(
        std::make_shared<TapGestureRecognizer>(weakSelf, [weakSelf](GestureRecognizer&) {
            if (auto self = weakSelf.lock()) self->transparentViewPressed();
        }));

    _pageSize = kPageSize;
    setDistrictSelectIndex(0);
    setBizzoneSelectIndex(0);
    setCategorySelectIndex(0);
    setSubCategorySelectIndex(0);
    setSortSelectIndex(0);
    sortLabel->setText(nameAt(sortArray, sortSelectIndex()));
    initAddress();
    initCategory();
    initSort();
    refresh();
    if (fromType == 1 && mapButton) mapButton->setHidden(true);
}

void GroupPurchaseTableViewController::initSort() {
    sortArray = {
        std::make_shared<SortInfo>("离我最近", "5"),
        std::make_shared<SortInfo>("卖的最多", "2"),
        std::make_shared<SortInfo>("Tallo推荐", "1"),
        std::make_shared<SortInfo>("价格最低", "6"),
    };
}

void GroupPurchaseTableViewController::refresh() {
    _pageIndex = 1;
    loadDataForPage(_pageIndex);
}

Json GroupPurchaseTableViewController::listParameters(int32_t page) {
    auto login = LoginSession::loginInfo();
    Location position = TTLocationService::sharedService()->location();
    auto delegate = AppDelegate::shared();
    auto area = delegate ? delegate->area() : nullptr;
    std::string cityCode = "0";
    if (area && area->city()) cityCode = area->city()->cityCode().value_or("0");

    const std::string districtCode = getDistrictCode();
    const std::string bizzoneCode = getBizzoneCode(districtCode);
    const std::string category = getCategory();
    const std::string subCategory = getSubCategory(category);
    std::string sortId = "5";
    if (isValidRow(sortSelectIndex(), sortArray.size()) && sortArray[static_cast<size_t>(sortSelectIndex())])
        sortId = sortArray[static_cast<size_t>(sortSelectIndex())]->sortId.value_or("5");
    // Distance and price sort upwards.
    const bool ascending = sortId == "5" || sortId == "6";

    Json parameters = Json::object();
    parameters["customerid"] = std::to_string(login ? login->customerId : 0);
    parameters["customerlevel"] = std::to_string(login ? login->customerLevel : 0);
    parameters["source"] = "3";
    parameters["longitude"] = formatCoordinate(position.longitude);
    parameters["latitude"] = formatCoordinate(position.latitude);
    parameters["producttype"] = "0";
    parameters["citycode"] = cityCode;
    if (fromType != 1) {
        parameters["districtcode"] = districtCode;
        parameters["bigzonecode"] = bizzoneCode;
    }
    parameters["category"] = category;
    parameters["subcategory"] = subCategory;
    parameters["ordertype"] = sortId;
    parameters["isasc"] = ascending ? "true" : "false";
    if (fromType != 1) {
        for (const char* corner :
             {"upleftlongitude", "upleftlatitude", "lowrightlongitude", "lowrightlatitude"})
            parameters[corner] = "0";
    }
    parameters["pagesize"] = std::to_string(kPageSize);
    parameters["pageindex"] = std::to_string(page);
    parameters["isshowpoint"] = true;
    return parameters;
}

void GroupPurchaseTableViewController::loadDataForPage(int32_t page) {
    params = listParameters(page);
    QLOG("%s [L%d] request params %s", __func__, __LINE__, params.dump().c_str());
    loadPage<GroupPurchaseInfo>(kAction, params, page, [](const Json& answer) {
        return GroupPurchaseInfo::groupPurchaseListWithDic(answer).value_or(
            std::vector<std::shared_ptr<GroupPurchaseInfo>>{});
    });
}

void GroupPurchaseTableViewController::areaButtonAction(Button&) {
    openPullDown(0);
}

void GroupPurchaseTableViewController::categoryButtonAction(Button&) {
    openPullDown(1);
}

void GroupPurchaseTableViewController::sortButtonAction(Button&) {
    openPullDown(2);
}

void GroupPurchaseTableViewController::openPullDown(int32_t item) {
    if (!pickerView->isHidden() && selectItem == item) {
        hidePullDownMenu();
        return;
    }
    const size_t count = item == 0   ? districtArray().size()
                         : item == 1 ? categoryArray().size()
                                     : sortArray.size();
    if (count == 0) return;
    selectItem = item;
    transparentView->setHidden(false);
    indicatorImage->setHidden(false);
    indicatorImage->setFrame(Rect{kIndicatorX[item], 35, 14, 10});
    pickerView->setHidden(false);
    pickerView->setLevelCount(item == 2 ? 1 : 2);
    pickerView->reloadData();
    if (item == 0) pickerView->setSelectedTopIndex(districtSelectIndex());
    if (item == 1) pickerView->setSelectedTopIndex(categorySelectIndex());
    rotateWithHidePullFlag(true);
}

void GroupPurchaseTableViewController::mapButtonAction(Button&) {
    auto map = std::make_shared<ProductMapViewController>();
    map->productType = 2;
    map->params = params;
    if (auto delegate = AppDelegate::shared(); delegate && delegate->navigationController())
        delegate->navigationController()->pushViewController(map, true);
}

void GroupPurchaseTableViewController::backButtonAction(Button&) {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void GroupPurchaseTableViewController::transparentViewPressed() {
    hidePullDownMenu();
}

void GroupPurchaseTableViewController::hidePullDownMenu() {
    transparentView->setHidden(true);
    indicatorImage->setHidden(true);
    pickerView->setHidden(true);
    rotateWithHidePullFlag(false);
}

void GroupPurchaseTableViewController::rotateWithHidePullFlag(bool open) {
    const std::array<std::shared_ptr<ImageView>, 3> arrows{addressImage, categoryImage, sortImage};
    const std::array<std::shared_ptr<Button>, 3> icons{areaIconButton, categoryIconButton, sortIconButton};
    const std::array<std::shared_ptr<Label>, 3> labels{areaLabel, categoryLabel, sortLabel};
    if (!isValidRow(selectItem, arrows.size())) return;
    const auto current = static_cast<size_t>(selectItem);
    for (size_t i = 0; i < arrows.size(); ++i) {
        if (i != current && arrows[i]) arrows[i]->setTransform(Transform::identity());
        const bool marked = open && i == current;
        if (icons[i]) icons[i]->setSelected(marked);
        if (labels[i]) labels[i]->setTextColor(marked ? kOpenLabelColor : Color::gray());
    }
    auto arrow = arrows[current];
    if (!arrow) return;
    // A half turn from where it stands: opening flips the arrow, closing flips it back.
    View::animate(0.2, [arrow] {
        const Transform now = arrow->transform();
        arrow->setTransform(Transform::scale(-now.scaleX, -now.scaleY));
    });
}

void GroupPurchaseTableViewController::closeAndRefresh() {
    hidePullDownMenu();
    refresh();
}

void GroupPurchaseTableViewController::doAfterLoadDistrict() {
    // The fresh list may no longer hold the row the open picker marks.
    if (selectItem == 0 && pickerView && !pickerView->isHidden()) {
        setDistrictSelectIndex(0);
        pickerView->setHidden(true);
    }
}

int32_t GroupPurchaseTableViewController::numberOfRowsInTopLevel(TTPickerView&) {
    const size_t count = selectItem == 0   ? districtArray().size()
                         : selectItem == 1 ? categoryArray().size()
                                           : sortArray.size();
    return static_cast<int32_t>(count);
}

int32_t GroupPurchaseTableViewController::numberOfRowsByTopLevel(TTPickerView&, int32_t) {
    if (selectItem == 0) return static_cast<int32_t>(curbizzoneArray.size());
    if (selectItem == 1) return static_cast<int32_t>(curCategoryArray.size());
    return 0;
}

std::optional<std::string> GroupPurchaseTableViewController::titleForTopLevel(TTPickerView&,
                                                                              int32_t topLevel) {
    if (selectItem == 0) return nameAt(districtArray(), topLevel);
    if (selectItem == 1) return nameAt(categoryArray(), topLevel);
    return nameAt(sortArray, topLevel);
}

std::optional<std::string> GroupPurchaseTableViewController::titleForIndexPath(TTPickerView&,
                                                                               const TTIndexPath& indexPath) {
    if (selectItem == 0) return nameAt(curbizzoneArray, indexPath.secondLevel);
    if (selectItem == 1) return nameAt(curCategoryArray, indexPath.secondLevel);
    return std::string();
}

std::optional<std::string> GroupPurchaseTableViewController::iconNameForTopLevel(TTPickerView&,
                                                                                 int32_t topLevel) {
    if (selectItem != 1 || !isValidRow(topLevel, categoryArray().size())) return std::nullopt;
    const auto& row = categoryArray()[static_cast<size_t>(topLevel)];
    return row ? row->iconName : std::nullopt;
}

void GroupPurchaseTableViewController::didSelectTopLevel(TTPickerView& picker, int32_t topLevel) {
    if (selectItem == 2) {
        if (!isValidRow(topLevel, sortArray.size())) return;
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
    // A new category drops the sub-category picked under another one.
    setCategorySelectIndex(topLevel);
    const auto& row = categories[static_cast<size_t>(topLevel)];
    if (topLevel == 0) {
        categoryLabel->setText(kAllCategoriesName);
        curCategoryArray.clear();
    } else if (row && row->categoryArray && !row->categoryArray->empty()) {
        curCategoryArray = subCategoriesWithAllRow(*row);
        picker.reloadSecondLevelData();
        return;
    } else {
        categoryLabel->setText(row ? row->name.value_or("") : "");
    }
    closeAndRefresh();
}

void GroupPurchaseTableViewController::didSelectLevelsAtIndexPath(TTPickerView&,
                                                                  const TTIndexPath& indexPath) {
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
        categoryLabel->setText(nameAt(curCategoryArray, row));
        setSubCategorySelectIndex(row);
        refresh();
    }
}

std::shared_ptr<TableViewCell> GroupPurchaseTableViewController::cellForRowAtIndexPath(
    TableView& tableView, const IndexPath& indexPath) {
    if (indexPath.row >= static_cast<int>(dataArray().size())) return moreCell();
    auto cell = std::dynamic_pointer_cast<GroupPurchaseTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(GroupPurchaseTableViewCell::kIdentifier));
    if (!cell)
        cell = LayoutResource::loadFirst<GroupPurchaseTableViewCell>(GroupPurchaseTableViewCell::kIdentifier);
    if (!cell) return nullptr;
    cell->configCell(rowAtIndex<GroupPurchaseInfo>(indexPath.row));
    return cell;
}

std::optional<double> GroupPurchaseTableViewController::heightForRowAtIndexPath(TableView&,
                                                                                const IndexPath& indexPath) {
    return indexPath.row < static_cast<int>(dataArray().size()) ? kDealRowHeight : kMoreRowHeight;
}

void GroupPurchaseTableViewController::didSelectRowAtIndexPath(TableView& tableView,
                                                               const IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto deal = rowAtIndex<GroupPurchaseInfo>(indexPath.row);
    if (!deal) return;  // the load-more row
    auto delegate = AppDelegate::shared();
    auto navigation = delegate ? delegate->navigationController() : nullptr;
    if (!navigation) return;
    auto detail = std::make_shared<GroupPurchaseDetailViewController>();
    detail->setProductId(deal->productId);
    detail->setIsScoreCanBuy(boolValue(&deal->isScoreBuy));
    navigation->pushViewController(detail, true);
}

// The bar (back, title, map), the menu bar with its three pull-down buttons, the table and
// the dimming layer under the picker.
PLATFORM_LAYOUT(GroupPurchaseTableViewController, "GroupPurchaseTableViewController", b) {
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
    title->setText("团购");
    auto map = std::make_shared<Button>(Rect{270, 7, 44, 30});
    map->setTitle(std::string("地图"));
    navi->addSubview(back);
    navi->addSubview(title);
    navi->addSubview(map);
    root->addSubview(navi);
    b.outlet("navBgView", navi);
    b.outlet("mapButton", map);
    b.action(back, "backButtonAction:");
    b.action(map, "mapButtonAction:");

    auto bar = std::make_shared<View>(Rect{0, 44, 320, 43});
    bar->setBackgroundColor(Color::rgba(1, 1, 1));
    root->addSubview(bar);
    b.outlet("menuView", bar);
    struct Filter {
        const char* button;
        const char* action;
        const char* label;
        const char* icon;
        const char* iconPicture;
        const char* arrow;
        const char* text;
    };
    const Filter filters[] = {
        {"areaButton", "areaButtonAction:", "areaLabel", "areaIconButton", "deal_area_icon.png",
         "addressImage", "全部地区"},
        {"categroyButton", "categoryButtonAction:", "categoryLabel", "categoryIconButton",
         "deal_category_icon.png", "categoryImage", "全部分类"},
        {"sortButton", "sortButtonAction:", "sortLabel", "sortIconButton", "deal_sort_icon.png", "sortImage",
         "离我最近"},
    };
    for (int i = 0; i < 3; ++i) {
        const double x = i * 107;
        auto button = std::make_shared<Button>(Rect{x, 0, 106, 43});
        auto icon = std::make_shared<Button>(Rect{x + 6, 13, 16, 16});
        icon->setImage(Image::named(filters[i].iconPicture));
        icon->setUserInteractionEnabled(false);
        auto label = std::make_shared<Label>(Rect{x + 24, 11, 62, 20});
        label->setFont(Font::systemFont(14));
        label->setTextColor(Color::gray());
        label->setTextAlignment(TextAlignment::Center);
        label->setText(filters[i].text);
        auto arrow = std::make_shared<ImageView>(Rect{x + 88, 18, 10, 6});
        arrow->setImage(Image::named("home_pull_down_arrow.png"));
        bar->addSubview(button);
        bar->addSubview(icon);
        bar->addSubview(label);
        bar->addSubview(arrow);
        b.outlet(filters[i].button, button);
        b.outlet(filters[i].icon, icon);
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
