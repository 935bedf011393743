/*
 * Configures a bubble row for an offer with a picture: the icon loads from a URL while a
 * placeholder shows, with the title above the price. The outlets are used unchecked, so they must
 * be bound by the layout below.
 */
#include "aroundme/MapProductWithImageCell.h"

#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void MapProductWithImageCell::bindings(LayoutBindings& b) {
    b.outlet("iconImageView", &MapProductWithImageCell::iconImageView)
        .outlet("titleLabel", &MapProductWithImageCell::titleLabel)
        .outlet("priceLabel", &MapProductWithImageCell::priceLabel);
}

void MapProductWithImageCell::configCell(const std::string& iconUrl, const std::string& title,
                                         const std::string& price) {
    // The placeholder is shown until the URL's picture arrives, and it stays for an empty or
    // failing URL.
    WebImageLoader::shared().setImageWithURL(iconImageView, iconUrl, Image::named("list_default_pic.png"));
    titleLabel->setText(title);
    priceLabel->setText(price);
}

// Picture left; the offer's title over its price.
PLATFORM_LAYOUT(void, "MapProductWithImageCell", b) {
    // 215 × 84 row: a 68-point picture on the left, with the title (two lines high) and price
    // stacked beside it.
    auto cell = b.top(std::make_shared<MapProductWithImageCell>());
    cell->setFrame(Rect{0, 0, 215, 84});
    cell->setReuseIdentifier(MapProductWithImageCell::kIdentifier);
    CellLayout layout(b, cell);
    layout.add(std::make_shared<ImageView>(Rect{6, 8, 68, 68}), "iconImageView");
    auto title = layout.add(CellLayout::label(Rect{80, 10, 130, 36}, 13, Color::black()), "titleLabel");
    auto price = layout.add(CellLayout::label(Rect{80, 50, 130, 20}, 13, Color::rgb255(253, 98, 42)), "priceLabel");
    // Long titles and prices shrink to fit the 130-point width instead of being cut off.
    title->setAdjustsFontSizeToFitWidth(true);
    price->setAdjustsFontSizeToFitWidth(true);
}

}  // namespace quorvi
