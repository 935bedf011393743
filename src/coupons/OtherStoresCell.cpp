/*
 * Fills and lays out one table row for a store. The layout builder creates four labels and a
 * bottom rule, then binds the labels by outlet name to the fields that bindings registers.
 * configCell then writes the store's name, address, phone number and formatted distance into those
 * labels. The outlet strings used in the layout must match the ones in bindings, or the fields
 * stay null.
 */
#include "coupons/OtherStoresCell.h"

#include <cstdio>

#include "model/PartnerInfo.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

void OtherStoresCell::bindings(LayoutBindings& b) {
    b.outlet("partnerNameLabel", &OtherStoresCell::partnerNameLabel)
        .outlet("partnerAddressLabel", &OtherStoresCell::partnerAddressLabel)
        .outlet("distanceLabel", &OtherStoresCell::distanceLabel)
        .outlet("partnerPhoneLabel", &OtherStoresCell::partnerPhoneLabel);
}

// The unit is chosen by range. Above 10000 gives the fixed text; 1001 to 10000 gives kilometres
// with one decimal; anything up to 1000, including zero and negatives, stays in metres. Examples:
// 10000 gives "10.0km", 2345 gives "2.3km" and 1000 gives "1000m".
std::string OtherStoresCell::distanceText(int metres) {
    if (metres > 10000) return ">10km";
    if (metres > 1000) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1fkm", static_cast<double>(static_cast<float>(metres) / 1000.0f));
        return text;
    }
    return std::to_string(metres) + "m";
}

void OtherStoresCell::configCell(const std::shared_ptr<PartnerInfo>& store) {
    // A null store returns before any label is touched, so a reused cell keeps the text of the row
    // it showed before.
    if (!store) return;
    partnerNameLabel->setText(store->partnerName.value_or(""));
    partnerAddressLabel->setText(store->address.value_or(""));
    partnerPhoneLabel->setText(store->phoneNumber.value_or(""));
    distanceLabel->setText(distanceText(store->distance));
}

// Name and distance on the first line, the address, then the number; a line along the bottom.
PLATFORM_LAYOUT(void, "OtherStoresCell", b) {
    // The 105-point height matches the controller's kRowHeight. The reuse identifier lets the
    // table dequeue cells built here.
    auto cell = b.top(std::make_shared<OtherStoresCell>());
    cell->setFrame(Rect{0, 0, 320, 105});
    cell->setReuseIdentifier(OtherStoresCell::kIdentifier);
    const Color grey = Color::rgb255(128, 128, 128);
    // Each call creates a label, adds it to the content view and binds it under its outlet name,
    // so a new field needs one call here plus the same name in bindings.
    auto add = [&](Rect frame, double size, Color color, const char* outlet) {
        auto label = std::make_shared<Label>(frame);
        label->setFont(Font::systemFont(size));
        label->setTextColor(color);
        cell->contentView()->addSubview(label);
        b.outlet(cell, outlet, label);
        return label;
    };
    add(Rect{15, 12, 220, 22}, 16, Color::black(), "partnerNameLabel");
    // Right alignment keeps the distance flush with the right edge of its 65-point frame whatever
    // its length.
    add(Rect{240, 12, 65, 22}, 12, grey, "distanceLabel")->setTextAlignment(TextAlignment::Right);
    add(Rect{15, 42, 290, 20}, 13, grey, "partnerAddressLabel");
    add(Rect{15, 70, 290, 20}, 13, Color::rgb255(64, 64, 64), "partnerPhoneLabel");
    auto line = std::make_shared<ImageView>(Rect{0, 104, 320, 1});
    line->setImage(Image::named("group_detail_line.png"));
    cell->contentView()->addSubview(line);
}

}  // namespace quorvi
