#include "shell/debug/tools/camera_position_tools.h"

#include <gmock/gmock.h>

#include "base/scheduler.h"
#include "platform/device/sharing.h"
#include "platform/input.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

TEST(CameraPositionTools, ArrowKeysMoveOneAxisAFrame) {
  using Keys = CameraPositionGetter::HeldKeys;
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
  EXPECT_FLOAT_EQ(tall.z, 2 - 43.588f - lift);
  EXPECT_FLOAT_EQ(TargetPositionChecker::ToRadian(180), 3.1415927f);
}

class CameraPositionComponents : public InterfaceTest {
 protected:
  ~CameraPositionComponents() override { Input::ReleaseHeldKeys(); }
};

TEST_F(CameraPositionComponents, TheGetterMovesItsObjectByTheWindowsHeldKeysAndCopiesWhereItStands) {
  const WorldObject camera = WorldObject::Create("camera", {1.5f, 38.7f, -43.5f});
  const auto getter = WorldObject::Create("getter").Add<CameraPositionGetter>();
  getter->CamaraObj = camera;
  Input::ReportHeld(HeldKey::Up, true);
  Input::ReportHeld(HeldKey::RightShift, true);
  Scheduler::Advance(1.0 / 60);
  EXPECT_FLOAT_EQ(camera.Position().y, 38.8f);
  Input::ReportHeld(HeldKey::RightShift, false);
  Scheduler::Advance(1.0 / 60);
  EXPECT_FLOAT_EQ(camera.Position().z, -43.4f);
  Input::ReleaseHeldKeys();
  getter->sceneObject().SetActive(false);
  Input::ReportHeld(HeldKey::Left, true);
  Scheduler::Advance(1.0 / 60);
  EXPECT_FLOAT_EQ(camera.Position().x, 1.5f);

  getter->ClipCameraPosition();
  EXPECT_EQ(Clipboard::GetText(), CameraPositionGetter::PositionText(camera.Position()));
  EXPECT_THAT(Clipboard::GetText(), testing::MatchesRegex("1\\.5,38\\.8[0-9]*,-43\\.4[0-9]*"));
}

TEST_F(CameraPositionComponents, TheCheckerPlacesItsCameraByTheScreensHeight) {
  const auto checker = WorldObject::Create("checker").Add<TargetPositionChecker>();
  checker->targetObjeBase = WorldObject::Create("base", {10, 0, 20});
  checker->targetCameraObj = WorldObject::Create("camera");
  checker->cameraPositionChange({1080, 1920});
  const Vec3 framed = checker->targetCameraObj.Position();
  EXPECT_FLOAT_EQ(framed.x, 12.187f);
  EXPECT_FLOAT_EQ(framed.y, 38.7f);
  EXPECT_FLOAT_EQ(framed.z, 20 - 43.588f);
  checker->cameraPositionChange({1080, 2340});
  const Vec3 lifted = checker->targetCameraObj.Position();
  const float lift = (2340.f / 1080 / 1.7777778f - 1) * 38.7f / std::cos(18 * 0.017453292f);
  EXPECT_FLOAT_EQ(lifted.x, 12.187f);
  EXPECT_FLOAT_EQ(lifted.y, 38.7f + lift);
  EXPECT_FLOAT_EQ(lifted.z, 20 - 43.588f - lift);
}

}  // namespace
}  // namespace velmora
