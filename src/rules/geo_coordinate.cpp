/*
 * Applies the haversine formula to a sphere of the earth's mean radius, so the flattening at the
 * poles is left out.
 */
#include "rules/geo_coordinate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora::GeoCoordinateUtil {
namespace {

constexpr double kMeanEarthRadiusMeters = 6'371'008.8;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
double Haversine(double degrees) { return std::pow(std::sin(Radians(degrees) / 2), 2); }

}  // namespace

double GetDistanceMeters(GeoCoordinate from, GeoCoordinate to) {
  // Meridians draw together towards the poles: at latitude 60 on both sides this is 0.5 * 0.5 =
  // 0.25.
  const double narrowing = std::cos(Radians(from.latitude)) * std::cos(Radians(to.latitude));
  const double haversine =
      Haversine(to.latitude - from.latitude) + narrowing * Haversine(to.longitude - from.longitude);
  // Rounding may carry the value just past 1 for opposite points, where `asin` would give NaN.
  return 2 * kMeanEarthRadiusMeters * std::asin(std::sqrt(std::clamp(haversine, 0.0, 1.0)));
}

}  // namespace velmora::GeoCoordinateUtil
