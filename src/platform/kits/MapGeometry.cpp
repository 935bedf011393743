/*
 * Converts between latitude/longitude and points on a square spherical-Mercator plane kWorldSize
 * units wide, and computes bounding regions, great-circle distance and initial bearing on a sphere
 * of kEarthRadius.
 */
#include "platform/kits/MapGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

double mapGeometryRadians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

}  // namespace

MapPoint MapGeometry::mapPointForCoordinate(const Coordinate& coordinate) {
    // Latitude is clamped to ±85.05112878, where the Mercator square ends; there y reaches 0 or
    // kWorldSize, and at ±90 the log would diverge.
    const double latitude = std::clamp(coordinate.latitude, -85.05112878, 85.05112878);
    // Longitude 0 gives x = 134217728, half the world; latitude 0 gives s = 0 and log(1) = 0, so y
    // is also half.
    const double x = (coordinate.longitude + 180.0) / 360.0 * kWorldSize;
    const double s = std::sin(mapGeometryRadians(latitude));
    const double y = (0.5 - std::log((1 + s) / (1 - s)) / (4 * std::numbers::pi)) * kWorldSize;
    return {x, y};
}

Coordinate MapGeometry::coordinateForMapPoint(const MapPoint& point) {
    const double longitude = point.x / kWorldSize * 360.0 - 180.0;
    // This is the inverse of the forward formula: y = 0 gives n = π and atan(sinh π) ≈ 85.0511,
    // the clamp limit.
    const double n = std::numbers::pi * (1 - 2 * point.y / kWorldSize);
    const double latitude = std::atan(std::sinh(n)) * 180.0 / std::numbers::pi;
    return {latitude, longitude};
}

std::optional<CoordinateRegion> MapGeometry::regionThatFits(const std::vector<Coordinate>& coordinates,
                                                            double margin) {
    if (coordinates.empty()) return std::nullopt;
    // Each starting value is the opposite extreme, so the first coordinate sets all four bounds; a
    // single coordinate gives a zero span.
    double north = -90, south = 90, east = -180, west = 180;
    for (const auto& c : coordinates) {
        north = std::max(north, c.latitude);
        south = std::min(south, c.latitude);
        east = std::max(east, c.longitude);
        west = std::min(west, c.longitude);
    }
    CoordinateRegion region;
    region.center = {(north + south) / 2, (east + west) / 2};
    // Latitudes 10 and 20 with margin 1.1 give a centre latitude of 15 and a latitude span of 11.
    region.span = {(north - south) * margin, (east - west) * margin};
    return region;
}

double MapGeometry::metresBetween(const Coordinate& a, const Coordinate& b) {
    const double lat1 = mapGeometryRadians(a.latitude);
    const double lat2 = mapGeometryRadians(b.latitude);
    const double dLat = lat2 - lat1;
    const double dLon = mapGeometryRadians(b.longitude - a.longitude);
    // h is the haversine term, 0 for equal points and 1 for antipodes; the distance is then
    // 2R·asin(√h).
    const double h = std::pow(std::sin(dLat / 2), 2) + std::cos(lat1) * std::cos(lat2) * std::pow(std::sin(dLon / 2), 2);
    return 2 * kEarthRadius * std::asin(std::sqrt(h));
}

double MapGeometry::bearing(const Coordinate& a, const Coordinate& b) {
    const double lat1 = mapGeometryRadians(a.latitude);
    const double lat2 = mapGeometryRadians(b.latitude);
    const double dLon = mapGeometryRadians(b.longitude - a.longitude);
    const double y = std::sin(dLon) * std::cos(lat2);
    const double x = std::cos(lat1) * std::sin(lat2) - std::sin(lat1) * std::cos(lat2) * std::cos(dLon);
    double degrees = std::atan2(y, x) * 180.0 / std::numbers::pi;
    // atan2 returns values in (−180, 180], so adding 360 to negatives maps them into [0, 360).
    // From (0,0) to (0,1), y > 0 and x = 0, giving 90 (east); a result of −90 becomes 270 (west).
    if (degrees < 0) degrees += 360.0;
    return degrees;
}

}  // namespace platform
