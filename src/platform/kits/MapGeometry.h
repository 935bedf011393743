#pragma once

#include <optional>
#include <vector>

#include "platform/kits/Coordinate.h"

namespace platform {

// Degrees of latitude and longitude a region covers.
struct CoordinateSpan {
    double latitudeDelta = 0;
    double longitudeDelta = 0;
    bool operator==(const CoordinateSpan&) const = default;
};

struct CoordinateRegion {
    Coordinate center;
    CoordinateSpan span;
    bool operator==(const CoordinateRegion&) const = default;
};

// A point of the flat map (spherical Mercator, the world 2^28 units wide, y growing south).
struct MapPoint {
    double x = 0;
    double y = 0;
    bool operator==(const MapPoint&) const = default;
};

class MapGeometry {
  public:
    static constexpr double kWorldSize = 268435456.0;  // 2^28
    static constexpr double kEarthRadius = 6378137.0;

    static MapPoint mapPointForCoordinate(const Coordinate& coordinate);
    static Coordinate coordinateForMapPoint(const MapPoint& point);
    // The box around the coordinates, its span widened by `margin`; none for no coordinates.
    static std::optional<CoordinateRegion> regionThatFits(const std::vector<Coordinate>& coordinates,
                                                          double margin = 1.1);
    // Haversine metres on the sphere of kEarthRadius.
    static double metresBetween(const Coordinate& a, const Coordinate& b);
    // Compass bearing from a to b in degrees, 0 north, clockwise, in [0, 360).
    static double bearing(const Coordinate& a, const Coordinate& b);
};

}  // namespace platform
