/*
 * Converts WGS-84 or GCJ-02 coordinates to BD-09 and hands them back as Base64 of their decimal
 * text; decodeCoordinate reverses the encoding. A GPS source goes through wgs84ToGcj02 and then
 * gcj02ToBd09, while a Common source takes only the second step. None of the functions keep state
 * between calls.
 */
#include "platform/kits/MapServices.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "platform/foundation/Base64.h"

namespace platform {

namespace {

// Krasovsky 1940 ellipsoid, which the GCJ-02 offset is defined on.
constexpr double kSemiMajorAxis = 6378245.0;
constexpr double kEccentricitySquared = 0.00669342162296594323;
constexpr double kPi = std::numbers::pi;
// Pi scaled by 3000/180, the angle factor in the BD-09 nudge terms.
constexpr double kBdPi = kPi * 3000.0 / 180.0;

// x and y are the longitude and latitude measured from 105 and 35 degrees. The result is an offset
// that wgs84ToGcj02 then scales into degrees.
double offsetLatitude(double x, double y) {
    double ret = -100.0 + 2.0 * x + 3.0 * y + 0.2 * y * y + 0.1 * x * y + 0.2 * std::sqrt(std::fabs(x));
    ret += (20.0 * std::sin(6.0 * x * kPi) + 20.0 * std::sin(2.0 * x * kPi)) * 2.0 / 3.0;
    ret += (20.0 * std::sin(y * kPi) + 40.0 * std::sin(y / 3.0 * kPi)) * 2.0 / 3.0;
    ret += (160.0 * std::sin(y / 12.0 * kPi) + 320.0 * std::sin(y * kPi / 30.0)) * 2.0 / 3.0;
    return ret;
}

double offsetLongitude(double x, double y) {
    double ret = 300.0 + x + 2.0 * y + 0.1 * x * x + 0.1 * x * y + 0.1 * std::sqrt(std::fabs(x));
    ret += (20.0 * std::sin(6.0 * x * kPi) + 20.0 * std::sin(2.0 * x * kPi)) * 2.0 / 3.0;
    ret += (20.0 * std::sin(x * kPi) + 40.0 * std::sin(x / 3.0 * kPi)) * 2.0 / 3.0;
    ret += (150.0 * std::sin(x / 12.0 * kPi) + 300.0 * std::sin(x / 30.0 * kPi)) * 2.0 / 3.0;
    return ret;
}

std::string encodeNumber(double value) {
    char text[64];
    // Sixty-four bytes is enough for any double printed with %.17g.
    std::snprintf(text, sizeof text, "%.17g", value);  // round-trips exactly
    return Base64::encode(std::string_view(text));
}

std::optional<double> decodeNumber(const std::string& encoded) {
    auto bytes = Base64::decode(encoded);
    if (!bytes || bytes->empty()) return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // Rejects text with no digits, text with anything after the number (e.g. "12.5x"), and
    // infinities or NaN.
    if (end == text.c_str() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

bool MapServices::isOutOfChina(const Coordinate& c) {
    // A fixed latitude-longitude box. Any point outside it, or NaN, fails no test here, so only
    // points inside the box are offset.
    return c.longitude < 72.004 || c.longitude > 137.8347 || c.latitude < 0.8293 || c.latitude > 55.8271;
}

Coordinate MapServices::wgs84ToGcj02(const Coordinate& c) {
    if (isOutOfChina(c)) return c;
    double dLat = offsetLatitude(c.longitude - 105.0, c.latitude - 35.0);
    double dLon = offsetLongitude(c.longitude - 105.0, c.latitude - 35.0);
    double radLat = c.latitude / 180.0 * kPi;
    double magic = std::sin(radLat);
    // magic is 1 − e²·sin²φ. Dividing by the meridian radius a(1 − e²)/magic^1.5 times π/180 turns
    // the latitude offset into degrees, and dividing by a/√magic·cos φ times π/180 does the same
    // for longitude.
    magic = 1 - kEccentricitySquared * magic * magic;
    double sqrtMagic = std::sqrt(magic);
    dLat = (dLat * 180.0) / ((kSemiMajorAxis * (1 - kEccentricitySquared)) / (magic * sqrtMagic) * kPi);
    dLon = (dLon * 180.0) / (kSemiMajorAxis / sqrtMagic * std::cos(radLat) * kPi);
    return {c.latitude + dLat, c.longitude + dLon};
}

Coordinate MapServices::gcj02ToBd09(const Coordinate& c) {
    double x = c.longitude;
    double y = c.latitude;
    // The point is treated as a plane vector (longitude, latitude): its radius and angle each get
    // a small nudge, and the result is then shifted by fixed offsets.
    double z = std::sqrt(x * x + y * y) + 0.00002 * std::sin(y * kBdPi);
    double theta = std::atan2(y, x) + 0.000003 * std::cos(x * kBdPi);
    // The sine gives the latitude and comes first, which matches Coordinate's latitude-first
    // order.
    return {z * std::sin(theta) + 0.006, z * std::cos(theta) + 0.0065};
}

std::optional<EncodedCoordinate> MapServices::convertCoordinate(const Coordinate& source, int sourceType) {
    Coordinate map;
    switch (sourceType) {
        case static_cast<int>(CoordinateType::GPS):
            map = gcj02ToBd09(wgs84ToGcj02(source));
            break;
        case static_cast<int>(CoordinateType::Common):
            map = gcj02ToBd09(source);
            break;
        default:
            return std::nullopt;
    }
    // x carries the longitude and y the latitude.
    return EncodedCoordinate{encodeNumber(map.longitude), encodeNumber(map.latitude)};
}

std::optional<Coordinate> MapServices::decodeCoordinate(const EncodedCoordinate& encoded) {
    auto longitude = decodeNumber(encoded.x);
    auto latitude = decodeNumber(encoded.y);
    // Both halves must decode, or the whole coordinate is rejected.
    if (!longitude || !latitude) return std::nullopt;
    return Coordinate{*latitude, *longitude};
}

}  // namespace platform
