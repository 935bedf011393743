/*
 * Shows an endless picture carousel with three buttons in a paging scroll view three widths wide:
 * the previous page, the current one and the next, kept centred on the middle button. When the
 * offset reaches the third width or zero, curPage_ steps forward or back with wrap-around, and
 * loadData rebuilds the three buttons and snaps back to the middle. A repeating timer animates to
 * the third width every kTurnInterval, and that scroll takes the same path. Pages come from the
 * weak data source and taps go to the weak delegate. reloadData must be called once the carousel
 * is owned by a shared pointer, because only then can it become the scroll view's delegate.
 */
#include "shell/NewsCarouselView.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/Timer.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "shell/TKPageControl.h"

using namespace platform;

namespace quorvi {

NewsCarouselView::NewsCarouselView(const Rect& frame) : View(frame) {
    const double w = frame.size.width;
    const double h = frame.size.height;
    setBackgroundColor(Color::clear());

    scrollView_ = std::make_shared<ScrollView>(frame);
    scrollView_->setPagingEnabled(true);
    scrollView_->setBackgroundColor(Color::clear());
    scrollView_->setShowsHorizontalScrollIndicator(false);
    scrollView_->setShowsVerticalScrollIndicator(false);
    addSubview(scrollView_);

    // A 20-point caption strip along the bottom; its label is inset 10 points and is 80 points
    // narrower than the strip.
    titleView = std::make_shared<ImageView>(Rect{0, h - 20, w, 20});
    titleView->setImage(Image::named("module_NewA_scroll_txt_bg.png"));
    titleView->setOpaque(false);
    Rect strip = titleView->frame();
    descriptionLabel_ = std::make_shared<Label>(Rect{10, 0, strip.size.width - 80, strip.size.height});
    descriptionLabel_->setBackgroundColor(Color::clear());
    descriptionLabel_->setFont(Font::systemFont(13));
    descriptionLabel_->setTextColor(Color::white());
    titleView->addSubview(descriptionLabel_);
    addSubview(titleView);

    // A 22-point strip at the scroll view's bottom with a fixed width of 320, for display only.
    pageControl_ = std::make_shared<TKPageControl>(Rect{0, scrollView_->frame().maxY() - 22, 320, 22});
    pageControl_->setType(0);
    pageControl_->setDotSize(5);
    pageControl_->setOnImage(Image::named("module_articleB_pageControlOn.png"));
    pageControl_->setOffImage(Image::named("module_articleB_pageControlOff.png"));
    pageControl_->setBackgroundColor(Color::clear());
    pageControl_->setUserInteractionEnabled(false);
    addSubview(pageControl_);

    curPage_ = 0;
    // The callback captures a raw this, so the destructor invalidates the timer to keep it from
    // running on a destroyed carousel.
    carouselTimer = Timer::scheduledTimer(kTurnInterval, true, timerTarget_, [this](Timer&) { pageTurn(); });
}

NewsCarouselView::~NewsCarouselView() {
    if (carouselTimer) carouselTimer->invalidate();
}

void NewsCarouselView::adoptScrollView() {
    // A weak reference to the carousel exists only once it is shared, after construction.
    if (scrollView_->delegate()) return;
    // Without a shared owner the lock gives null and no delegate is set; the check above keeps an
    // adopted delegate from being set again.
    if (auto self = std::dynamic_pointer_cast<ScrollViewDelegate>(weak_from_this().lock()))
        scrollView_->setDelegate(self);
}

void NewsCarouselView::carouselViewStopAnimation() {
    // Afterwards the timer never fires again; reloadData does not restart it.
    if (carouselTimer && carouselTimer->isValid()) carouselTimer->invalidate();
}

void NewsCarouselView::reloadData() {
    adoptScrollView();
    auto source = carouselDataSource.lock();
    // A missing source or a negative count gives 0 pages.
    totalPages_ = source ? std::max(source->numberOfViewsInCarouselView(*this), 0) : 0;
    // With no pages, the shown buttons, dots and current page are left as they were.
    if (totalPages_ == 0) return;
    curPage_ = 0;
    // A source reporting 12 pages shows 8.
    totalPages_ = std::min(totalPages_, kMaxPages);
    pageControl_->setNumberOfPages(totalPages_);
    // A single page shows no dots.
    pageControl_->setHidden(totalPages_ == 1);
    scrollView_->setContentSize({3 * scrollView_->frame().size.width, frame().size.height - 22});
    loadData();
}

std::int32_t NewsCarouselView::validPageValue(std::int32_t value) const {
    // Wraps by one step only; with 5 pages, -1 becomes 4 and 5 becomes 0, while other values pass
    // through unchanged.
    if (value == -1) value = totalPages_ - 1;
    if (value == totalPages_) value = 0;
    return value;
}

void NewsCarouselView::getDisplayImagesWithCurpage(std::int32_t page) {
    curSource_.clear();
    auto source = carouselDataSource.lock();
    if (!source) return;
    // With a single page all three indices are 0, so the same info fills all three buttons.
    for (std::int32_t index : {validPageValue(page - 1), page, validPageValue(page + 1)}) {
        auto info = source->infoForViewAtIndex(*this, index);
        // One unanswered index empties the whole list, and loadData then adds no buttons.
        if (!info) {
            curSource_.clear();
            return;
        }
        curSource_.push_back(std::move(*info));
    }
}

void NewsCarouselView::loadData() {
    pageControl_->setCurrentPage(curPage_);
    // The list is copied, so removing views does not change the list being walked.
    auto old = scrollView_->subviews();
    for (auto& view : old) view->removeFromSuperview();

    getDisplayImagesWithCurpage(curPage_);
    const Rect frame = scrollView_->frame();
    const double w = frame.size.width;
    const double h = frame.size.height;
    std::weak_ptr<void> self = weak_from_this();
    for (size_t i = 0; i < curSource_.size(); ++i) {
        auto button = Button::buttonWithType(ButtonType::Custom);
        button->setFrame({frame.origin.x + static_cast<double>(i) * w, 0, w, h});
        const Json& info = curSource_[i];
        std::string address;
        // A missing or non-string "imageUrl" leaves the address empty, and it is still passed to
        // the loader.
        if (info.is_object() && info.contains("imageUrl") && info["imageUrl"].is_string())
            address = info["imageUrl"].get<std::string>();
        WebImageLoader::shared().setImageWithURL(button, address);
        // The weak target ties the action, which calls through a raw this, to the carousel's
        // lifetime.
        button->addTarget(
            self, [this](Control& sender) { carouselViewDidSelect(static_cast<Button&>(sender)); },
            ControlEvents::TouchUpInside);
        scrollView_->addSubview(button);
    }
    // Recentres without animation on the middle button, which now shows curPage_.
    scrollView_->setContentOffset({w, 0}, false);
}

void NewsCarouselView::pageTurn() {
    // Nothing to turn before the pages are known.
    if (carouselDataSource.expired() || totalPages_ == 0) return;
    adoptScrollView();
    // Animates to the third width; scrollViewDidScroll then sees x ≥ 2w, advances the page and
    // recentres.
    scrollView_->setContentOffset({2 * scrollView_->frame().size.width, 0}, true);
}

void NewsCarouselView::scrollViewDidScroll(ScrollView& scrollView) {
    if (totalPages_ == 0) return;
    const double w = scrollView.frame().size.width;
    const double x = scrollView.contentOffset().x;
    // Truncation means a turn happens only at the full width: with w 320, an offset of 639.6
    // truncates to 639 and does not turn, while 640 does.
    if (std::trunc(x) >= 2 * w) {
        curPage_ = validPageValue(curPage_ + 1);
        loadData();
    } else if (x <= 0) {
        // At page 0 of 5 this goes to page 4.
        curPage_ = validPageValue(curPage_ - 1);
        loadData();
    }
}

void NewsCarouselView::scrollViewDidEndDecelerating(ScrollView& scrollView) {
    // Brings the view back to the middle width when a drag settles; if it was already recentred
    // above, the offset stays the same.
    scrollView.setContentOffset({scrollView.frame().size.width, 0}, true);
}

void NewsCarouselView::carouselViewDidSelect(Button&) {
    // The index is the page control's current page, which loadData sets to curPage_.
    if (auto delegate = carouselDelegate.lock())
        delegate->didSelectedViewAtIndex(*this, pageControl_->currentPage());
}

}  // namespace quorvi
