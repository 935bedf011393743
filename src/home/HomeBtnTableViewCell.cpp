#include "home/HomeBtnTableViewCell.h"

#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"

using namespace platform;

namespace quorvi {

void HomeBtnTableViewCell::bindings(LayoutBindings& b) {
    b.outlet("addressIcon", &HomeBtnTableViewCell::addressIcon)
        .outlet("addressLabel", &HomeBtnTableViewCell::addressLabel)
        .outlet("adScrollView", &HomeBtnTableViewCell::adScrollView);
}

void HomeBtnTableViewCell::configPicAdScrollViewWithData(const std::vector<std::string>& addresses) {
    sliderAddresses_ = addresses;
    if (!adScrollView) return;
    const auto oldPages = adScrollView->subviews();
    for (const auto& page : oldPages) page->removeFromSuperview();
    const Rect bounds = adScrollView->bounds();
    for (size_t i = 0; i < addresses.size(); ++i) {
        auto page = std::make_shared<ImageView>(
            Rect{bounds.width() * static_cast<double>(i), 0, bounds.width(), bounds.height()});
        WebImageLoader::shared().setImageWithURL(page, addresses[i], Image::named("default_banner.png"));
        adScrollView->addSubview(page);
    }
    adScrollView->setContentSize(
        Size{bounds.width() * static_cast<double>(addresses.size()), bounds.height()});
    adScrollView->setPagingEnabled(true);
}

// The slider on top, the address line at the bottom; the shortcut area between them.
PLATFORM_LAYOUT(void, "HomeBtnTableViewCell", b) {
    auto cell = b.top(std::make_shared<HomeBtnTableViewCell>());
    cell->setFrame(Rect{0, 0, 320, 435});
    cell->setReuseIdentifier(HomeBtnTableViewCell::kIdentifier);
    auto slider = std::make_shared<ScrollView>(Rect{0, 0, 320, 140});
    auto icon = std::make_shared<ImageView>(Rect{10, 412, 12, 14});
    icon->setImage(Image::named("icon_location.png"));
    auto address = std::make_shared<Label>(Rect{26, 410, 284, 18});
    address->setFont(Font::systemFont(12));
    address->setTextColor(Color::rgb255(128, 128, 128));
    cell->contentView()->addSubview(slider);
    cell->contentView()->addSubview(icon);
    cell->contentView()->addSubview(address);
    b.outlet(cell, "adScrollView", slider);
    b.outlet(cell, "addressIcon", icon);
    b.outlet(cell, "addressLabel", address);
}

}  // namespace quorvi
