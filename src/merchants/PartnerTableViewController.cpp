#include "merchants/PartnerTableViewController.h"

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
#include "platform/foundation/Device.h"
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
#include "shell/TTPickerView.h"

using namespace platform;

namespace quorvi {

void PartnerTableViewController::bindings(LayoutBindings& b) {
    PartnerBaseTableViewController::bindings(b);
    b.outlet("naviView", &PartnerTableViewController::naviView)
        .outlet("titleLabel", &PartnerTableViewController::titleLabel)
        .outlet("selectionView", &PartnerTableViewController::selectionView)
        .action("mapButtonAction:", &PartnerTableViewController::mapButtonAction)
        .action("backButtonAction:", &PartnerTableViewController::backButtonAction);
}

void PartnerTableViewController::viewDidLoad() {
    PartnerBaseTableViewController::viewDidLoad();
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, true);

    _pageSize = 20;
    setSortSelectIndex(0);
    initCategory();
    initAddress();
    initCategoryButtonTitle();
    initDistrictButtonTitle();
    initSort();
    refresh();

    const int version = intValueOfText(Device::current().systemVersion());
    if (version > 6.1 && version < 8.5 && naviView) {
        Rect frame = naviView->frame();
        frame.size.height = 64;
        naviView->setFrame(frame);
    }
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
    auto dimTap = std::make_shared<TapGestureRecognizer>();
    dim->addGestureRecognizer(dimTap);
    b.action(dimTap, "transparentViewPressed");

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
