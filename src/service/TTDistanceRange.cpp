#include "service/TTDistanceRange.h"

#include <charconv>
#include <cmath>

namespace quorvi {

double rad(double degrees) {
    return degrees * 3.141592653589793 / 180.0;
}

TTDistanceRange::TTDistanceRange(Coordinate center, double distance) {
    // Half the equator's circumference in metres: distance as degrees of a great circle.
    const double dLat = distance * 180.0 / 20037508.342789244;
    const double c = std::fabs(std::cos(rad(center.latitude)));
    const double dLon = c == 0.0 ? 0.0 : dLat / c;
    upperLeft = {center.latitude + dLat, center.longitude - dLon};
    lowerRight = {center.latitude - dLat, center.longitude + dLon};
}

std::string TTDistanceRange::stringFromDouble(double value) {
    // Large enough for any double in fixed notation with six decimals.
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

}  // namespace quorvi
