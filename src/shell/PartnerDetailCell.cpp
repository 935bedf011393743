/*
 * Gives the detail pages one reusable text row, an optional icon, a label, a separator line and an
 * optional right arrow, built in code at 320 by 44 points. The layout block creates the four views
 * and binds each under the outlet name that `bindings` maps to a member. The cell reaches
 * `configCell` only through those members, so the names on both sides must match. `plainLook` and
 * `titleLook` give the two preset looks, and `configCell` applies any `Look`, setting each view's
 * image, font, text, frame and visibility.
 */
#include "shell/PartnerDetailCell.h"

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TextMeasure.h"

using namespace platform;

namespace quorvi {

void PartnerDetailCell::bindings(LayoutBindings& b) {
    b.outlet("markImgView", &PartnerDetailCell::markImgView)
        .outlet("showLabel", &PartnerDetailCell::showLabel)
        .outlet("separateImgView", &PartnerDetailCell::separateImgView)
        .outlet("arrowImgView", &PartnerDetailCell::arrowImgView);
}

// A default `Look`: no icon, so the mark is hidden, a 15-point single line at x 38, the arrow
// shown, and the grey line.
PartnerDetailCell::Look PartnerDetailCell::plainLook(const std::string& text) {
    Look look;
    look.text = text;
    return look;
}

PartnerDetailCell::Look PartnerDetailCell::titleLook(const std::string& text) {
    // Differs from the plain look by the title icon, a 16-point font, no arrow and the title
    // separator; text stays on one line at x 38.
    return Look{.text = text, .icon = kTitleIcon, .fontSize = 16, .showsArrow = false, .separator = kTitleSeparator};
}

void PartnerDetailCell::configCell(const Look& look) {
    markImgView->setHidden(look.icon.empty());
    markImgView->setImage(look.icon.empty() ? nullptr : Image::named(look.icon));
    // The font is built once, so the label and the measurement below use the same size.
    const Font font = Font::systemFont(look.fontSize);
    showLabel->setFont(font);
    showLabel->setText(look.text);
    showLabel->setNumberOfLines(look.wraps ? 0 : 1);
    showLabel->setLineBreakMode(look.wraps ? LineBreakMode::WordWrap : LineBreakMode::TruncateTail);
    // Two lines of the 15-point font measure 38 points: the separator then sits 10 points lower.
    const double textHeight =
        look.wraps ? TextMeasure::boundingSize(look.text, font, 255).height : 20;
    const bool twoLines = textHeight >= 38;
    // The label is 255 wide, the same width the text is measured in. A wrapped text measuring 40
    // counts as two lines: the label sits at y 3 with height 40 and the separator at y 53.
    // Unwrapped text keeps the layout's own frames (y 12, height 20; line at y 43).
    showLabel->setFrame(Rect{look.textX, twoLines ? 3.0 : 12.0, 255, twoLines ? textHeight : 20});
    separateImgView->setImage(Image::named(look.separator));
    separateImgView->setFrame(Rect{0, twoLines ? 53.0 : 43.0, 320, 1});
    arrowImgView->setHidden(!look.showsArrow);
}

// Icon, text, arrow at the right and a grey line along the bottom.
PLATFORM_LAYOUT(void, "PartnerDetailCell", b) {
    // The cell's frame and reuse identifier are set here, so rows made from this layout can be
    // dequeued under `kIdentifier`.
    auto cell = b.top(std::make_shared<PartnerDetailCell>());
    cell->setFrame(Rect{0, 0, 320, 44});
    cell->setReuseIdentifier(PartnerDetailCell::kIdentifier);
    auto content = cell->contentView();
    auto mark = std::make_shared<ImageView>(Rect{10, 12, 20, 20});
    auto text = std::make_shared<Label>(Rect{38, 12, 255, 20});
    text->setFont(Font::systemFont(15));
    text->setTextColor(Color::rgb255(64, 64, 64));
    auto separator = std::make_shared<ImageView>(Rect{0, 43, 320, 1});
    separator->setImage(Image::named("group_detail_line.png"));
    auto arrow = std::make_shared<ImageView>(Rect{298, 16, 8, 12});
    arrow->setImage(Image::named("arrow_right.png"));
    // Views are added in this order, so the arrow is drawn above the separator, the separator
    // above the label, and the label above the mark.
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{mark, text, separator, arrow})
        content->addSubview(view);
    b.outlet(cell, "markImgView", mark);
    b.outlet(cell, "showLabel", text);
    b.outlet(cell, "separateImgView", separator);
    b.outlet(cell, "arrowImgView", arrow);
}

}  // namespace quorvi
