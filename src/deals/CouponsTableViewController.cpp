/*
 * Specialises the group coupon list. It binds its own bar, menu and title outlets on top of the
 * base class's, builds its screen with DealListLayout, and titles the list after the preset
 * category. viewDidLoad adjusts for the status bar before the base class loads, then sets the
 * pull-down style and starts the list. Row taps go to DealListRoutes::openProduct, which picks the
 * coupon or deal detail.
 */
#include "deals/CouponsTableViewController.h"

#include "deals/DealListLayout.h"
#include "deals/DealListRoutes.h"
#include "model/CategoryInfo.h"
#include "model/RecordText.h"
#include "model/SortInfo.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "shell/ScreenLayout.h"
#include "shell/routes/HomeSearchRoute.h"

using namespace platform;

namespace quorvi {

void CouponsTableViewController::bindings(LayoutBindings& b) {
    GroupCouponViewController::bindings(b);
    b.outlet("navBgView", &CouponsTableViewController::navBgView)
        .outlet("menuView", &CouponsTableViewController::menuView)
        .outlet("titleLabel", &CouponsTableViewController::titleLabel)
        .action("searchAction:", &CouponsTableViewController::searchAction);
}

void CouponsTableViewController::viewDidLoad() {
    // When the screen draws under the status bar, every subview of the bar moves down 20 points;
    // for example, a button at y 7 ends up at y 27.
    if (drawsUnderStatusBar()) {
        for (const auto& view : navBgView->subviews()) {
            Rect frame = view->frame();
            frame.origin.y += 20;
            view->setFrame(frame);
        }
        fitBelowStatusBar(navBgView.get(), menuView.get(), false);
        fitBelowStatusBar(nullptr, _tableView.get(), true);
    }
    PartnerBaseTableViewController::viewDidLoad();
    pullDownStyle = PullDownStyle{.indicatorX = PullDownStyle::kDealListIndicatorX,
                                  .marksOpenControl = true, .wholeCategoryRowShowsCategoryName = false};
    // The opener's presets count; only the sort starts afresh.
    startList();
    // When both are preset, the subcategory's name replaces the category's. With neither, the
    // title keeps its layout text.
    if (category()) titleLabel->setText(category()->name.value_or(""));
    if (category() && subCategory()) titleLabel->setText(subCategory()->name.value_or(""));
    initCategoryButtonTitle();
}

void CouponsTableViewController::initSort() {
    GroupCouponViewController::initSort();
    // Replaces the third entry (index 2) of the base sort list with sort code "1".
    sortArray[2] = std::make_shared<SortInfo>("智能推荐", "1");
}

void CouponsTableViewController::initCategoryButtonTitle() {
    // An index of -1 shows the subcategory's name and any other index the category's. A missing
    // preset leaves the label empty.
    const auto& preset = subCategorySelectIndex() == -1 ? subCategory() : category();
    categoryLabel->setText(preset ? preset->name.value_or("") : "");
}

void CouponsTableViewController::categoryChoiceShown(CategoryChoice choice, const std::string& name) {
    DealListRoutes::showCategoryInTitle(*titleLabel, choice, name);
}

void CouponsTableViewController::searchAction(Button&) {
    if (auto navigation = navigationController())
        navigation->pushViewController(Route<HomeSearchRoute>::make({}), true);
}

void CouponsTableViewController::openRow(const std::shared_ptr<GroupPurchaseInfo>& row) {
    DealListRoutes::openProduct(row);
}

void CouponsTableViewController::logAnswer(const Json& answer) {
    QLOG("%s", consoleJson(answer).c_str());
}

PLATFORM_LAYOUT(CouponsTableViewController, "CouponsTableViewController", b) {
    // The table starts at y 87, below the 44-point title bar and the filter bar.
    DealListLayout::build(b, "menuView", Rect{0, 87, 320, 481});
}

}  // namespace quorvi
