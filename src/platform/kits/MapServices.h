#pragma once

#include <optional>
#include <string>

#include "platform/kits/Coordinate.h"

namespace platform {

// Source datums the converter understands.
enum class CoordinateType { GPS = 0, Common = 1 };

// The converter's answer: the map coordinate's longitude (x) and latitude (y),
// each as Base64 of its decimal text.
struct EncodedCoordinate {
    std::string x;
    std::string y;
};

// The map kit's coordinate services. Map coordinates are BD-09: WGS-84 goes to
// GCJ-02 by the published offset formulas (identity outside China), then to
// BD-09. Stateless and thread-safe.
class MapServices {
  public:
    // None for a source type the kit does not know.
    static std::optional<EncodedCoordinate> convertCoordinate(const Coordinate& source, int sourceType);
    // None when either text is not Base64 of a number.
    static std::optional<Coordinate> decodeCoordinate(const EncodedCoordinate& encoded);

    static bool isOutOfChina(const Coordinate& coordinate);
    static Coordinate wgs84ToGcj02(const Coordinate& coordinate);
    static Coordinate gcj02ToBd09(const Coordinate& coordinate);
};

}  // namespace platform
