/*
 * Layout helpers for the "more" screens. withBar makes the 320 by 568 root and a 44-point coloured
 * title bar, with an optional back button wired to the named action and an optional outlet for the
 * bar. addBarButton adds a button at the bar's right end. paintOldSystemBackground gives a view
 * the root's colour on old system versions.
 */
#include "more/MoreLayout.h"

#include <cstdlib>

#include "platform/foundation/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

MoreLayout::Parts MoreLayout::withBar(LayoutBuilder& b, const std::string& title, const std::string& backAction,
                                      const std::string& barOutlet) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(245, 243, 235));
    auto bar = std::make_shared<View>(Rect{0, 0, 320, 44});
    bar->setBackgroundColor(Color::rgb255(237, 84, 122));
    auto titleLabel = std::make_shared<Label>(Rect{60, 0, 200, 44});
    titleLabel->setText(title);
    titleLabel->setTextAlignment(TextAlignment::Center);
    titleLabel->setTextColor(Color::white());
    bar->addSubview(titleLabel);
    // An empty action means no back button.
    if (!backAction.empty()) {
        auto back = std::make_shared<Button>(Rect{0, 0, 50, 44});
        back->setTitle(std::string("返回"));
        bar->addSubview(back);
        b.action(back, backAction);
    }
    root->addSubview(bar);
    // An empty outlet name leaves the bar unbound.
    if (!barOutlet.empty()) b.outlet(barOutlet, bar);
    return {root, bar};
}

void MoreLayout::addBarButton(LayoutBuilder& b, const Parts& parts, const std::string& title,
                              const std::string& action, const std::string& outlet) {
    // 262 + 58 = 320: flush with the bar's right edge.
    auto button = std::make_shared<Button>(Rect{262, 0, 58, 44});
    button->setTitle(title);
    button->setTitleColor(Color::white());
    parts.bar->addSubview(button);
    b.action(button, action);
    if (!outlet.empty()) b.outlet(outlet, button);
}

void MoreLayout::paintOldSystemBackground(View& view) {
    // atof reads the leading number, so "4.3.1" counts as 4.3 and is painted, while "5.0" is not.
    if (std::atof(Device::current().systemVersion().c_str()) <= 4.3)
        view.setBackgroundColor(Color::rgb255(245, 243, 235));
}

}  // namespace quorvi
