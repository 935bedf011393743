#pragma once

#include <memory>

namespace platform {

class MapAnnotation;
class MapAnnotationView;
class MapOverlay;
class MapOverlayView;
class MapView;

// What the map asks of and tells its owner. None from viewForAnnotation gives the map's own pin;
// none from viewForOverlay draws nothing for that overlay.
class MapViewDelegate {
  public:
    virtual ~MapViewDelegate() = default;
    virtual std::shared_ptr<MapAnnotationView> viewForAnnotation(MapView&, const std::shared_ptr<MapAnnotation>&) {
        return nullptr;
    }
    virtual std::shared_ptr<MapOverlayView> viewForOverlay(MapView&, const std::shared_ptr<MapOverlay>&) {
        return nullptr;
    }
    virtual void didSelectAnnotationView(MapView&, MapAnnotationView&) {}
    virtual void didDeselectAnnotationView(MapView&, MapAnnotationView&) {}
    virtual void regionWillChangeAnimated(MapView&, bool) {}
    virtual void regionDidChangeAnimated(MapView&, bool) {}
};

}  // namespace platform
