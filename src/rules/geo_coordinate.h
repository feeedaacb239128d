// The distance between two places on earth.
#pragma once

namespace velmora {

// In degrees.
struct GeoCoordinate {
  double latitude = 0;
  double longitude = 0;
};

namespace GeoCoordinateUtil {

// Along a great circle.
double GetDistanceMeters(GeoCoordinate from, GeoCoordinate to);

}  // namespace GeoCoordinateUtil

}  // namespace velmora
