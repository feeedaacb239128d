// The camera that looks at the world, and finding objects in it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/world/world_object.h"

namespace velmora {

class Bitmap;

inline constexpr uint32_t kAllLayers = ~0u;

constexpr bool IsInMask(int layer, uint32_t mask) { return (mask >> (layer & 31) & 1) != 0; }

// A perspective camera that looks down at 45° and only ever translates. Its picture fills the canvas.
struct Camera {
  Vec3 position{0, 62, -62};
  float fieldOfView = 18;  // Vertical, in degrees.
  uint32_t cullingMask = kAllLayers;
  Color background{0, 0, 0, 0};

  bool operator==(const Camera&) const = default;
  Vec2 WorldToCanvas(Vec3 point) const;
  // How far in front of the camera a point is.
  float DepthOf(Vec3 point) const;
  // Canvas units to a world unit at that point.
  float ScaleAt(Vec3 point) const;
  Ray RayThrough(Vec2 canvasPoint) const;
  // The point of the ground that is drawn there.
  Vec3 CanvasToGround(Vec2 canvasPoint) const;
};

struct RaycastHit {
  WorldObject object;
  Vec3 point;
  float distance = 0;
};

namespace World {

// The camera whose picture lies behind the interface. Its position is that of MainCameraObject, so tweens can move it.
Camera MainCamera();
WorldObject MainCameraObject();
void SetFieldOfView(float degrees);
void SetCullingMask(uint32_t mask);
void SetBackground(Color color);

// The colliders of active objects on the ray, nearest first.
std::vector<RaycastHit> Raycast(const Ray& ray, uint32_t layerMask = kAllLayers);
std::vector<WorldObject> Overlap(const Box& box, uint32_t layerMask = kAllLayers);

// The camera's picture, without the interface, scaled to the height and centred in the width.
Bitmap Capture(const Camera& camera, int width, int height);

}  // namespace World
}  // namespace velmora
