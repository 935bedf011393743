/*
 * Builds the shared screen for the filtered deal lists and binds its outlets by name. The order of
 * the addSubview calls sets the stacking: the table first, then the pull-down bar, and the title
 * bar last so it draws on top. The caller chooses the outlet name for the menu and the table's
 * frame.
 */
#include "deals/DealListLayout.h"

#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"
#include "shell/PullDownBar.h"

using namespace platform;

namespace quorvi {

void DealListLayout::build(LayoutBuilder& b, const char* menuOutlet, Rect tableFrame) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 245, 245));

    auto bar = std::make_shared<View>(Rect{0, 0, 320, 44});
    bar->setBackgroundColor(Color::rgb255(253, 98, 42));
    // Each bar button is created, added to the bar and wired to its action selector by name in a
    // single call.
    auto barButton = [&](Rect frame, const char* label, const char* action) {
        auto made = std::make_shared<Button>(frame);
        made->setAccessibilityLabel(label);
        bar->addSubview(made);
        b.action(made, action);
        return made;
    };
    barButton(Rect{4, 7, 50, 30}, "返回", "backButtonAction:");
    barButton(Rect{226, 7, 40, 30}, "搜索", "searchAction:");
    auto map = barButton(Rect{270, 7, 46, 30}, "地图", "mapButtonAction:");
    auto title = std::make_shared<Label>(Rect{60, 7, 160, 30});
    title->setTextColor(Color::white());
    title->setTextAlignment(TextAlignment::Center);
    bar->addSubview(title);

    auto table = std::make_shared<TableView>(tableFrame);
    root->addSubview(table);
    // The pull-down bar is placed at y 44 with a fixed cover frame, whatever tableFrame the caller
    // passes, and is bound under the caller's outlet name.
    b.outlet(menuOutlet, PullDownBar::build(b, *root, 44, Rect{0, 87, 320, 481}, true));
    root->addSubview(bar);
    b.outlet("navBgView", bar);
    b.outlet("titleLabel", title);
    b.outlet("mapButton", map);
    b.outlet("tableView", table);
}

}  // namespace quorvi
