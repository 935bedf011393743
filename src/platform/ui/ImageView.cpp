/*
 * Builds image views that ignore touches and picks the picture they show: the highlighted picture
 * wins only while highlighted and set, and sizing follows that choice.
 */
#include "platform/ui/ImageView.h"

namespace platform {

ImageView::ImageView() {
    setUserInteractionEnabled(false);
}

ImageView::ImageView(const Rect& frame) : View(frame) {
    setUserInteractionEnabled(false);
}

ImageView::ImageView(std::shared_ptr<Image> image) {
    setUserInteractionEnabled(false);
    // The frame is set from the picture's point size before the picture is stored; with a null
    // picture the frame stays as the default constructor leaves it.
    if (image) setFrame({{0, 0}, image->size()});
    image_ = std::move(image);
}

void ImageView::setImage(std::shared_ptr<Image> image) {
    image_ = std::move(image);
    setNeedsDisplay();
}

std::shared_ptr<Image> ImageView::displayedImage() const {
    return highlighted_ && highlightedImage_ ? highlightedImage_ : image_;
}

Size ImageView::sizeThatFits(Size) const {
    auto img = displayedImage();
    return img ? img->size() : Size{};
}

}  // namespace platform
