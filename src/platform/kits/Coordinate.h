#pragma once

namespace platform {

// A point on the earth in degrees. Which datum it is in depends on who made it:
// the location manager gives WGS-84, the map kit's converter gives map coordinates.
struct Coordinate {
    double latitude = 0;
    double longitude = 0;

    bool isValid() const {
        return latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180;
    }
    bool operator==(const Coordinate&) const = default;
};

}  // namespace platform
