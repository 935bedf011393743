/*
 * Keeps a region and three parallel lists: annotations with their pin views, overlays with their
 * possibly null views, and at most one selected annotation whose callout is shown. Adding asks the
 * delegate for a view, places it through convertCoordinate, and keeps the callout on top. Removing
 * pins puts them in a multimap reuse store. setRegion, a size change and layoutSubviews re-place
 * pins and overlays first and the callout after them, because the callout is placed from its pin's
 * frame.
 */
#include "platform/kits/MapView.h"

#include <algorithm>
#include <cmath>

#include "platform/kits/MapAnnotation.h"
#include "platform/kits/MapAnnotationView.h"
#include "platform/kits/MapOverlay.h"
#include "platform/kits/MapOverlayView.h"
#include "platform/kits/MapViewDelegate.h"

namespace platform {

MapView::MapView() = default;

MapView::MapView(const Rect& frame) : View(frame) {}

MapView::~MapView() = default;

void MapView::setRegion(const CoordinateRegion& region, bool animated) {
    // The delegate is read once, so the same owner hears both the will-change and the did-change.
    auto owner = delegate();
    if (owner) owner->regionWillChangeAnimated(*this, animated);
    region_ = region;
    // Every call counts, even one that sets the same region.
    ++regionChanges_;
    setNeedsLayout();
    // Pins are re-placed at once rather than at the next layout pass, so the delegate's did-change
    // already sees them in place.
    layoutSubviews();
    if (owner) owner->regionDidChangeAnimated(*this, animated);
}

void MapView::pinchTo(double scale) {
    // Written as !(scale > 0) so that NaN is refused as well as zero and negatives.
    if (!(scale > 0)) return;
    CoordinateRegion to = region_;
    // The centre is kept. A span of 0.1 with scale 2 becomes 0.05; scale 100 would give 0.001,
    // which clamps to 0.005; a tiny scale clamps to 180 for latitude and 360 for longitude.
    to.span.latitudeDelta = std::clamp(region_.span.latitudeDelta / scale, kNarrowestSpan, 180.0);
    to.span.longitudeDelta = std::clamp(region_.span.longitudeDelta / scale, kNarrowestSpan, 360.0);
    setRegion(to, true);
}

void MapView::addAnnotation(const std::shared_ptr<MapAnnotation>& annotation) {
    // A null or already-added annotation is ignored.
    if (!annotation || std::find(annotations_.begin(), annotations_.end(), annotation) != annotations_.end()) return;
    std::shared_ptr<MapAnnotationView> pin;
    if (auto owner = delegate()) pin = owner->viewForAnnotation(*this, annotation);
    // The default pin has an empty reuse identifier, so it is not kept for reuse when it is
    // removed.
    if (!pin) pin = std::make_shared<MapAnnotationView>(annotation, "");
    // A pin the delegate returns may be bound to another annotation (a dequeued one, for
    // instance), so it is rebound here.
    if (pin->annotation() != annotation) pin->setAnnotation(annotation);
    // Needs the map to be owned by a shared_ptr, because shared_from_this comes from View.
    pin->mapView_ = std::static_pointer_cast<MapView>(shared_from_this());
    // A reused pin could still carry its old selection.
    pin->setSelectedByMap(false);
    annotations_.push_back(annotation);
    pins_.push_back(pin);
    addSubview(pin);
    placePin(*pin);
    // Keeps a new pin from covering the open callout.
    if (shownCallout_) bringSubviewToFront(shownCallout_);
}

void MapView::addAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations) {
    for (const auto& annotation : annotations) addAnnotation(annotation);
}

void MapView::removeAnnotation(const std::shared_ptr<MapAnnotation>& annotation) {
    auto it = std::find(annotations_.begin(), annotations_.end(), annotation);
    if (it == annotations_.end()) return;
    const auto index = static_cast<size_t>(it - annotations_.begin());
    // Deselects while the pin is still listed, so the callout closes and the delegate hears
    // didDeselect with this pin.
    if (selected_ == annotation) deselectAnnotation(annotation, false);
    auto pin = pins_[index];
    annotations_.erase(it);
    pins_.erase(pins_.begin() + static_cast<std::ptrdiff_t>(index));
    pin->removeFromSuperview();
    pin->mapView_.reset();
    // Only pins with an identifier are stored; the multimap keeps several pins under the same
    // identifier.
    if (!pin->reuseIdentifier().empty()) reuseStore_.emplace(pin->reuseIdentifier(), pin);
}

void MapView::removeAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations) {
    // Copied because the caller may pass annotations() itself, which each removal erases from.
    const auto copy = annotations;
    for (const auto& annotation : copy) removeAnnotation(annotation);
}

std::shared_ptr<MapAnnotationView> MapView::viewForAnnotation(const std::shared_ptr<MapAnnotation>& annotation) const {
    auto it = std::find(annotations_.begin(), annotations_.end(), annotation);
    if (it == annotations_.end()) return nullptr;
    return pins_[static_cast<size_t>(it - annotations_.begin())];
}

std::shared_ptr<MapAnnotationView> MapView::dequeueReusableAnnotationViewWithIdentifier(const std::string& identifier) {
    auto it = reuseStore_.find(identifier);
    // With several pins under one identifier, find returns one of them, and that pin leaves the
    // store.
    if (it == reuseStore_.end()) return nullptr;
    auto pin = it->second;
    reuseStore_.erase(it);
    return pin;
}

void MapView::selectAnnotation(const std::shared_ptr<MapAnnotation>& annotation, bool animated) {
    auto pin = viewForAnnotation(annotation);
    if (!pin) return;
    // The old selection is closed first, so its callout and its delegate call come before the new
    // ones.
    if (selected_ && selected_ != annotation) deselectAnnotation(selected_, animated);
    selected_ = annotation;
    pin->setSelectedByMap(true);
    // The callout is shown only when the pin allows it and has one.
    if (pin->canShowCallout() && pin->calloutView()) {
        shownCallout_ = pin->calloutView();
        addSubview(shownCallout_);
        placeCallout();
    }
    if (auto owner = delegate()) owner->didSelectAnnotationView(*this, *pin);
}

void MapView::deselectAnnotation(const std::shared_ptr<MapAnnotation>& annotation, bool) {
    // Acts only on the current selection; the animated flag is ignored.
    if (!annotation || selected_ != annotation) return;
    auto pin = viewForAnnotation(annotation);
    selected_.reset();
    closeCallout();
    if (!pin) return;
    pin->setSelectedByMap(false);
    if (auto owner = delegate()) owner->didDeselectAnnotationView(*this, *pin);
}

std::vector<std::shared_ptr<MapAnnotation>> MapView::selectedAnnotations() const {
    // There is at most one selection.
    if (!selected_) return {};
    return {selected_};
}

void MapView::closeCallout() {
    if (shownCallout_) shownCallout_->removeFromSuperview();
    shownCallout_.reset();
}

void MapView::addOverlay(const std::shared_ptr<MapOverlay>& overlay) {
    if (!overlay || std::find(overlays_.begin(), overlays_.end(), overlay) != overlays_.end()) return;
    std::shared_ptr<MapOverlayView> view;
    if (auto owner = delegate()) view = owner->viewForOverlay(*this, overlay);
    overlays_.push_back(overlay);
    // A null view is stored as well, so overlayViews_ stays index-aligned with overlays_.
    overlayViews_.push_back(view);
    if (!view) return;
    // Lines lie on the ground, under every pin.
    insertSubview(view, 0);
    placeOverlay(*view);
}

void MapView::removeOverlay(const std::shared_ptr<MapOverlay>& overlay) {
    auto it = std::find(overlays_.begin(), overlays_.end(), overlay);
    if (it == overlays_.end()) return;
    const auto index = static_cast<size_t>(it - overlays_.begin());
    // The overlay's view is removed from the map if it has one.
    if (auto view = overlayViews_[index]) view->removeFromSuperview();
    overlays_.erase(it);
    overlayViews_.erase(overlayViews_.begin() + static_cast<std::ptrdiff_t>(index));
}

void MapView::removeOverlays(const std::vector<std::shared_ptr<MapOverlay>>& overlays) {
    const auto copy = overlays;
    for (const auto& overlay : copy) removeOverlay(overlay);
}

std::shared_ptr<MapOverlayView> MapView::viewForOverlay(const std::shared_ptr<MapOverlay>& overlay) const {
    auto it = std::find(overlays_.begin(), overlays_.end(), overlay);
    if (it == overlays_.end()) return nullptr;
    return overlayViews_[static_cast<size_t>(it - overlays_.begin())];
}

Point MapView::convertCoordinate(const Coordinate& coordinate) const {
    const Rect b = bounds();
    // The span is floored so that a zero span cannot divide by zero.
    const double latSpan = std::max(region_.span.latitudeDelta, kNarrowestSpan);
    const double lonSpan = std::max(region_.span.longitudeDelta, kNarrowestSpan);
    const double x = (coordinate.longitude - (region_.center.longitude - lonSpan / 2)) / lonSpan * b.size.width;
    // North is up: y grows as latitude falls. With centre (39.9074, 116.3742), span 0.1 and bounds
    // 200×100, the centre maps to (100, 50).
    const double y = ((region_.center.latitude + latSpan / 2) - coordinate.latitude) / latSpan * b.size.height;
    return {b.origin.x + x, b.origin.y + y};
}

void MapView::placePin(MapAnnotationView& pin) const {
    if (!pin.annotation()) return;
    const Point at = convertCoordinate(pin.annotation()->coordinate());
    const Size size = pin.frame().size;
    // Keeps the pin's size and centres it on the point, moved by its centerOffset.
    pin.setFrame({{at.x + pin.centerOffset().x - size.width / 2, at.y + pin.centerOffset().y - size.height / 2}, size});
}

void MapView::placeCallout() {
    if (!shownCallout_ || !selected_) return;
    auto pin = viewForAnnotation(selected_);
    if (!pin) return;
    const Rect p = pin->frame();
    const Size size = shownCallout_->frame().size;
    const Rect b = bounds();
    // Above the pin, kept inside the map so the whole bubble can be reached.
    double x = p.origin.x + p.size.width / 2 - size.width / 2;
    double y = p.origin.y - size.height;
    // The max keeps the upper bound at least the lower one, so a callout wider than the map is
    // pinned to the left edge. With width 320, a callout of 200 and a pin centred at x 300, x =
    // 200 and clamps to 120.
    x = std::clamp(x, b.origin.x, std::max(b.origin.x, b.origin.x + b.size.width - size.width));
    y = std::clamp(y, b.origin.y, std::max(b.origin.y, b.origin.y + b.size.height - size.height));
    shownCallout_->setFrame({{x, y}, size});
}

void MapView::placeOverlay(MapOverlayView& view) const {
    auto line = std::dynamic_pointer_cast<MapPolyline>(view.overlay());
    if (!line || line->points().empty()) {
        // An overlay that is not a polyline, or has no points, covers the whole map.
        view.setFrame({{0, 0}, bounds().size});
        return;
    }
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    for (const auto& point : line->points()) {
        const Point at = convertCoordinate(MapGeometry::coordinateForMapPoint(point));
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        top = std::min(top, at.y);
        bottom = std::max(bottom, at.y);
    }
    // The box of the points' screen positions, with each side at least 1, so points at (10, 20)
    // and (50, 20) give a frame at (10, 20) of 40 × 1.
    view.setFrame({{left, top}, {std::max(1.0, right - left), std::max(1.0, bottom - top)}});
}

void MapView::layoutSubviews() {
    for (const auto& pin : pins_) placePin(*pin);
    for (const auto& view : overlayViews_)
        if (view) placeOverlay(*view);
    // Runs last, because the callout is placed from its pin's new frame.
    placeCallout();
}

void MapView::sizeDidChange() {
    View::sizeDidChange();
    layoutSubviews();
}

void MapView::touchesBegan(const Touches&) {}

void MapView::touchesEnded(const Touches&) {
    // A touch ending on the map view itself closes the selection.
    if (selected_) deselectAnnotation(selected_, true);
}

}  // namespace platform
