/*
 * Shows one shake result in an 80-high row. setPartner fills the name, the coupon and group-buy
 * marks, spend per head, the good-review share, the address and the distance, and distanceText
 * turns metres into the distance text or none. The layout block builds the cell in code and
 * registers each subview under the outlet name that bindings maps to a member, so the labels are
 * bound before setPartner uses them.
 */
#include "merchants/ShakeMePartnerCell.h"

#include <cstdio>

#include "model/PartnerInfo.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "service/PriceFormatter.h"

using namespace platform;

namespace quorvi {

void ShakeMePartnerCell::bindings(LayoutBindings& b) {
    b.outlet("nameLabel", &ShakeMePartnerCell::nameLabel)
        .outlet("consumptionLabel", &ShakeMePartnerCell::consumptionLabel)
        .outlet("reviewLabel", &ShakeMePartnerCell::reviewLabel)
        .outlet("addressLabel", &ShakeMePartnerCell::addressLabel)
        .outlet("distanceLabel", &ShakeMePartnerCell::distanceLabel)
        .outlet("couponIndicator", &ShakeMePartnerCell::couponIndicator)
        .outlet("groupIndicator", &ShakeMePartnerCell::groupIndicator)
        .outlet("mapIndicator", &ShakeMePartnerCell::mapIndicator);
}

std::optional<std::string> ShakeMePartnerCell::distanceText(int metres) {
    // Zero, negative and 10 km or more give no text, which hides both the distance label and the
    // map marker.
    if (metres <= 0 || metres >= 10000) return std::nullopt;
    // For example, 850 gives "850m".
    if (metres < 1000) return std::to_string(metres) + "m";
    char text[32];
    // Kilometres with one decimal: 1500 gives "1.5km" and 4320 gives "4.3km".
    std::snprintf(text, sizeof text, "%.1fkm", static_cast<double>(metres) / 1000);
    return std::string(text);
}

void ShakeMePartnerCell::setPartner(const std::shared_ptr<PartnerInfo>& partner) {
    // Stored weakly before the null check, so a null partner also empties partner() but leaves the
    // labels as they were.
    partner_ = partner;
    if (!partner) return;
    nameLabel->setText(partner->partnerName.value_or(""));
    couponIndicator->setHidden(partner->couponDiscount == 0);
    groupIndicator->setHidden(!partner->groupPurchase);
    // A zero average price shows "人均--" instead of a formatted price.
    consumptionLabel->setText(partner->averagePrice != 0
                                  ? "人均" + PriceFormatter::priceFormatter(partner->averagePrice)
                                  : std::string("人均--"));
    // With no comments the share reads "好评度--"; otherwise goodCommentNumber is shown as a percent,
    // so 92 gives "好评度92%".
    reviewLabel->setText(partner->commentNumber != 0
                             ? "好评度" + std::to_string(partner->goodCommentNumber) + "%"
                             : std::string("好评度--"));
    addressLabel->setText(partner->address.value_or(""));
    auto distance = distanceText(partner->distance);
    distanceLabel->setHidden(!distance);
    mapIndicator->setHidden(!distance);
    if (distance) distanceLabel->setText(*distance);
}

// Name with the coupon and deal marks; spend and reviews; address with the distance.
PLATFORM_LAYOUT(void, "ShakeMePartnerCell", b) {
    auto cell = b.top(std::make_shared<ShakeMePartnerCell>());
    // 300 by 80 matches the 300-wide table with 80-high rows on the shake screen.
    cell->setFrame(Rect{0, 0, 300, 80});
    cell->setReuseIdentifier(ShakeMePartnerCell::kIdentifier);
    // Each view goes into contentView and is registered under the outlet name the bindings use, so
    // nameLabel and the others are filled when the cell loads.
    auto add = [&](const std::shared_ptr<View>& view, const char* outlet) {
        cell->contentView()->addSubview(view);
        b.outlet(cell, outlet, view);
    };
    auto label = [](Rect frame, double size) {
        auto made = std::make_shared<Label>(frame);
        made->setFont(Font::systemFont(size));
        return made;
    };
    auto picture = [](Rect frame, const char* name) {
        auto made = std::make_shared<ImageView>(frame);
        made->setImage(Image::named(name));
        return made;
    };
    add(label(Rect{10, 8, 220, 20}, 15), "nameLabel");
    add(picture(Rect{240, 10, 16, 16}, "icon_coupon.png"), "couponIndicator");
    add(picture(Rect{260, 10, 16, 16}, "icon_group_buy.png"), "groupIndicator");
    add(label(Rect{10, 32, 100, 18}, 12), "consumptionLabel");
    add(label(Rect{120, 32, 120, 18}, 12), "reviewLabel");
    add(label(Rect{10, 54, 200, 18}, 12), "addressLabel");
    // The marker sits just left of the distance label, and setPartner hides or shows the two
    // together.
    add(picture(Rect{222, 57, 10, 12}, "icon_location.png"), "mapIndicator");
    add(label(Rect{236, 54, 60, 18}, 12), "distanceLabel");
}

}  // namespace quorvi
