/*
 * Sets up the self-service salon list on top of the shared merchant-list controller. It binds its
 * own outlets and actions, starts with twenty-row pages and the first sort, fills the menus and
 * loads page 1, then moves views down for the status bar. Rows, heights and taps are handed to
 * SalonListRows. The map button and its parameters come from the base's partner-map helpers.
 */
#include "salon/ReserveListController.h"

#include "model/BizzoneInfo.h"
#include "model/CategoryInfo.h"
#include "model/DistrictInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "salon/SalonListRows.h"
#include "shell/PartnerListLayout.h"
#include "shell/StatusBar.h"
#include "shell/TTPickerView.h"

using namespace platform;

namespace quorvi {

void ReserveListController::bindings(LayoutBindings& b) {
    PartnerBaseTableViewController::bindings(b);
    b.outlet("naviView", &ReserveListController::naviView)
        .outlet("titleLabel", &ReserveListController::titleLabel)
        .outlet("selectionView", &ReserveListController::selectionView)
        .action("mapButtonAction:", &ReserveListController::mapButtonAction)
        .action("backButtonAction:", &ReserveListController::backButtonAction);
}

void ReserveListController::viewDidLoad() {
    PartnerBaseTableViewController::viewDidLoad();
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, true);

    // Page size and sort are set before the menus are filled and refresh() is called, so the first
    // request already asks for twenty rows in the first sort order.
    _pageSize = 20;
    setSortSelectIndex(0);
    initCategory();
    initAddress();
    initDistrictButtonTitle();
    initSort();
    refresh();

    fitBelowStatusBar(naviView.get(), nullptr, false);

    if (titleLabel) titleLabel->setText(kTitle);
    // The label names a preset only; without one it stays empty.
    const auto& preset = subCategorySelectIndex() == -1 ? subCategory() : category();
    // With subCategorySelectIndex() at -1 the subcategory preset is shown, otherwise the
    // category's; a preset with no name also shows an empty text.
    if (categoryLabel) categoryLabel->setText(preset ? preset->name.value_or("") : "");
    // Below the status bar everything but the title bar and the picker moves down.
    if (drawsUnderStatusBar()) {
        for (const auto& subview : view()->subviews()) {
            // The title bar and the picker keep their frames, and every other subview moves down
            // 20 points; a view at y 44, for example, ends up at 64.
            if (subview == naviView || subview == pickerView) continue;
            Rect frame = subview->frame();
            frame.origin.y += 20;
            subview->setFrame(frame);
        }
    }
}

void ReserveListController::initDistrictButtonTitle() {
    showChosenArea();
}

void ReserveListController::mapButtonAction(Button&) {
    openPartnerMap();
}

Json ReserveListController::mapParameters() {
    return partnerMapParameters();
}

void ReserveListController::backButtonAction(Button&) {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

std::shared_ptr<TableViewCell> ReserveListController::cellForRowAtIndexPath(TableView& tableView,
                                                                            const IndexPath& indexPath) {
    return SalonListRows::cell(*this, tableView, indexPath);
}

std::optional<double> ReserveListController::heightForRowAtIndexPath(TableView&, const IndexPath& indexPath) {
    return SalonListRows::height(*this, indexPath);
}

void ReserveListController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
    SalonListRows::select(*this, tableView, indexPath);
}

PLATFORM_LAYOUT(ReserveListController, "ReserveListController", b) {
    PartnerListLayout::build(b);
}

}  // namespace quorvi
