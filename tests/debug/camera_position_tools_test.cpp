/*
 * Checks the arithmetic of the camera tools on plain numbers, without a scene: a step from the
 * held keys, the position as text, and a camera position from a base point and the screen's size.
 */
#include "debug/tools/camera_position_tools.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(CameraPositionTools, ArrowKeysMoveOneAxisAFrame) {
  using Keys = CameraPositionGetter::HeldKeys;
  // Every case starts at (0, 1, 0). With a shift key, up and down change the height instead of the
  // depth, and right wins over left.
  const struct {
    Keys keys;
    Vec3 moved;
  } cases[] = {
      {{.up = true, .rightShift = true}, {0, 1.1f, 0}},
      {{.down = true, .leftShift = true}, {0, 0.9f, 0}},
      {{.up = true}, {0, 1, 0.1f}},
      {{.down = true}, {0, 1, -0.1f}},
      {{.left = true, .right = true}, {0.1f, 1, 0}},
      {{.left = true}, {-0.1f, 1, 0}},
      {{}, {0, 1, 0}},
  };
  for (const auto& [keys, moved] : cases) {
    const Vec3 p = CameraPositionGetter::Step({0, 1, 0}, keys);
    EXPECT_FLOAT_EQ(p.x, moved.x);
    EXPECT_FLOAT_EQ(p.y, moved.y);
    EXPECT_FLOAT_EQ(p.z, moved.z);
  }
  EXPECT_EQ(CameraPositionGetter::PositionText({1.5f, 38.7f, -43.6f}), "1.5,38.7,-43.6");
}

TEST(CameraPositionTools, TallScreensLiftTheCameraAndMoveItBack) {
  const Vec3 base{1, 0, 2};
  const Vec3 wide = TargetPositionChecker::CameraPosition(base, 1920, 1080, 18);
  EXPECT_FLOAT_EQ(wide.x, 3.187f);
  EXPECT_FLOAT_EQ(wide.y, 38.7f);
  EXPECT_FLOAT_EQ(wide.z, 2 - 43.588f);
  const Vec3 tall = TargetPositionChecker::CameraPosition(base, 2340, 1080, 18);
  const float lift = tall.y - 38.7f;
  EXPECT_GT(lift, 8);
  // The camera goes back by as much as it rises: a lift of 9 would give z = 2 - 43.588 - 9 =
  // -54.588 + 4.
  EXPECT_FLOAT_EQ(tall.z, 2 - 43.588f - lift);
  EXPECT_FLOAT_EQ(TargetPositionChecker::ToRadian(180), 3.1415927f);
}

}  // namespace
}  // namespace velmora
