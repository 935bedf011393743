/*
 * Scrolls by moving the view's bounds origin over its content, and reports each move to the
 * delegate. Every offset change goes through applyContentOffset. It is used by setContentOffset,
 * by the drag helpers dragTo and swipePages (each runs beginDrag, then steps, then endDrag), and
 * by the touch handlers. The ends of animations and decelerations are scheduled on the main run
 * loop under a token; replacing or resetting that token makes the pending callback do nothing.
 * Zooming scales the delegate's view and makes its size the content size.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/RunLoop.h"

namespace platform {

ScrollView::ScrollView() {
    // Content outside the visible bounds is clipped.
    setClipsToBounds(true);
}

ScrollView::ScrollView(const Rect& frame) : View(frame) {
    setClipsToBounds(true);
}

ScrollView::~ScrollView() = default;

void ScrollView::setContentSize(Size size) {
    contentSize_ = size;
}

void ScrollView::applyContentOffset(Point offset, double duration) {
    // A move to the current offset reports nothing.
    if (offset == contentOffset()) return;
    auto keep = weak_from_this().lock();
    if (duration > 0) {
        moveBoundsOrigin(offset, duration);
    } else {
        setBounds({offset, bounds().size});
    }
    // The subclass hook runs before the delegate hears of the scroll.
    contentOffsetDidChange();
    if (auto d = delegate()) d->scrollViewDidScroll(*this);
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    if (offset == contentOffset()) return;
    if (animated) {
        // Set before moving: a did-scroll that starts another animation replaces this one.
        auto token = std::make_shared<int>(0);
        animationToken_ = token;
        std::weak_ptr<View> weak = weak_from_this();
        RunLoop::main().performAfterDelay(token, kAnimationDuration, [weak, raw = token.get()] {
            auto self = std::static_pointer_cast<ScrollView>(weak.lock());
            // A newer animation or stopMotion replaced the token, so this callback does nothing.
            if (!self || self->animationToken_.get() != raw) return;
            self->animationToken_.reset();
            if (auto d = self->delegate()) d->scrollViewDidEndScrollingAnimation(*self);
        });
    }
    applyContentOffset(offset, animated ? kAnimationDuration : 0);
}

Point ScrollView::minimumContentOffset() const {
    return {0 - contentInset_.left, 0 - contentInset_.top};  // never -0
}

// Content 1000 high with no bottom inset in 400 visible gives a maximum y of 600. Content shorter
// than the view gives the minimum.
Point ScrollView::maximumContentOffset() const {
    Point min = minimumContentOffset();
    Size visible = bounds().size;
    return {std::max(min.x, contentSize_.width + contentInset_.right - visible.width),
            std::max(min.y, contentSize_.height + contentInset_.bottom - visible.height)};
}

void ScrollView::scrollRectToVisible(const Rect& rect, bool animated) {
    Rect r = rect.standardized();
    Rect visible = bounds();
    Point offset = visible.origin;
    // Keeps the current start when the rect already shows. When the rect is longer than the
    // visible span, or starts before it, the rect's start is used. When it runs past the end, its
    // end is aligned. For a view starting at 100, 300 long, and a rect from 350 to 450, the start
    // becomes 450 - 300 = 150.
    auto fit = [](double lo, double hi, double start, double length) {
        if (hi - lo >= length || lo < start) return lo;
        if (hi > start + length) return hi - length;
        return start;
    };
    offset.x = fit(r.minX(), r.maxX(), offset.x, visible.width());
    offset.y = fit(r.minY(), r.maxY(), offset.y, visible.height());
    Point min = minimumContentOffset(), max = maximumContentOffset();
    offset = {std::clamp(offset.x, min.x, max.x), std::clamp(offset.y, min.y, max.y)};
    setContentOffset(offset, animated);
}

void ScrollView::setZoomScale(double scale, bool animated) {
    (void)animated;  // the scale is set at once either way
    // The maximum is raised to the minimum, so a maximum set below the minimum pins the scale to
    // the minimum.
    double lo = minimumZoomScale_, hi = std::max(minimumZoomScale_, maximumZoomScale_);
    scale = std::clamp(scale, lo, hi);
    auto d = delegate();
    auto view = d ? d->viewForZoomingInScrollView(*this) : nullptr;
    // Without a view to zoom nothing changes, not even the stored scale.
    if (!view || scale == zoomScale_) return;
    auto keep = weak_from_this().lock();
    zoomScale_ = scale;
    view->setTransform(Transform::scale(scale, scale));
    // The scaled frame is moved to the origin, and its size becomes the content size.
    Size zoomed = view->frame().size;
    view->setFrame({{0, 0}, zoomed});
    contentSize_ = zoomed;
    d->scrollViewDidZoom(*this);
}

// ---- Fingers ----

bool ScrollView::canScrollHorizontally() const {
    // An axis scrolls when the content plus its insets exceeds the bounds, or when bouncing and
    // always-bounce are both on.
    return contentSize_.width + contentInset_.left + contentInset_.right > bounds().size.width ||
           (bounces_ && alwaysBounceHorizontal_);
}

bool ScrollView::canScrollVertically() const {
    return contentSize_.height + contentInset_.top + contentInset_.bottom > bounds().size.height ||
           (bounces_ && alwaysBounceVertical_);
}

Point ScrollView::constrainDrag(Point offset) const {
    Point current = contentOffset();
    // An axis that cannot scroll keeps its current offset.
    if (!canScrollHorizontally()) offset.x = current.x;
    if (!canScrollVertically()) offset.y = current.y;
    // With bounces on, a drag may overshoot the edges; endDrag then settles it back within range.
    if (!bounces_) {
        Point min = minimumContentOffset(), max = maximumContentOffset();
        offset = {std::clamp(offset.x, min.x, max.x), std::clamp(offset.y, min.y, max.y)};
    }
    return offset;
}

Point ScrollView::restingOffset(Point offset) const {
    Size size = bounds().size;
    if (pagingEnabled_) {
        // With page 320 and content 1000, the last page is ceil(3.125) - 1 = 3. An offset of 500
        // rounds to page 2, which gives 640.
        auto snap = [](double pos, double page, double content) {
            if (page <= 0) return pos;
            double last = std::max(0.0, std::ceil(content / page) - 1);
            return std::clamp(std::round(pos / page), 0.0, last) * page;
        };
        if (canScrollHorizontally()) offset.x = snap(offset.x, size.width, contentSize_.width);
        if (canScrollVertically()) offset.y = snap(offset.y, size.height, contentSize_.height);
    }
    Point min = minimumContentOffset(), max = maximumContentOffset();
    // Only axes that can scroll are clamped, so a fixed axis keeps its offset.
    if (canScrollHorizontally()) offset.x = std::clamp(offset.x, min.x, max.x);
    if (canScrollVertically()) offset.y = std::clamp(offset.y, min.y, max.y);
    return offset;
}

void ScrollView::stopMotion() {
    // A finger on moving content stops it; the interrupted motion reports no end.
    animationToken_.reset();
    decelerationToken_.reset();
    decelerating_ = false;
}

void ScrollView::beginDrag() {
    // Moving content stops before the delegate hears that dragging began.
    stopMotion();
    tracking_ = true;
    dragging_ = true;
    if (auto d = delegate()) d->scrollViewWillBeginDragging(*this);
}

void ScrollView::endDrag(std::optional<Point> flickTarget) {
    auto keep = weak_from_this().lock();
    dragging_ = false;
    tracking_ = false;
    Point lift = contentOffset();
    // The view decelerates when flicked, or when released away from its resting place
    // (overscrolled or between pages).
    bool decelerate = flickTarget.has_value() || restingOffset(lift) != lift;
    if (auto d = delegate()) d->scrollViewDidEndDragging(*this, decelerate);
    // If the delegate started a new drag during did-end-dragging, this one does not settle.
    if (!decelerate || dragging_) return;

    // Worked out after the delegate had its say: a pull-to-refresh header changes the inset there.
    Point rest = flickTarget ? restingOffset(*flickTarget) : restingOffset(contentOffset());
    auto token = std::make_shared<int>(0);
    decelerationToken_ = token;
    decelerating_ = true;
    std::weak_ptr<View> weak = weak_from_this();
    RunLoop::main().performAfterDelay(token, kDecelerationDuration, [weak, raw = token.get()] {
        auto self = std::static_pointer_cast<ScrollView>(weak.lock());
        if (!self || self->decelerationToken_.get() != raw) return;
        self->decelerationToken_.reset();
        self->decelerating_ = false;
        if (auto d = self->delegate()) d->scrollViewDidEndDecelerating(*self);
    });
    // The content settles at once; did-end-decelerating follows after kDecelerationDuration unless
    // another motion replaces the token.
    applyContentOffset(rest);
}

bool ScrollView::dragTo(Point offset, int steps) {
    // A drag already in progress is not restarted.
    if (!scrollEnabled_ || dragging_) return false;
    auto keep = weak_from_this().lock();
    beginDrag();
    Point start = contentOffset();
    Point target = constrainDrag(offset);
    // At least one step, and the last step lands on the target. With 2 steps from y 0 to 100, the
    // offsets are 50 and 100.
    steps = std::max(1, steps);
    // The loop stops once a delegate call has ended the drag.
    for (int i = 1; i <= steps && dragging_; ++i) {
        double f = static_cast<double>(i) / steps;
        applyContentOffset({start.x + (target.x - start.x) * f, start.y + (target.y - start.y) * f});
    }
    if (dragging_) endDrag(std::nullopt);
    return true;
}

bool ScrollView::swipePages(int pages) {
    if (!scrollEnabled_ || dragging_ || pages == 0) return false;
    // Pages run horizontally when the content is wider than the bounds, otherwise vertically.
    bool horizontal = contentSize_.width > bounds().size.width;
    double size = horizontal ? bounds().size.width : bounds().size.height;
    if (size <= 0) return false;
    Point current = contentOffset();
    double content = horizontal ? contentSize_.width : contentSize_.height;
    // With width 320, content 1280, offset 0 and one page on: the last page is 3, the target is
    // 320, and the finger stops at (0 + 1 - 0.4) * 320 = 192.
    double last = std::max(0.0, std::ceil(content / size) - 1);
    double page = std::round((horizontal ? current.x : current.y) / size);
    double targetPos = std::clamp(page + pages, 0.0, last) * size;
    // The finger covers all but the last 40% of a page; the flick carries the content on.
    double fingerPos = (page + pages - (pages > 0 ? 0.4 : -0.4)) * size;
    Point finger = horizontal ? Point{fingerPos, current.y} : Point{current.x, fingerPos};
    Point target = horizontal ? Point{targetPos, current.y} : Point{current.x, targetPos};

    auto keep = weak_from_this().lock();
    beginDrag();
    Point end = constrainDrag(finger);
    const int steps = 5;
    for (int i = 1; i <= steps && dragging_; ++i) {
        double f = static_cast<double>(i) / steps;
        applyContentOffset({current.x + (end.x - current.x) * f, current.y + (end.y - current.y) * f});
    }
    // Passing the target as a flick makes endDrag decelerate to its resting offset.
    if (dragging_) endDrag(target);
    return true;
}

void ScrollView::touchesBegan(const Touches& touches) {
    if (touches.empty()) return;
    // The drag is measured from where the touch and the offset started.
    touchStart_ = touches.front().location;
    touchStartOffset_ = contentOffset();
    // A touch that stops moving content is not a tap.
    touchMayTap_ = !decelerating_;
    stopMotion();
    tracking_ = true;
}

void ScrollView::touchesMoved(const Touches& touches) {
    if (touches.empty() || !tracking_) return;
    Point delta = touches.front().location - touchStart_;
    if (!dragging_) {
        // Movement shorter than kDragSlop leaves the touch a possible tap; dragging starts only
        // past it.
        if (!scrollEnabled_ || std::hypot(delta.x, delta.y) < kDragSlop) return;
        touchMayTap_ = false;
        beginDrag();
    }
    // The offset moves opposite to the finger: a finger moved 30 down lowers the offset y by 30
    // from where the touch began.
    applyContentOffset(constrainDrag(touchStartOffset_ - delta));
}

void ScrollView::touchesEnded(const Touches& touches) {
    if (dragging_) {
        endDrag(std::nullopt);
        return;
    }
    // It is a tap only when tracking, not dragged, and not used to stop moving content.
    bool tap = tracking_ && touchMayTap_ && !touches.empty();
    tracking_ = false;
    touchMayTap_ = false;
    if (tap) tapped(touches.front().locationInView(this));
}

void ScrollView::touchesCancelled(const Touches&) {
    touchMayTap_ = false;
    // A cancelled drag ends like a release, so the content still settles.
    if (dragging_) endDrag(std::nullopt);
    tracking_ = false;
}

}  // namespace platform
