/*
 * Configures a one-line bubble row as either the merchant header or an offer. Both configure
 * methods set the font, frame and both texts every time, so a reused row drops whatever the other
 * kind left behind. The outlets are used without checks, so the layout must have bound them first.
 */
#include "aroundme/MapProductCell.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void MapProductCell::bindings(LayoutBindings& b) {
    b.outlet("showLabel", &MapProductCell::showLabel)
        .outlet("priceLabel", &MapProductCell::priceLabel)
        .outlet("separateImgView", &MapProductCell::separateImgView);
}

void MapProductCell::configHeader(const std::string& partnerName) {
    // The header is bold and widened to 190, since its price is left empty.
    showLabel->setFont(Font::named("Helvetica-Bold", 14));
    showLabel->setFrame(Rect{10, 0, 190, 35});
    showLabel->setText(partnerName);
    priceLabel->setText("");
}

void MapProductCell::configOffer(const std::string& title, const std::string& price) {
    showLabel->setFont(Font::systemFont(13));
    // Offers go back to width 150, leaving 160 to 210 for the price.
    showLabel->setFrame(Rect{10, 0, 150, 35});
    showLabel->setText(title);
    priceLabel->setText(price);
}

// Title left, price right, a separator line at the bottom.
PLATFORM_LAYOUT(void, "MapProductCell", b) {
    // 215 × 35: title on the left, orange price on the right, and a 1-point separator at y 34.
    auto cell = b.top(std::make_shared<MapProductCell>());
    cell->setFrame(Rect{0, 0, 215, 35});
    cell->setReuseIdentifier(MapProductCell::kIdentifier);
    CellLayout layout(b, cell);
    layout.add(CellLayout::label(Rect{10, 0, 150, 35}, 13, Color::black()), "showLabel");
    layout.add(CellLayout::label(Rect{160, 0, 50, 35}, 13, Color::rgb255(253, 98, 42)), "priceLabel");
    auto line = std::make_shared<ImageView>(Rect{0, 34, 215, 1});
    line->setImage(Image::named("line.png"));
    layout.add(line, "separateImgView");
}

}  // namespace quorvi
