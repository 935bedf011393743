/*
 * Builds the two layout pieces that the coupon pages share, with fixed frames. Each builder makes
 * its views, registers them with the layout builder under outlet names, and binds its buttons to
 * action selectors. A page finds these pieces by those names. The outlet names match fields of
 * CouponDetailViewController. navigationBar adds two buttons to a title bar, and popup builds a
 * hidden panel.
 */
#include "coupons/CouponLayout.h"

#include <initializer_list>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/TitleBar.h"

using namespace platform;

namespace quorvi {

std::shared_ptr<View> CouponLayout::navigationBar(LayoutBuilder& b) {
    const TitleBar bar = TitleBar::make(TitleBar::Title{"优惠券详情", Rect{50, 0, 150, 44}});
    // The title spans x 50 to 200, so the favorite button spans 205 to 260 and the share button
    // 265 to 315, which leaves 5 points before the edge of a 320-wide page.
    auto favorite = std::make_shared<Button>(Rect{205, 7, 55, 30});
    favorite->setTitle(std::string("喜欢"));
    auto share = std::make_shared<Button>(Rect{265, 7, 50, 30});
    share->setTitle(std::string("分享"));
    bar.bar->addSubview(favorite);
    bar.bar->addSubview(share);
    b.outlet("navBgView", bar.bar);
    b.outlet("titleLabel", bar.title);
    b.outlet("favoritebtn", favorite);
    b.outlet("shareButton", share);
    b.action(bar.back, "backAction:");
    b.action(favorite, "favoriteAction:");
    b.action(share, "shareAction:");
    return bar.bar;
}

std::shared_ptr<View> CouponLayout::popup(LayoutBuilder& b) {
    // At y 568 the popup's top rests on the bottom of a 568-point page, so it starts out of sight.
    // The x of 30 centres its 260 width on 320 points, because 30 + 260 + 30 = 320.
    auto popup = std::make_shared<View>(Rect{30, 568, 260, 220});
    popup->setBackgroundColor(Color::rgba(1, 1, 1));
    popup->setHidden(true);
    auto done = std::make_shared<Label>(Rect{20, 20, 220, 30});
    done->setTextAlignment(TextAlignment::Center);
    done->setFont(Font::boldSystemFont(18));
    done->setText("下载成功");
    auto date = std::make_shared<Label>(Rect{20, 60, 220, 24});
    date->setTextAlignment(TextAlignment::Center);
    date->setFont(Font::systemFont(14));
    auto useNow = std::make_shared<Button>(Rect{20, 110, 220, 40});
    useNow->setTitle(std::string("立即使用"));
    auto close = std::make_shared<Button>(Rect{20, 160, 220, 40});
    close->setTitle(std::string("知道了"));
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{done, date, useNow, close})
        popup->addSubview(view);
    // Only the date label is an outlet because show fills in its text, while the heading keeps its
    // fixed text.
    b.outlet("popupView", popup);
    b.outlet("validateDateLabel", date);
    b.action(useNow, "useNow:");
    // The close button is bound to "hidePopUp:", the overload that takes a sender.
    b.action(close, "hidePopUp:");
    return popup;
}

}  // namespace quorvi
