/*
 * Builds the layout of the plain text row used by the merchant detail pages and binds its four
 * outlets. Each view is created at a fixed position inside a 320 × 44 cell and added to the
 * content view; its owners then fill the texts and icons.
 */
#include "merchants/PartnerDetailCell.h"

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

void PartnerDetailCell::bindings(LayoutBindings& b) {
    // These names must match the ones the layout binds below, or the member stays null.
    b.outlet("markImgView", &PartnerDetailCell::markImgView)
        .outlet("showLabel", &PartnerDetailCell::showLabel)
        .outlet("separateImgView", &PartnerDetailCell::separateImgView)
        .outlet("arrowImgView", &PartnerDetailCell::arrowImgView);
}

// Icon, text, arrow at the right and a grey line along the bottom.
PLATFORM_LAYOUT(void, "PartnerDetailCell", b) {
    auto cell = b.top(std::make_shared<PartnerDetailCell>());
    cell->setFrame(Rect{0, 0, 320, 44});
    // The reuse identifier is set here so that tables that dequeue by kIdentifier find cells built
    // from this layout.
    cell->setReuseIdentifier(PartnerDetailCell::kIdentifier);
    auto content = cell->contentView();
    auto mark = std::make_shared<ImageView>(Rect{10, 12, 20, 20});
    auto text = std::make_shared<Label>(Rect{38, 12, 255, 20});
    text->setFont(Font::systemFont(15));
    text->setTextColor(Color::rgb255(64, 64, 64));
    // One point high at y = 43, the last line of the 44-point cell.
    auto separator = std::make_shared<ImageView>(Rect{0, 43, 320, 1});
    separator->setImage(Image::named("group_detail_line.png"));
    // 8 × 12 points, centred vertically at y = 16 near the right edge.
    auto arrow = std::make_shared<ImageView>(Rect{298, 16, 8, 12});
    arrow->setImage(Image::named("arrow_right.png"));
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{mark, text, separator, arrow})
        content->addSubview(view);
    b.outlet(cell, "markImgView", mark);
    b.outlet(cell, "showLabel", text);
    b.outlet(cell, "separateImgView", separator);
    b.outlet(cell, "arrowImgView", arrow);
}

}  // namespace quorvi
