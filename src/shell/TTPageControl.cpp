/*
 * Lays picture dots over the platform page control. Each change to the pictures, each change to
 * the current page and each touch calls updateDots, which keeps one image view per page and gives
 * the current one imageCurrent. Without either picture, updateDots does nothing.
 */
#include "shell/TTPageControl.h"

#include <algorithm>

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

using namespace platform;

namespace quorvi {

TTPageControl::TTPageControl() = default;

TTPageControl::TTPageControl(const Rect& frame) : PageControl(frame) {}

void TTPageControl::setImageNormal(std::shared_ptr<Image> image) {
    imageNormal_ = std::move(image);
    updateDots();
}

void TTPageControl::setImageCurrent(std::shared_ptr<Image> image) {
    imageCurrent_ = std::move(image);
    updateDots();
}

void TTPageControl::setCurrentPage(int page) {
    PageControl::setCurrentPage(page);
    updateDots();
}

void TTPageControl::updateCurrentPageDisplay() {
    PageControl::updateCurrentPageDisplay();
    updateDots();
}

void TTPageControl::endTracking(const Touch& touch, bool inside) {
    PageControl::endTracking(touch, inside);
    updateDots();
}

void TTPageControl::updateDots() {
    if (!imageNormal_ && !imageCurrent_) return;
    int n = numberOfPages();
    // The platform's dots: a centred row of kDotSize squares kDotSpacing apart.
    while (static_cast<int>(dots_.size()) > n) {
        dots_.back()->removeFromSuperview();
        dots_.pop_back();
    }
    Rect b = bounds();
    double row = n * kDotSize + (n > 0 ? (n - 1) * kDotSpacing : 0);
    while (static_cast<int>(dots_.size()) < n) {
        size_t i = dots_.size();
        auto dot = std::make_shared<ImageView>(Rect{b.midX() - row / 2 + i * (kDotSize + kDotSpacing),
                                                    b.midY() - kDotSize / 2, kDotSize, kDotSize});
        addSubview(dot);
        dots_.push_back(dot);
    }
    // Every dot, the current one included, takes half the normal picture's size; with no normal
    // picture, the size is zero.
    Size half = imageNormal_ ? Size{imageNormal_->size().width / 2, imageNormal_->size().height / 2} : Size{};
    for (int i = 0; i < n; ++i) {
        auto& dot = dots_[static_cast<size_t>(i)];
        dot->setImage(i == currentPage() ? imageCurrent_ : imageNormal_);
        dot->setSize(half);
    }
}

Size TTPageControl::sizeForNumberOfPages(int pages) const {
    double current = imageCurrent_ ? imageCurrent_->size().width / 2 : 0;
    // No pages take no width (not minus one gap).
    return {std::max(0.0, current * pages + 10.0 * (pages - 1)), 36};
}

}  // namespace quorvi
