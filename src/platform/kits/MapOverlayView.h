#pragma once

#include <memory>

#include "platform/ui/Color.h"
#include "platform/ui/View.h"

namespace platform {

class MapOverlay;

// The view of an overlay; the map places it over the overlay's box. A polyline's view carries
// its fill and stroke colours and its line width.
class MapOverlayView : public View {
  public:
    explicit MapOverlayView(std::shared_ptr<MapOverlay> overlay);

    const std::shared_ptr<MapOverlay>& overlay() const { return overlay_; }
    Color fillColor = Color::clear();
    Color strokeColor = Color::black();
    double lineWidth = 1;

  private:
    std::shared_ptr<MapOverlay> overlay_;
};

}  // namespace platform
