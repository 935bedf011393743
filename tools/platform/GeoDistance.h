#pragma once

namespace quorvi {

// Metres between two positions (haversine; the earth as a sphere is close enough inside one city).
double metresBetween(double longitude1, double latitude1, double longitude2, double latitude2);

}  // namespace quorvi
