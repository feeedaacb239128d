/*
 * Tests path finding over ground built from rectangular areas with rectangular obstacles cut out,
 * comparing the points or the walked length of each path with values worked out by hand.
 */
#include "platform/navigation/navigation_mesh.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

GroundOutline Rectangle(float left, float near, float right, float far) {
  return {{left, near}, {right, near}, {right, far}, {left, far}};
}

// The length of the path, after checking that every step of it can be walked.
float WalkedLength(const NavigationMesh& mesh, Vec2 from, const std::vector<Vec2>& path) {
  float length = 0;
  for (const Vec2 to : path) {
    for (float t = 0; t <= 1; t += 0.01f) EXPECT_TRUE(mesh.IsWalkable(Lerp(from, to, t)));
    length += Distance(from, to);
    // A path leaves out a start that lies on the mesh, so the first leg is measured from the point
    // given.
    from = to;
  }
  return length;
}

TEST(NavigationMesh, TakesTheShorterWayRoundAnObstacle) {
  const NavigationMesh mesh({Rectangle(-10, -10, 10, 10)}, {Rectangle(-1, -1, 1, 6)});
  EXPECT_EQ(mesh.FindPath({-5, -5}, {5, -5}), (std::vector<Vec2>{{5, -5}}));

  // The obstacle spans y -1 to 6, so passing below it is shorter. Touching its corners would take
  // 2√17 + 2 ≈ 10.25; the clearance kept from them adds the rest.
  const auto path = mesh.FindPath({-5, 0}, {5, 0});
  EXPECT_EQ(path.back(), (Vec2{5, 0}));
  EXPECT_NEAR(WalkedLength(mesh, {-5, 0}, path), 10.34f, 0.01f);
}

TEST(NavigationMesh, CrossesAreasThatTouchOrOverlap) {
  const NavigationMesh mesh({Rectangle(0, 0, 2, 10), Rectangle(2, 8, 8, 10), Rectangle(7, 0, 9, 11)}, {});
  // The path turns at (2, 8) and (7, 8): √50 + 5 + √50 ≈ 19.14.
  const auto path = mesh.FindPath({1, 1}, {8, 1});
  EXPECT_EQ(path.size(), 3u);
  EXPECT_NEAR(WalkedLength(mesh, {1, 1}, path), 19.14f, 0.01f);
}

TEST(NavigationMesh, StopsAtAWallOfTouchingObstacles) {
  const NavigationMesh mesh({Rectangle(-10, -2, 10, 2)}, {Rectangle(0, -2, 1, 0), Rectangle(0, 0, 1, 2)});
  // The obstacles meet at y 0 and close the whole strip, so the path ends in front of them.
  const Vec2 end = mesh.FindPath({-5, 1}, {5, 1}).back();
  EXPECT_NEAR(end.x, -NavigationMesh::kClearance, 1e-3f);
  EXPECT_NEAR(end.y, 1, 1e-3f);
}

TEST(NavigationMesh, JoinsPointsOffTheMeshToTheNearestWalkableOnes) {
  const NavigationMesh mesh({Rectangle(0, 0, 10, 10)}, {Rectangle(4, 4, 6, 6)});
  EXPECT_NEAR(mesh.NearestPoint({5.8f, 5})->x, 6 + NavigationMesh::kClearance, 1e-4f);
  // A start off the mesh is first joined to it, so here (0, 0) does appear in the path.
  EXPECT_EQ(mesh.FindPath({-3, 0}, {15, 0}), (std::vector<Vec2>{{0, 0}, {10, 0}}));
  EXPECT_TRUE(NavigationMesh().FindPath({}, {1, 1}).empty());
}

}  // namespace
}  // namespace velmora
