#pragma once

#include <memory>

namespace platform {

class ScrollView;
class View;

// Every operation is optional. Table and collection delegates extend this one (virtually, so a
// screen may be both and still be one scroll delegate).
class ScrollViewDelegate {
  public:
    virtual ~ScrollViewDelegate() = default;
    // Every change of the offset, from a finger or from code.
    virtual void scrollViewDidScroll(ScrollView&) {}
    virtual void scrollViewWillBeginDragging(ScrollView&) {}
    virtual void scrollViewDidEndDragging(ScrollView&, bool /*willDecelerate*/) {}
    virtual void scrollViewDidEndDecelerating(ScrollView&) {}
    // After setContentOffset(..., true) (and scrolls to rows or rects that animate).
    virtual void scrollViewDidEndScrollingAnimation(ScrollView&) {}
    // The view that zooms; none (the default) means the scroll view does not zoom.
    virtual std::shared_ptr<View> viewForZoomingInScrollView(ScrollView&) { return nullptr; }
    virtual void scrollViewDidZoom(ScrollView&) {}
};

}  // namespace platform
