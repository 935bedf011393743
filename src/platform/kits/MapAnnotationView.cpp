/*
 * A pin view whose image view child shows its picture. The view resizes around its own centre when
 * the picture changes, and it asks its owning map to lay out again whenever the annotation,
 * picture or offset changes. The map sets the weak map pointer and selection through friendship.
 */
#include "platform/kits/MapAnnotationView.h"

#include "platform/kits/MapView.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

namespace platform {

// Starts as a kDefaultSide square with the empty image view filling it.
MapAnnotationView::MapAnnotationView(std::shared_ptr<MapAnnotation> annotation, std::string reuseIdentifier)
    : View(Rect{0, 0, kDefaultSide, kDefaultSide}),
      annotation_(std::move(annotation)),
      reuseIdentifier_(std::move(reuseIdentifier)),
      imageView_(std::make_shared<ImageView>(Rect{0, 0, kDefaultSide, kDefaultSide})) {
    addSubview(imageView_);
}

void MapAnnotationView::setAnnotation(std::shared_ptr<MapAnnotation> annotation) {
    annotation_ = std::move(annotation);
    // mapView_ is set only by MapView; a pin not on a map just stores the new value.
    if (auto map = mapView_.lock()) map->setNeedsLayout();
}

std::shared_ptr<Image> MapAnnotationView::image() const {
    return imageView_->image();
}

void MapAnnotationView::setImage(std::shared_ptr<Image> image) {
    // A null picture, or one whose width or height is not positive, falls back to a 24 by 24
    // square. A 40x30 picture on a pin centred at (100,100) gives a frame origin of (80,85), so
    // the centre stays put.
    Size size = image ? image->size() : Size{kDefaultSide, kDefaultSide};
    if (size.width <= 0 || size.height <= 0) size = {kDefaultSide, kDefaultSide};
    imageView_->setImage(std::move(image));
    imageView_->setFrame({{0, 0}, size});
    const Point c = center();
    setFrame({{c.x - size.width / 2, c.y - size.height / 2}, size});
    if (auto map = mapView_.lock()) map->setNeedsLayout();
}

void MapAnnotationView::setCenterOffset(Point offset) {
    centerOffset_ = offset;
    if (auto map = mapView_.lock()) map->setNeedsLayout();
}

// Only selection is cleared; image, offset and callout stay until the new user sets them.
void MapAnnotationView::prepareForReuse() {
    selected_ = false;
}

void MapAnnotationView::requestRedraw() {
    ++redrawRequests_;
    setNeedsDisplay();
}

void MapAnnotationView::touchesBegan(const Touches&) {}

void MapAnnotationView::touchesEnded(const Touches&) {
    auto map = mapView_.lock();
    if (!map || !annotation_) return;
    // A tap on an unselected pin asks the map to select it; tapping a selected pin does nothing,
    // so a tap never deselects.
    if (selected_) return;
    map->selectAnnotation(annotation_, true);
}

}  // namespace platform
