/*
 * Builds the merchant-list screen in a 320 by 568 root: a table below y 87, a pull-down filter bar
 * over the same area, and a title bar with a map button. Each view is bound by outlet name and
 * each button by an action name.
 */
#include "shell/PartnerListLayout.h"

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"
#include "shell/PullDownBar.h"
#include "shell/TitleBar.h"

using namespace platform;

namespace quorvi {

void PartnerListLayout::build(LayoutBuilder& b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));

    // 87 + 481 = 568, so the table runs from below the bars to the root's bottom and draws no
    // separators of its own.
    auto table = std::make_shared<TableView>(Rect{0, 87, 320, 481});
    table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    root->addSubview(table);
    b.outlet("tableView", table);

    b.outlet("selectionView", PullDownBar::build(b, *root, 44, Rect{0, 87, 320, 481}, false, "默认排序"));

    const TitleBar navi = TitleBar::make(TitleBar::Title{"商户"});
    auto map = std::make_shared<Button>(Rect{270, 7, 44, 30});
    map->setTitle(std::string("地图"));
    navi.bar->addSubview(map);
    // The title bar is added last, so it sits above the table and the filter bar.
    root->addSubview(navi.bar);
    b.outlet("naviView", navi.bar);
    b.outlet("titleLabel", navi.title);
    b.action(navi.back, "backButtonAction:");
    b.action(map, "mapButtonAction:");
}

}  // namespace quorvi
