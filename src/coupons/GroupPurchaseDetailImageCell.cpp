/*
 * Shows one picture filling a 320 by 200 row, loaded from a web address by WebImageLoader with a
 * placeholder shown while it loads. configCell first tests the text with isWebAddress and does
 * nothing for any other text, so a reused cell keeps whatever image its view already held. The
 * page sets the picture's frame after calling configCell.
 */
#include "coupons/GroupPurchaseDetailImageCell.h"

#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

void GroupPurchaseDetailImageCell::bindings(LayoutBindings& b) {
    b.outlet("image", &GroupPurchaseDetailImageCell::image);
}

bool GroupPurchaseDetailImageCell::isWebAddress(const std::string& text) {
    const size_t scheme = text.find("://");
    if (scheme == std::string::npos || scheme == 0 || scheme + 3 >= text.size()) return false;
    // Any space, tab or line break anywhere rejects the whole text.
    for (char c : text)
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') return false;
    return true;
}

void GroupPurchaseDetailImageCell::configCell(const std::string& pictureAddress) {
    if (!isWebAddress(pictureAddress)) return;
    // The placeholder is shown until the download finishes.
    WebImageLoader::shared().setImageWithURL(image, pictureAddress, Image::named(kPlaceholderPicture));
}

// The picture across the whole row.
PLATFORM_LAYOUT(void, "GroupPurchaseDetailImageCell", b) {
    auto cell = b.top(std::make_shared<GroupPurchaseDetailImageCell>());
    cell->setFrame({0, 0, 320, 200});
    cell->setReuseIdentifier(GroupPurchaseDetailImageCell::kIdentifier);
    auto picture = std::make_shared<ImageView>(Rect{0, 0, 320, 200});
    cell->contentView()->addSubview(picture);
    b.outlet(cell, "image", picture);
}

}  // namespace quorvi
