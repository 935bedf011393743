#pragma once

#include <memory>
#include <optional>

#include "platform/ui/ScrollViewDelegate.h"
#include "platform/ui/View.h"

namespace platform {

// A view whose bounds origin is the content offset. Nothing moves by itself: offsets change at
// once (from code, from a finger, or at the start of an animation or deceleration) and the
// matching end callbacks come later on the main run loop's clock, as View::animate does.
//
// A finger reaches it through touches bubbling up from the content (a drag scrolls, a touch
// that does not move is a tap, see tapped()) or through the driver entries dragTo and
// swipePages.
class ScrollView : public View {
  public:
    // When did-end-scrolling-animation follows an animated offset change.
    static constexpr double kAnimationDuration = 0.3;
    // When did-end-decelerating follows the lift of a finger that left the content moving.
    static constexpr double kDecelerationDuration = 0.3;
    // How far a finger moves before a touch becomes a drag.
    static constexpr double kDragSlop = 10;

    ScrollView();
    explicit ScrollView(const Rect& frame);
    ~ScrollView() override;

    std::shared_ptr<ScrollViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ScrollViewDelegate> delegate) { delegate_ = std::move(delegate); }

    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size);
    Point contentOffset() const { return bounds().origin; }
    // Not clamped, as on the phone. Tells did-scroll when the offset changes; animated, the
    // offset is set at once, is seen on its way there over kAnimationDuration
    // (presentationContentOffset) and did-end-scrolling-animation follows at its end.
    void setContentOffset(Point offset, bool animated = false);
    // Where the content is seen scrolled to at this moment.
    Point presentationContentOffset() const { return presentationBounds().origin; }
    const EdgeInsets& contentInset() const { return contentInset_; }
    void setContentInset(const EdgeInsets& inset) { contentInset_ = inset; }
    // Scrolls the least that shows the rect (in content coordinates), within the content.
    void scrollRectToVisible(const Rect& rect, bool animated);

    // The offsets the content rests between: from minus the top/left inset to where the end of
    // the content (plus the bottom/right inset) meets the end of the bounds.
    Point minimumContentOffset() const;
    Point maximumContentOffset() const;

    bool isPagingEnabled() const { return pagingEnabled_; }
    void setPagingEnabled(bool on) { pagingEnabled_ = on; }
    bool bounces() const { return bounces_; }
    void setBounces(bool on) { bounces_ = on; }
    // A finger may pull the content on that axis even when it fits (tables bounce vertically).
    bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
    void setAlwaysBounceVertical(bool on) { alwaysBounceVertical_ = on; }
    bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
    void setAlwaysBounceHorizontal(bool on) { alwaysBounceHorizontal_ = on; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool on) { scrollEnabled_ = on; }
    bool showsHorizontalScrollIndicator() const { return showsHorizontalIndicator_; }
    void setShowsHorizontalScrollIndicator(bool on) { showsHorizontalIndicator_ = on; }
    bool showsVerticalScrollIndicator() const { return showsVerticalIndicator_; }
    void setShowsVerticalScrollIndicator(bool on) { showsVerticalIndicator_ = on; }
    bool scrollsToTop() const { return scrollsToTop_; }
    void setScrollsToTop(bool on) { scrollsToTop_ = on; }

    // Zooming needs the delegate's view for zooming; without one the scale stays as it is.
    double zoomScale() const { return zoomScale_; }
    // Clamped to the minimum and maximum; scales the zoom view from the content's top-left
    // corner, makes the content size the zoomed view's size and tells did-zoom.
    void setZoomScale(double scale, bool animated = false);
    double minimumZoomScale() const { return minimumZoomScale_; }
    void setMinimumZoomScale(double scale) { minimumZoomScale_ = scale; }
    double maximumZoomScale() const { return maximumZoomScale_; }
    void setMaximumZoomScale(double scale) { maximumZoomScale_ = scale; }

    bool isTracking() const { return tracking_; }
    bool isDragging() const { return dragging_; }
    bool isDecelerating() const { return decelerating_; }

    // Driver: a finger takes the content to `offset` in `steps` did-scroll steps, holds it there
    // and lifts. Axes that cannot scroll stay; without bounces the offset stays within the
    // content. At the lift the content comes to rest: within the content, on a page with
    // paging. False when scrolling is off or a finger is already dragging.
    bool dragTo(Point offset, int steps = 5);
    // Driver: a quick swipe that turns `pages` pages (negative: back), along the horizontal
    // axis when the content is wider than the bounds, else the vertical one. The finger covers
    // most of the way and the content decelerates onto the page (kept within the pages).
    bool swipePages(int pages);

    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void touchesCancelled(const Touches& touches) override;

  protected:
    // A touch that ended without dragging, in this view's (content) coordinates.
    virtual void tapped(Point location) { (void)location; }
    // The offset changed (before did-scroll is told); tables lay their rows out here.
    virtual void contentOffsetDidChange() {}
    // Moves the offset (seen on its way over `duration`) and tells did-scroll; nothing when it is
    // the same.
    void applyContentOffset(Point offset, double duration = 0);

  private:
    bool canScrollHorizontally() const;
    bool canScrollVertically() const;
    Point constrainDrag(Point offset) const;
    Point restingOffset(Point offset) const;
    void stopMotion();
    void beginDrag();
    // flickTarget: where a swipe carries the content; none for a finger held still.
    void endDrag(std::optional<Point> flickTarget);

    std::weak_ptr<ScrollViewDelegate> delegate_;
    Size contentSize_;
    EdgeInsets contentInset_;
    bool pagingEnabled_ = false;
    bool bounces_ = true;
    bool alwaysBounceVertical_ = false;
    bool alwaysBounceHorizontal_ = false;
    bool scrollEnabled_ = true;
    bool showsHorizontalIndicator_ = true;
    bool showsVerticalIndicator_ = true;
    bool scrollsToTop_ = true;
    double zoomScale_ = 1;
    double minimumZoomScale_ = 1;
    double maximumZoomScale_ = 1;
    bool tracking_ = false;
    bool dragging_ = false;
    bool decelerating_ = false;
    // A pending end callback is skipped once its token has gone.
    std::shared_ptr<int> animationToken_;
    std::shared_ptr<int> decelerationToken_;
    // The touch sequence that reached this view.
    Point touchStart_;
    Point touchStartOffset_;
    bool touchMayTap_ = false;
};

}  // namespace platform
