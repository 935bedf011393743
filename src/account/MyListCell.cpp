/*
 * Builds and fills the menu row of the My tab's list. bindings names the seven outlets, and the
 * layout block creates the matching views, adds them to the content view and registers each under
 * the same name, so a name changed in one place must change in the other. setNewCount drives the
 * orange count button. The list screen sets the icon, title, badge label and bottom-line alpha
 * directly.
 */
#include "account/MyListCell.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TextMeasure.h"

using namespace platform;

namespace quorvi {

void MyListCell::bindings(LayoutBindings& b) {
    b.outlet("iconImageView", &MyListCell::iconImageView)
        .outlet("despLabel", &MyListCell::despLabel)
        .outlet("alertImageView", &MyListCell::alertImageView)
        .outlet("loadBtn", &MyListCell::loadBtn)
        .outlet("noticeNumLabel", &MyListCell::noticeNumLabel)
        .outlet("detailButton", &MyListCell::detailButton)
        .outlet("despLine", &MyListCell::despLine);
}

void MyListCell::setNewCount(int count) {
    // Without a bound button the call does nothing.
    if (!detailButton) return;
    // Shown first, and hidden again below only for a count under 1, so a reused row whose button
    // was hidden reappears when its count rises.
    detailButton->setHidden(false);
    std::string text = "0";
    // Caps the text at three characters: 150 gives "99+" and 42 gives "42". Zero or a negative
    // count keeps "0" and hides the button.
    if (count >= 100) {
        text = "99+";
    } else if (count >= 1) {
        text = std::to_string(count);
    } else {
        detailButton->setHidden(true);
    }
    detailButton->setTitle(text);
    const double width = TextMeasure::lineWidth(text, detailButton->titleLabel()->font());
    Rect frame = detailButton->frame();
    // The width is the measured text plus 4 points of padding, never less than the height. On a
    // 20-point-high button, text measuring 7 gives 11, so the width stays 20 and the badge is
    // square. Text measuring 22 gives 26.
    frame.size.width = width + 4 > frame.size.height ? width + 4 : frame.size.height;
    detailButton->setFrame(frame);
}

PLATFORM_LAYOUT(void, "MyListCell", b) {
    auto cell = b.top(std::make_shared<MyListCell>());
    // The 52-point height matches the list screen's row height, and the separator image fills the
    // last point row at y 51.
    cell->setFrame({0, 0, 320, 52});
    auto icon = std::make_shared<ImageView>(Rect{15, 14, 24, 24});
    auto title = std::make_shared<Label>(Rect{52, 15, 180, 22});
    title->setFont(Font::systemFont(15));
    auto alert = std::make_shared<ImageView>(Rect{240, 18, 16, 16});
    alert->setHidden(true);
    auto load = std::make_shared<Button>(Rect{230, 11, 60, 30});
    load->setHidden(true);
    auto notice = std::make_shared<Label>(Rect{262, 16, 26, 20});
    notice->setFont(Font::systemFont(12));
    notice->setTextAlignment(TextAlignment::Center);
    notice->setTextColor(Color::white());
    notice->setBackgroundColor(Color::rgb255(253, 98, 42));
    // A corner radius of 10 on a 20-point height makes the badge label a pill. It starts hidden,
    // and the list shows it only for a nonzero count.
    notice->setCornerRadius(10);
    notice->setClipsToBounds(true);
    notice->setHidden(true);
    // Sits where the badge label does; setNewCount widens it from this 20-point width.
    auto detail = std::make_shared<Button>(Rect{262, 16, 20, 20});
    detail->titleLabel()->setFont(Font::systemFont(12));
    detail->setBackgroundColor(Color::rgb255(253, 98, 42));
    detail->setHidden(true);
    auto arrow = std::make_shared<ImageView>(Image::named("arrow_right.png"));
    arrow->setFrame({296, 19, 9, 14});
    auto line = std::make_shared<ImageView>(Image::named("line.png"));
    line->setFrame({15, 51, 305, 1});
    for (const auto& view : std::vector<std::shared_ptr<View>>{icon, title, alert, load, notice, detail, arrow, line})
        cell->contentView()->addSubview(view);
    // These names must match those registered in bindings above.
    b.outlet(cell, "iconImageView", icon);
    b.outlet(cell, "despLabel", title);
    b.outlet(cell, "alertImageView", alert);
    b.outlet(cell, "loadBtn", load);
    b.outlet(cell, "noticeNumLabel", notice);
    b.outlet(cell, "detailButton", detail);
    b.outlet(cell, "despLine", line);
}

}  // namespace quorvi
