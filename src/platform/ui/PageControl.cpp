/*
 * Keeps the page count, the current page and the page the dots show in range, and redraws after
 * each change. A tap that ends inside moves one page toward the side of the midline it landed on.
 */
#include "platform/ui/PageControl.h"

#include <algorithm>

namespace platform {

PageControl::PageControl() = default;

PageControl::PageControl(const Rect& frame) : Control(frame) {}

void PageControl::setNumberOfPages(int pages) {
    numberOfPages_ = std::max(0, pages);
    // Re-clamps the current page to the new count. At page 4 of 5, setting 3 pages moves it to 2;
    // setting 0 pages moves it to 0.
    setCurrentPage(currentPage_);
    setNeedsDisplay();
}

void PageControl::setCurrentPage(int page) {
    // The upper bound is at least 0, so with no pages the page is 0 and the clamp never gets a
    // bound below its floor.
    currentPage_ = std::clamp(page, 0, std::max(0, numberOfPages_ - 1));
    displayedPage_ = currentPage_;
    setNeedsDisplay();
}

bool PageControl::showsDots() const {
    return numberOfPages_ > 1 || (numberOfPages_ == 1 && !hidesForSinglePage_);
}

Size PageControl::sizeForNumberOfPages(int pages) const {
    if (pages <= 0) return {0, kHeight};
    // For 3 pages: 3 * 7 + 2 * 9 = 39 wide and 37 high.
    return {pages * kDotSize + (pages - 1) * kDotSpacing, kHeight};
}

void PageControl::endTracking(const Touch& touch, bool inside) {
    if (!inside || numberOfPages_ == 0) return;
    Point p = touch.locationInView(this);
    // A tap exactly on the midline counts as the right half and goes forward.
    int target = p.x < bounds().midX() ? currentPage_ - 1 : currentPage_ + 1;
    target = std::clamp(target, 0, numberOfPages_ - 1);
    if (target == currentPage_) return;
    currentPage_ = target;
    // While display is deferred, the dots keep the old page until updateCurrentPageDisplay.
    if (!defersCurrentPageDisplay_) displayedPage_ = currentPage_;
    setNeedsDisplay();
    sendActionsForControlEvents(ControlEvents::ValueChanged);
}

}  // namespace platform
