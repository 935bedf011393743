/*
 * Wraps the given view as a callout, taking its size and moving it to the callout's origin; with a
 * null view the callout stays empty at its default frame.
 */
#include "platform/kits/MapCalloutView.h"

namespace platform {

MapCalloutView::MapCalloutView(std::shared_ptr<View> customView) : customView_(std::move(customView)) {
    if (!customView_) return;
    setFrame({{0, 0}, customView_->frame().size});
    Rect inner = customView_->frame();
    inner.origin = {0, 0};
    customView_->setFrame(inner);
    addSubview(customView_);
}

}  // namespace platform
