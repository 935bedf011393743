/*
 * Builds Home's top bar and the points line with fixed frames on a 320-point width, and lays out
 * the city button's title. Each builder registers its views as named outlets and connects its
 * controls to named actions on the LayoutBuilder, so the owner's bindings must use these same
 * names. showCityName is meant to run whenever the city title changes, and it keeps the button and
 * its arrow in fixed places.
 */
#include "home/HomeLayout.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextMeasure.h"

using namespace platform;

namespace quorvi {

// On the 44-point bar, the city button covers x 1 to 61 with its arrow at 60, the search field
// spans 78 to 264 and the scan button 268 to 316.
std::shared_ptr<View> HomeLayout::bar(LayoutBuilder& b) {
    auto navBg = std::make_shared<View>(Rect{0, 0, 320, 44});
    navBg->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto cityButton = std::make_shared<Button>(Rect{1, 7, 60, 30});
    cityButton->setTitleColor(Color::rgba(1, 1, 1));
    cityButton->titleLabel()->setFont(Font::systemFont(15));
    auto arrow = std::make_shared<ImageView>(Rect{60, 17, 10, 10});
    arrow->setImage(Image::named("icon_city_arrow.png"));
    auto search = std::make_shared<View>(Rect{78, 7, 186, 30});
    search->setBackgroundColor(Color::rgba(1, 1, 1));
    // The hint sits 10 points inside the search field, so the hint text starts at x 88 on the bar.
    auto hint = std::make_shared<Label>(Rect{10, 0, 166, 30});
    hint->setFont(Font::systemFont(13));
    hint->setTextColor(Color::rgb255(160, 160, 160));
    hint->setText("搜索商户、团购");
    search->addSubview(hint);
    auto scan = std::make_shared<Button>(Rect{268, 7, 48, 30});
    scan->setTitle("扫一扫");
    scan->setTitleColor(Color::rgba(1, 1, 1));
    scan->titleLabel()->setFont(Font::systemFont(13));
    navBg->addSubview(cityButton);
    navBg->addSubview(arrow);
    navBg->addSubview(search);
    navBg->addSubview(scan);
    b.outlet("navBgView", navBg);
    b.outlet("switchCityButton", cityButton);
    b.outlet("cityImageView", arrow);
    b.outlet("searchBtnBar", search);
    // Only the city and scan buttons get actions; the search view is exposed only as the
    // searchBtnBar outlet.
    b.action(cityButton, "switchCity:");
    b.action(scan, "qreadAction:");
    return navBg;
}

void HomeLayout::pointsLine(LayoutBuilder& b, View& root) {
    auto score = std::make_shared<Label>(Rect{10, 66, 180, 20});
    score->setFont(Font::systemFont(12));
    auto loginLink = std::make_shared<Label>(Rect{190, 66, 60, 20});
    loginLink->setFont(Font::systemFont(12));
    loginLink->setTextColor(Color::rgb255(253, 98, 42));
    loginLink->setText("登录查看");
    // Labels ignore touches unless interaction is enabled, so without this line the tap recognizer
    // below would never fire.
    loginLink->setUserInteractionEnabled(true);
    auto loginTap = std::make_shared<TapGestureRecognizer>();
    loginLink->addGestureRecognizer(loginTap);
    auto map = std::make_shared<Button>(Rect{262, 66, 48, 20});
    map->setTitle("地图");
    map->setTitleColor(Color::rgb255(80, 80, 80));
    map->titleLabel()->setFont(Font::systemFont(12));
    root.addSubview(score);
    root.addSubview(loginLink);
    root.addSubview(map);
    b.outlet("scoreLabel", score);
    b.outlet("dengluchakan", loginLink);
    b.action(map, "mapAction:");
    // The log-in link's action is attached to its tap recognizer, not to the label.
    b.action(loginTap, "vipAction:");
}

void HomeLayout::showCityName(Button& button, ImageView* arrow, const std::string& name) {
    button.setTitle(name);
    const auto& title = button.titleLabel();
    // The width is capped at 60 and used only to decide about shrinking: a name 45 points wide
    // gives 45 and no shrink, and one 80 wide gives 60, so the font shrinks to fit.
    const double width = std::min(kCityButtonWidth, TextMeasure::lineWidth(name, title->font()));
    title->setAdjustsFontSizeToFitWidth(width == kCityButtonWidth);
    Rect frame = button.frame();
    frame.origin.x = 1;
    // The frame is reset to x 1 and width 60 whatever the text, so earlier resizing never carries
    // over.
    frame.size.width = kCityButtonWidth;
    button.setFrame(frame);
    if (arrow) {
        Rect place = arrow->frame();
        // The arrow is placed at x 60, right where the 60-point button ends, whatever its earlier
        // position.
        place.origin.x = kCityButtonWidth;
        arrow->setFrame(place);
    }
}

}  // namespace quorvi
