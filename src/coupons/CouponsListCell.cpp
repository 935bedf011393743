/*
 * Fills and lays out one row of a coupon list. The layout function builds seven subviews and hands
 * each one to an outlet name. bindings maps those same names to the cell's member pointers, so the
 * two lists must match string for string, including "couponNameLael". configCell then writes a
 * coupon into those members, and uses distanceText and downloadText to turn the coupon's numbers
 * into label text.
 */
#include "coupons/CouponsListCell.h"

#include <cstdio>

#include "model/CouponInfo.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

void CouponsListCell::bindings(LayoutBindings& b) {
    b.outlet("partnerImageView", &CouponsListCell::partnerImageView)
        .outlet("partnerNameLabel", &CouponsListCell::partnerNameLabel)
        .outlet("couponNameLael", &CouponsListCell::couponNameLael)
        .outlet("partnerAddressLabel", &CouponsListCell::partnerAddressLabel)
        .outlet("downloadCount", &CouponsListCell::downloadCount)
        .outlet("distanceImgView", &CouponsListCell::distanceImgView)
        .outlet("distanceLabel", &CouponsListCell::distanceLabel);
}

// Worked values: 25000 gives ">20km" and 1500 gives "1.5km". Exactly 1000 gives "1000m", because
// the km branch needs more than 1000. 0 or any negative value gives none, which makes configCell
// hide both the distance marker and the distance label.
std::optional<std::string> CouponsListCell::distanceText(int metres) {
    if (metres > 20000) return ">20km";
    if (metres > 1000) {
        char text[32];
        // The 32-byte buffer bounds the output. "%.1f" rounds to one decimal, so 1049 metres
        // prints "1.0km".
        std::snprintf(text, sizeof text, "%.1fkm", metres / 1000.0);
        return std::string(text);
    }
    if (metres > 0) return std::to_string(metres) + "m";
    return std::nullopt;
}

std::string CouponsListCell::downloadText(int count) {
    // The count is printed as it is, zero and negatives included, followed by the download suffix.
    return std::to_string(count) + "人下载";
}

void CouponsListCell::configCell(const CouponInfo& coupon) {
    partnerNameLabel->setText(coupon.partnerName.value_or(""));
    couponNameLael->setText(coupon.couponName.value_or(""));
    partnerAddressLabel->setText(coupon.partnerAddress.value_or(""));
    downloadCount->setText(downloadText(coupon.downloadCount));
    const std::optional<std::string> distance = distanceText(coupon.distance);
    // The marker and the label share one test, so they are shown or hidden together.
    distanceImgView->setHidden(!distance);
    distanceLabel->setHidden(!distance);
    distanceLabel->setText(distance.value_or(""));
    // The image is cleared first, so a reused row never keeps the previous merchant's picture.
    // This matters while the new picture loads and when this coupon has no icon URL at all.
    partnerImageView->setImage(nullptr);
    if (coupon.iconurl && !coupon.iconurl->empty())
        WebImageLoader::shared().setImageWithURL(partnerImageView, *coupon.iconurl);
    // A new selection background is made on every configure, sized to the cell's bounds at that
    // moment.
    auto selected = std::make_shared<View>(bounds());
    selected->setBackgroundColor(Color::rgb255(235, 226, 212));
    setSelectedBackgroundView(selected);
}

// Picture at the left; merchant, coupon and address stacked beside it; downloads and distance
// along the bottom.
PLATFORM_LAYOUT(void, "CouponsListCell", b) {
    // The reuse identifier must equal kIdentifier, because the list controller dequeues cells by
    // that string and falls back to loading this layout by the same name.
    auto cell = b.top(std::make_shared<CouponsListCell>());
    cell->setFrame({0, 0, 320, CouponsListCell::kHeight});
    cell->setReuseIdentifier(CouponsListCell::kIdentifier);
    auto picture = std::make_shared<ImageView>(Rect{10, 12, 80, 80});
    auto merchant = std::make_shared<Label>(Rect{100, 10, 210, 20});
    merchant->setFont(Font::boldSystemFont(15));
    auto coupon = std::make_shared<Label>(Rect{100, 32, 210, 20});
    coupon->setFont(Font::systemFont(14));
    coupon->setTextColor(Color::rgb255(253, 98, 42));
    auto address = std::make_shared<Label>(Rect{100, 54, 210, 18});
    address->setFont(Font::systemFont(12));
    address->setTextColor(Color::rgb255(128, 128, 128));
    auto downloads = std::make_shared<Label>(Rect{100, 76, 100, 18});
    downloads->setFont(Font::systemFont(12));
    auto marker = std::make_shared<ImageView>(Rect{236, 79, 10, 12});
    marker->setImage(Image::named("icon_distance.png"));
    auto distance = std::make_shared<Label>(Rect{250, 76, 60, 18});
    distance->setFont(Font::systemFont(12));
    for (const auto& view :
         std::initializer_list<std::shared_ptr<View>>{picture, merchant, coupon, address, downloads, marker, distance})
        cell->contentView()->addSubview(view);
    // These names must match the ones registered in bindings.
    b.outlet(cell, "partnerImageView", picture);
    b.outlet(cell, "partnerNameLabel", merchant);
    b.outlet(cell, "couponNameLael", coupon);
    b.outlet(cell, "partnerAddressLabel", address);
    b.outlet(cell, "downloadCount", downloads);
    b.outlet(cell, "distanceImgView", marker);
    b.outlet(cell, "distanceLabel", distance);
}

}  // namespace quorvi
