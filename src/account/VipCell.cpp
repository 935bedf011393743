/*
 * Wires up the VIP banner row. The layout builds a 320 x 34 cell holding one 300 x 30 banner
 * picture and binds that picture to bgImageView. awakeFromLayout then gives the picture rounded
 * corners, and on older systems the cell also takes their background.
 */
#include "account/VipCell.h"

#include "account/SystemVersion.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

void VipCell::bindings(LayoutBindings& b) {
    b.outlet("bgImageView", &VipCell::bgImageView);
}

void VipCell::awakeFromLayout() {
    bgImageView->setCornerRadius(10);
    bgImageView->setBorderWidth(2);
    bgImageView->setBorderColor(Color::clear());
    // Clipping to bounds is what lets the 10-point corner radius cut the picture's own corners.
    bgImageView->setClipsToBounds(true);
    if (isOlderSystem()) setBackgroundColor(olderSystemBackground());
}

PLATFORM_LAYOUT(void, "VipCell", b) {
    auto cell = b.top(std::make_shared<VipCell>());
    cell->setFrame(Rect{0, 0, 320, 34});
    cell->setReuseIdentifier(VipCell::kIdentifier);
    auto banner = std::make_shared<ImageView>(Rect{10, 2, 300, 30});
    banner->setImage(Image::named("mine_vip_banner.png"));
    cell->contentView()->addSubview(banner);
    b.outlet(cell, "bgImageView", banner);
}

}  // namespace quorvi
