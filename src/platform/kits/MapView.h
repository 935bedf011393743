#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/kits/MapGeometry.h"
#include "platform/ui/View.h"

namespace platform {

class MapAnnotation;
class MapAnnotationView;
class MapCalloutView;
class MapOverlay;
class MapOverlayView;
class MapViewDelegate;

// The map: a region of the earth drawn into the view's bounds, with pins for its annotations and
// views for its overlays. Headless: nothing is drawn, but every pin and line is a view placed
// where it would show, so a finger (or the driver) can tap a pin. A pin's view is asked of the
// delegate when its annotation is added; a pin taken off goes to the reuse store under its
// identifier. Selecting a pin (a tap, or selectAnnotation) shows its callout above it; a tap on
// the ground deselects.
class MapView : public View {
  public:
    static constexpr int kMapTypeStandard = 1;
    static constexpr int kMapTypeSatellite = 2;
    // The narrowest span the map shows; a region of one point is drawn at this span.
    static constexpr double kNarrowestSpan = 0.005;

    MapView();
    explicit MapView(const Rect& frame);
    ~MapView() override;

    std::shared_ptr<MapViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<MapViewDelegate> delegate) { delegate_ = std::move(delegate); }
    int mapType() const { return mapType_; }
    void setMapType(int type) { mapType_ = type; }

    const CoordinateRegion& region() const { return region_; }
    void setRegion(const CoordinateRegion& region, bool animated);
    // Two fingers pinching to the scale: above 1 zooms in around the centre (the span shrinks by
    // it, to the narrowest span), below 1 zooms out (to the whole earth); the delegate hears it
    // as any region change.
    void pinchTo(double scale);
    // How often the region was set, for tests of screens that must leave it alone.
    int regionChanges() const { return regionChanges_; }
    double zoomLevel() const { return zoomLevel_; }
    void setZoomLevel(double level) { zoomLevel_ = level; }

    const std::vector<std::shared_ptr<MapAnnotation>>& annotations() const { return annotations_; }
    void addAnnotation(const std::shared_ptr<MapAnnotation>& annotation);
    void addAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations);
    void removeAnnotation(const std::shared_ptr<MapAnnotation>& annotation);
    void removeAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations);
    // The pin of an annotation on the map, none otherwise.
    std::shared_ptr<MapAnnotationView> viewForAnnotation(const std::shared_ptr<MapAnnotation>& annotation) const;
    std::shared_ptr<MapAnnotationView> dequeueReusableAnnotationViewWithIdentifier(const std::string& identifier);

    void selectAnnotation(const std::shared_ptr<MapAnnotation>& annotation, bool animated);
    void deselectAnnotation(const std::shared_ptr<MapAnnotation>& annotation, bool animated);
    std::vector<std::shared_ptr<MapAnnotation>> selectedAnnotations() const;

    const std::vector<std::shared_ptr<MapOverlay>>& overlays() const { return overlays_; }
    void addOverlay(const std::shared_ptr<MapOverlay>& overlay);
    void removeOverlay(const std::shared_ptr<MapOverlay>& overlay);
    void removeOverlays(const std::vector<std::shared_ptr<MapOverlay>>& overlays);
    std::shared_ptr<MapOverlayView> viewForOverlay(const std::shared_ptr<MapOverlay>& overlay) const;

    // Where a coordinate lies in the view, by the region shown.
    Point convertCoordinate(const Coordinate& coordinate) const;

    void layoutSubviews() override;
    void sizeDidChange() override;
    void touchesBegan(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;

  private:
    void placePin(MapAnnotationView& pin) const;
    void placeCallout();
    void placeOverlay(MapOverlayView& view) const;
    void closeCallout();

    std::weak_ptr<MapViewDelegate> delegate_;
    int mapType_ = kMapTypeStandard;
    CoordinateRegion region_{{39.9074, 116.3742}, {0.1, 0.1}};
    int regionChanges_ = 0;
    double zoomLevel_ = 12;
    std::vector<std::shared_ptr<MapAnnotation>> annotations_;
    std::vector<std::shared_ptr<MapAnnotationView>> pins_;  // beside annotations_, same order
    std::multimap<std::string, std::shared_ptr<MapAnnotationView>> reuseStore_;
    std::vector<std::shared_ptr<MapOverlay>> overlays_;
    std::vector<std::shared_ptr<MapOverlayView>> overlayViews_;  // beside overlays_; may hold none
    std::shared_ptr<MapAnnotation> selected_;
    std::shared_ptr<View> shownCallout_;
};

}  // namespace platform
