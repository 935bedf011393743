/*
 * Builds a merchant tile: a framed background picture with a picture button inset over it. The
 * button's image loads from imageUrl, which must be set before setContentbuttonImageWithUrl is
 * called.
 */
#include "home/CategoryView.h"

#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

using namespace platform;

namespace quorvi {

CategoryView::CategoryView(const Rect& frame) : View(frame) {
    auto background = std::make_shared<ImageView>(Rect{10, 0, 76, 56});
    background->setImage(Image::named("category_bg.png"));
    addSubview(background);
    contentButton = std::make_shared<Button>(Rect{13, 2, 70, 50});
    addSubview(contentButton);
}

void CategoryView::setContentbuttonImageWithUrl() {
    WebImageLoader::shared().setImageWithURL(contentButton, imageUrl);
}

}  // namespace quorvi
