/*
 * Fills the merchant row of a merchant pin's bubble from a PartnerInfo record. bindings names the
 * four outlets that the layout below hands over. awakeFromNib sets up the rating view once the
 * outlets are bound, and configCell then sets every view from the record, or to blanks for a null
 * record, so a reused row keeps nothing from its last merchant.
 */
#include "aroundme/MapPartnerCell.h"

#include <cstdio>

#include "model/PartnerInfo.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/CellLayout.h"
#include "shell/RatingView.h"

using namespace platform;

namespace quorvi {

void MapPartnerCell::bindings(LayoutBindings& b) {
    b.outlet("icon", &MapPartnerCell::icon)
        .outlet("partnerName", &MapPartnerCell::partnerName)
        .outlet("starView", &MapPartnerCell::starView)
        .outlet("avgPrice", &MapPartnerCell::avgPrice);
}

void MapPartnerCell::awakeFromNib() {
    // Stars 20 × 20 with a 1-point gap. Interaction is turned off so the stars only display the
    // rate.
    if (!starView) return;
    starView->width = 20;
    starView->height = 20;
    starView->space = 1;
    starView->setImagesDeselected("Comment_score_unlitstar.png", "Comment_score_litstar.png", {});
    starView->setUserInteractionEnabled(false);
}

// 35.5 gives "人均: 35.50元"; longer output is cut to the 64-byte buffer.
std::string MapPartnerCell::averagePriceText(float averagePrice) {
    char text[64];
    std::snprintf(text, sizeof text, "人均: %.2f元", static_cast<double>(averagePrice));
    return text;
}

// A rate of 80 gives 80 / 100 × 5 = 4.0 stars; 100 gives 5.
void MapPartnerCell::configStarView(int rate) {
    if (starView) starView->displayRating(static_cast<float>(static_cast<double>(rate) / 100 * 5));
}

void MapPartnerCell::configCell(const std::shared_ptr<PartnerInfo>& partner) {
    // With a null record the URL is empty, so the placeholder stays; the stars show 0 and the
    // price 0.00. Missing outlets are skipped.
    const std::string url = partner ? partner->iconUrl.value_or("") : "";
    if (icon) WebImageLoader::shared().setImageWithURL(icon, url, Image::named("partner_default"));
    configStarView(partner ? partner->goodCommentNumber : 0);
    // The name label is given the address.
    if (partnerName) partnerName->setText(partner ? partner->address.value_or("") : "");
    if (avgPrice) avgPrice->setText(averagePriceText(partner ? partner->averagePrice : 0));
}

// Picture left; stars, address and spend beside it.
PLATFORM_LAYOUT(void, "MapPartnerCell", b) {
    auto cell = b.top(std::make_shared<MapPartnerCell>());
    cell->setFrame(Rect{0, 0, 215, 84});
    cell->setReuseIdentifier(MapPartnerCell::kIdentifier);
    CellLayout layout(b, cell);
    const Color grey = Color::rgb255(128, 128, 128);
    layout.add(std::make_shared<ImageView>(Rect{6, 8, 68, 68}), "icon");
    layout.add(std::make_shared<RatingView>(Rect{80, 8, 110, 20}), "starView");
    layout.add(CellLayout::label(Rect{80, 32, 130, 20}, 12, grey), "partnerName");
    layout.add(CellLayout::label(Rect{80, 56, 130, 20}, 12, grey), "avgPrice");
}

}  // namespace quorvi
