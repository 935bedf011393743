/*
 * Pages endlessly through any number of pictures or photo addresses using only three page views.
 * The content is three widths wide and kept scrolled to the middle. setCurIndex loads the current
 * item and its neighbours into the left, centre and right image views, wrapping at both ends. When
 * a swipe settles, pageSettled turns the offset into a step, moves the index and snaps back to the
 * middle. Only the centre page zooms, and a double tap toggles it.
 */
#include "reviews/MRImgShowView.h"

#include <cmath>

#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TapGestureRecognizer.h"

using namespace platform;

namespace quorvi {

MRImgShowView::MRImgShowView(const Rect& frame) : ScrollView(frame) {}

// The pager is made with make_shared and then build runs, since build needs shared_from_this,
// which a constructor cannot use. The index is applied after the source so count() sees the new
// items.
std::shared_ptr<MRImgShowView> MRImgShowView::initWithFrame(const Rect& frame,
                                                            const std::vector<std::string>& addresses, int index) {
    auto pager = std::make_shared<MRImgShowView>(frame);
    pager->build();
    pager->setImgSource(addresses);
    pager->setCurIndex(index);
    return pager;
}

std::shared_ptr<MRImgShowView> MRImgShowView::initWithFrame(const Rect& frame,
                                                            const std::vector<std::shared_ptr<Image>>& pictures,
                                                            int index) {
    auto pager = std::make_shared<MRImgShowView>(frame);
    pager->build();
    pager->setImgSource(pictures);
    pager->setCurIndex(index);
    return pager;
}

void MRImgShowView::build() {
    const double w = frame().width(), h = frame().height();
    // The pager is its own delegate and also the centre page's, so both paging and zoom callbacks
    // reach it.
    auto self = std::dynamic_pointer_cast<ScrollViewDelegate>(weak_from_this().lock());
    setDelegate(self);
    setPagingEnabled(true);
    setShowsHorizontalScrollIndicator(false);
    setShowsVerticalScrollIndicator(false);
    setBackgroundColor(Color::clear());

    const char* keys[] = {kLeft, kCenter, kRight};
    for (int i = 0; i < 3; ++i) {
        auto picture = std::make_shared<ImageView>(Rect{0, 0, w, h});
        picture->setContentMode(ContentMode::ScaleAspectFit);
        imgViews_[keys[i]] = picture;
        auto page = std::make_shared<ScrollView>(Rect{w * i, 0, w, h});
        page->setBackgroundColor(Color::clear());
        page->addSubview(picture);
        if (i == 1) {
            page->setMinimumZoomScale(1);
            page->setMaximumZoomScale(kMaxZoom);
            page->setDelegate(self);
            centerScroll_ = page;
        }
        addSubview(page);
    }
    doubleTap_ = std::make_shared<TapGestureRecognizer>();
    doubleTap_->setNumberOfTapsRequired(2);
    std::weak_ptr<MRImgShowView> weakSelf = std::static_pointer_cast<MRImgShowView>(shared_from_this());
    doubleTap_->addTarget(weakSelf, [weakSelf](GestureRecognizer& recognizer) {
        if (auto pager = weakSelf.lock()) pager->doubleTapClick(recognizer);
    });
    addGestureRecognizer(doubleTap_);
}

int MRImgShowView::count() const {
    return static_cast<int>(pagesAddresses_ ? addresses_.size() : pictures_.size());
}

// The content is three widths wide with an offset of one width, so the middle page shows.
void MRImgShowView::resetPageArea() {
    const double w = frame().width(), h = frame().height();
    setContentSize(Size{3 * w, h});
    setContentOffset(Point{w, 0});
}

void MRImgShowView::setImgSource(const std::vector<std::string>& addresses) {
    // The same source in the same mode is left alone, so a repeated call keeps the offset.
    if (hasSource_ && pagesAddresses_ && addresses == addresses_) return;
    hasSource_ = true;
    addresses_ = addresses;
    pictures_.clear();
    pagesAddresses_ = true;
    resetPageArea();
}

void MRImgShowView::setImgSource(const std::vector<std::shared_ptr<Image>>& pictures) {
    if (hasSource_ && !pagesAddresses_ && pictures == pictures_) return;
    hasSource_ = true;
    pictures_ = pictures;
    addresses_.clear();
    pagesAddresses_ = false;
    resetPageArea();
}

void MRImgShowView::setCurIndex(int index) {
    const int n = count();
    // An index of -1 wraps to the last item and an index of n to the first, which is what
    // pageSettled produces after a step past either end. Any other out-of-range index leaves
    // curIndex_ as it was.
    if (index >= 0 && index < n) {
        curIndex_ = index;
    } else if (index == -1) {
        curIndex_ = n - 1;
    } else if (index == n) {
        curIndex_ = 0;
    }
    if (n == 0) return;
    const int c = curIndex_, last = n - 1;
    // With n of 5, index 0 shows 4, 0, 1; index 4 shows 3, 4, 0; index 2 shows 1, 2, 3. A single
    // item fills all three pages with item 0.
    if (c == 0) {
        shown_ = {last, 0, n > 1 ? 1 : 0};
    } else if (c == last) {
        shown_ = {c - 1, last, 0};
    } else {
        shown_ = {c - 1, c, c + 1};
    }
    const char* keys[] = {kLeft, kCenter, kRight};
    for (int i = 0; i < 3; ++i) {
        const auto& view = imgViews_[keys[i]];
        const size_t item = static_cast<size_t>(shown_[static_cast<size_t>(i)]);
        if (pagesAddresses_) {
            // Addresses load through WebImageLoader into the view, while pictures are set
            // directly.
            WebImageLoader::shared().setImageWithURL(view, addresses_[item], nullptr);
        } else {
            view->setImage(pictures_[item]);
        }
    }
}

void MRImgShowView::requireDoubleGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    if (recognizer) recognizer->requireGestureRecognizerToFail(doubleTap_);
}

void MRImgShowView::doubleTapClick(GestureRecognizer&) {
    if (!centerScroll_) return;
    // Toggles the centre page between no zoom and kMaxZoom.
    centerScroll_->setZoomScale(centerScroll_->zoomScale() > 1 ? 1 : kMaxZoom, true);
}

std::shared_ptr<View> MRImgShowView::viewForZoomingInScrollView(ScrollView& scrollView) {
    if (&scrollView != centerScroll_.get()) return nullptr;
    return imgViews_[kCenter];
}

void MRImgShowView::scrollViewDidEndDragging(ScrollView& scrollView, bool willDecelerate) {
    // A drag that ends on a page does not decelerate; it has come to rest all the same.
    if (!willDecelerate) scrollViewDidEndDecelerating(scrollView);
}

void MRImgShowView::scrollViewDidEndDecelerating(ScrollView& scrollView) {
    if (&scrollView == this) return pageSettled();
    if (&scrollView != centerScroll_.get()) return;
    const double h = frame().height();
    const double y = scrollView.contentOffset().y;
    // With h of 480, the zoom goes back to 1 when the settled vertical offset is under 240 or over
    // 864.
    if (y > 1.8 * h || y < 0.5 * h) scrollView.setZoomScale(1, true);
}

void MRImgShowView::pageSettled() {
    const double w = frame().width();
    if (w <= 0) return;
    // An offset of 2w gives a step of 1, 0 gives -1 and w gives 0. trunc drops any fraction left
    // by a partial settle.
    const int step = static_cast<int>(std::trunc(contentOffset().x / w - 1));
    setCurIndex(curIndex_ + step);
    // The pager recentres without animation so the new centre item appears in place, and its zoom
    // resets.
    setContentOffset(Point{w, 0}, false);
    if (centerScroll_) centerScroll_->setZoomScale(1, false);
}

}  // namespace quorvi
