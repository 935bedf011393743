/*
 * Builds the shared frame of a reservation order screen: a 320 by 568 root registered as the
 * layout's top object, topped by a 44-high coloured bar bound to "navBgView". The bar holds a back
 * button wired to `backAction` and a centred title label.
 */
#include "orders/ReserveOrderLayout.h"

#include "platform/ui/LayoutResource.h"
#include "platform/ui/View.h"
#include "shell/TitleBarViews.h"

using namespace platform;

namespace quorvi {

std::shared_ptr<View> ReserveOrderLayout::screenWithBar(LayoutBuilder& b, const std::string& title,
                                                        const std::string& backAction) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(238, 238, 232));
    auto bar = std::make_shared<View>(Rect{0, 0, 320, 44});
    bar->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto back = makeTitleBarBackButton(Rect{4, 7, 50, 30});
    back->setAccessibilityLabel("返回");
    bar->addSubview(back);
    bar->addSubview(makeTitleBarLabel(Rect{80, 7, 160, 30}, title));
    b.action(back, backAction);
    b.outlet("navBgView", bar);
    root->addSubview(bar);
    return root;
}

}  // namespace quorvi
