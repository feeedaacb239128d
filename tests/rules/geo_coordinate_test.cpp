/*
 * Checks distances between points given as latitude and longitude in degrees, with a tolerance
 * wherever the result is not exactly zero.
 */
#include "rules/geo_coordinate.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(GeoCoordinateUtil, MeasuresAlongTheSurface) {
  constexpr GeoCoordinate kTokyo{35.6812, 139.7671};
  constexpr GeoCoordinate kOsaka{34.7025, 135.4959};
  EXPECT_EQ(GeoCoordinateUtil::GetDistanceMeters(kTokyo, kTokyo), 0);
  EXPECT_NEAR(GeoCoordinateUtil::GetDistanceMeters(kTokyo, kOsaka), 403'000, 1'000);
  // Crossing the 180th meridian, the points are one degree apart, about 111 km at the equator, and
  // not 359 degrees.
  EXPECT_NEAR(GeoCoordinateUtil::GetDistanceMeters({0, 179.5}, {0, -179.5}), 111'200, 100);
}

}  // namespace
}  // namespace velmora
