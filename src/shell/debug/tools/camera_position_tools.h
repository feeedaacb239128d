// Tools for laying out camera work by eye: moving an object with the arrow keys and copying where it stands, and
// framing a garden object from a fixed offset on screens of any height. The app itself attaches neither: a developer
// puts them on objects of a scene that is being laid out.
#pragma once

#include <string>

#include "platform/geometry.h"
#include "platform/world/world_object.h"

namespace velmora {

// Moves `CamaraObj` by the held arrow keys, every frame while its own object is active.
class CameraPositionGetter : public WorldScript {
 public:
  struct HeldKeys {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    bool leftShift = false;
    bool rightShift = false;
  };

  static constexpr float kMoveAmount = 0.1f;

  WorldObject CamaraObj;
  float moveAmount = kMoveAmount;

  // Puts the text of `CamaraObj`'s position on the clipboard.
  void ClipCameraPosition() const;
  void DownKeyCheck() const {}

  // One frame's move: at most one axis, the first rule that the held keys match; not scaled by the frame's length.
  static Vec3 Step(Vec3 position, HeldKeys keys, float moveAmount = kMoveAmount);
  // "x,y,z", as pasted into data.
  static std::string PositionText(Vec3 position);
  static void ClipCameraPosition(Vec3 position);
  // The keys that the window holds down now.
  static HeldKeys CurrentKeys();

 protected:
  void Awake() override;
};

// Places `targetCameraObj` to frame `targetObjeBase`.
class TargetPositionChecker : public WorldScript {
 public:
  WorldObject targetObjeBase;
  WorldObject targetCameraObj;

  // Logs the screen's size and moves the camera; the field of view is that of the camera on `targetCameraObj`.
  void cameraPositionChange(Vec2 screenSize = kCanvasSize) const;

  static float ToRadian(float angle);
  // Where the camera frames the object whose base stands at `base`, lifted and moved back on screens taller than 16:9.
  static Vec3 CameraPosition(Vec3 base, float screenHeight, float screenWidth, float fieldOfViewDegrees);
};

}  // namespace velmora
