#include "deals/CouponsTableViewController.h"

#include "account/AccountLayout.h"
#include "deals/DealListRoutes.h"
#include "home/HomeSearchViewController.h"
#include "model/CategoryInfo.h"
#include "model/RecordText.h"
#include "model/SortInfo.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "shell/PullDownBar.h"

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
    pullDownStyle = PullDownStyle{.marksOpenControl = true, .wholeCategoryRowShowsCategoryName = false};
    // The opener's presets count; only the sort starts afresh.
    startList();
    if (category()) titleLabel->setText(category()->name.value_or(""));
    if (category() && subCategory()) titleLabel->setText(subCategory()->name.value_or(""));
    initCategoryButtonTitle();
}

void CouponsTableViewController::initSort() {
    GroupCouponViewController::initSort();
    sortArray[2] = std::make_shared<SortInfo>("智能推荐", "1");
}

void CouponsTableViewController::initCategoryButtonTitle() {
    const auto& preset = subCategorySelectIndex() == -1 ? subCategory() : category();
    categoryLabel->setText(preset ? preset->name.value_or("") : "");
}

void CouponsTableViewController::categoryChoiceShown(CategoryChoice choice, const std::string& name) {
    DealListRoutes::showCategoryInTitle(*titleLabel, choice, name);
}

void CouponsTableViewController::searchAction(Button&) {
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<HomeSearchViewController>(), true);
}

void CouponsTableViewController::openRow(const std::shared_ptr<GroupPurchaseInfo>& row) {
    DealListRoutes::openProduct(row);
}

void CouponsTableViewController::logAnswer(const Json& answer) {
    QLOG("%s", consoleJson(answer).c_str());
}

// The title bar (back, title, search, map), the menu bar with the three pull-downs, the table,
// and the clear cover with the pointer under an open menu.
PLATFORM_LAYOUT(CouponsTableViewController, "CouponsTableViewController", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));
    auto bar = std::make_shared<View>(Rect{0, 0, 320, 44});
    bar->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto button = [&](Rect frame, const char* label, const char* action) {
        auto made = std::make_shared<Button>(frame);
        made->setAccessibilityLabel(label);
        bar->addSubview(made);
        b.action(made, action);
        return made;
    };
    button(Rect{4, 7, 50, 30}, "返回", "backButtonAction:");
    button(Rect{226, 7, 40, 30}, "搜索", "searchAction:");
    auto map = button(Rect{270, 7, 46, 30}, "地图", "mapButtonAction:");
    auto title = std::make_shared<Label>(Rect{60, 7, 160, 30});
    title->setTextColor(Color::white());
    title->setTextAlignment(TextAlignment::Center);
    bar->addSubview(title);
    auto table = std::make_shared<TableView>(Rect{0, 87, 320, 481});
    root->addSubview(table);
    b.outlet("menuView", PullDownBar::build(b, *root, 44, Rect{0, 87, 320, 481}, true));
    root->addSubview(bar);
    b.outlet("navBgView", bar);
    b.outlet("titleLabel", title);
    b.outlet("mapButton", map);
    b.outlet("tableView", table);
}

}  // namespace quorvi
