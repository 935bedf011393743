/*
 * Drives the merchant list screen on top of PartnerBaseTableViewController. viewDidLoad sets a
 * page size of 20 and the first sort entry, applies the opener's presets to the pull-down titles,
 * loads the first page and places naviView below the status bar. Rows below the count of loaded
 * merchants show a merchant cell, and any row from that count on shows the base class's load-more
 * cell. Choosing a merchant pushes either the hair-salon page or the general detail page onto the
 * app delegate's navigation controller.
 */
#include "merchants/PartnerTableViewController.h"

#include "merchants/PartnerDetailsViewController.h"
#include "merchants/PartnerHairDetailsViewController.h"
#include "model/BizzoneInfo.h"
#include "model/CategoryInfo.h"
#include "model/DistrictInfo.h"
#include "model/PartnerInfo.h"
#include "model/RecordReader.h"
#include "model/SortInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "shell/AppDelegate.h"
#include "shell/PartnerListLayout.h"
#include "shell/PartnerTableViewCell.h"
#include "shell/PullDownBar.h"
#include "shell/StatusBar.h"
#include "shell/TTPickerView.h"
#include "shell/TitleBar.h"

using namespace platform;

namespace quorvi {

void PartnerTableViewController::bindings(LayoutBindings& b) {
    // Binds the base controller's outlets and actions first, then adds this screen's title and
    // selection views and its map and back buttons.
    PartnerBaseTableViewController::bindings(b);
    b.outlet("naviView", &PartnerTableViewController::naviView)
        .outlet("titleLabel", &PartnerTableViewController::titleLabel)
        .outlet("selectionView", &PartnerTableViewController::selectionView)
        .action("mapButtonAction:", &PartnerTableViewController::mapButtonAction)
        .action("backButtonAction:", &PartnerTableViewController::backButtonAction);
}

void PartnerTableViewController::viewDidLoad() {
    PartnerBaseTableViewController::viewDidLoad();
    // The system navigation bar is hidden here, and naviView is placed below the status bar at the
    // end of this method in its place; with no navigation controller the hiding step is skipped.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, true);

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

void PartnerTableViewController::initCategoryButtonTitle() {
    // An index of -1 marks a preset sub-category, so its name is shown; otherwise the category's
    // name is shown. A null preset leaves the label text from the layout.
    const auto& preset = subCategorySelectIndex() == -1 ? subCategory() : category();
    if (preset) categoryLabel->setText(preset->name.value_or(""));
}

void PartnerTableViewController::initDistrictButtonTitle() {
    showChosenArea();
}

void PartnerTableViewController::mapButtonAction(Button&) {
    openPartnerMap();
}

Json PartnerTableViewController::mapParameters() {
    return partnerMapParameters();
}

void PartnerTableViewController::backButtonAction(Button&) {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

std::shared_ptr<TableViewCell> PartnerTableViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                                 const IndexPath& indexPath) {
    // Any row at or past the merchant count is the load-more row: with 20 merchants loaded, rows 0
    // to 19 are merchants and row 20 gets moreCell().
    if (indexPath.row >= static_cast<int>(dataArray().size())) return moreCell();
    auto cell = std::dynamic_pointer_cast<PartnerTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(PartnerTableViewCell::kIdentifier));
    // With nothing to reuse, a new cell is built from the layout resource; if that also fails, the
    // row gets no cell.
    if (!cell) cell = LayoutResource::loadFirst<PartnerTableViewCell>(PartnerTableViewCell::kIdentifier);
    if (!cell) return nullptr;
    cell->configCell(rowAtIndex<PartnerInfo>(indexPath.row));
    return cell;
}

std::optional<double> PartnerTableViewController::heightForRowAtIndexPath(TableView&,
                                                                          const IndexPath& indexPath) {
    // Kept in step with cellForRowAtIndexPath: merchant rows are 100 high and the load-more row is
    // 44.
    return indexPath.row < static_cast<int>(dataArray().size()) ? kPartnerRowHeight : kMoreRowHeight;
}

void PartnerTableViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto partner = rowAtIndex<PartnerInfo>(indexPath.row);
    if (!partner) return;  // the load-more row
    auto delegate = AppDelegate::shared();
    // Pushes go onto the app delegate's navigation controller, not this controller's own, and
    // without one the tap does nothing.
    auto navigation = delegate ? delegate->navigationController() : nullptr;
    if (!navigation) return;
    // A missing id is read as "0", which gives id 0.
    const int partnerId = intValueOfText(partner->partnerId.value_or("0"));
    // The sub-category name text is parsed as a number, and only 140 opens the salon page. That
    // page gets just the id, not the PartnerInfo.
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

PLATFORM_LAYOUT(PartnerTableViewController, "PartnerTableViewController", b) {
    // The view tree comes from PartnerListLayout rather than being built here.
    PartnerListLayout::build(b);
}

}  // namespace quorvi
