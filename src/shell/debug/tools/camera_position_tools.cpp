/*
 * Moves a scene object by keyboard and computes where a camera must stand to frame another object.
 * The first script polls the keys on each update, runs them through `Step` and writes the position
 * back; its clipboard methods copy that position as text. The second works only when called, from
 * a base position and a screen size.
 */
#include "shell/debug/tools/camera_position_tools.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "platform/device/sharing.h"
#include "platform/input.h"
#include "platform/world/world.h"

namespace velmora {
namespace {

constexpr float kWideRatio = 1.7777778f;
constexpr Vec3 kBaseOffset{2.187f, 38.7f, -43.588f};

std::string Number(float value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // `to_chars` writes no terminating null, so the string is cut at `end`.
  return error == std::errc() ? std::string(buffer, end) : "0";
}

}  // namespace

Vec3 CameraPositionGetter::Step(Vec3 p, HeldKeys keys, float d) {
  const bool shift = keys.rightShift || keys.leftShift;
  // The Shift tests come first because the plain up and down tests would also match with Shift
  // held.
  if (keys.up && shift) return {p.x, p.y + d, p.z};
  if (keys.down && shift) return {p.x, p.y - d, p.z};
  if (keys.up) return {p.x, p.y, p.z + d};
  if (keys.down) return {p.x, p.y, p.z - d};
  if (keys.right) return {p.x + d, p.y, p.z};
  if (keys.left) return {p.x - d, p.y, p.z};
  return p;
}

std::string CameraPositionGetter::PositionText(Vec3 position) {
  return Number(position.x) + "," + Number(position.y) + "," + Number(position.z);
}

void CameraPositionGetter::ClipCameraPosition(Vec3 position) { Clipboard::SetText(PositionText(position)); }

void CameraPositionGetter::ClipCameraPosition() const { ClipCameraPosition(CamaraObj.Position()); }

CameraPositionGetter::HeldKeys CameraPositionGetter::CurrentKeys() {
  using Input::IsHeld;
  return {.up = IsHeld(HeldKey::Up),
          .down = IsHeld(HeldKey::Down),
          .left = IsHeld(HeldKey::Left),
          .right = IsHeld(HeldKey::Right),
          .leftShift = IsHeld(HeldKey::LeftShift),
          .rightShift = IsHeld(HeldKey::RightShift)};
}

void CameraPositionGetter::Awake() {
  OnUpdate([this] {
    if (CamaraObj) CamaraObj.SetPosition(Step(CamaraObj.Position(), CurrentKeys(), moveAmount));
  });
}

float TargetPositionChecker::ToRadian(float angle) { return angle * 3.1415927f / 180; }

Vec3 TargetPositionChecker::CameraPosition(Vec3 base, float screenHeight, float screenWidth, float fieldOfViewDegrees) {
  Log(Format("{0},{1}", screenHeight, screenWidth));
  const float ratio = std::max(screenHeight / screenWidth / kWideRatio, 1.0f);
  // No lift up to 16:9. At 1080 wide, 2160 high and 60 degrees, ratio is 2 / 1.7778 = 1.125 and
  // lift is 0.125 * 38.7 / 0.5, about 9.68, added to y and taken from z.
  const float lift = (ratio - 1) * kBaseOffset.y / std::cos(fieldOfViewDegrees * 0.017453292f);
  return {base.x + kBaseOffset.x, base.y + kBaseOffset.y + lift, base.z + kBaseOffset.z - lift};
}

void TargetPositionChecker::cameraPositionChange(Vec2 screenSize) const {
  // A target other than the main camera's object gets the default field of view of `Camera`.
  const float fieldOfView =
      targetCameraObj == World::MainCameraObject() ? World::MainCamera().fieldOfView : Camera{}.fieldOfView;
  targetCameraObj.SetPosition(CameraPosition(targetObjeBase.Position(), screenSize.y, screenSize.x, fieldOfView));
}

}  // namespace velmora
