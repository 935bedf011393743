#include "coupons/CouponLayout.h"

#include <initializer_list>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

std::shared_ptr<View> CouponLayout::navigationBar(LayoutBuilder& b) {
    auto bar = std::make_shared<View>(Rect{0, 0, 320, 44});
    bar->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto back = std::make_shared<Button>(Rect{0, 0, 44, 44});
    back->setImage(Image::named("btn_back.png"));
    back->setAccessibilityLabel("返回");
    auto title = std::make_shared<Label>(Rect{50, 0, 150, 44});
    title->setTextAlignment(TextAlignment::Center);
    title->setTextColor(Color::rgba(1, 1, 1));
    title->setFont(Font::systemFont(18));
    title->setText("优惠券详情");
    auto favorite = std::make_shared<Button>(Rect{205, 7, 55, 30});
    favorite->setTitle(std::string("喜欢"));
    auto share = std::make_shared<Button>(Rect{265, 7, 50, 30});
    share->setTitle(std::string("分享"));
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{back, title, favorite, share})
        bar->addSubview(view);
    b.outlet("navBgView", bar);
    b.outlet("titleLabel", title);
    b.outlet("favoritebtn", favorite);
    b.outlet("shareButton", share);
    b.action(back, "backAction:");
    b.action(favorite, "favoriteAction:");
    b.action(share, "shareAction:");
    return bar;
}

std::shared_ptr<View> CouponLayout::popup(LayoutBuilder& b) {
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
    b.outlet("popupView", popup);
    b.outlet("validateDateLabel", date);
    b.action(useNow, "useNow:");
    b.action(close, "hidePopUp:");
    return popup;
}

}  // namespace quorvi
