#pragma once

#include <string>

namespace quorvi {

// Degrees to radians.
double rad(double degrees);

// A latitude/longitude box around a centre, made only from a centre and a distance.
class TTDistanceRange {
  public:
    struct Coordinate {
        double latitude = 0;
        double longitude = 0;
    };

    // distance in metres; the box is not clamped to valid latitudes or longitudes.
    TTDistanceRange(Coordinate center, double distance);

    Coordinate upperLeft;   // north-west
    Coordinate lowerRight;  // south-east

    std::string upperLeftLatitude() const { return stringFromDouble(upperLeft.latitude); }
    std::string upperLeftLongitude() const { return stringFromDouble(upperLeft.longitude); }
    std::string lowerRightLatitude() const { return stringFromDouble(lowerRight.latitude); }
    std::string lowerRightLongitude() const { return stringFromDouble(lowerRight.longitude); }

    // "%lf" (six decimals) in the C locale.
    static std::string stringFromDouble(double value);
};

}  // namespace quorvi
