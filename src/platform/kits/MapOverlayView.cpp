#include "platform/kits/MapOverlayView.h"

#include "platform/kits/MapOverlay.h"

namespace platform {

MapOverlayView::MapOverlayView(std::shared_ptr<MapOverlay> overlay) : overlay_(std::move(overlay)) {
    // A line on the ground never takes a finger from the pins or the map.
    setUserInteractionEnabled(false);
}

}  // namespace platform
