// Tools for laying out camera work by eye: moving an object with the arrow keys and copying where it stands, and
// framing a garden object from a fixed offset on screens of any height. The app attaches neither.
#pragma once

#include <string>

#include "platform/geometry.h"

namespace velmora {

namespace CameraPositionGetter {

struct HeldKeys {
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
  bool leftShift = false;
  bool rightShift = false;
};

inline constexpr float kMoveAmount = 0.1f;

// One frame's move: at most one axis, the first rule that the held keys match; not scaled by the frame's length.
Vec3 Step(Vec3 position, HeldKeys keys, float moveAmount = kMoveAmount);
// "x,y,z", as pasted into data.
std::string PositionText(Vec3 position);
// Puts the position's text on the clipboard.
void ClipCameraPosition(Vec3 position);

}  // namespace CameraPositionGetter

namespace TargetPositionChecker {

float ToRadian(float angle);
// Where the camera frames the object whose base stands at `base`, lifted and moved back on screens taller than 16:9.
Vec3 CameraPosition(Vec3 base, float screenHeight, float screenWidth, float fieldOfViewDegrees);

}  // namespace TargetPositionChecker
}  // namespace velmora
