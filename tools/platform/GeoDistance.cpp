/*
 * Gives the great-circle distance in metres between two longitude and latitude pairs by the
 * haversine formula, on a sphere of radius 6371 km.
 */
#include "GeoDistance.h"

#include <algorithm>
#include <cmath>

namespace quorvi {

double metresBetween(double longitude1, double latitude1, double longitude2, double latitude2) {
    constexpr double kEarthRadius = 6371000;
    constexpr double kRadians = M_PI / 180;
    const double dLatitude = (latitude2 - latitude1) * kRadians;
    const double dLongitude = (longitude2 - longitude1) * kRadians;
    const double a = std::sin(dLatitude / 2) * std::sin(dLatitude / 2) +
                     std::cos(latitude1 * kRadians) * std::cos(latitude2 * kRadians) *
                         std::sin(dLongitude / 2) * std::sin(dLongitude / 2);
    // Rounding can push sqrt(a) slightly above 1, where asin has no real value; the clamp keeps
    // the result finite.
    return 2 * kEarthRadius * std::asin(std::min(1.0, std::sqrt(a)));
}

}  // namespace quorvi
