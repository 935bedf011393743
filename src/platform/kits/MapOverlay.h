#pragma once

#include <memory>
#include <vector>

#include "platform/kits/MapGeometry.h"

namespace platform {

// Something drawn over the map's ground (under the pins). Held by std::shared_ptr.
class MapOverlay {
  public:
    virtual ~MapOverlay() = default;
};

// A line through map points, in order.
class MapPolyline : public MapOverlay {
  public:
    static std::shared_ptr<MapPolyline> polylineWithPoints(const MapPoint* points, size_t count) {
        auto line = std::make_shared<MapPolyline>();
        if (points) line->points_.assign(points, points + count);
        return line;
    }
    const std::vector<MapPoint>& points() const { return points_; }
    size_t pointCount() const { return points_.size(); }

  private:
    std::vector<MapPoint> points_;
};

}  // namespace platform
